// SPDX-License-Identifier: MIT
#pragma once
// TChanceTableModel, the chance table's data: a row for each Required Width
// and a column for each Difficulty, each cell the exact chance of that set
// with the pool of dice, hard and wiggle dice the window holds now. Its only
// source is ChanceGrid, and so ExactChance.
//
// Cells answer with their text, the colour of their chance and the text
// colour for it (ui/chances/ChanceCell.h), and with what a screen reader says of
// them: their place and chance, "Width 3, Difficulty 6: 24.6%", since a
// reader that reads a whole row at once leaves the headers out. They tell
// which of them is the current set, the Width and Difficulty the window
// holds: that one is bold, says so to assistive technology, and answers
// kCurrentSetRole with true. While the pool
// holds more dice than a roll allows, the table keeps its rows and columns
// but its cells are empty.

#include <optional>

#include <QAbstractTableModel>
#include <QLocale>
#include <QModelIndexList>

#include "dice/ChanceGrid.h"
#include "dice/PoolParameters.h"
#include "ui/chances/ChanceCellDelegate.h"

namespace vorlane
{

class TChanceTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A bool: whether the cell is the current set.
    static constexpr int kCurrentSetRole = kCurrentCellRole;
    // A header's whole name, "Difficulty 6" or "Width 3", as a screen reader
    // says it and the copy writes it; the columns show the difficulty's
    // number alone, under the grid's caption "Difficulty", so that ten of
    // them fit a laptop's screen in every language.
    static constexpr int kHeaderNameRole = Qt::AccessibleTextRole;

    // Numbers are written in Locale as the estimate label writes them.
    explicit TChanceTableModel(const QLocale& Locale, QObject* Parent = nullptr);

    // Takes Parameters' pool for every cell and its Width and Difficulty as
    // the current set; every cell reports a change.
    void ShowPool(const TPoolParameters& Parameters);

    // False while the pool is too large to roll.
    bool HasChances() const { return FGrid.has_value(); }
    // The pool's number of dice in all.
    std::int64_t PoolDice() const { return FPoolDice; }
    QModelIndex CurrentSet() const;
    // Of a cell of this table; empty while there are no chances.
    std::optional<TExactChance> ChanceAt(const QModelIndex& Index) const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    QLocale FLocale;
    std::optional<TChanceGrid> FGrid;
    std::int64_t FPoolDice = 0;
    int FCurrentRow = 0;
    int FCurrentColumn = 0;
};

// The headers of a table over the chance grid, a row for each Required Width
// and a column for each Difficulty: "Width 3" and "Difficulty 6".
QVariant ChanceGridHeader(int Section, Qt::Orientation Orientation, int Role);

// A cell's Width and Difficulty, from its row and column.
std::int32_t WidthOf(const QModelIndex& Index);
std::int32_t DifficultyOf(const QModelIndex& Index);

// Cells of Model as tab-separated lines, each ended by "\n", that paste into
// a spreadsheet as a grid: first a corner left empty and the column headers'
// whole names, then for each row its header and its cells. Only rows and columns with a
// cell in Cells are written, and a cell of those that is not in Cells is
// left empty; no Cells at all stands for the whole table.
QString ChanceCopyText(const QAbstractItemModel& Model, const QModelIndexList& Cells);

} // namespace vorlane
