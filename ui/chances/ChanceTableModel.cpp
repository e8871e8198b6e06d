// SPDX-License-Identifier: MIT
#include "ui/chances/ChanceTableModel.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QStringList>

#include "ui/chances/ChanceCell.h"
#include "ui/common/LabelNumbers.h"

namespace vorlane
{

TChanceTableModel::TChanceTableModel(const QLocale& Locale, QObject* Parent)
    : QAbstractTableModel(Parent), FLocale(Locale)
{
}

void TChanceTableModel::ShowPool(const TPoolParameters& Parameters)
{
    FPoolDice = PoolSize(Parameters);
    FGrid.reset();
    if (FPoolDice <= kMaxPoolSize)
        FGrid = ChanceGrid(Parameters);
    FCurrentRow =
        std::clamp(Parameters.Width, kWidthRange.Lowest, kWidthRange.Highest) - kWidthRange.Lowest;
    FCurrentColumn =
        std::clamp(Parameters.Difficulty, kDifficultyRange.Lowest, kDifficultyRange.Highest) -
        kDifficultyRange.Lowest;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QModelIndex TChanceTableModel::CurrentSet() const
{
    return index(FCurrentRow, FCurrentColumn);
}

std::optional<TExactChance> TChanceTableModel::ChanceAt(const QModelIndex& Index) const
{
    if (!FGrid || !checkIndex(Index, CheckIndexOption::IndexIsValid))
        return std::nullopt;
    return FGrid
        ->Chances[static_cast<std::size_t>(Index.row())][static_cast<std::size_t>(Index.column())];
}

int TChanceTableModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(kWidthCount);
}

int TChanceTableModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(kDifficultyCount);
}

QVariant TChanceTableModel::data(const QModelIndex& Index, int Role) const
{
    const std::optional<TExactChance> Chance = ChanceAt(Index);
    if (!Chance)
        return {};
    const bool Current = Index.row() == FCurrentRow && Index.column() == FCurrentColumn;
    switch (Role)
    {
    case Qt::DisplayRole:
        return ChanceCellText(*Chance, FLocale);
    case Qt::ToolTipRole:
        //: A cell's tooltip in the chance table: its Required Width (how many
        //: dice must show one value), its Difficulty and its exact chance,
        //: e.g. "Required Width 3, Difficulty 6: exact chance 24.6384%".
        return (!Current ? tr("Required Width %1, Difficulty %2: exact chance %3")
                         //: The tooltip of the cell that holds the main window's set.
                         : tr("Required Width %1, Difficulty %2: exact chance %3\nThe current "
                              "set."))
            .arg(WidthOf(Index))
            .arg(DifficultyOf(Index))
            .arg(ExactPercentText(*Chance, FLocale));
    case Qt::AccessibleTextRole:
        //: A cell of the chance table read aloud: its width, its difficulty
        //: and its chance, e.g. "Width 3, Difficulty 6: 24.6%".
        return tr("Width %1, Difficulty %2: %3")
            .arg(WidthOf(Index))
            .arg(DifficultyOf(Index))
            .arg(ChanceCellText(*Chance, FLocale));
    case Qt::AccessibleDescriptionRole:
        //: Said of the chance table's cell that holds the main window's
        //: Width and Difficulty.
        return Current ? tr("Current set") : QVariant();
    default:
        return ChanceCellLook(Role, ChanceColour(Chance->Value()), Current);
    }
}

QVariant TChanceTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    return ChanceGridHeader(Section, Orientation, Role);
}

QVariant ChanceGridHeader(int Section, Qt::Orientation Orientation, int Role)
{
    if ((Role != Qt::DisplayRole && Role != TChanceTableModel::kHeaderNameRole) || Section < 0)
        return {};
    if (Orientation == Qt::Horizontal && Section < static_cast<int>(kDifficultyCount))
    {
        const std::int32_t Difficulty = DifficultyOfColumn(std::size_t(Section));
        if (Role == Qt::DisplayRole)
            return QString::number(Difficulty);
        //: A column of the chance table: the lowest value that counts, 1 to 10.
        return TChanceTableModel::tr("Difficulty %1").arg(Difficulty);
    }
    if (Orientation == Qt::Vertical && Section < static_cast<int>(kWidthCount))
        //: A row of the chance table: the Required Width, how many dice must
        //: show one value, 2 to 10.
        return TChanceTableModel::tr("Width %1").arg(WidthOfRow(std::size_t(Section)));
    return {};
}

std::int32_t WidthOf(const QModelIndex& Index)
{
    return WidthOfRow(static_cast<std::size_t>(Index.row()));
}

std::int32_t DifficultyOf(const QModelIndex& Index)
{
    return DifficultyOfColumn(static_cast<std::size_t>(Index.column()));
}

QString ChanceCopyText(const QAbstractItemModel& Model, const QModelIndexList& Cells)
{
    std::set<int> Rows, Columns;
    std::set<std::pair<int, int>> Taken;
    for (const QModelIndex& Cell : Cells)
    {
        Rows.insert(Cell.row());
        Columns.insert(Cell.column());
        Taken.emplace(Cell.row(), Cell.column());
    }
    const bool Whole = Cells.isEmpty();
    if (Whole)
    {
        for (int Row = 0; Row < Model.rowCount(); ++Row)
            Rows.insert(Row);
        for (int Column = 0; Column < Model.columnCount(); ++Column)
            Columns.insert(Column);
    }

    QStringList Fields{QString()};
    for (const int Column : Columns)
        Fields << Model.headerData(Column, Qt::Horizontal, TChanceTableModel::kHeaderNameRole)
                      .toString();
    QString Text = Fields.join(u'\t') + u'\n';
    for (const int Row : Rows)
    {
        Fields = QStringList{
            Model.headerData(Row, Qt::Vertical, TChanceTableModel::kHeaderNameRole).toString()};
        for (const int Column : Columns)
            Fields << (Whole || Taken.contains({Row, Column})
                           ? Model.index(Row, Column).data().toString()
                           : QString());
        Text += Fields.join(u'\t') + u'\n';
    }
    return Text;
}

} // namespace vorlane
