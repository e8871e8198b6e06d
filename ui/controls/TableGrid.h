// SPDX-License-Identifier: MIT
#pragma once
// TTableGrid, Qt's table view as the second windows show their tables, with
// what a keyboard and a screen reader need of it.
//
// - It tells assistive technology of its current cell only while it has the
//   keyboard. Qt's view reports every change of its current cell as a focus
//   event, even in a window behind the main one or hidden: the reader then
//   takes that cell for the focus, and the field the user is typing in loses
//   its focused state. The window's owner moves the current cell whenever
//   the main window's set changes, so this matters at every step.
// - On taking the keyboard, once the view's own focus has been told, it
//   tells of the cell it stands on: the reader hears where the keyboard is,
//   and the first move along the row is heard as one cell, not as the whole
//   row a reader gives on a new row.
// - A grid of figures, where a row is a row of figures rather than one
//   record, can have each move told as the cell alone (TellCellsBy): said
//   through an announcement, with its description, in place of a focus on
//   the cell. On a focus that lands in another row a reader reads the whole
//   row, which for one step down is ten figures; the view itself keeps the
//   focus to the reader, and the cells still tell their selection.
// - A cell with colours of its own keeps them when it is selected (the
//   scheme's highlight could leave its text short of contrast), and the
//   style's faint dotted focus frame is not drawn.
// - In a view that selects whole rows, the current row wears the focus ring
//   (ui/controls/FocusRing.h) while the view has the keyboard: two pixels
//   along the row's edge, over each cell in the ring's colour for that
//   cell's background, so it stands out by at least kLeastFocusContrast
//   from what it covers.

#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vorlane
{

class TAnnouncement;

class TTableGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TTableGrid(QWidget* Parent = nullptr);

    // Tells each move of the current cell, and the cell it stands on when
    // it takes the keyboard, by Announcement (which outlives the grid), as
    // the cell's accessible text and description.
    void TellCellsBy(TAnnouncement* Announcement);
    // What a reader is told of a cell: its accessible text (else its text)
    // and its description, "Width 3, Difficulty 6: 24.6%. Current set".
    static QString SpokenCell(const QModelIndex& Index);

protected:
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void selectionChanged(const QItemSelection& Selected,
                          const QItemSelection& Deselected) override;
    void focusInEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    // What Index is painted on: its own background, else the highlight when
    // it is selected, else the scheme's base (or alternate base).
    QColor CellBackground(const QModelIndex& Index) const;
    void TellCurrentCell();
    void UpdateRow(int Row);

    TAnnouncement* FAnnouncement = nullptr;
};

// Paints a cell that has a background of its own in its own colours whether
// it is selected or not, and never the style's focus frame.
class TOwnColoursDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
};

} // namespace vorlane
