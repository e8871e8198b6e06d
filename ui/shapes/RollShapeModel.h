// SPDX-License-Identifier: MIT
#pragma once
// The Roll Shapes' tables, each a column of shares of one exact distribution
// of the reading of a roll (dice/ReadingDistribution.h) for the pool the main
// window holds:
// - kBestWidth: how wide the best set is, a row for no set at all and one
//   for each width from 2 to 10, as shares of all rolls;
// - kSuccessHeight: for the rolls that succeed, how high their best set is,
//   a row for each face from 1 to 10, as shares of the successes;
// - kSets: the chance of two or more sets and the number of sets a roll
//   holds on average.
// Shares are written as the Chance Table writes a chance, on its colour
// scale (ui/chances/ChanceCell.h), and each cell is read aloud with its row
// and what it is a share of, "Best set of width 3: 12.0% of rolls". A share
// that is 0 by the rules, a width wider than the pool or a height below the
// Difficulty, reads "0%", and its spoken text and tooltip say why; the
// window writes the reason under the table (NoteText). Where the pool is
// above ten dice, or no roll succeeds, the cells are empty and the window
// says why in their place.

#include <optional>

#include <QAbstractTableModel>
#include <QLocale>

#include "dice/ExactChance.h"
#include "dice/PoolParameters.h"
#include "dice/ReadingDistribution.h"

namespace vorlane
{

// The figures every table of the Roll Shapes shows: Reading is empty where
// the pool is above ten dice.
struct TRollShape
{
    TPoolParameters Pool;
    std::optional<TReadingDistribution> Reading;
};

TRollShape RollShapeOf(const TPoolParameters& Pool);

class TRollShapeModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TPart
    {
        kBestWidth,
        kSuccessHeight,
        kSets
    };
    // Rows of kSets.
    enum TSetsRow
    {
        kTwoOrMoreSetsRow,
        kAverageSetsRow
    };

    // Numbers are written in Locale as the estimate label writes them.
    TRollShapeModel(TPart Part, const QLocale& Locale, QObject* Parent = nullptr);

    // Every cell reports a change.
    void Show(const TRollShape& Shape);

    TPart Part() const { return FPart; }
    // Whether the cells have figures: the pool fits in a roll, and for
    // kSuccessHeight some roll succeeds.
    bool HasFigures() const;
    // The share a row stands for; none without figures, and for the
    // average number of sets, which is no share.
    std::optional<TExactChance> ShareAt(int Row) const;
    // Why some share is 0 by the rules, "A roll of 5 dice has no set wider
    // than 5."; empty where none is.
    QString NoteText() const;
    // The table's name, which a screen reader gives it: "Best set".
    QString Name() const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    // Why the share of Row is 0 by the rules; empty where it is not.
    QString ZeroReason(int Row) const;
    QString CellText(int Row) const;

    TPart FPart;
    QLocale FLocale;
    TRollShape FShape;
};

// The width of the best set a row of kBestWidth stands for: 0 for no set.
std::int32_t BestWidthOfRow(int Row);

} // namespace vorlane
