// SPDX-License-Identifier: MIT
#include "ui/shapes/RollShapeModel.h"

#include <QCoreApplication>

#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/common/LabelNumbers.h"

namespace vorlane
{

namespace
{

constexpr int kBestWidthRows = kMaxPoolSize; // no set, then 2 to 10
constexpr int kHeightRows = kHighestFace;
constexpr int kSetsRows = 2;

} // namespace

TRollShape RollShapeOf(const TPoolParameters& Pool)
{
    TRollShape Shape{Pool, std::nullopt};
    if (PoolSize(Pool) <= kMaxPoolSize)
        Shape.Reading = ReadingDistribution(Pool);
    return Shape;
}

std::int32_t BestWidthOfRow(int Row)
{
    return Row == 0 ? 0 : Row + 1;
}

TRollShapeModel::TRollShapeModel(TPart Part, const QLocale& Locale, QObject* Parent)
    : QAbstractTableModel(Parent), FPart(Part), FLocale(Locale)
{
}

void TRollShapeModel::Show(const TRollShape& Shape)
{
    FShape = Shape;
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

bool TRollShapeModel::HasFigures() const
{
    if (!FShape.Reading)
        return false;
    return FPart != kSuccessHeight || FShape.Reading->Successes() > 0;
}

std::optional<TExactChance> TRollShapeModel::ShareAt(int Row) const
{
    if (!HasFigures() || Row < 0 || Row >= rowCount())
        return std::nullopt;
    const TReadingDistribution& Reading = *FShape.Reading;
    switch (FPart)
    {
    case kBestWidth:
        return TExactChance{Reading.ByBestWidth[static_cast<std::size_t>(BestWidthOfRow(Row))],
                            Reading.Outcomes};
    case kSuccessHeight:
        return TExactChance{Reading.SuccessesByHeight[static_cast<std::size_t>(Row + 1)],
                            Reading.Successes()};
    case kSets:
        if (Row == kTwoOrMoreSetsRow)
            return TExactChance{Reading.WithTwoOrMoreSets(), Reading.Outcomes};
        break;
    }
    return std::nullopt;
}

QString TRollShapeModel::ZeroReason(int Row) const
{
    const std::int64_t Dice = PoolSize(FShape.Pool);
    if (FPart == kBestWidth && BestWidthOfRow(Row) > Dice)
        //: Why a width of the best set never comes up: %1 the pool's dice, e.g. "a roll of 5
        //: dice has no set wider than 5".
        return tr("a roll of %1 dice has no set wider than %1", nullptr, static_cast<int>(Dice))
            .arg(CountText(Dice, FLocale));
    if (FPart == kSuccessHeight && Row + 1 < FShape.Pool.Difficulty)
        //: Why a success's set is never this high: %1 the Difficulty, the lowest value that
        //: counts, e.g. "below difficulty 6".
        return tr("below difficulty %1").arg(CountText(FShape.Pool.Difficulty, FLocale));
    return {};
}

QString TRollShapeModel::NoteText() const
{
    if (!HasFigures())
        return {};
    const std::int64_t Dice = PoolSize(FShape.Pool);
    if (FPart == kBestWidth && Dice < kMaxPoolSize)
        //: Under the table of the best set's width: %1 the pool's dice.
        return tr("A roll of %1 dice has no set wider than %1.", nullptr, static_cast<int>(Dice))
            .arg(CountText(Dice, FLocale));
    if (FPart == kSuccessHeight && FShape.Pool.Difficulty > 1)
        //: Under the table of a success's height: %1 the Difficulty.
        return tr("A success's set is never below difficulty %1.")
            .arg(CountText(FShape.Pool.Difficulty, FLocale));
    return {};
}

QString TRollShapeModel::Name() const
{
    switch (FPart)
    {
    case kBestWidth:
        //: A table's name: how wide the best set of a roll is.
        return tr("Best set");
    case kSuccessHeight:
        //: A table's name: how high the best set of a roll that succeeds is.
        return tr("Height of a success");
    case kSets:
        //: A table's name: how many sets the rolls hold.
        return tr("Sets");
    }
    return {};
}

QString TRollShapeModel::CellText(int Row) const
{
    if (const std::optional<TExactChance> Share = ShareAt(Row))
        return ChanceCellText(*Share, FLocale);
    if (FPart == kSets && Row == kAverageSetsRow && HasFigures())
        return DecimalText(FShape.Reading->ExpectedSets(), 2, FLocale);
    return {};
}

int TRollShapeModel::rowCount(const QModelIndex& Parent) const
{
    if (Parent.isValid())
        return 0;
    switch (FPart)
    {
    case kBestWidth:
        return kBestWidthRows;
    case kSuccessHeight:
        return kHeightRows;
    case kSets:
        return kSetsRows;
    }
    return 0;
}

int TRollShapeModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : 1;
}

QVariant TRollShapeModel::data(const QModelIndex& Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || !HasFigures())
        return {};
    const int Row = Index.row();
    const std::optional<TExactChance> Share = ShareAt(Row);
    switch (Role)
    {
    case Qt::DisplayRole:
        return CellText(Row);
    case Qt::AccessibleTextRole:
    {
        const QString Text = CellText(Row);
        QString Spoken;
        switch (FPart)
        {
        case kBestWidth:
            Spoken = Row == 0
                         //: A cell read aloud: the share of rolls with no set, e.g. "No set:
                         //: 30.2% of rolls".
                         ? tr("No set: %1 of rolls").arg(Text)
                         //: A cell read aloud: %1 a width, %2 the share of rolls whose best
                         //: set is that wide, e.g. "Best set of width 3: 12.0% of rolls".
                         : tr("Best set of width %1: %2 of rolls")
                               .arg(CountText(BestWidthOfRow(Row), FLocale), Text);
            break;
        case kSuccessHeight:
            //: A cell read aloud: %1 a face, %2 the share of successes whose set shows it,
            //: e.g. "Success at height 7: 20.1% of successes".
            Spoken =
                tr("Success at height %1: %2 of successes").arg(CountText(Row + 1, FLocale), Text);
            break;
        case kSets:
            Spoken = Row == kTwoOrMoreSetsRow
                         //: A cell read aloud, e.g. "Two or more sets: 23.1% of rolls".
                         ? tr("Two or more sets: %1 of rolls").arg(Text)
                         //: A cell read aloud, e.g. "Sets on average: 1.27".
                         : tr("Sets on average: %1").arg(Text);
            break;
        }
        const QString Reason = ZeroReason(Row);
        //: A cell read aloud with the reason its share is 0, e.g. "Best set of width 7: 0% of
        //: rolls, a roll of 5 dice has no set wider than 5".
        return Reason.isEmpty() ? Spoken : tr("%1, %2").arg(Spoken, Reason);
    }
    case Qt::ToolTipRole:
    {
        if (!Share)
            //: The tooltip of the average number of sets, with more decimals.
            return tr("Sets on average, exactly: %1")
                .arg(DecimalText(FShape.Reading->ExpectedSets(), 6, FLocale));
        const QString Exact = ExactPercentText(*Share, FLocale);
        const QString Reason = ZeroReason(Row);
        //: A cell's tooltip: its exact share, e.g. "Exactly 12.3456%".
        return Reason.isEmpty() ? tr("Exactly %1").arg(Exact)
                                //: A cell's tooltip: its exact share (0%), %2 why.
                                : tr("Exactly %1: %2.").arg(Exact, Reason);
    }
    default:
        return ChanceCellLook(
            Role, Share ? std::optional(ChanceColour(Share->Value())) : std::nullopt, false);
    }
}

QVariant TRollShapeModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Role != Qt::DisplayRole || Section < 0)
        return {};
    if (Orientation == Qt::Horizontal)
    {
        if (Section != 0)
            return {};
        //: A column: shares of the rolls that succeed.
        return FPart == kSuccessHeight ? tr("Of successes")
                                       //: A column: shares of all rolls of the pool.
                                       : tr("Of all rolls");
    }
    if (Section >= rowCount())
        return {};
    switch (FPart)
    {
    case kBestWidth:
        if (Section == 0)
            // As the result line says it of a roll.
            return QCoreApplication::translate("RollReading", "no set");
        //: A row: the rolls whose best set is that wide, 2 to 10, whatever face it shows:
        //: the width of a set as in "3×7", without its height. Keep the ×.
        return tr("%1×").arg(CountText(BestWidthOfRow(Section), FLocale));
    case kSuccessHeight:
        //: A row: the successes whose best set shows that face, 1 to 10, however wide it is:
        //: the height of a set as in "3×7", without its width. Keep the ×.
        return tr("×%1").arg(CountText(Section + 1, FLocale));
    case kSets:
        return Section == kTwoOrMoreSetsRow
                   //: A row: the rolls that hold two sets or more.
                   ? tr("Two or more sets")
                   //: A row: how many sets a roll holds on average.
                   : tr("Sets on average");
    }
    return {};
}

} // namespace vorlane
