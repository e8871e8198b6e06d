// SPDX-License-Identifier: MIT
#pragma once
// frmRollShapes, the Roll Shapes: what this pool's rolls look like, as the
// reading of a roll has it (dice/RollReading.h), worked out exactly for
// every roll (dice/ReadingDistribution.h): how wide their best set is, how
// high the set of those that succeed, the chance of two or more sets and
// how many sets a roll holds on average. The tables of widths and heights
// (TRollShapeModel) side by side under a line on how a set is written; the
// table of sets and the two bar charts (TRollShapeChart) under them, or
// beside them where the screen is short. The estimate counts successes;
// this is the shape of a roll, and the two never mix.
//
// A second window (ui/common/SecondaryWindow.h) that the main window makes
// on the first F7 and feeds every change through ShowPool, as it feeds the
// Chance Table: a window of its own, which the player keeps beside the main
// window while changing the numbers. Copy (the Copy keys, or a table's
// context menu) puts the table that has the keyboard on the clipboard; the
// Save keys, or a chart's context menu, save the chart that has it, or else
// the first, as PNG or SVG. While the pool is above ten dice, the reason
// stands in place of the figures, and where no roll succeeds, it stands in
// place of the heights.

#include <array>

#include <QLocale>

#include "dice/PoolParameters.h"
#include "ui/common/SecondaryWindow.h"
#include "ui/controls/PictureView.h"

class QAction;
class QLabel;
class QStackedWidget;
class QTableView;

namespace vorlane
{

class TRollShapeChart;
class TRollShapeModel;

class TfrmRollShapes : public TSecondaryWindow
{
    Q_OBJECT

public:
    // A window of Owner's, which it closes with; numbers in Locale. Tests
    // pass a stand-in for the file dialog.
    TfrmRollShapes(const QLocale& Locale, TErrorDisplay ErrorDisplay, QWidget* Owner,
                   TPictureView::TAskPath AskPath = TPictureView::AskPicturePath);

    // Follows the main window: every figure for Pool.
    void ShowPool(const TPoolParameters& Pool);

private:
    void actCopyExecute();

    QLocale FLocale;
    std::array<TRollShapeModel*, 3> FModels;
    std::array<QTableView*, 3> FTables;
    std::array<QLabel*, 2> FNotes; // under the tables of widths and heights
    QStackedWidget* FPages;
    QStackedWidget* FHeights; // the heights, or why there are none
    QLabel* lblNotation;      // how the tables' rows write a set
    QLabel* lblNoSuccess;
    QLabel* lblNoChances;
    std::array<TRollShapeChart*, 2> FCharts;
    QAction* actCopy;
};

} // namespace vorlane
