// SPDX-License-Identifier: MIT
#pragma once
// frmComparePools, Compare Pools: the pool the main window holds beside
// another, the pool held a moment ago (before the main window's last
// change, which the main window keeps) or a saved pool, picked from a list
// (cboOther). Above, the two side by side (TSideBySideModel): their numbers,
// their chances at this pool's Required Width and Difficulty and each one's
// at its own; under them the difference cell by cell over the Chance
// Table's grid (TComparisonModel).
//
// A second window (ui/common/SecondaryWindow.h) that the main window makes
// on the first F8 and feeds every change through ShowPools, as it feeds the
// Chance Table: a window of its own, beside the Chance Table and the main
// window, so that the grid it compares with stays in sight. It reads the
// saved pools each time it is opened or turned to, as the Saved Pools
// window does, and keeps the one picked by its name.
//
// Enter or a double click on a cell asks for this pool with that cell's
// Width and Difficulty (PoolChosen), as in the Chance Table, and gives the
// keyboard back to the main window; Shift+Enter keeps it here; Copy puts
// the grid on the clipboard. While either pool is above ten dice, or there is
// no pool held before yet, a sentence says so in place of the grid.

#include <optional>

#include <QList>
#include <QLocale>
#include <QString>

#include "dice/PoolParameters.h"
#include "ui/common/SecondaryWindow.h"
#include "ui/pools/SavedPool.h"

class QAction;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableView;

namespace vorlane
{

class TAnnouncement;
class TComparisonModel;
class TSideBySideModel;
class TTableGrid;
struct TComparedPools;

class TfrmComparePools : public TSecondaryWindow
{
    Q_OBJECT

public:
    // The saved pools of the file at PoolsPath; a window of Owner's, which
    // it closes with; numbers in Locale.
    TfrmComparePools(const QString& PoolsPath, const QLocale& Locale, TErrorDisplay ErrorDisplay,
                     QWidget* Owner);

    // Follows the main window: This, the pool it holds, and Before, the one
    // it held before its last change, if it has changed yet.
    void ShowPools(const TPoolParameters& This, const std::optional<TPoolParameters>& Before);

    // Reads the saved pools again and offers what the file holds now.
    void ReloadSavedPools();

signals:
    void PoolChosen(const vorlane::TPoolParameters& Pool);

protected:
    bool event(QEvent* Event) override;

private:
    static QString LegendText();
    // The pools as the list's choice has them.
    TComparedPools Compared() const;
    void Refresh();
    void FillChoices();
    void grdComparisonActivated(const QModelIndex& Index);
    void actCopyExecute();

    QString FPoolsPath;
    QLocale FLocale;
    TPoolParameters FThis;
    std::optional<TPoolParameters> FBefore;
    QList<TSavedPool> FSaved;
    TSideBySideModel* FSideBySide;
    TComparisonModel* FComparison;
    QLabel* lblOther;
    QComboBox* cboOther;
    TTableGrid* grdSideBySide;
    QStackedWidget* FPages;
    QLabel* lblDifficulty; // over the grid's columns
    TTableGrid* grdComparison;
    QLabel* lblNote; // why some cells are 0%
    QLabel* lblLegend;
    QLabel* lblNoComparison;
    QAction* actCopy;
    TAnnouncement* FAnnouncement; // tells each move in the grid
};

} // namespace vorlane
