// SPDX-License-Identifier: MIT
#pragma once
// The help box F1 opens: the program's version, what the window does, what
// each of the pool's fields means, how to read a roll (ReadingHelpLines), the
// keys, how long the roll history lasts and where the saved pools are kept.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QScrollArea;
class QWidget;

namespace vorlane
{

struct TDesktopActions;

// A line for each field of the pool (ui/common/PoolFields.h): its name and
// what it means, as the window's fields explain themselves.
QStringList FieldHelpLines();

// A line for each key: Enter, the fields' letters, the steps of a number,
// then Actions and WindowActions (the main window's own, such as the menu and
// the zoom), each with its keys and its What's This, then keeping and
// setting the saved pools, saving and closing. The keys are read off the
// actions, which take the platform's.
QStringList KeyHelpLines(const TDesktopActions& Actions, const QList<QAction*>& WindowActions);

// The version in it is the build's, CMake's project version
// (ui/common/Identity.h); Fields are the lines that say what each number
// means and Keys the lines that say what each key does. PoolsFile is the
// file of saved pools, named so that a player can copy it to a friend, with
// the rules for a pool's name and what becomes of a file that cannot be read
// whole; none of that when it is empty.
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

// Shows a THelpBox with HelpText of the fields and of the keys of Actions
// and WindowActions; returns once it is closed.
void ShowHelpBox(QWidget* Parent, const TDesktopActions& Actions,
                 const QList<QAction*>& WindowActions, const QString& PoolsFile = QString());

} // namespace vorlane
