// SPDX-License-Identifier: MIT
#pragma once
// TSecondaryWindow, what every window beside the main one is built on: the
// Chance Table, the Roll History, the Saved Pools, the Settling window and
// whichever comes next.
//
// A QMainWindow, never modal: to the window manager an ordinary window of
// its own, with its own title, taskbar entry and minimise box; to assistive
// technology a frame, announced by its title, whose contents are read as the
// user moves through them rather than all at once, as a dialog's are.
//
// What each one gets from here:
// - its object name ("frmChances") and its title, "Chances - Vorlane Dice
//   Roller";
// - Escape and the platform's Close keys (Ctrl+W among them), which only
//   hide it: what it shows stays for the next Open;
// - the main window's keys that it does not use itself (ShareKeys), and
//   Enter, Shift+Enter and the double click on its table (AddUseKeys);
// - Open, which its key in the main window calls: shown beside the main
//   window the first time (PlaceBeside), where the user left it from then on,
//   restored when minimised, raised and given the keyboard;
// - Guarded, the one guard (RunGuarded) for every action of its own, which
//   hands what escapes to the error display on its behalf;
// - a hide that is complete: the keyboard goes back to the main window, to
//   the control that had it there, where the window had it (a window manager
//   would, but a session may have none), and the window leaves the
//   accessibility tree until it is shown again, so that no screen reader
//   finds in it, or hears from it, what is no longer on the screen. Qt keeps
//   a hidden window among the application's children on the bus, merely not
//   showing, with the states of its cells as they were.
// It tells the main window what the user chose by signals that carry the
// chosen values; it never calls back into the main window.
//
// The recipe for the next one, say frmDiceBag:
// 1. ui/dicebag/, a library vorlane_ui_dicebag on vorlane_ui_common, added to
//    ui/CMakeLists.txt before main and to tools/check_layers.py beside the
//    other second windows; its tests in ui/dicebag/tests/.
// 2. class TfrmDiceBag : public TSecondaryWindow, made with
//    TSecondaryWindow(QStringLiteral("frmDiceBag"), tr("Dice Bag"),
//    ErrorDisplay, Owner); each action of its own inside Guarded; a table in
//    it a TTableGrid (ui/controls/TableGrid.h) whose cells answer
//    Qt::AccessibleTextRole with their place; a question before what cannot
//    be undone through a TConfirm, AskYesNo by default (Confirm.h); a save
//    through WriteFileWhole (SaveFile.h); what the user chose leaves by a
//    signal with the values.
// 3. An action in TDesktopActions with its key and What's This, listed in
//    Windows(): the main menu, the result strip's menu and the help take it
//    from there.
// 4. In the main window, a QPointer<TfrmDiceBag> frmDiceBag and a handler
//    for the action that calls OpenOnFirstUse(frmDiceBag, *this, Make), Make
//    creating it as the window's child and connecting its signals. Being a
//    child, it is among SecondaryWindows(), which FormClose closes and the
//    destructor deletes.
//
// So none of them costs the start, and each closes and ends with the main
// window.

#include <functional>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "ui/common/ErrorDisplay.h"

class QAbstractItemView;
class QAction;

namespace vorlane
{

class TSecondaryWindow : public QMainWindow
{
    Q_OBJECT

public:
    // ObjectName e.g. "frmChances", Name e.g. "Chances"; Owner is the main
    // window.
    TSecondaryWindow(const QString& ObjectName, const QString& Name, TErrorDisplay ErrorDisplay,
                     QWidget* Owner);

    // Shows the window (beside Main the first time), restores it from
    // minimised, raises it and gives it the keyboard.
    void Open(const QWidget& Main);

    // The main window's actions whose keys this window does not use work
    // here too (Ctrl+Q, Ctrl+D, Ctrl+1 to Ctrl+9, F1, the other windows'
    // keys): the main window's keys reach it from every window.
    void ShareKeys(const QList<QAction*>& MainActions);

    void setVisible(bool Visible) override;

protected:
    // Runs Action; what escapes it is shown by the error display.
    void Guarded(const std::function<void()>& Action);

    // Hides the window: Escape and the Close keys.
    QAction* CloseAction() const { return FClose; }

    // What is chosen in a table (a cell, a roll, a pool) is set by Enter or
    // a double click on Table, or by Use (a button's or a menu's action),
    // which then give the keyboard back to the main window, to the control
    // that had it, so that the next Enter rolls; Shift+Enter sets it and
    // keeps the keyboard here. Set, which guards itself, sets it.
    void AddUseKeys(QAbstractItemView& Table, const std::function<void()>& Set,
                    QAction* Use = nullptr);
    // Raises the main window and gives it the keyboard, this window staying
    // open behind it.
    void GiveKeyboardBack();

private:
    TErrorDisplay FErrorDisplay;
    QAction* FClose;
    bool FPlaced = false;
};

// Window, made by Make on the first call and kept in Window from then on,
// opened beside Main.
template <typename TWindow, typename TMake>
TWindow& OpenOnFirstUse(QPointer<TWindow>& Window, const QWidget& Main, TMake Make)
{
    if (!Window)
        Window = Make();
    Window->Open(Main);
    return *Window;
}

} // namespace vorlane
