// SPDX-License-Identifier: MIT
#include "ui/common/DesktopActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace vorlane
{

// Being a child of Owner ties the action's lifetime to that widget, but parentage alone does not
// make its keys work: Qt matches shortcuts through the widgets an action has been added to, hence
// the addAction call as well. With an empty Keys the action has no shortcut and is reached by
// other means only.
QAction* AddAction(QWidget& Owner, const QString& Text, const QList<QKeySequence>& Keys,
                   Qt::ShortcutContext Context)
{
    auto* Action = new QAction(Text, &Owner);
    Action->setShortcuts(Keys);
    Action->setShortcutContext(Context);
    Owner.addAction(Action);
    return Action;
}

// Usual goes last, so the platform's own first key stays the one KeyHelpLine shows. Where the
// platform binds nothing to Key, the result is Usual alone; where it already lists Usual, nothing
// is added, so no key appears twice.
QList<QKeySequence> KeysWith(QKeySequence::StandardKey Key, const QKeySequence& Usual)
{
    QList<QKeySequence> Keys = QKeySequence::keyBindings(Key);
    if (!Keys.contains(Usual))
        Keys.append(Usual);
    return Keys;
}

QList<QKeySequence> SecondWindowCloseKeys()
{
    QList<QKeySequence> Keys = KeysWith(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
    // In front of the others, because the first of a list is the key that KeyHelpLine names.
    Keys.prepend(QKeySequence(Qt::Key_Escape));
    return Keys;
}

QList<QKeySequence> SaveKeys()
{
    return KeysWith(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
}

QKeySequence KeepPoolKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_D);
}

QKeySequence TypeRollKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}

// Relies on Qt's digit keys having consecutive codes: Index 0 gives Ctrl+1 and Index 8 gives
// Ctrl+9. Index is not checked, and 9 would already land on the colon, so callers stay below
// kQuickPoolCount.
QKeySequence QuickPoolKey(int Index)
{
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + Index));
}

QString HelpLine(const QString& Keys, const QString& Does)
{
    //: A line of the help: %1 the keys (or a field's name), %2 what they do (or what it
    //: means), e.g. "Ctrl+Q or Ctrl+W: close the window."
    return QCoreApplication::translate("DesktopActions", "%1: %2").arg(Keys, Does);
}

// Each inner list holds the alternatives for one action, and only its first key is shown. The text
// grows by wrapping what is there so far: Ctrl+Q, then "Ctrl+Q or Ctrl+W", which becomes %1 in
// turn if a third list follows.
QString KeyHelpLine(const QList<QList<QKeySequence>>& Keys, const QString& Does)
{
    QString Pressed;
    for (const QList<QKeySequence>& Alternatives : Keys)
    {
        // An action may have no key on this platform, and first() must not be called on an empty
        // list.
        if (Alternatives.isEmpty())
            continue;
        const QString Key = Alternatives.first().toString(QKeySequence::NativeText);
        //: Keys that do the same, e.g. "Ctrl+Q or Ctrl+W"; %1 may itself be such a list.
        Pressed = Pressed.isEmpty()
                      ? Key
                      : QCoreApplication::translate("DesktopActions", "%1 or %2").arg(Pressed, Key);
    }
    return HelpLine(Pressed, Does);
}

TDesktopActions MakeDesktopActions(QWidget& Window, QWidget& ResultStrip)
{
    TDesktopActions Actions;
    //: An entry of the main menu, as are Help, the windows, Keep Pool and Quit: the
    //: letter after & opens it and must differ from the others' (and from Zoom In, Zoom
    //: Out and Normal Size).
    Actions.Copy = AddAction(Window, QCoreApplication::translate("DesktopActions", "&Copy"),
                             QKeySequence::keyBindings(QKeySequence::Copy));
    //: What the key does, as the help lists it after the key ("Ctrl+C: copy the result,
    //: with its outcome."); so are the other actions' lower-case texts.
    Actions.Copy->setWhatsThis(
        QCoreApplication::translate("DesktopActions", "copy the result, with its outcome."));
    Actions.Copy->setEnabled(false);
    //: An entry of the main menu: type in the faces of a roll made with real dice. The
    //: letter after & must differ from the other entries' of the main menu.
    Actions.TypeRoll = AddAction(
        Window, QCoreApplication::translate("DesktopActions", "T&ype a Roll..."), {TypeRollKey()});
    Actions.TypeRoll->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "type in a roll made with real dice at the table: the faces of the dice "
                          "rolled, as numbers separated by spaces or commas (0 for a 10), then "
                          "Enter. It is read and judged as a roll of the program's and kept in "
                          "the roll history, marked as typed."));
    Actions.SayEstimate =
        AddAction(Window, QCoreApplication::translate("DesktopActions", "Say &Estimate"),
                  {QKeySequence(Qt::Key_F5)});
    Actions.SayEstimate->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "have a screen reader say the estimate, the rolls behind it and the "
                          "exact chance."));
    Actions.Help = AddAction(Window, QCoreApplication::translate("DesktopActions", "He&lp"),
                             QKeySequence::keyBindings(QKeySequence::HelpContents));
    Actions.Help->setWhatsThis(QCoreApplication::translate("DesktopActions", "this help."));
    Actions.ChanceTable =
        AddAction(Window, QCoreApplication::translate("DesktopActions", "Chance &Table"),
                  {QKeySequence(Qt::Key_F2)});
    Actions.ChanceTable->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "open the Chance Table, the exact chance of every Required "
                          "Width and Difficulty for these dice; also in the right-click "
                          "menus of the estimate and of the result."));
    //: The letter after & must differ from the other entries' of the main menu.
    Actions.ChanceByDice =
        AddAction(Window, QCoreApplication::translate("DesktopActions", "Chance by &Dice"),
                  {QKeySequence(Qt::Key_F6)});
    Actions.ChanceByDice->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "open the Chance by Dice, the exact chance for every number of dice "
                          "from 2 to 10, with one more hard or wiggle die, the fewest dice for a "
                          "target chance and a plot of the widths 2 to 5; Enter or a double click "
                          "takes a number of dice."));
    //: The letter after & must differ from the other entries' of the main menu.
    Actions.RollShapes =
        AddAction(Window, QCoreApplication::translate("DesktopActions", "Roll Sh&apes"),
                  {QKeySequence(Qt::Key_F7)});
    Actions.RollShapes->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "open the Roll Shapes, what this pool's rolls look like: how wide "
                          "their best set is, how high a success's set, the chance of two or "
                          "more sets and how many sets to expect."));
    //: The letter after & must differ from the other entries' of the main menu.
    Actions.ComparePools =
        AddAction(Window, QCoreApplication::translate("DesktopActions", "Co&mpare Pools"),
                  {QKeySequence(Qt::Key_F8)});
    Actions.ComparePools->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "open Compare Pools: this pool beside a saved pool or the pool held a "
                          "moment ago, and the difference of their chances for every Required "
                          "Width and Difficulty."));
    Actions.History =
        AddAction(Window, QCoreApplication::translate("DesktopActions", "Roll &History"),
                  {QKeySequence(Qt::CTRL | Qt::Key_H)});
    Actions.History->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "open the roll history, every roll since this window opened, "
                          "newest first; Enter or a double click on a roll sets its "
                          "pool."));
    Actions.SavedPools =
        AddAction(Window, QCoreApplication::translate("DesktopActions", "Saved &Pools"),
                  {QKeySequence(Qt::Key_F3)});
    Actions.SavedPools->setWhatsThis(
        QCoreApplication::translate(
            "DesktopActions",
            "open the Saved Pools, the pools kept with %1; Enter or a double click on one "
            "sets it, F2 renames it, Delete removes it (Ctrl+Z brings it back), Alt+Up "
            "and Alt+Down move it.")
            .arg(KeepPoolKey().toString(QKeySequence::NativeText)));
    Actions.KeepPool = AddAction(
        Window, QCoreApplication::translate("DesktopActions", "&Keep Pool..."), {KeepPoolKey()});
    Actions.KeepPool->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "keep the current pool under a name, for the next game as well."));
    for (int Index = 0; Index < kQuickPoolCount; ++Index)
        Actions.QuickPools << AddAction(
            Window, QCoreApplication::translate("DesktopActions", "Saved Pool %1").arg(Index + 1),
            {QuickPoolKey(Index)});
    Actions.Settling = AddAction(Window, QCoreApplication::translate("DesktopActions", "&Settling"),
                                 {QKeySequence(Qt::Key_F4)});
    Actions.Settling->setWhatsThis(QCoreApplication::translate(
        "DesktopActions", "open the Settling window, the estimate against the rolls "
                          "counted as it closes in on the exact chance; also in the "
                          "right-click menu of the estimate."));
    Actions.Quit = AddAction(Window, QCoreApplication::translate("DesktopActions", "&Quit"),
                             KeysWith(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    Actions.Close = AddAction(Window, QCoreApplication::translate("DesktopActions", "&Close"),
                              KeysWith(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    for (QAction* Closing : {Actions.Quit, Actions.Close})
        Closing->setWhatsThis(QCoreApplication::translate("DesktopActions", "close the window."));
    ResultStrip.addAction(Actions.Copy);
    ResultStrip.addActions(Actions.Windows());
    ResultStrip.setContextMenuPolicy(Qt::ActionsContextMenu);
    return Actions;
}

} // namespace vorlane
