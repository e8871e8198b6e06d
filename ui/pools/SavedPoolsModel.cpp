// SPDX-License-Identifier: MIT
#include "ui/pools/SavedPoolsModel.h"

namespace vorlane
{

TSavedPoolsModel::TSavedPoolsModel(QObject* Parent) : QAbstractTableModel(Parent) {}

void TSavedPoolsModel::SetPools(const QList<TSavedPool>& Pools)
{
    if (Pools == FPools)
        return;
    beginResetModel();
    FPools = Pools;
    endResetModel();
}

int TSavedPoolsModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FPools.size());
}

int TSavedPoolsModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : kColumnCount;
}

QString TSavedPoolsModel::ColumnName(int Column)
{
    switch (Column)
    {
    case kNameColumn:
        //: The saved pools' column: the name the player gave a pool.
        return tr("Name");
    case kDiceColumn:
        //: The saved pools' column: how many dice are rolled.
        return tr("Dice");
    case kHardColumn:
        //: The saved pools' column: how many hard dice (dice that always show
        //: 10) join the roll.
        return tr("Hard");
    case kWiggleColumn:
        //: The saved pools' column: how many wiggle dice (dice that match any
        //: value) join the roll.
        return tr("Wiggle");
    case kWidthColumn:
        //: The saved pools' column: the Required Width, how many dice must
        //: show one value.
        return tr("Width");
    case kDifficultyColumn:
        //: The saved pools' column: the lowest value that counts.
        return tr("Difficulty");
    default:
        return QString();
    }
}

QString TSavedPoolsModel::CellText(const TSavedPool& Saved, int Column)
{
    switch (Column)
    {
    case kNameColumn:
        return Saved.Name;
    case kDiceColumn:
        return QString::number(Saved.Pool.Dice);
    case kHardColumn:
        return QString::number(Saved.Pool.Hard);
    case kWiggleColumn:
        return QString::number(Saved.Pool.Wiggle);
    case kWidthColumn:
        return QString::number(Saved.Pool.Width);
    case kDifficultyColumn:
        return QString::number(Saved.Pool.Difficulty);
    default:
        return QString();
    }
}

QVariant TSavedPoolsModel::data(const QModelIndex& Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TSavedPool& Shown = Pool(Index.row());
    const int Column = Index.column();
    switch (Role)
    {
    case Qt::DisplayRole:
        return CellText(Shown, Column);
    case Qt::AccessibleTextRole:
        //: A cell of the saved pools read aloud: its column's name, then its
        //: text, e.g. "Name Dodge" or "Dice 4".
        return tr("%1 %2").arg(ColumnName(Column), CellText(Shown, Column));
    case Qt::ToolTipRole:
        // A long name is cut short in its column; the tip has all of it.
        return SpokenSavedPool(Shown);
    case Qt::TextAlignmentRole:
        if (Column == kNameColumn)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant TSavedPoolsModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole)
        return ColumnName(Section);
    return QAbstractTableModel::headerData(Section, Orientation, Role);
}

} // namespace vorlane
