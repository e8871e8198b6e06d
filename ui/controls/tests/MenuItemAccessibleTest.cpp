// SPDX-License-Identifier: MIT
// A menu's entries as a screen reader reads them: the name without its &, the
// key in AT-SPI's "mnemonic;path;key" form, which Orca speaks after the name,
// and the state and press of Qt's own entries.

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/MenuItemAccessible.h"

namespace vorlane
{
namespace
{

// Checks menu entries through Qt's accessibility interfaces, without a screen reader. Both tests
// install the entries' own interface first and then reach each entry as a child of its menu's
// interface. The first holds a table of actions against the name, role, keys and position reported
// for them; the second puts one action in two menus and follows its single interface as one menu
// closes and the other opens, then presses entries through it.
QAccessibleInterface* Entry(QMenu& Menu, int Index)
{
    QAccessibleInterface* Shown = QAccessible::queryAccessibleInterface(&Menu);
    return Shown ? Shown->child(Index) : nullptr;
}

// Asks for the keys of the entry's first action. An entry without actions gives a marker text
// instead of an empty list, since an empty list is the right answer for an entry that has neither
// mnemonic nor key.
QStringList KeyBinding(QAccessibleInterface& Item)
{
    QAccessibleActionInterface* Actions = Item.actionInterface();
    if (!Actions || Actions->actionNames().isEmpty())
        return {QStringLiteral("(no action)")};
    return Actions->keyBindingsForAction(Actions->actionNames().constFirst());
}

TEST(TMenuItemAccessible, TellsEachEntryWithTheKeyTheMenuShows)
{
    InstallMenuItemAccessible();
    QMenu Menu;
    struct TCase
    {
        const char* Text;
        QList<QKeySequence> Keys;
        const char* Name;
        QStringList Binding;
    };
    const QString None;
    // A binding has three places, the middle one empty in these cases. An absent part keeps its
    // place: "No mnemonic" starts with an empty text so that F4 stays third, and "Sa&lt && Pepper"
    // ends with one. With neither part the list itself is empty.
    const TCase Cases[] = {
        {"Chance &Table", {QKeySequence(Qt::Key_F2)}, "Chance Table", {"T", None, "F2"}},
        {"Roll &History",
         {QKeySequence(Qt::CTRL | Qt::Key_H)},
         "Roll History",
         {"H", None, "Ctrl+H"}},
        // The first key, as the menu shows only that one.
        {"Zoom &In",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         "Zoom In",
         {"I", None, "Ctrl++"}},
        {"&Keep Pool...",
         {QKeySequence(Qt::CTRL | Qt::Key_D)},
         "Keep Pool...",
         {"K", None, "Ctrl+D"}},
        {"Salt && Pepper", {}, "Salt & Pepper", {}},
        {"Sa&lt && Pepper", {}, "Salt & Pepper", {"L", None, None}},
        {"No mnemonic", {QKeySequence(Qt::Key_F4)}, "No mnemonic", {None, None, "F4"}},
    };
    // The actions go in by table order with nothing before them, so a case's index is also its
    // entry's; the separator added next gets the index after the last case, 7.
    for (const TCase& Case : Cases)
        Menu.addAction(QString::fromUtf8(Case.Text))->setShortcuts(Case.Keys);
    Menu.addSeparator();

    for (int Index = 0; Index < static_cast<int>(std::size(Cases)); ++Index)
    {
        const TCase& Case = Cases[Index];
        SCOPED_TRACE(Case.Text);
        QAccessibleInterface* Item = Entry(Menu, Index);
        ASSERT_NE(Item, nullptr);
        EXPECT_NE(dynamic_cast<TMenuItemAccessible*>(Item), nullptr)
            << "Qt's own entry, which a reader hears without its key";
        EXPECT_EQ(Item->role(), QAccessible::MenuItem);
        EXPECT_EQ(Item->text(QAccessible::Name), QString::fromUtf8(Case.Name));
        EXPECT_EQ(KeyBinding(*Item), Case.Binding);
        // The accelerator is the shortcut alone, without the mnemonic: "Ctrl++" for "Zoom &In",
        // though that action has a second key.
        EXPECT_EQ(Item->text(QAccessible::Accelerator),
                  Case.Keys.isEmpty() ? None
                                      : Case.Keys.first().toString(QKeySequence::NativeText));
        EXPECT_EQ(Item->object(), Menu.actions().at(Index));
        // The way back from entry to index must agree with the way there through child().
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&Menu)->indexOfChild(Item), Index);
    }
    QAccessibleInterface* Separator = Entry(Menu, static_cast<int>(std::size(Cases)));
    ASSERT_NE(Separator, nullptr);
    EXPECT_EQ(Separator->role(), QAccessible::Separator);
    EXPECT_TRUE(Separator->actionInterface()->actionNames().isEmpty());

    // A key given later is the key heard: it is read off the action.
    Menu.actions().at(0)->setShortcut(QKeySequence(Qt::Key_F6));
    EXPECT_EQ(KeyBinding(*Entry(Menu, 0)), QStringList({"T", None, "F6"}));
}

TEST(TMenuItemAccessible, IsInTheMenuShownAndPressesItsAction)
{
    InstallMenuItemAccessible();
    QMenu First;
    QMenu Second;
    QAction* Copy = First.addAction(QStringLiteral("&Copy"));
    QAction* Help = First.addAction(QStringLiteral("&Help"));
    // The same action in two menus, as the main menu's windows are also on
    // the result's right-click menu.
    Second.addAction(QStringLiteral("&Other"));
    Second.addAction(Help);
    // Fetched through First and kept to the end: the checks below show this same pointer answering
    // for whichever menu is open.
    QAccessibleInterface* Item = Entry(First, 1);
    ASSERT_NE(Item, nullptr);
    EXPECT_TRUE(Item->state().invisible);

    Second.popup(QPoint(300, 200));
    // The window handle and the screen position compared below need the popup to be really up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Second));
    EXPECT_EQ(Entry(Second, 1), Item) << "one interface for the action";
    EXPECT_FALSE(Item->state().invisible);
    EXPECT_EQ(Item->parent()->object(), &Second);
    EXPECT_EQ(Item->window(), Second.windowHandle());
    // actionGeometry() is relative to the menu, while an accessible rectangle is in screen
    // coordinates, hence the shift by the menu's origin.
    EXPECT_EQ(Item->rect(), Second.actionGeometry(Help).translated(Second.mapToGlobal(QPoint())));
    Second.setActiveAction(Help);
    EXPECT_TRUE(Item->state().focused);
    Second.setActiveAction(Second.actions().at(0));
    EXPECT_FALSE(Item->state().focused);
    // Closed before First opens, so that only one visible menu holds Help and the parent expected
    // next is unambiguous.
    Second.hide();

    First.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&First));
    EXPECT_EQ(Item->parent()->object(), &First);
    EXPECT_EQ(Item->rect(), First.actionGeometry(Help).translated(First.mapToGlobal(QPoint())));

    Copy->setEnabled(false);
    QAccessibleInterface* CopyItem = Entry(First, 0);
    EXPECT_TRUE(CopyItem->state().disabled);
    // The spy must be connected before the press, as it counts only signals sent after that.
    QSignalSpy CopyPressed(Copy, &QAction::triggered);
    CopyItem->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(CopyPressed.count(), 0) << "a disabled entry does nothing";

    QSignalSpy HelpPressed(Help, &QAction::triggered);
    // Asserted before pressing, so that a count of one below comes from an action the entry really
    // offers.
    ASSERT_EQ(Item->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    Item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(HelpPressed.count(), 1);
}

} // namespace
} // namespace vorlane
