// SPDX-License-Identifier: MIT
#include "ui/compare/ComparisonModel.h"

#include <algorithm>

#include "dice/ChanceByDice.h"
#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/chances/PoolChanceText.h"
#include "ui/common/LabelNumbers.h"
#include "ui/pools/SavedPool.h"

namespace vorlane
{

namespace
{

std::optional<TChanceGrid> GridOf(const std::optional<TPoolParameters>& Pool)
{
    if (!Pool || PoolSize(*Pool) > kMaxPoolSize)
        return std::nullopt;
    return ChanceGrid(*Pool);
}

} // namespace

TComparisonModel::TComparisonModel(const QLocale& Locale, QObject* Parent)
    : QAbstractTableModel(Parent), FLocale(Locale)
{
}

void TComparisonModel::Show(const TComparedPools& Pools)
{
    FPools = Pools;
    FThis = GridOf(Pools.This);
    FOther = GridOf(Pools.Other);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QModelIndex TComparisonModel::CurrentSet() const
{
    return index(
        std::clamp(FPools.This.Width, kWidthRange.Lowest, kWidthRange.Highest) - kWidthRange.Lowest,
        std::clamp(FPools.This.Difficulty, kDifficultyRange.Lowest, kDifficultyRange.Highest) -
            kDifficultyRange.Lowest);
}

const TExactChance& TComparisonModel::ChanceOf(const TChanceGrid& Grid,
                                               const QModelIndex& Index) const
{
    return Grid
        .Chances[static_cast<std::size_t>(Index.row())][static_cast<std::size_t>(Index.column())];
}

QString TComparisonModel::SpokenChance(const TPoolParameters& Pool, const QModelIndex& Index) const
{
    TPoolParameters Set = Pool;
    Set.Width = WidthOf(Index);
    Set.Difficulty = DifficultyOf(Index);
    return PoolChanceWithReason(PoolChance(Set), FLocale);
}

QString TComparisonModel::NoteText() const
{
    if (!HasFigures())
        return {};
    const std::int64_t This = PoolSize(FPools.This), Other = PoolSize(*FPools.Other);
    if (This == kMaxPoolSize && Other == kMaxPoolSize)
        return {};
    //: Under the comparison's grid: %1 and %2 the dice of this pool and of the other, each
    //: pool's chance being 0% at the widths above its dice.
    return tr("A width above a pool's dice gives that pool 0%: this pool holds %1 dice, the "
              "other %2.")
        .arg(CountText(This, FLocale), CountText(Other, FLocale));
}

std::optional<TChanceDifference> TComparisonModel::DifferenceAt(const QModelIndex& Index) const
{
    if (!HasFigures() || !checkIndex(Index, CheckIndexOption::IndexIsValid))
        return std::nullopt;
    return ChanceDifference(ChanceOf(*FThis, Index), ChanceOf(*FOther, Index));
}

int TComparisonModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(kWidthCount);
}

int TComparisonModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(kDifficultyCount);
}

QVariant TComparisonModel::data(const QModelIndex& Index, int Role) const
{
    const std::optional<TChanceDifference> Difference = DifferenceAt(Index);
    if (!Difference)
        return {};
    const bool Current = Index == CurrentSet();
    switch (Role)
    {
    case Qt::DisplayRole:
        return DifferenceCellText(*Difference, FLocale);
    case Qt::AccessibleTextRole:
        //: A cell of the comparison read aloud: its width, its difficulty, the difference,
        //: this pool's chance and the other's, e.g. "Width 3, Difficulty 6: +4.5%, this pool
        //: 24.6%, the other 20.1%".
        return tr("Width %1, Difficulty %2: %3, this pool %4, the other %5")
            .arg(CountText(WidthOf(Index), FLocale), CountText(DifficultyOf(Index), FLocale),
                 DifferenceCellText(*Difference, FLocale), SpokenChance(FPools.This, Index),
                 SpokenChance(*FPools.Other, Index));
    case Qt::ToolTipRole:
        //: A cell's tooltip: %1 the Required Width, %2 the Difficulty, %3 this pool's exact
        //: chance, %4 the other pool's name, %5 its exact chance.
        return tr("Required Width %1, Difficulty %2: this pool %3, %4 %5")
            .arg(CountText(WidthOf(Index), FLocale), CountText(DifficultyOf(Index), FLocale),
                 ExactPercentText(ChanceOf(*FThis, Index), FLocale), FPools.OtherName,
                 ExactPercentText(ChanceOf(*FOther, Index), FLocale));
    case Qt::AccessibleDescriptionRole:
        //: Said of the comparison's cell that holds the main window's Width and Difficulty.
        return Current ? tr("Current set") : QVariant();
    default:
        return ChanceCellLook(Role, DifferenceColour(Difference->Value()), Current);
    }
}

QVariant TComparisonModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    return ChanceGridHeader(Section, Orientation, Role);
}

TSideBySideModel::TSideBySideModel(const QLocale& Locale, QObject* Parent)
    : QAbstractTableModel(Parent), FLocale(Locale)
{
}

void TSideBySideModel::Show(const TComparedPools& Pools)
{
    FPools = Pools;
    emit dataChanged(index(0, 0), index(kRowCount - 1, kColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    emit headerDataChanged(Qt::Vertical, 0, kRowCount - 1);
}

int TSideBySideModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : kRowCount;
}

int TSideBySideModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : kColumnCount;
}

QString TSideBySideModel::CellText(int Row, int Column) const
{
    const std::optional<TPoolParameters> Pool =
        Column == kThisColumn ? std::optional(FPools.This) : FPools.Other;
    if (!Pool)
        return {};
    if (Row == kNumbersRow)
        return ProposedPoolName(*Pool);
    TPoolParameters Set = *Pool;
    if (Row == kAtThisSetRow)
    {
        Set.Width = FPools.This.Width;
        Set.Difficulty = FPools.This.Difficulty;
    }
    return PoolChanceWithReason(PoolChance(Set), FLocale);
}

QVariant TSideBySideModel::data(const QModelIndex& Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid))
        return {};
    const QString Text = CellText(Index.row(), Index.column());
    if (Text.isEmpty())
        return {};
    switch (Role)
    {
    case Qt::DisplayRole:
        return Text;
    case Qt::AccessibleTextRole:
        //: A cell beside the other read aloud: %1 its row, %2 its column (the pool), %3 what
        //: it holds, e.g. "At width 3, difficulty 6, Dodge: 20.1%".
        return tr("%1, %2: %3")
            .arg(headerData(Index.row(), Qt::Vertical).toString(),
                 headerData(Index.column(), Qt::Horizontal).toString(), Text);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant TSideBySideModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Role != Qt::DisplayRole || Section < 0)
        return {};
    if (Orientation == Qt::Horizontal)
    {
        if (Section == kThisColumn)
            //: A column: the pool the main window holds.
            return tr("This pool");
        return Section == kOtherColumn ? QVariant(FPools.OtherName) : QVariant();
    }
    switch (Section)
    {
    case kNumbersRow:
        //: A row: the pool's numbers, e.g. "6 dice, 1 hard, width 3, difficulty 6".
        return tr("Pool");
    case kAtThisSetRow:
        //: A row: each pool's chance at this pool's Required Width and Difficulty.
        return tr("At width %1, difficulty %2")
            .arg(CountText(FPools.This.Width, FLocale), CountText(FPools.This.Difficulty, FLocale));
    case kAtOwnSetRow:
        //: A row: each pool's chance at its own Required Width and Difficulty.
        return tr("At its own width and difficulty");
    default:
        return {};
    }
}

} // namespace vorlane
