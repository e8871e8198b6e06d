// SPDX-License-Identifier: MIT
#pragma once
// The keys and the menu a desktop user expects of the window: Copy of the
// latest result (the Copy keys, and the result strip's context menu), Type
// a Roll (Ctrl+T: the faces of a roll made with real dice), Say Estimate
// (F5), which has a screen reader say the estimate, Help (F1), the second
// windows, each also on the strip's menu (the Chance Table, F2; the Chance
// by Dice, F6; the Roll Shapes, F7; Compare Pools, F8; the Roll History,
// Ctrl+H; the Saved Pools, F3; the Settling window, F4), Keep Pool (Ctrl+D)
// and the first nine saved pools (Ctrl+1 to Ctrl+9),
// and Quit and Close (Ctrl+Q, Ctrl+W), which close the window as its close
// box does. The actions carry the keys, the texts and what they do (their
// What's This, which the help box lists beside their keys); the window
// connects each to what it does and enables Copy once there is a result.
// The second windows take their keys from here as well, so that the help and
// the windows cannot disagree.

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace vorlane
{

struct TDesktopActions
{
    QAction* Copy = nullptr;        // disabled until there is a result to copy
    QAction* TypeRoll = nullptr;    // asks for the faces of a roll made at the table
    QAction* SayEstimate = nullptr; // says the estimate and the exact chance to a screen reader
    QAction* Help = nullptr;
    QAction* ChanceTable = nullptr;  // opens or raises the table of chances
    QAction* ChanceByDice = nullptr; // opens or raises the chance by number of dice
    QAction* RollShapes = nullptr;   // opens or raises what this pool's rolls look like
    QAction* ComparePools = nullptr; // opens or raises one pool against another
    QAction* History = nullptr;      // opens or raises the roll history
    QAction* SavedPools = nullptr;   // opens or raises the saved pools
    QAction* KeepPool = nullptr;     // keeps the current pool under a name
    QList<QAction*> QuickPools;      // set the first nine saved pools, Ctrl+1 to Ctrl+9
    QAction* Settling = nullptr;     // opens or raises the estimate's settling
    QAction* Quit = nullptr;
    QAction* Close = nullptr;

    // The actions that open the second windows, in the order menus list them.
    QList<QAction*> Windows() const
    {
        return {ChanceTable, ChanceByDice, RollShapes, ComparePools, History, SavedPools, Settling};
    }
    QList<QAction*> All() const
    {
        return QList<QAction*>{Copy, TypeRoll, SayEstimate, Help, KeepPool} + Windows() +
               QuickPools + QList<QAction*>{Quit, Close};
    }
};

// Makes the actions as children of Window with their keys active anywhere in
// it, and puts Copy and the second windows' actions on ResultStrip's context
// menu.
TDesktopActions MakeDesktopActions(QWidget& Window, QWidget& ResultStrip);

// An action of Owner with Keys, active where Context says.
QAction* AddAction(QWidget& Owner, const QString& Text, const QList<QKeySequence>& Keys,
                   Qt::ShortcutContext Context = Qt::WindowShortcut);

// The platform's keys for Key, and Usual among them: Quit has no key on some
// platforms (Qt's Windows and plain X11 schemes, and so offscreen), where
// Ctrl+Q is still what a user tries first.
QList<QKeySequence> KeysWith(QKeySequence::StandardKey Key, const QKeySequence& Usual);

// The keys that close a second window: Escape, and the platform's Close keys
// with Ctrl+W among them.
QList<QKeySequence> SecondWindowCloseKeys();

// The keys that save: the platform's, with Ctrl+S among them.
QList<QKeySequence> SaveKeys();

// Ctrl+D, which keeps the current pool, as browsers and file managers keep a
// bookmark. On X11 Qt also gives it to line edits as Delete (Emacs's delete
// of the next character), but only where no shortcut takes it: in the main
// window's number fields it keeps the pool, as everywhere in the window.
QKeySequence KeepPoolKey();

// Ctrl+T, which asks for the faces of a roll made with real dice: "type",
// and taken by no standard key of the desktops the program knows (Qt's is
// Add Tab, which no window here has).
QKeySequence TypeRollKey();

// Ctrl+1 for the first saved pool (Index 0) up to Ctrl+9 for the ninth.
inline constexpr int kQuickPoolCount = 9;
QKeySequence QuickPoolKey(int Index);

// A line of the help's keys: the first key of each of Keys as the user reads
// it, then what they do, e.g. "Ctrl+Q or Ctrl+W: close the window."
QString KeyHelpLine(const QList<QList<QKeySequence>>& Keys, const QString& Does);

// A line of the help as KeyHelpLine writes it, for keys that are no one key
// sequence ("Alt+letter") and for the fields: Keys, then what they do.
QString HelpLine(const QString& Keys, const QString& Does);

} // namespace vorlane
