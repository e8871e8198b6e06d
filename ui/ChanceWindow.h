// SPDX-License-Identifier: MIT
#pragma once
// TChanceWindow, "Chances - Vorlane Dice Roller": the exact chance of every
// Required Width and Difficulty for the pool the main window holds, so that a
// player can compare sets at a glance. A top-level window of its own beside
// the main one, never modal; closing it (Escape, Ctrl+W, its close box) only
// hides it. A dialog to Qt, as the main window is, so that assistive
// technology meets it as a window and not as a mere panel.
//
// The grid is Qt's own table view over TChanceTableModel: keyboard,
// selection and the screen reader's table come from Qt. A delegate keeps
// each cell's colour on selected cells too, where a view would paint the
// scheme's highlight, so the text keeps its contrast; the current set has a
// solid frame and bold text, a selected cell a dashed frame, both in the
// cell's text colour. A line under the grid explains the colours and marks.
//
// The owner feeds it every change through ShowPool. While the pool is too
// large to roll, a sentence that says so stands in place of the grid.
//
// It acts on nothing of its own: choosing a cell (double-click or Enter) and
// Copy (the Copy keys or the grid's context menu) are signals, so that the
// owner runs them under its own error handling; the owner then reads
// Chosen() or calls CopyCells().

#include <cstdint>

#include <QDialog>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "dice/PoolParameters.h"

class QAction;
class QLabel;
class QStackedWidget;
class QTableView;

namespace vorlane
{

class TChanceTableModel;

// Where a window of Size (its frame included) goes beside the main window's
// frame Main on a screen whose free area is Screen: to the right of it, or
// else to the left, or else below, whichever lies wholly on the screen
// first. Where none does, the first of those that, moved onto the screen,
// leaves the main window uncovered; failing that, the right one, moved.
QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Screen);

class TChanceWindow : public QDialog
{
    Q_OBJECT

public:
    struct TChosenSet
    {
        std::int32_t Width;
        std::int32_t Difficulty;
    };

    // A window of Owner's, which it closes with; numbers in Locale.
    TChanceWindow(const QLocale& Locale, QWidget* Owner);

    // Follows the main window: its pool for every cell, its Width and
    // Difficulty as the current set and the grid's current cell.
    void ShowPool(const TPoolParameters& Parameters);

    // Shows the window beside Beside the first time, and from then on where
    // it was left; raises and activates it.
    void Open(const QWidget& Beside);

    // The set of the cell chosen last.
    TChosenSet Chosen() const { return FChosen; }

    // Puts the selected cells, or the whole table when none is selected, on
    // the clipboard as ChanceCopyText; nothing while there are no chances.
    void CopyCells() const;

signals:
    void cellChosen();
    void copyRequested();

private:
    void FitGrid();

    QLocale FLocale;
    TChanceTableModel* FModel;
    QStackedWidget* FPages;
    QTableView* FGrid;
    QLabel* FNoChances;
    QLabel* FLegend;
    QAction* FCopy;
    QAction* FClose;
    TChosenSet FChosen{kWidthRange.Default, kDifficultyRange.Default};
    bool FPlaced = false;
};

} // namespace vorlane
