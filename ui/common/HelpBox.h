// SPDX-License-Identifier: MIT
#pragma once
// The help box F1 opens: the program's version, what the window does, what
// the five numbers mean, the keys, how long the roll history lasts and where
// the saved pools are kept.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QScrollArea;
class QWidget;

namespace vorlane
{

// The version in it is the build's, CMake's project version (ui/Identity.h);
// Fields are the lines that say what each number means, as the window
// explains its fields, and Keys the lines that say what each key does, with
// the keys read off the actions that have them (KeyHelpLine). PoolsFile is
// the file of saved pools, named so that a player can copy it to a friend,
// with the rules for a pool's name and what becomes of a file that cannot
// be read whole; none of that when it is empty.
QString HelpText(const QStringList& Fields, const QStringList& Keys,
                 const QString& PoolsFile = QString());

// A modal box captioned kApplicationTitle, as a message box looks: the
// information icon, the text and a single OK, which Enter presses and Escape
// stands for. Unlike a message box it never grows past the screen's free
// area: a text too long for it (a large desktop font, a small screen)
// scrolls, by the keyboard as well once it has the focus (Tab).
class THelpBox : public QDialog
{
    Q_OBJECT

public:
    THelpBox(const QString& Text, QWidget* Parent);

    QString text() const;
    // Where the text scrolls.
    QScrollArea* textArea() const { return FArea; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FitScreen();

    QLabel* FText;
    QScrollArea* FArea;
};

// Shows a THelpBox with HelpText; returns once it is closed.
void ShowHelpBox(QWidget* Parent, const QStringList& Fields, const QStringList& Keys,
                 const QString& PoolsFile = QString());

} // namespace vorlane
