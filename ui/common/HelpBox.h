// SPDX-License-Identifier: MIT
#pragma once
// The help box F1 opens: the program's version, what the window does, what
// the five numbers mean, the keys, and how long the roll history lasts.

#include <QString>
#include <QStringList>

class QWidget;

namespace vorlane
{

// The version in it is the build's, CMake's project version (ui/Identity.h);
// Fields are the lines that say what each number means, as the window
// explains its fields, and Keys the lines that say what each key does, with
// the keys read off the actions that have them (KeyHelpLine).
QString HelpText(const QStringList& Fields, const QStringList& Keys);

// The modal box captioned kApplicationTitle with HelpText and a single OK;
// Enter and Escape close it. Returns once it is closed.
void ShowHelpBox(QWidget* Parent, const QStringList& Fields, const QStringList& Keys);

} // namespace vorlane
