// SPDX-License-Identifier: MIT
#include "ui/pools/SavedPool.h"

#include <span>

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include "ui/common/PoolFields.h"
#include "ui/common/PoolLimit.h"

namespace vorlane
{

namespace
{

bool InRange(std::int32_t Value, const TParameterRange& Range)
{
    return Value >= Range.Lowest && Value <= Range.Highest;
}

struct TCodeRange
{
    char32_t First;
    char32_t Last;
};

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt, the
// same from Unicode 9 to 15): characters drawn as nothing, not even where a
// font lacks them.
constexpr TCodeRange kDefaultIgnorable[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Unicode's Bidi_Control (PropList.txt): the marks, embeddings, overrides and
// isolates that set the direction of the text around them.
constexpr TCodeRange kBidiControl[] = {
    {0x061C, 0x061C},
    {0x200E, 0x200F},
    {0x202A, 0x202E},
    {0x2066, 0x2069},
};

// Drawn blank, though Unicode counts them neither as spaces nor as ignorable.
constexpr TCodeRange kBlank[] = {
    {0x2800, 0x2800}, // BRAILLE PATTERN BLANK
};

bool In(std::span<const TCodeRange> Ranges, char32_t Code)
{
    for (const TCodeRange& Range : Ranges)
        if (Code >= Range.First && Code <= Range.Last)
            return true;
    return false;
}

// Calls Each(Code, Units) for each code point of Text and the UTF-16 units
// that hold it, in order, until Each returns true; whether one did. An
// unpaired surrogate comes as a code point of its own.
template <typename TEach> bool AnyCodePoint(QStringView Text, TEach Each)
{
    for (qsizetype At = 0; At < Text.size();)
    {
        const char16_t Unit = Text[At].unicode();
        const bool Pair =
            QChar::isHighSurrogate(Unit) && At + 1 < Text.size() && Text[At + 1].isLowSurrogate();
        const char32_t Code =
            Pair ? QChar::surrogateToUcs4(Unit, Text[At + 1].unicode()) : char32_t{Unit};
        const qsizetype Length = Pair ? 2 : 1;
        if (Each(Code, Text.sliced(At, Length)))
            return true;
        At += Length;
    }
    return false;
}

bool BreaksText(char32_t Code)
{
    switch (QChar::category(Code))
    {
    case QChar::Other_Control:
    case QChar::Other_Surrogate: // unpaired: no character at all
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool Seen(char32_t Code)
{
    return !In(kDefaultIgnorable, Code) && !In(kBlank, Code) && !QChar::isSpace(Code);
}

// Beyond this a name is refused before it is normalised.
constexpr qsizetype kTidiedUnitsAtMost = 4 * kPoolNameMaxUnits;

} // namespace

QString TidyPoolName(const QString& Name)
{
    QString Trimmed = Name.trimmed();
    if (Trimmed.size() > kTidiedUnitsAtMost)
        return Trimmed;
    return Trimmed.normalized(QString::NormalizationForm_C);
}

int NameCharacters(const QString& Name)
{
    QTextBoundaryFinder Boundaries(QTextBoundaryFinder::Grapheme, Name);
    int Count = 0;
    while (Boundaries.toNextBoundary() > 0)
        ++Count;
    return Count;
}

QString PoolNameProblem(const QString& Tidy)
{
    if (Tidy.isEmpty())
        return QCoreApplication::translate("SavedPool", "A pool needs a name.");
    if (Tidy.size() > kPoolNameMaxUnits)
        //: %1 is how many units of text a name may take (320). A plain letter
        //: takes one unit, an accent one more, an emoji two or more.
        return QCoreApplication::translate("SavedPool",
                                           "The name is too long: a name may take at most %1 "
                                           "units of text, and each accent, mark or part of an "
                                           "emoji takes units of its own.")
            .arg(kPoolNameMaxUnits);
    if (AnyCodePoint(Tidy, [](char32_t Code, QStringView) { return BreaksText(Code); }))
        return QCoreApplication::translate(
            "SavedPool", "A name cannot hold line breaks, tabs or other control characters.");
    if (AnyCodePoint(Tidy, [](char32_t Code, QStringView) { return In(kBidiControl, Code); }))
        //: The marks are invisible characters such as U+202E, which turns
        //: round the text after it.
        return QCoreApplication::translate(
            "SavedPool", "A name cannot hold the invisible marks that set the direction of text.");
    if (!AnyCodePoint(Tidy, [](char32_t Code, QStringView) { return Seen(Code); }))
        return QCoreApplication::translate("SavedPool",
                                           "A name needs a character that can be seen: spaces, "
                                           "blanks and invisible characters alone are no name.");
    if (const int Characters = NameCharacters(Tidy); Characters > kPoolNameMaxCharacters)
        //: %1 is the most characters a name may have (80).
        return QCoreApplication::translate("SavedPool",
                                           "The name has %n characters; a name may have at most "
                                           "%1.",
                                           nullptr, Characters)
            .arg(kPoolNameMaxCharacters);
    return QString();
}

QString PoolNameKey(const QString& Tidy)
{
    if (Tidy.size() > kTidiedUnitsAtMost)
        return Tidy; // no name the rules allow; equal to itself alone
    QString Visible;
    Visible.reserve(Tidy.size());
    AnyCodePoint(Tidy,
                 [&](char32_t Code, QStringView Units)
                 {
                     if (!In(kDefaultIgnorable, Code))
                         Visible += Units;
                     return false;
                 });
    // Unicode's canonical caseless match: decomposed, folded, decomposed.
    return Visible.normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_D);
}

bool SameName(const QString& First, const QString& Second)
{
    return PoolNameKey(First) == PoolNameKey(Second);
}

qsizetype IndexOfPool(const QList<TSavedPool>& Pools, const QString& Name)
{
    const QString Key = PoolNameKey(Name);
    for (qsizetype Index = 0; Index < Pools.size(); ++Index)
        if (PoolNameKey(Pools[Index].Name) == Key)
            return Index;
    return -1;
}

QString PoolValuesProblem(const TPoolParameters& Pool)
{
    for (const TPoolField& Field : kPoolFields)
        if (!InRange(Field.Of(Pool), Field.Range))
            return QCoreApplication::translate("SavedPool",
                                               "A number of the pool is out of its range.");
    if (const std::int64_t Size = PoolSize(Pool); Size > kMaxPoolSize)
        return PoolLimitReason(Size);
    return QString();
}

QString ProposedPoolName(const TPoolParameters& Pool)
{
    //: The name a pool is offered under, e.g. "6 dice, width 2,
    //: difficulty 4": how many dice are rolled, the Required Width (how many
    //: dice must show one value) and the Difficulty (the lowest value that
    //: counts).
    if (Pool.Hard == 0 && Pool.Wiggle == 0)
        return QCoreApplication::translate("SavedPool", "%1 dice, width %2, difficulty %3", nullptr,
                                           Pool.Dice)
            .arg(Pool.Dice)
            .arg(Pool.Width)
            .arg(Pool.Difficulty);
    //: The name a pool is offered under: %1 the dice rolled, %2 the hard
    //: dice (dice that always show 10), %3 the Required Width, %4 the
    //: Difficulty.
    if (Pool.Wiggle == 0)
        return QCoreApplication::translate("SavedPool", "%1 dice, %2 hard, width %3, difficulty %4",
                                           nullptr, Pool.Dice)
            .arg(Pool.Dice)
            .arg(Pool.Hard)
            .arg(Pool.Width)
            .arg(Pool.Difficulty);
    //: The name a pool is offered under: %1 the dice rolled, %2 the wiggle
    //: dice (dice that match any value), %3 the Required Width, %4 the
    //: Difficulty.
    if (Pool.Hard == 0)
        return QCoreApplication::translate(
                   "SavedPool", "%1 dice, %2 wiggle, width %3, difficulty %4", nullptr, Pool.Dice)
            .arg(Pool.Dice)
            .arg(Pool.Wiggle)
            .arg(Pool.Width)
            .arg(Pool.Difficulty);
    return PoolValuesText(Pool);
}

QString PoolValuesText(const TPoolParameters& Pool)
{
    //: A pool's five numbers: %1 the dice rolled, %2 the hard dice (dice
    //: that always show 10), %3 the wiggle dice (dice that match any value),
    //: %4 the Required Width (how many dice must show one value), %5 the
    //: Difficulty (the lowest value that counts).
    return QCoreApplication::translate("SavedPool",
                                       "%1 dice, %2 hard, %3 wiggle, width %4, difficulty %5",
                                       nullptr, Pool.Dice)
        .arg(Pool.Dice)
        .arg(Pool.Hard)
        .arg(Pool.Wiggle)
        .arg(Pool.Width)
        .arg(Pool.Difficulty);
}

QString SpokenSavedPool(const TSavedPool& Saved)
{
    //: Said when a saved pool is set: %1 its name, %2 its five numbers.
    return QCoreApplication::translate("SavedPool", "Pool '%1': %2")
        .arg(Saved.Name, PoolValuesText(Saved.Pool));
}

QString SpokenKeptPool(const TSavedPool& Saved)
{
    //: Said when the pool was kept: %1 the name, %2 its five numbers.
    return QCoreApplication::translate("SavedPool", "Kept pool '%1': %2")
        .arg(Saved.Name, PoolValuesText(Saved.Pool));
}

} // namespace vorlane
