// SPDX-License-Identifier: MIT
#include "ui/history/RollHistoryModel.h"

#include <string_view>
#include <utility>

#include <QColor>
#include <QFont>

#include "dice/FaceList.h"
#include "dice/RollText.h"
#include "ui/common/Outcome.h"
#include "ui/common/RollReadingText.h"

namespace vorlane
{

namespace
{

// The names of the columns beside the fields', in English as the CSV file
// writes them; the table shows them in the user's language.
//: The roll history's column: when a roll was made.
const char* const kTimeName = QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Time");
//: The roll history's column: the dice the roll showed (a noun).
const char* const kResultName = QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Result");
//: The roll history's column: whether the roll succeeded.
const char* const kVerdictName = QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Verdict");
//: The roll history's column: the roll's sets, dice that show one face, e.g. "4×10, 2×4".
const char* const kSetsName = QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Sets");
//: The roll history's column: whether the roll was made with real dice at the table and its
//: faces typed in ("yes"), or rolled by the program ("no").
const char* const kTypedName = QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "Typed");
//: The roll history's Typed cell of a roll typed in from real dice.
const char* const kTypedYes = QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "yes");
//: The roll history's Typed cell of a roll the program made.
const char* const kTypedNo = QT_TRANSLATE_NOOP("vorlane::TRollHistoryModel", "no");

const char* OwnColumnName(int Column)
{
    switch (Column)
    {
    case TRollHistoryModel::kTimeColumn:
        return kTimeName;
    case TRollHistoryModel::kResultColumn:
        return kResultName;
    case TRollHistoryModel::kVerdictColumn:
        return kVerdictName;
    case TRollHistoryModel::kSetsColumn:
        return kSetsName;
    case TRollHistoryModel::kTypedColumn:
        return kTypedName;
    default:
        return nullptr;
    }
}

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

const TPoolField* TRollHistoryModel::FieldOf(int Column)
{
    const int Field = Column - kFirstFieldColumn;
    if (Field < 0 || Field >= static_cast<int>(kPoolFieldCount))
        return nullptr;
    return &kPoolFields[static_cast<std::size_t>(Field)];
}

std::optional<TRollReading> TRollHistoryModel::ReadingOf(const TRollRecord& Roll)
{
    const TPoolParameters& Pool = Roll.Pool;
    const std::optional<TFaceList> Shown = FacesOfRollText(std::u16string_view(
        QStringView(Roll.Line).utf16(), static_cast<std::size_t>(Roll.Line.size())));
    if (!Shown || PoolSize(Pool) > kMaxPoolSize ||
        static_cast<std::int64_t>(Shown->size()) != PoolSize(Pool))
        return std::nullopt;
    // The line lists the faces sorted and the wiggle dice last; the faces as
    // a roll lays them out are the rolled dice, then the hard tens and the
    // markers. Which of the tens are hard changes nothing of the reading.
    TFaceList Faces;
    std::int32_t Tens = 0;
    std::int32_t Markers = 0;
    for (const std::int32_t Face : *Shown)
    {
        Tens += Face == kHighestFace ? 1 : 0;
        Markers += Face == kWiggleMarker ? 1 : 0;
    }
    if (Markers != Pool.Wiggle || Tens < Pool.Hard)
        return std::nullopt;
    std::int32_t RolledTens = Tens - Pool.Hard;
    for (const std::int32_t Face : *Shown)
        if (Face < kHighestFace || (Face == kHighestFace && RolledTens-- > 0))
            Faces.push_back(Face);
    for (std::int32_t Hard = 0; Hard < Pool.Hard; ++Hard)
        Faces.push_back(kHighestFace);
    for (std::int32_t Wiggle = 0; Wiggle < Pool.Wiggle; ++Wiggle)
        Faces.push_back(kWiggleMarker);
    return ReadRoll(Pool, Faces);
}

QString TRollHistoryModel::ColumnName(int Column)
{
    if (const TPoolField* Field = FieldOf(Column))
        return FieldColumn(*Field);
    const char* Name = OwnColumnName(Column);
    return Name ? tr(Name) : QString();
}

QString TRollHistoryModel::EnglishColumnName(int Column)
{
    if (const TPoolField* Field = FieldOf(Column))
        return EnglishFieldColumn(*Field);
    return QString::fromLatin1(OwnColumnName(Column));
}

QString TRollHistoryModel::CellText(const TRollRecord& Roll, int Column)
{
    if (const TPoolField* Field = FieldOf(Column))
        return QString::number(Field->Of(Roll.Pool));
    switch (Column)
    {
    case kTimeColumn:
        // The C locale's digits, as every figure of the window.
        return Roll.Time.toLocalTime().toString(u"HH:mm:ss");
    case kResultColumn:
        return Roll.Line;
    case kVerdictColumn:
        return OutcomeWord(Roll.Success);
    case kSetsColumn:
        if (const std::optional<TRollReading> Reading = ReadingOf(Roll))
            return Reading->Sets.empty() ? NoSetsText() : SetsText(*Reading);
        return QString();
    case kTypedColumn:
        return TypedText(Roll);
    default:
        return QString();
    }
}

QString TRollHistoryModel::NoSetsText()
{
    //: The roll history's Sets cell of a roll in which no two dice show one face.
    return tr("none");
}

QString TRollHistoryModel::EnglishSetsText(const TRollRecord& Roll)
{
    const std::optional<TRollReading> Reading = ReadingOf(Roll);
    return Reading ? vorlane::EnglishSetsText(*Reading) : QString();
}

QString TRollHistoryModel::TypedText(const TRollRecord& Roll)
{
    return tr(Roll.Typed ? kTypedYes : kTypedNo);
}

QString TRollHistoryModel::EnglishTypedText(const TRollRecord& Roll)
{
    return QString::fromLatin1(Roll.Typed ? kTypedYes : kTypedNo);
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
        if (FieldOf(Column))
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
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
