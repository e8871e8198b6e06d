// SPDX-License-Identifier: MIT
#pragma once
// TChanceCellDelegate paints the cells of a table of chances (the Chance
// Table, and the tables that follow its look) in their own colours whatever
// their state. A view paints a selected cell in the scheme's highlight and
// tints the keyboard's cell, either of which could leave the text short of
// its contrast; the states are drawn as marks over the cell instead, all in
// the cell's text colour so that they stand out as its text does: a solid
// frame for the cell that answers kCurrentCellRole with true, a dashed edge
// for a selected cell and corner brackets for the keyboard's cell.

#include <optional>

#include <QColor>
#include <QStyledItemDelegate>
#include <QVariant>

namespace vorlane
{

// A bool: whether the cell is the one the main window holds (the current set,
// the current number of dice).
inline constexpr int kCurrentCellRole = Qt::UserRole;

// What a model of such cells answers for the roles of their look: its
// Background (none: the scheme's own) and the text colour that reads on it,
// bold text for the current cell, text in the middle, and kCurrentCellRole;
// nothing for any other role.
QVariant ChanceCellLook(int Role, const std::optional<QColor>& Background, bool Current);

class TChanceCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
};

} // namespace vorlane
