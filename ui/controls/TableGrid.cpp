// SPDX-License-Identifier: MIT
#include "ui/controls/TableGrid.h"

#include <QAccessible>
#include <QBrush>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>

#include "ui/controls/Announcement.h"
#include "ui/controls/FocusRing.h"

namespace vorlane
{

// Paints and voices a table whose current cell is followed by keyboard and screen reader. The
// constructor installs the delegate that paints the cells; paintEvent then lays the row's ring
// over them, asking CellBackground what each was painted on. Moves reach the reader through
// currentChanged, and arrival of the keyboard through focusInEvent, which queues TellCurrentCell.
// Both turn on FAnnouncement: when set, SpokenCell's words are announced, else a focus event on
// the cell is sent.
TTableGrid::TTableGrid(QWidget* Parent) : QTableView(Parent)
{
    setItemDelegate(new TOwnColoursDelegate(this));
}

// The pointer is kept, not owned; null, the initial value, means moves are told as focus events.
void TTableGrid::TellCellsBy(TAnnouncement* Announcement)
{
    FAnnouncement = Announcement;
}

QString TTableGrid::SpokenCell(const QModelIndex& Index)
{
    QString Text = Index.data(Qt::AccessibleTextRole).toString();
    if (Text.isEmpty())
        Text = Index.data(Qt::DisplayRole).toString();
    // Both parts go to one arg call, so a "%2" inside the cell's own text is left as it is.
    const QString Description = Index.data(Qt::AccessibleDescriptionRole).toString();
    //: A cell of a table said aloud: %1 its text, %2 what more is said of
    //: it, e.g. "Width 3, Difficulty 6: 24.6%. Current set".
    return Description.isEmpty() ? Text : tr("%1. %2").arg(Text, Description);
}

// Has to test in the same order as TOwnColoursDelegate::paint, own brush before selection, or the
// ring would be contrasted with a colour the cell doesn't show.
QColor TTableGrid::CellBackground(const QModelIndex& Index) const
{
    const QVariant Own = Index.data(Qt::BackgroundRole);
    if (Own.canConvert<QBrush>() && Own.value<QBrush>().style() != Qt::NoBrush)
        return Own.value<QBrush>().color();
    if (selectionModel() && selectionModel()->isSelected(Index))
        return palette().color(QPalette::Highlight);
    // Rows count from 0, so with alternating colours row 0 takes Base and row 1 AlternateBase.
    return palette().color(alternatingRowColors() && Index.row() % 2 ? QPalette::AlternateBase
                                                                     : QPalette::Base);
}

void TTableGrid::currentChanged(const QModelIndex& Current, const QModelIndex& Previous)
{
    // QTableView's own tells the reader of the new cell as a focus, then does
    // what every view does; without the keyboard, only what every view does.
    // Its selectionChanged likewise tells of the selection.
    if (hasFocus() && !FAnnouncement)
        QTableView::currentChanged(Current, Previous);
    else
        QAbstractItemView::currentChanged(Current, Previous);
    if (hasFocus() && FAnnouncement && Current.isValid())
        FAnnouncement->Announce(SpokenCell(Current));
    // The ring spans the row, so the row left and the row entered are both repainted whole, not
    // just the two cells.
    if (selectionBehavior() == SelectRows)
    {
        UpdateRow(Previous.row());
        UpdateRow(Current.row());
    }
}

void TTableGrid::selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected)
{
    // Unlike currentChanged, this doesn't look at FAnnouncement: the selection is told either way.
    if (hasFocus())
        QTableView::selectionChanged(Selected, Deselected);
    else
        QAbstractItemView::selectionChanged(Selected, Deselected);
}

void TTableGrid::focusInEvent(QFocusEvent* Event)
{
    QTableView::focusInEvent(Event);
    // Qt tells of the view's own focus after this handler returns.
    QMetaObject::invokeMethod(this, &TTableGrid::TellCurrentCell, Qt::QueuedConnection);
}

void TTableGrid::TellCurrentCell()
{
    const QModelIndex Current = currentIndex();
    // The call was queued, so the focus or the current cell may have gone since.
    if (!hasFocus() || !Current.isValid())
        return;
    if (FAnnouncement)
    {
        FAnnouncement->Announce(SpokenCell(Current));
        return;
    }
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(this);
    if (!Table || !Table->tableInterface())
        return;
    QAccessibleInterface* Cell = Table->tableInterface()->cellAt(Current.row(), Current.column());
    if (!Cell)
        return;
    // Sent on the view, with the cell named by its child index.
    QAccessibleEvent Focus(this, QAccessible::Focus);
    Focus.setChild(Table->indexOfChild(Cell));
    QAccessible::updateAccessibility(&Focus);
}

void TTableGrid::UpdateRow(int Row)
{
    // An invalid index, such as Previous on the first move, gives row -1 and is passed over.
    if (Row >= 0)
        viewport()->update(0, rowViewportPosition(Row), viewport()->width(), rowHeight(Row));
}

void TTableGrid::paintEvent(QPaintEvent* Event)
{
    QTableView::paintEvent(Event);
    const QModelIndex Current = currentIndex();
    if (selectionBehavior() != SelectRows || !hasFocus() || !Current.isValid())
        return;
    const int Row = Current.row();
    const int Top = rowViewportPosition(Row);
    const int Height = rowHeight(Row);
    const QHeaderView& Columns = *horizontalHeader();
    // Ends are taken by visual position, since columns may stand in another order than the
    // model's.
    const int First = Columns.logicalIndex(0);
    const int Last = Columns.logicalIndex(Columns.count() - 1);
    QPainter Painter(viewport());
    for (int Visual = 0; Visual < Columns.count(); ++Visual)
    {
        const int Column = Columns.logicalIndex(Visual);
        if (Columns.isSectionHidden(Column))
            continue;
        const QRect Cell(columnViewportPosition(Column), Top, columnWidth(Column), Height);
        const QColor Ring =
            FocusRingColour(palette(), {CellBackground(model()->index(Row, Column, rootIndex()))});
        Painter.fillRect(Cell.x(), Cell.y(), Cell.width(), kFocusRingWidth, Ring);
        // QRect's bottom() is the last row of pixels inside: a cell at 40, 24 high, has bottom 63,
        // so a two-pixel strip starts at 62.
        Painter.fillRect(Cell.x(), Cell.bottom() + 1 - kFocusRingWidth, Cell.width(),
                         kFocusRingWidth, Ring);
        if (Column == First)
            Painter.fillRect(Cell.x(), Cell.y(), kFocusRingWidth, Cell.height(), Ring);
        if (Column == Last)
            Painter.fillRect(Cell.right() + 1 - kFocusRingWidth, Cell.y(), kFocusRingWidth,
                             Cell.height(), Ring);
    }
}

void TOwnColoursDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                const QModelIndex& Index) const
{
    // Option is const, so the states are cleared in a copy before the base class paints from it.
    QStyleOptionViewItem Plain = Option;
    Plain.state &= ~QStyle::State_HasFocus;
    const QVariant Own = Index.data(Qt::BackgroundRole);
    if (Own.canConvert<QBrush>() && Own.value<QBrush>().style() != Qt::NoBrush)
        Plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(Painter, Plain, Index);
}

} // namespace vorlane
