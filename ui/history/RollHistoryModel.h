// SPDX-License-Identifier: MIT
#pragma once
// The roll history: every roll of this run, newest first, as a table model
// for Qt's views. The window's Roll action appends each roll it shows; a
// refused roll ("Too Large") is none.
//
// It lists the latest kHistoryCapacity rolls. Once it is full, each new roll
// drops the oldest: the rows are kept in a TBoundedRing, so an append costs
// the same at any length and the memory stays bounded. It still counts every
// roll and every success since it was started or cleared, so that the
// window can say how many rolls were made in all.
//
// Columns: Time (local, "hh:mm:ss"), the pool's fields (Dice, Hard, Wiggle,
// Width, Difficulty: ui/common/PoolFields.h), Result (the result line exactly
// as shown, with its trailing blank), Verdict (the outcome word, bold, in
// the table's outcome colours on a white cell of its own:
// ui/common/Outcome.h), Sets (the roll's sets as width x height, the best
// first, "4×10, 2×4", read again from the pool and the line: see ReadingOf)
// and Typed ("yes" for a roll made at the table with real dice and typed in,
// "no" for the program's own). A new column goes last, so that the CSV files
// of the rolls keep the columns they had before it.

#include <cstddef>
#include <cstdint>
#include <optional>

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "dice/PoolParameters.h"
#include "dice/RollReading.h"
#include "ui/common/PoolFields.h"
#include "ui/history/BoundedRing.h"

namespace vorlane
{

inline constexpr std::size_t kHistoryCapacity = 10'000;

struct TRollRecord
{
    QDateTime Time; // when it was rolled, with its offset from UTC
    TPoolParameters Pool;
    QString Line; // as the result line showed it, e.g. "3 / 3 / 7 / 10 / W "
    bool Success = false;
    bool Typed = false; // rolled at the table with real dice, its faces typed in
};

class TRollHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TColumn
    {
        kTimeColumn,
        kFirstFieldColumn, // then one column for each of kPoolFields, in its order
        kResultColumn = kFirstFieldColumn + static_cast<int>(kPoolFieldCount),
        kVerdictColumn,
        kSetsColumn,
        kTypedColumn,
        kColumnCount
    };

    // The field Column shows; none for the time, the result, the verdict, the
    // sets and the mark of a typed roll.
    static const TPoolField* FieldOf(int Column);

    // The roll read from its pool and its line as the result line showed it;
    // none for a line that no roll of the pool gives.
    static std::optional<TRollReading> ReadingOf(const TRollRecord& Roll);

    // Capacity is for tests; the program keeps kHistoryCapacity rolls.
    explicit TRollHistoryModel(QObject* Parent = nullptr, std::size_t Capacity = kHistoryCapacity);

    // Inserts Roll as row 0, dropping the last row first when full. O(1).
    void Append(TRollRecord Roll);
    // Forgets every roll, the counts too.
    void Clear();

    // Row 0 is the newest; Row < rowCount().
    const TRollRecord& Roll(int Row) const { return FRolls.At(static_cast<std::size_t>(Row)); }
    // Since the start or the latest Clear, including the dropped ones.
    std::int64_t RollsMade() const { return FRollsMade; }
    std::int64_t Successes() const { return FSuccesses; }
    std::size_t Capacity() const { return FRolls.Capacity(); }
    std::size_t ReservedRows() const { return FRolls.ReservedSlots(); }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

    // The header's text as the table shows it, e.g. "Dice", in the user's
    // language; the clipboard's copy has it too.
    static QString ColumnName(int Column);
    // The same in English, whatever the language: the CSV file's column.
    static QString EnglishColumnName(int Column);
    // A cell's text as the table shows it.
    static QString CellText(const TRollRecord& Roll, int Column);
    // The sets as the CSV file writes them, in English whatever the language:
    // "4×10, 2×4", nothing for a roll without a set.
    static QString EnglishSetsText(const TRollRecord& Roll);
    // Whether the roll was typed in, "yes" or "no": as the table shows it, and
    // in English for the CSV file.
    static QString TypedText(const TRollRecord& Roll);
    static QString EnglishTypedText(const TRollRecord& Roll);
    // What a screen reader says of a cell: its column's name and its text,
    // "Dice 3", "Result 2 / 3 / 6" (without the line's trailing blank),
    // "Verdict Success", "Typed yes". A reader that reads a whole row at once
    // leaves the headers out.
    static QString SpokenCellText(const TRollRecord& Roll, int Column);

private:
    static QString NoSetsText();

    TBoundedRing<TRollRecord> FRolls;
    std::int64_t FRollsMade = 0;
    std::int64_t FSuccesses = 0;
};

} // namespace vorlane
