// SPDX-License-Identifier: MIT
#include "ui/bydice/ChanceByDiceModel.h"

#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/chances/PoolChanceText.h"
#include "ui/common/LabelNumbers.h"
#include "ui/pools/SavedPool.h"

namespace vorlane
{

namespace
{

const TPoolChance& FigureOf(const TDiceCountRow& Row, int Column)
{
    switch (Column)
    {
    case TChanceByDiceModel::kOneMoreHardColumn:
        return Row.WithOneMoreHard;
    case TChanceByDiceModel::kOneMoreWiggleColumn:
        return Row.WithOneMoreWiggle;
    default:
        return Row.Chance;
    }
}

} // namespace

TChanceByDiceModel::TChanceByDiceModel(const QLocale& Locale, QObject* Parent)
    : QAbstractTableModel(Parent), FLocale(Locale), FFigures(ChanceByDice(FPool))
{
}

void TChanceByDiceModel::ShowPool(const TPoolParameters& Pool)
{
    FPool = Pool;
    FFigures = ChanceByDice(Pool);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QModelIndex TChanceByDiceModel::CurrentCell() const
{
    if (FPool.Dice < kDiceRange.Lowest || FPool.Dice > kDiceRange.Highest)
        return {};
    return index(FPool.Dice - kDiceRange.Lowest, kChanceColumn);
}

const TPoolChance* TChanceByDiceModel::FigureAt(const QModelIndex& Index) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid))
        return nullptr;
    return &FigureOf(FFigures.Rows[static_cast<std::size_t>(Index.row())], Index.column());
}

bool TChanceByDiceModel::HasWidthNote() const
{
    for (const TDiceCountRow& Row : FFigures.Rows)
        for (int Column = 0; Column < kColumnCount; ++Column)
            if (FigureOf(Row, Column).Note == TChanceNote::WidthAbovePool)
                return true;
    return false;
}

QString TChanceByDiceModel::NoteText() const
{
    if (!HasChances() || !HasWidthNote())
        return {};
    //: Under the table: what the star after a 0% stands for; %1 is the Required Width,
    //: which is also the least number of dice that can make a set that wide.
    return tr("* Width %1 needs at least %n dice in the pool.", nullptr, FPool.Width)
        .arg(CountText(FPool.Width, FLocale));
}

QString TChanceByDiceModel::CellText(const TPoolChance& Figure) const
{
    const QString Text = PoolChanceText(Figure, FLocale);
    //: A chance of 0% with a star that stands for the reason written under the table.
    return Figure.Note == TChanceNote::WidthAbovePool ? tr("%1 *").arg(Text) : Text;
}

int TChanceByDiceModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(kDiceCount);
}

int TChanceByDiceModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : kColumnCount;
}

QVariant TChanceByDiceModel::data(const QModelIndex& Index, int Role) const
{
    const TPoolChance* Figure = FigureAt(Index);
    if (!Figure || !HasChances())
        return {};
    const bool Current = Index == CurrentCell();
    switch (Role)
    {
    case Qt::DisplayRole:
        return CellText(*Figure);
    case Qt::ToolTipRole:
    {
        const QString Pool = ProposedPoolName(Figure->Pool);
        if (!Figure->Chance)
            //: A cell's tooltip: %1 the pool's numbers, %2 why it has no figure.
            return tr("%1: no figure, %2.").arg(Pool, PoolChanceReason(*Figure, FLocale));
        const QString Exact = ExactPercentText(*Figure->Chance, FLocale);
        if (Figure->Note == TChanceNote::WidthAbovePool)
            //: A cell's tooltip: %1 the pool's numbers, %2 its exact chance (0%), %3 why.
            return tr("%1: exact chance %2, %3.")
                .arg(Pool, Exact, PoolChanceReason(*Figure, FLocale));
        //: A cell's tooltip: %1 the pool's numbers, e.g. "6 dice, 1 hard, width 3,
        //: difficulty 6", %2 its exact chance, e.g. "24.6384%".
        return tr("%1: exact chance %2").arg(Pool, Exact);
    }
    case Qt::AccessibleTextRole:
    {
        const QString Row = headerData(Index.row(), Qt::Vertical).toString();
        QString Column;
        switch (Index.column())
        {
        case kOneMoreHardColumn:
            //: A cell read aloud: the column of one more hard die, after the row's dice.
            Column = tr("with one more hard die");
            break;
        case kOneMoreWiggleColumn:
            //: A cell read aloud: the column of one more wiggle die, after the row's dice.
            Column = tr("with one more wiggle die");
            break;
        default:
            Column = headerData(Index.column(), Qt::Horizontal).toString();
            break;
        }
        const QString Reason = PoolChanceReason(*Figure, FLocale);
        if (Reason.isEmpty())
            //: A cell read aloud, e.g. "6 dice, with one more hard die: 24.6%".
            return tr("%1, %2: %3").arg(Row, Column, PoolChanceText(*Figure, FLocale));
        //: A cell read aloud with the reason for its figure, e.g. "2 dice, Chance: 0%,
        //: width 3 needs at least 3 dice".
        return tr("%1, %2: %3, %4").arg(Row, Column, PoolChanceText(*Figure, FLocale), Reason);
    }
    case Qt::AccessibleDescriptionRole:
        //: Said of the cell of the number of dice the main window holds.
        return Current ? tr("Current number of dice") : QVariant();
    default:
        return ChanceCellLook(Role,
                              Figure->Chance ? std::optional(ChanceColour(Figure->Chance->Value()))
                                             : std::nullopt,
                              Current);
    }
}

QVariant TChanceByDiceModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Role != Qt::DisplayRole || Section < 0)
        return {};
    if (Orientation == Qt::Vertical && Section < rowCount())
        //: A row of the table: how many dice are rolled, 2 to 10.
        return tr("%n dice", nullptr, DiceOfRow(static_cast<std::size_t>(Section)));
    switch (Orientation == Qt::Horizontal ? Section : -1)
    {
    case kChanceColumn:
        //: A column: the chance of the pool with that number of dice.
        return tr("Chance");
    case kOneMoreHardColumn:
        //: A column, kept short: the chance with one more hard die (a die that counts as 10).
        return tr("+1 hard");
    case kOneMoreWiggleColumn:
        //: A column, kept short: the chance with one more wiggle die (a die that matches any
        //: value).
        return tr("+1 wiggle");
    default:
        return {};
    }
}

std::int32_t DiceOf(const QModelIndex& Index)
{
    return DiceOfRow(static_cast<std::size_t>(Index.row()));
}

} // namespace vorlane
