// SPDX-License-Identifier: MIT
#include "ui/controls/MenuItemAccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QLatin1StringView>
#include <QMenu>
#include <QStyle>
#include <QWindow>

namespace vorlane
{

namespace
{

QAccessibleInterface* MenuItemFactory(const QString& ClassName, QObject* Object)
{
    // Qt asks with each class name up the object's inheritance, so an action of a subclass is
    // matched when the name reaches QAction.
    if (ClassName != QLatin1StringView(QAction::staticMetaObject.className()))
        return nullptr;
    auto* Action = qobject_cast<QAction*>(Object);
    if (!Action)
        return nullptr;
    // Only the entries of menus: Qt asks for no other action's interface.
    for (QObject* Holder : Action->associatedObjects())
        if (qobject_cast<QMenu*>(Holder))
            return new TMenuItemAccessible(Action);
    return nullptr;
}

// The letter that picks the entry in its open menu, e.g. "T" for "Chance &Table".
QString MnemonicLetter(const QAction& Action)
{
    const QKeySequence Mnemonic = QKeySequence::mnemonic(Action.text());
    if (Mnemonic.isEmpty())
        return {};
    // The mnemonic comes with its modifier, here Alt+T; key() drops the Alt, as the open menu
    // takes the letter alone.
    return QKeySequence(Mnemonic[0].key()).toString(QKeySequence::NativeText);
}

} // namespace

QString WithoutMnemonicMark(const QString& Text)
{
    QString Plain;
    Plain.reserve(Text.size());
    for (qsizetype Index = 0; Index < Text.size(); ++Index)
    {
        // "A && B" becomes "A & B"; an & that ends the text has nothing to mark and stays.
        if (Text.at(Index) == u'&' && Index + 1 < Text.size())
            ++Index; // the marked letter, or the second & of "&&"
        Plain.append(Text.at(Index));
    }
    return Plain;
}

QStringList MenuItemKeyBinding(const QAction& Action)
{
    const QString Mnemonic = MnemonicLetter(Action);
    const QString Key = Action.shortcut().toString(QKeySequence::NativeText);
    if (Mnemonic.isEmpty() && Key.isEmpty())
        return {};
    // The empty middle part holds the key in third place: "&Table" with F2 gives "T", "", "F2",
    // and without a shortcut the last part is empty.
    return {Mnemonic, QString(), Key};
}

void InstallMenuItemAccessible()
{
    QAccessible::installFactory(&MenuItemFactory);
}

TMenuItemAccessible::TMenuItemAccessible(QAction* Action) : FAction(Action) {}

// One action can be in several menus: the first visible one wins, else the first found. Null once
// the action is destroyed or in no menu, so callers check it.
QMenu* TMenuItemAccessible::Owner() const
{
    if (!FAction)
        return nullptr;
    QMenu* First = nullptr;
    for (QObject* Holder : FAction->associatedObjects())
        if (auto* Menu = qobject_cast<QMenu*>(Holder))
        {
            if (Menu->isVisible())
                return Menu;
            if (!First)
                First = Menu;
        }
    return First;
}

bool TMenuItemAccessible::isValid() const
{
    return FAction && Owner();
}

QObject* TMenuItemAccessible::object() const
{
    return FAction;
}

QWindow* TMenuItemAccessible::window() const
{
    const QMenu* Menu = Owner();
    // The handle is null until the menu has a native window.
    return Menu ? Menu->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TMenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(Owner());
}

QAccessibleInterface* TMenuItemAccessible::child(int Index) const
{
    if (Index == 0 && FAction && FAction->menu())
        return QAccessible::queryAccessibleInterface(FAction->menu());
    return nullptr;
}

int TMenuItemAccessible::childCount() const
{
    return FAction && FAction->menu() ? 1 : 0;
}

int TMenuItemAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    // Compares the objects behind the interfaces, not the interface pointers; the submenu is the
    // one child, at index 0.
    return Child && FAction && FAction->menu() && Child->object() == FAction->menu() ? 0 : -1;
}

QAccessibleInterface* TMenuItemAccessible::childAt(int X, int Y) const
{
    QAccessibleInterface* Submenu = child(0);
    return Submenu && Submenu->rect().contains(X, Y) ? Submenu : nullptr;
}

QString TMenuItemAccessible::text(QAccessible::Text Kind) const
{
    if (!FAction)
        return {};
    if (Kind == QAccessible::Name)
        return WithoutMnemonicMark(FAction->text());
    if (Kind == QAccessible::Accelerator)
    {
        const QStringList Binding = MenuItemKeyBinding(*FAction);
        // The key is the last part of the binding, empty for an entry with only a mnemonic;
        // constLast must not be called on an empty list.
        return Binding.isEmpty() ? QString() : Binding.constLast();
    }
    return {};
}

// Does nothing: the name and key are read from the action each time.
void TMenuItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect TMenuItemAccessible::rect() const
{
    const QMenu* Menu = Owner();
    if (!Menu || !FAction)
        return {};
    // actionGeometry is in the menu's coordinates, a reader's are the screen's: an entry at (0,
    // 24) in a menu at (300, 100) is at (300, 124).
    return Menu->actionGeometry(FAction).translated(Menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role TMenuItemAccessible::role() const
{
    return FAction && FAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State TMenuItemAccessible::state() const
{
    QAccessible::State State;
    const QMenu* Menu = Owner();
    if (!FAction || !Menu)
    {
        // An entry without its action or menu has nothing else to read, so the other flags keep
        // their defaults.
        State.invisible = true;
        return State;
    }
    State.invisible = !Menu->isVisible() || !FAction->isVisible();
    // An entry is no widget and cannot hold the focus itself; the menu's highlighted action stands
    // for it.
    State.focused = Menu->activeAction() == FAction;
    State.hotTracked = Menu->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, Menu) != 0;
    State.disabled = FAction->isSeparator() || !FAction->isEnabled();
    State.checkable = FAction->isCheckable();
    State.checked = FAction->isChecked();
    return State;
}

void* TMenuItemAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    // The cast is needed before the pointer becomes void*: the action interface is a second base,
    // at another address than this.
    if (Type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TMenuItemAccessible::actionNames() const
{
    if (!FAction || FAction->isSeparator())
        return {};
    // One name per entry, and doAction must know both: an entry with a submenu opens it, any other
    // is pressed.
    return {FAction->menu() ? showMenuAction() : pressAction()};
}

void TMenuItemAccessible::doAction(const QString& ActionName)
{
    if (!FAction || !FAction->isEnabled())
        return;
    if (ActionName == pressAction())
        FAction->trigger();
    else if (ActionName == showMenuAction())
    {
        // Works as a toggle: a submenu on show is closed, otherwise the entry is made the active
        // one in its own menu.
        if (QMenu* Submenu = FAction->menu(); Submenu && Submenu->isVisible())
            Submenu->hide();
        else if (QMenu* Menu = Owner())
            Menu->setActiveAction(FAction);
    }
}

QStringList TMenuItemAccessible::keyBindingsForAction(const QString&) const
{
    return FAction ? MenuItemKeyBinding(*FAction) : QStringList();
}

} // namespace vorlane
