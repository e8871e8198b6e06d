// SPDX-License-Identifier: MIT
#include "ui/history/RollHistoryModel.h"

#include <array>
#include <utility>

#include <QColor>
#include <QFont>
#include <QFontDatabase>

#include "ui/common/Outcome.h"

namespace vorlane
{

namespace
{

// The columns' names, in the columns' order, in English as the CSV file
// writes them; the table shows them in the user's language.
constexpr std::array<const char*, TRollHistoryModel::kColumnCount> kColumnNames{
    //: The roll history's column: when a roll was made.
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Time"),
    //: The roll history's column: how many dice were rolled.
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Dice"),
    //: The roll history's column: how many hard dice (dice that always show
    //: 10) joined the roll.
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Hard"),
    //: The roll history's column: how many wiggle dice (dice that match any
    //: value) joined the roll.
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Wiggle"),
    //: The roll history's column: the Required Width, how many dice must show
    //: one value.
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Width"),
    //: The roll history's column: the lowest value that counts.
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Difficulty"),
    //: The roll history's column: the dice the roll showed (a noun).
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Result"),
    //: The roll history's column: whether the roll succeeded.
    QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Verdict"),
};

} // namespace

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
    if (Column < 0 || Column >= kColumnCount)
        return QString();
    return tr(kColumnNames[static_cast<std::size_t>(Column)]);
}

QString TRollHistoryModel::EnglishColumnName(int Column)
{
    if (Column < 0 || Column >= kColumnCount)
        return QString();
    return QString::fromLatin1(kColumnNames[static_cast<std::size_t>(Column)]);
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
