// SPDX-License-Identifier: MIT
#pragma once
// The help box F1 opens: the program's version, what the window does, what
// the five numbers mean, the keys, how long the roll history lasts and where
// the saved pools are kept.

#include <QString>
#include <QStringList>

class QWidget;

namespace vorlane
{

// The version in it is the build's, CMake's project version (ui/Identity.h);
// Fields are the lines that say what each number means, as the window
// explains its fields, and Keys the lines that say what each key does, with
// the keys read off the actions that have them (KeyHelpLine). PoolsFile is
// the file of saved pools, named so that a player can copy it to a friend;
// none is named when it is empty.
QString HelpText(const QStringList& Fields, const QStringList& Keys,
                 const QString& PoolsFile = QString());

// The modal box captioned kApplicationTitle with HelpText and a single OK;
// Enter and Escape close it. Returns once it is closed.
void ShowHelpBox(QWidget* Parent, const QStringList& Fields, const QStringList& Keys,
                 const QString& PoolsFile = QString());

} // namespace vorlane
