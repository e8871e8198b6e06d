// SPDX-License-Identifier: MIT
#pragma once
// The models of Compare Pools: two pools, the one the main window holds
// ("this pool") and another, a saved pool or the one held a moment ago.
//
// TComparisonModel is the Chance Table's grid, a row for each Required Width
// and a column for each Difficulty, each cell this pool's exact chance minus
// the other's (ui/compare/DifferenceCell.h), from ChanceGrid of each. Each
// cell is read aloud with its place and both chances, "Width 3, Difficulty
// 6: +4.5%, this pool 24.6%, the other 20.1%", a 0% of the width with its
// reason, which the window writes under the grid (NoteText); the main window's set is the
// current cell, bold and framed (kCurrentCellRole). A pool compared with
// itself differs by 0% in every cell. While either pool is above ten dice,
// the cells are empty and the window says why in their place.
//
// TSideBySideModel sets the two beside each other, a column each: their
// numbers, their chances at this pool's Required Width and Difficulty, and
// each one's at its own. A chance of 0% that follows from the width, or a
// pool above ten dice, is written with its reason.

#include <optional>

#include <QAbstractTableModel>
#include <QLocale>
#include <QString>

#include "dice/ChanceGrid.h"
#include "dice/PoolParameters.h"
#include "ui/compare/DifferenceCell.h"

namespace vorlane
{

// The two pools and the other's name, as the window shows them.
struct TComparedPools
{
    TPoolParameters This;
    std::optional<TPoolParameters> Other; // none: no pool held before yet
    QString OtherName;                    // "Dodge", or what stands for the pool held a moment ago
};

class TComparisonModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TComparisonModel(const QLocale& Locale, QObject* Parent = nullptr);

    // Every cell reports a change.
    void Show(const TComparedPools& Pools);

    // False while either pool is above ten dice or there is no other.
    bool HasFigures() const { return FThis.has_value() && FOther.has_value(); }
    QModelIndex CurrentSet() const;
    // The difference of a cell of this table; none without figures.
    std::optional<TChanceDifference> DifferenceAt(const QModelIndex& Index) const;
    // Why some cells hold a 0% of the width: the line under the grid; empty
    // where both pools hold ten dice.
    QString NoteText() const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    const TExactChance& ChanceOf(const TChanceGrid& Grid, const QModelIndex& Index) const;
    // Pool's chance at a cell's set, with its reason where it has one.
    QString SpokenChance(const TPoolParameters& Pool, const QModelIndex& Index) const;

    QLocale FLocale;
    TComparedPools FPools;
    std::optional<TChanceGrid> FThis;
    std::optional<TChanceGrid> FOther;
};

class TSideBySideModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TColumn
    {
        kThisColumn,
        kOtherColumn,
        kColumnCount
    };
    enum TRow
    {
        kNumbersRow,
        kAtThisSetRow, // at this pool's width and difficulty
        kAtOwnSetRow,  // at each one's own
        kRowCount
    };

    explicit TSideBySideModel(const QLocale& Locale, QObject* Parent = nullptr);

    // Every cell and header reports a change.
    void Show(const TComparedPools& Pools);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    QString CellText(int Row, int Column) const;

    QLocale FLocale;
    TComparedPools FPools;
};

} // namespace vorlane
