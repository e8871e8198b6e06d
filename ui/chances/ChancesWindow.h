// SPDX-License-Identifier: MIT
#pragma once
// frmChances, the Chance Table: the exact chance of every Required Width and
// Difficulty for the pool the main window holds, so that a player can compare
// sets at a glance. A second window (ui/common/SecondaryWindow.h) that the
// main window makes on the first F2.
//
// The grid is a TTableGrid (ui/controls/TableGrid.h), Qt's own table view,
// over TChanceTableModel: keyboard, selection and the screen reader's table
// come from Qt, each cell read with its place ("Width 3, Difficulty 6:
// 24.6%"). The window can be made as small as a laptop's screen at twice the
// scale asks; the grid and the legend under it then scroll. A delegate keeps
// each cell's colour on selected cells too, where a view would paint the
// scheme's highlight, so the text keeps its contrast; the current set has a
// solid frame and bold text, a selected cell a dashed frame, both in the
// cell's text colour. A line under the grid explains the colours and marks.
//
// The owner feeds it every change through ShowPool. While the pool is too
// large to roll, a sentence that says so stands in place of the grid.
//
// A screen reader hears each move as the one cell it lands on, down and up
// as well as along a row, with its place and chance (TTableGrid's
// TellCellsBy).
//
// Choosing a cell (Enter or a double click, which give the keyboard back to
// the main window, or Shift+Enter, which keeps it here) asks for the pool
// with that cell's Width and Difficulty (PoolChosen); Copy (the Copy keys
// or the grid's context menu) puts cells on the clipboard.

#include <QLocale>

#include "dice/PoolParameters.h"
#include "ui/common/SecondaryWindow.h"

class QAction;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace vorlane
{

class TAnnouncement;
class TChanceTableModel;
class TTableGrid;

class TfrmChances : public TSecondaryWindow
{
    Q_OBJECT

public:
    // A window of Owner's, which it closes with; numbers in Locale.
    TfrmChances(const QLocale& Locale, TErrorDisplay ErrorDisplay, QWidget* Owner);

    // Follows the main window: its pool for every cell, its Width and
    // Difficulty as the current set and the grid's current cell.
    void ShowPool(const TPoolParameters& Parameters);

signals:
    void PoolChosen(const vorlane::TPoolParameters& Pool);

private:
    // The line under the grid, which says what the colours and marks mean
    // and is the grid's description to screen readers.
    static QString LegendText();
    // Sizes the cells and headers; the grid's size with every cell in sight.
    QSize FitGrid();
    void grdChancesActivated(const QModelIndex& Index);
    // Puts the selected cells, or the whole table when none is selected, on
    // the clipboard as ChanceCopyText; nothing while there are no chances.
    void actCopyExecute();

    QLocale FLocale;
    TPoolParameters FPool;
    TChanceTableModel* FModel;
    QStackedWidget* FPages;
    TTableGrid* grdChances;
    QLabel* lblDifficulty;
    QLabel* lblNoChances;
    QLabel* lblLegend;
    QScrollArea* scrLegend;
    QAction* actCopy;
    TAnnouncement* FAnnouncement;
};

} // namespace vorlane
