// SPDX-License-Identifier: MIT
#pragma once
// TChanceByDiceModel, the Chance by Dice's table: a row for each number of
// rolled dice from 2 to 10, with the hard and wiggle dice, the Required Width
// and the Difficulty the main window holds, and three columns: the chance of
// that pool, with one more hard die and with one more wiggle die. Its only
// source is ChanceByDice (dice/ChanceByDice.h), and so ExactChance.
//
// Cells are written as the Chance Table writes them, on the same colour
// scale (ui/chances/ChanceCell.h), and read aloud with their row and column,
// "6 dice, with one more hard die: 24.6%". A chance of 0% because the width
// is above the pool's dice reads "0% *", the star standing for the reason
// that the window writes under the table (NoteText) and that the cell's
// tooltip and spoken text give in full; a pool above ten dice has no figure
// and reads "over 10 dice". The row of the main window's number of dice is
// the current one: its chance is bold and framed (kCurrentCellRole).

#include <QAbstractTableModel>
#include <QLocale>

#include "dice/ChanceByDice.h"
#include "dice/PoolParameters.h"

namespace vorlane
{

class TChanceByDiceModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TColumn
    {
        kChanceColumn,
        kOneMoreHardColumn,
        kOneMoreWiggleColumn,
        kColumnCount
    };

    // Numbers are written in Locale as the estimate label writes them.
    explicit TChanceByDiceModel(const QLocale& Locale, QObject* Parent = nullptr);

    // Works out every figure for Pool; every cell reports a change.
    void ShowPool(const TPoolParameters& Pool);

    const TPoolParameters& Pool() const { return FPool; }
    const TChanceByDice& Figures() const { return FFigures; }
    // False while the pool is above ten dice: then no row has a figure.
    bool HasChances() const { return PoolSize(FPool) <= kMaxPoolSize; }
    // The chance of the main window's number of dice.
    QModelIndex CurrentCell() const;
    // The figure of a cell of this table; null for any other index.
    const TPoolChance* FigureAt(const QModelIndex& Index) const;
    // Whether some cell reads "0% *", and so the note is due.
    bool HasWidthNote() const;
    // The line under the table that the star stands for, "* Width 6 needs at
    // least 6 dice in the pool."; empty where no cell has the star.
    QString NoteText() const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    QString CellText(const TPoolChance& Figure) const;

    QLocale FLocale;
    TPoolParameters FPool;
    TChanceByDice FFigures;
};

// The rolled dice of a row of the table.
std::int32_t DiceOf(const QModelIndex& Index);

} // namespace vorlane
