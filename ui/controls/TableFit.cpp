// SPDX-License-Identifier: MIT
#include "ui/controls/TableFit.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace vorlane
{

namespace
{

constexpr int kCellPadding = 10;  // each side of the widest cell text
constexpr int kHeaderPadding = 6; // each side of the widest header word

} // namespace

QSize FitTable(QTableView& Table, const TTableFit& Fit)
{
    const QAbstractItemModel& Model = *Table.model();
    QFont Bold = Table.font();
    Bold.setBold(true);
    const QFontMetrics Cells(Bold);
    QHeaderView& Columns = *Table.horizontalHeader();
    QFont HeaderBold = Columns.font();
    HeaderBold.setBold(true); // a section of the selection is shown bold
    const QFontMetrics Headers(HeaderBold);

    std::vector<int> Widths(static_cast<std::size_t>(Model.columnCount()), 0);
    for (int Column = 0; Column < Model.columnCount(); ++Column)
    {
        int Text = 0;
        const QStringList& Samples =
            Fit.CellTexts.size() > Column ? Fit.CellTexts[Column] : Fit.CellTexts.value(0);
        for (const QString& Sample : Samples)
            Text = std::max(Text, Cells.horizontalAdvance(Sample));
        for (int Row = 0; Row < Model.rowCount(); ++Row)
            Text =
                std::max(Text, Cells.horizontalAdvance(Model.index(Row, Column).data().toString()));
        const int Header =
            Headers.horizontalAdvance(Model.headerData(Column, Qt::Horizontal).toString());
        Widths[static_cast<std::size_t>(Column)] =
            std::max(Text + 2 * kCellPadding, Header + 2 * kHeaderPadding);
    }
    if (Fit.Alike && !Widths.empty())
        std::fill(Widths.begin(), Widths.end(), *std::max_element(Widths.begin(), Widths.end()));
    Columns.setSectionResizeMode(QHeaderView::Fixed);
    Columns.setMinimumSectionSize(std::min({Columns.minimumSectionSize(), kCellPadding}));
    int AllColumns = 0;
    for (int Column = 0; Column < Model.columnCount(); ++Column)
    {
        Table.setColumnWidth(Column, Widths[static_cast<std::size_t>(Column)]);
        AllColumns += Widths[static_cast<std::size_t>(Column)];
    }

    QHeaderView& Rows = *Table.verticalHeader();
    Rows.setSectionResizeMode(QHeaderView::Fixed);
    Rows.setDefaultSectionSize(Cells.height() + 2 * Fit.RowPadding);
    Table.setWordWrap(false);
    Table.setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    // Every cell in sight, never more: such a table stands in a window that
    // scrolls as a whole (ScrollingContents.h), and a view that once needed
    // its scroll bars would otherwise keep their room as an empty band.
    const QSize Whole(Rows.sizeHint().width() + AllColumns + 2 * Table.frameWidth(),
                      Columns.sizeHint().height() + Model.rowCount() * Rows.defaultSectionSize() +
                          2 * Table.frameWidth());
    Table.setFixedSize(Whole);
    Table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return Whole;
}

} // namespace vorlane
