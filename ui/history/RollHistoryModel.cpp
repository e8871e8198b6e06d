// SPDX-License-Identifier: MIT
#include "ui/history/RollHistoryModel.h"

#include <utility>

#include <QColor>
#include <QFont>
#include <QFontDatabase>

#include "ui/common/Outcome.h"

namespace vorlane
{

TRollHistoryModel::TRollHistoryModel(QObject* Parent, std::size_t Capacity)
    : QAbstractTableModel(Parent), FRolls(Capacity)
{
}

void TRollHistoryModel::Append(TRollRecord Roll)
{
    ++FRollsMade;
    if (Roll.Success)
        ++FSuccesses;
    if (FRolls.Full())
    {
        const int Oldest = rowCount() - 1;
        beginRemoveRows(QModelIndex(), Oldest, Oldest);
        FRolls.DropOldest();
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, 0);
    FRolls.Push(std::move(Roll));
    endInsertRows();
}

void TRollHistoryModel::Clear()
{
    beginResetModel();
    FRolls.Clear();
    FRollsMade = 0;
    FSuccesses = 0;
    endResetModel();
}

int TRollHistoryModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FRolls.Size());
}

int TRollHistoryModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : kColumnCount;
}

QString TRollHistoryModel::ColumnName(int Column)
{
    switch (Column)
    {
    case kTimeColumn:
        return QStringLiteral("Time");
    case kDiceColumn:
        return QStringLiteral("Dice");
    case kHardColumn:
        return QStringLiteral("Hard");
    case kWiggleColumn:
        return QStringLiteral("Wiggle");
    case kWidthColumn:
        return QStringLiteral("Width");
    case kDifficultyColumn:
        return QStringLiteral("Difficulty");
    case kResultColumn:
        return QStringLiteral("Result");
    case kVerdictColumn:
        return QStringLiteral("Verdict");
    default:
        return QString();
    }
}

QString TRollHistoryModel::CellText(const TRollRecord& Roll, int Column)
{
    switch (Column)
    {
    case kTimeColumn:
        // The C locale's digits, as every figure of the window.
        return Roll.Time.toLocalTime().toString(u"HH:mm:ss");
    case kDiceColumn:
        return QString::number(Roll.Pool.Dice);
    case kHardColumn:
        return QString::number(Roll.Pool.Hard);
    case kWiggleColumn:
        return QString::number(Roll.Pool.Wiggle);
    case kWidthColumn:
        return QString::number(Roll.Pool.Width);
    case kDifficultyColumn:
        return QString::number(Roll.Pool.Difficulty);
    case kResultColumn:
        return Roll.Line;
    case kVerdictColumn:
        return OutcomeWord(Roll.Success);
    default:
        return QString();
    }
}

QString TRollHistoryModel::SpokenCellText(const TRollRecord& Roll, int Column)
{
    if (Column == kVerdictColumn)
        return OutcomeWord(Roll.Success);
    //: A cell of the roll history read aloud: its column's name, then its
    //: text, e.g. "Dice 3" or "Result 2 / 3 / 6".
    return tr("%1 %2").arg(ColumnName(Column), WithoutTrailingBlank(CellText(Roll, Column)));
}

QVariant TRollHistoryModel::data(const QModelIndex& Index, int Role) const
{
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TRollRecord& Shown = Roll(Index.row());
    const int Column = Index.column();
    switch (Role)
    {
    case Qt::DisplayRole:
        return CellText(Shown, Column);
    case Qt::AccessibleTextRole:
        return SpokenCellText(Shown, Column);
    case Qt::TextAlignmentRole:
        if (Column >= kDiceColumn && Column <= kDifficultyColumn)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (Column == kResultColumn)
            return QFontDatabase::systemFont(QFontDatabase::FixedFont); // the faces in columns
        if (Column == kVerdictColumn)
        {
            QFont Bold;
            Bold.setBold(true);
            return Bold;
        }
        return {};
    case Qt::ForegroundRole:
        if (Column == kVerdictColumn)
            return QColor(Shown.Success ? kTableSuccessColour : kTableFailureColour);
        return {};
    case Qt::BackgroundRole:
        if (Column == kVerdictColumn)
            return QColor(kTableOutcomeBackground);
        return {};
    default:
        return {};
    }
}

QVariant TRollHistoryModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation == Qt::Horizontal && Role == Qt::DisplayRole)
        return ColumnName(Section);
    return QAbstractTableModel::headerData(Section, Orientation, Role);
}

} // namespace vorlane
