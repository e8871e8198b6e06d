// SPDX-License-Identifier: MIT
#pragma once
// frmSavedPools, the Saved Pools: the pools the player kept with Ctrl+D, in
// a table, name first, then the five numbers. A second window
// (ui/common/SecondaryWindow.h) that the main window makes on the first F3.
//
// What it does:
// - Enter or a double click on a pool asks for it (PoolChosen) and gives the
//   keyboard back to the main window, Shift+Enter asks and stays; the main
//   window sets its fields to it, as with any pool it is asked for.
// - F2 asks for a new name; a name another pool has is replaced only once
//   the player says so.
// - Delete removes the current pool at once and says so; Ctrl+Z (or Bring
//   Back) brings back the pools removed, the latest first, each where it was.
// - Alt+Up and Alt+Down move the current pool up or down the list, which is
//   also the order of Ctrl+1 to Ctrl+9.
// - Escape or Ctrl+W closes the window.
// Each change is made to the file as it is at that moment (TPoolStore), by
// the pool's name, and the window then shows what was written.
//
// With no pools saved, a sentence that says how to keep the first stands in
// place of the table. What is wrong with the file, if anything, is said in a
// line above it.
//
// Another window of the program may change the file meanwhile. This one
// reads it again each time it is activated, and shows it when it changed:
// the player sees the list whenever they turn to it, and the program keeps
// no watch on the folder (no inotify handle, no wake-ups) while nobody looks.

#include <vector>

#include <QString>

#include "ui/common/SecondaryWindow.h"
#include "ui/pools/PoolKeeper.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace vorlane
{

class TAnnouncement;
class TSavedPoolsModel;

class TfrmSavedPools : public TSecondaryWindow
{
    Q_OBJECT

public:
    // The pools of the file at Path; a window of Owner's, which it closes
    // with. Tests pass stand-ins for the modal boxes.
    TfrmSavedPools(const QString& Path, TErrorDisplay ErrorDisplay, QWidget* Owner,
                   TAskPoolName AskName = AskPoolName, TConfirm Confirm = AskYesNo);

    // Reads the file again and shows what it holds now, the current pool
    // staying current where it still is.
    void Reload();

signals:
    void PoolChosen(const vorlane::TSavedPool& Saved);

protected:
    bool event(QEvent* Event) override;

private:
    void actUseExecute();
    void actRenameExecute();
    void actRemoveExecute();
    void actBringBackExecute();
    void MoveCurrent(int Steps);

    // Shows Read, with Current (a name) as the current pool where it is in
    // the list, or else the row nearest to Row.
    void ShowPools(const TPoolsRead& Read, const QString& Current, int Row = 0);
    // Shows what a change wrote, and where the old file went if it moved.
    void ShowChanged(const TPoolStore::TChanged& Changed, const QString& Current, int Row = 0);
    // The current pool's name; empty when there is none.
    QString CurrentName() const;
    int CurrentRow() const;
    void UpdateActions();
    // In the status line, and to a screen reader.
    void Say(const QString& Text);
    void SizeColumns();
    // The window's size: every column and button, the rows the screen holds.
    void FitContents();

    QLabel* lblProblem;
    QStackedWidget* FPages;
    QTableView* grdPools;
    QLabel* lblEmpty;
    QLabel* lblStatus;
    QPushButton* btnUse;
    QPushButton* btnRename;
    QPushButton* btnRemove;
    QPushButton* btnBringBack;
    QPushButton* btnMoveUp;
    QPushButton* btnMoveDown;
    QAction* actUse;
    QAction* actRename;
    QAction* actRemove;
    QAction* actBringBack;
    QAction* actMoveUp;
    QAction* actMoveDown;
    TAnnouncement* FAnnouncement;
    QVBoxLayout* FButtons;
    QSize FWholeTable;     // every column, and the rows in sight
    int FNumbersWidth = 0; // of the number columns, with the table's frame

    TSavedPoolsModel* FModel;
    TPoolStore FStore;
    TErrorDisplay FErrorDisplay;
    TAskPoolName FAskName;
    TConfirm FConfirm;
    TPoolsRead FShown;                  // what the window read or wrote last
    std::vector<TRemovedPool> FRemoved; // this window's removals, the latest last
};

} // namespace vorlane
