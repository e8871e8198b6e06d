// SPDX-License-Identifier: MIT
#pragma once
// frmChanceByDice, the Chance by Dice: how many dice does a player need? For
// the Required Width, Difficulty, hard and wiggle dice the main window holds,
// the exact chance with every number of rolled dice from 2 to 10, with one
// more hard die and one more wiggle die beside each (TChanceByDiceModel);
// under the table, or beside it where the screen is short, a plot of the
// chance against the number of dice for the widths 2 to 5, the current width
// marked (TChanceByDicePlot); above both the fewest dice that reach a target
// chance, 75% at first, which the player sets. A second window (ui/common/SecondaryWindow.h) that
// the main window makes on the first F6 and feeds every change through ShowPool, as it feeds the
// Chance Table: a window of its own, so that it stands beside the main window and the Chance Table
// while the player changes the numbers, each at the size its content needs.
//
// Enter or a double click on a cell asks for that cell's pool (PoolChosen):
// its number of dice, and in the columns of one more hard or wiggle die that
// die as well; the keyboard then goes back to the main window, and
// Shift+Enter keeps it here (AddUseKeys). Copy (the Copy keys, or the table's context menu) puts
// the table on the clipboard as the Chance Table copies; the Save keys, or the plot's context menu,
// save the plot as PNG or SVG. While the pool is above ten dice, the reason stands in place of the
// figures.

#include <QLocale>

#include "dice/PoolParameters.h"
#include "ui/common/SecondaryWindow.h"
#include "ui/controls/PictureView.h"

class QAction;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace vorlane
{

class TAnnouncement;
class TChanceByDiceModel;
class TChanceByDicePlot;
class TTableGrid;

class TfrmChanceByDice : public TSecondaryWindow
{
    Q_OBJECT

public:
    // A window of Owner's, which it closes with; numbers in Locale. Tests
    // pass a stand-in for the file dialog.
    TfrmChanceByDice(const QLocale& Locale, TErrorDisplay ErrorDisplay, QWidget* Owner,
                     TPictureView::TAskPath AskPath = TPictureView::AskPicturePath);

    // Follows the main window: every figure for Pool, its number of dice as
    // the table's current row.
    void ShowPool(const TPoolParameters& Pool);

signals:
    void PoolChosen(const vorlane::TPoolParameters& Pool);

private:
    // The table's legend, which is also its description to screen readers.
    static QString LegendText();
    // The answer for the target and the plot, for the figures shown.
    void ShowTarget();
    void grdDiceActivated(const QModelIndex& Index);
    void actCopyExecute();

    QLocale FLocale;
    TChanceByDiceModel* FModel;
    QLabel* lblTarget;
    QSpinBox* spnTarget;
    QLabel* lblFewest;
    QStackedWidget* FPages;
    TTableGrid* grdDice;
    QLabel* lblNote;
    QLabel* lblLegend;
    TChanceByDicePlot* pltDice;
    QLabel* lblNoChances;
    QAction* actCopy;
    TAnnouncement* FAnnouncement; // tells each move in the table
};

} // namespace vorlane
