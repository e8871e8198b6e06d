// SPDX-License-Identifier: MIT
#include "ui/pools/SavedPoolsModel.h"

#include <QTextDocument>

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

const TPoolField* TSavedPoolsModel::FieldOf(int Column)
{
    const int Field = Column - kFirstFieldColumn;
    if (Field < 0 || Field >= static_cast<int>(kPoolFieldCount))
        return nullptr;
    return &kPoolFields[static_cast<std::size_t>(Field)];
}

QString TSavedPoolsModel::ColumnName(int Column)
{
    if (Column == kNameColumn)
        //: The saved pools' column: the name the player gave a pool.
        return tr("Name");
    const TPoolField* Field = FieldOf(Column);
    return Field ? FieldColumn(*Field) : QString();
}

QString TSavedPoolsModel::CellText(const TSavedPool& Saved, int Column)
{
    if (Column == kNameColumn)
        return Saved.Name;
    if (const TPoolField* Field = FieldOf(Column))
        return QString::number(Field->Of(Saved.Pool));
    return QString();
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
        // A long name is cut short in its column; the tip has all of it, as
        // text: a tip is drawn as rich text where it looks like some.
        return Qt::convertFromPlainText(SpokenSavedPool(Shown));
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
