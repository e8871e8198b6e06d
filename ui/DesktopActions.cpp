// SPDX-License-Identifier: MIT
#include "ui/DesktopActions.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace vorlane
{

// Makes the window's actions with their keys, and words the copied result. MakeDesktopActions
// builds each action through AddAction and returns the set unconnected. Quit and Close take their
// keys from KeysWith, which puts the usual key after the platform's own, so that the platform's
// stays first and is the one a menu shows.
QList<QKeySequence> KeysWith(QKeySequence::StandardKey Key, const QKeySequence& Usual)
{
    QList<QKeySequence> Keys = QKeySequence::keyBindings(Key);
    if (!Keys.contains(Usual))
        Keys.append(Usual);
    return Keys;
}

namespace
{

QAction* AddAction(QWidget& Window, const QString& Text, const QList<QKeySequence>& Keys)
{
    auto* Action = new QAction(Text, &Window);
    Action->setShortcuts(Keys);
    // Qt activates an action's keys only through a widget it has been added to; the parent given
    // above settles ownership alone.
    Window.addAction(Action);
    return Action;
}

} // namespace

TDesktopActions MakeDesktopActions(QWidget& Window, QWidget& ResultStrip)
{
    TDesktopActions Actions;
    Actions.Copy =
        AddAction(Window, QStringLiteral("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy));
    Actions.Copy->setEnabled(false);
    Actions.Help = AddAction(Window, QStringLiteral("&Help"),
                             QKeySequence::keyBindings(QKeySequence::HelpContents));
    Actions.ChanceTable =
        AddAction(Window, QStringLiteral("Chance &Table"), {QKeySequence(Qt::Key_F2)});
    Actions.Quit = AddAction(Window, QStringLiteral("&Quit"),
                             KeysWith(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    Actions.Close = AddAction(Window, QStringLiteral("&Close"),
                              KeysWith(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    Actions.History =
        AddAction(Window, QStringLiteral("Roll &History"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    // The strip shares the window's own action objects, so disabling Copy stops its keys and its
    // menu entry together.
    ResultStrip.addActions({Actions.Copy, Actions.ChanceTable, Actions.History});
    ResultStrip.setContextMenuPolicy(Qt::ActionsContextMenu);
    return Actions;
}

QString ResultCopyText(const QString& Line, bool Success)
{
    QString Text = Line;
    // At most one blank goes: "3 / 9 " becomes "3 / 9 (Success)".
    if (Text.endsWith(u' '))
        Text.chop(1);
    return Text + (Success ? QStringLiteral(" (Success)") : QStringLiteral(" (Failure)"));
}

} // namespace vorlane
