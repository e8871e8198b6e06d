// SPDX-License-Identifier: MIT
#pragma once
// Sizing a small table of figures to what it shows, as the Chance Table
// sizes its grid: every column as wide as the widest text one of its cells
// can show and its header on one line, rows as tall as a line with room for
// a cell's marks, the headers fixed. The view then asks for the size that
// shows every cell (AdjustToContents); made smaller, it keeps its headers
// and two cells each way in sight and scrolls to the rest.

#include <QSize>
#include <QStringList>

class QTableView;

namespace vorlane
{

struct TTableFit
{
    // Texts a cell may show, measured in bold, which the current cell uses,
    // beside those the cells show now; one list for every column, or one
    // list per column.
    QList<QStringList> CellTexts;
    // Every column as wide as the widest, rather than each as its own.
    bool Alike = true;
    // Above and below a cell's text: room for the marks, the current cell's
    // frame the widest of them at six pixels from the edge; a table without
    // a current cell needs only the selection's and the keyboard's, in its
    // outermost two pixels.
    int RowPadding = 7;
};

// Sizes Table's columns and rows; returns the size of the whole table with
// its headers and frame.
QSize FitTable(QTableView& Table, const TTableFit& Fit);

} // namespace vorlane
