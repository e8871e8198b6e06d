// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology reads of an entry of a menu: its text, its state
// and its press, as Qt's own entry gives them, and its key as a key binding
// that a screen reader speaks after the name ("Chance Table F2").
//
// Qt's entry reports the key as a bare "F2", which AT-SPI's readers take for
// the entry's path of mnemonics, not for its key, and Orca says nothing of
// it. AT-SPI's form is "mnemonic;path;key": the mnemonic, the letter that
// picks the entry in the open menu; no path; the key as the menu shows it.
// Every entry's key is read off its action when it is asked for, so an entry
// added to any menu, or a key changed, is heard as shown.

#include <QAccessible>
#include <QPointer>
#include <QStringList>

class QAction;
class QMenu;

namespace vorlane
{

class TMenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit TMenuItemAccessible(QAction* Action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int Index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QString text(QAccessible::Text Kind) const override;
    void setText(QAccessible::Text Kind, const QString& Text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
    QStringList keyBindingsForAction(const QString& ActionName) const override;

private:
    // The menu the entry is in: of those that hold the action, the one shown.
    QMenu* Owner() const;

    QPointer<QAction> FAction;
};

// The entry's text as a reader hears it: without the & that marks the
// mnemonic ("Chance &Table" is "Chance Table"; "&&" is one "&").
QString WithoutMnemonicMark(const QString& Text);

// The AT-SPI key binding of Action: its mnemonic, an empty path and its key,
// each as the menu shows it; empty where it has neither.
QStringList MenuItemKeyBinding(const QAction& Action);

// Has Qt make a TMenuItemAccessible for every entry of every menu, before
// any is asked for; Qt keeps one copy of the factory however often it is
// given.
void InstallMenuItemAccessible();

} // namespace vorlane
