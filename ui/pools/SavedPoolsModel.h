// SPDX-License-Identifier: MIT
#pragma once
// The saved pools as a table model for Qt's views, in the file's order:
// Name, then the pool's fields (Dice, Hard, Wiggle, Width, Difficulty:
// ui/common/PoolFields.h). It holds a copy of the list; the window hands it
// each list it reads or writes. A screen reader hears each cell with its
// column's name ("Name Dodge", "Dice 4"), since a reader that reads a whole
// row at once leaves the headers out.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include "ui/common/PoolFields.h"
#include "ui/pools/SavedPool.h"

namespace vorlane
{

class TSavedPoolsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TColumn
    {
        kNameColumn,
        kFirstFieldColumn, // then one column for each of kPoolFields, in its order
        kColumnCount = kFirstFieldColumn + static_cast<int>(kPoolFieldCount)
    };

    explicit TSavedPoolsModel(QObject* Parent = nullptr);

    // Shows Pools in place of the list before; nothing when they are equal.
    void SetPools(const QList<TSavedPool>& Pools);
    const QList<TSavedPool>& Pools() const { return FPools; }
    // Row < rowCount().
    const TSavedPool& Pool(int Row) const { return FPools[Row]; }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

    // The header's text, e.g. "Difficulty".
    static QString ColumnName(int Column);
    // The field Column shows; none for the name.
    static const TPoolField* FieldOf(int Column);
    // A cell's text as the table shows it.
    static QString CellText(const TSavedPool& Saved, int Column);

private:
    QList<TSavedPool> FPools;
};

} // namespace vorlane
