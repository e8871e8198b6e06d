// SPDX-License-Identifier: MIT
#include "ui/common/RollReadingText.h"

#include <array>

#include <QCoreApplication>

#include "dice/FaceList.h"
#include "dice/RollText.h"
#include "ui/common/Outcome.h"

namespace vorlane
{

namespace
{

//: A set of dice that show one face, as players write it: %1 how many dice (its width), %2
//: the face (its height), e.g. "3×7" for three 7s. Keep the × (U+00D7) and write no blanks
//: around it.
const char* const kSetSource = QT_TRANSLATE_NOOP("RollReading", "%1×%2");

// How many dice a set holds, in words, from two (the narrowest set) to ten.
const std::array<const char*, kMaxPoolSize - 1> kWidthWords{
    //: How many dice a set holds, in words, as in "two 4s".
    QT_TRANSLATE_NOOP("RollReading", "two"),
    //: How many dice a set holds, in words, as in "three 4s".
    QT_TRANSLATE_NOOP("RollReading", "three"),
    //: How many dice a set holds, in words, as in "four 4s".
    QT_TRANSLATE_NOOP("RollReading", "four"),
    //: How many dice a set holds, in words, as in "five 4s".
    QT_TRANSLATE_NOOP("RollReading", "five"),
    //: How many dice a set holds, in words, as in "six 4s".
    QT_TRANSLATE_NOOP("RollReading", "six"),
    //: How many dice a set holds, in words, as in "seven 4s".
    QT_TRANSLATE_NOOP("RollReading", "seven"),
    //: How many dice a set holds, in words, as in "eight 4s".
    QT_TRANSLATE_NOOP("RollReading", "eight"),
    //: How many dice a set holds, in words, as in "nine 4s".
    QT_TRANSLATE_NOOP("RollReading", "nine"),
    //: How many dice a set holds, in words, as in "ten 4s".
    QT_TRANSLATE_NOOP("RollReading", "ten"),
};

QString Number(std::int32_t Value)
{
    return QString::number(Value);
}

QString SetIn(const QString& Pattern, const TDiceSet& Set)
{
    return Pattern.arg(Number(Set.Width), Number(Set.Height));
}

QString WidthWord(std::int32_t Width)
{
    const std::int32_t Index = Width - 2;
    if (Index < 0 || Index >= static_cast<std::int32_t>(kWidthWords.size()))
        return Number(Width);
    return QCoreApplication::translate("RollReading", kWidthWords[static_cast<std::size_t>(Index)]);
}

// The least set that succeeds in Pool: Required Width x Difficulty.
TDiceSet Needed(std::int32_t Width, std::int32_t Difficulty)
{
    return {Width, Difficulty, 0, 0};
}

// The sets, the best first, each as Pattern writes it.
QString SetsIn(const QString& Pattern, const TRollReading& Reading)
{
    QStringList Sets;
    if (Reading.Best)
        Sets << SetIn(Pattern, *Reading.Best);
    for (const TDiceSet& Set : Reading.Sets)
        if (!Reading.Best || !(Set == *Reading.Best))
            Sets << SetIn(Pattern, Set);
    return Sets.join(QStringLiteral(", "));
}

QString FacesText(const TFaceList& Faces)
{
    QStringList Texts;
    for (const std::int32_t Face : Faces)
        Texts << Number(Face);
    return Texts.join(QStringLiteral(", "));
}

QString OutcomeAndPhrase(const TRollReading& Reading)
{
    //: The head of the result line's tooltip: %1 "Success" or "Failure", %2 the reading in
    //: words, e.g. "four 10s, the wiggle die as 10".
    return QCoreApplication::translate("RollReading", "%1: %2.", "tooltip")
        .arg(OutcomeWord(Reading.Success), ReadingPhrase(Reading));
}

} // namespace

QString PoolText(const TPoolParameters& Pool)
{
    const int Dice = Pool.Dice;
    if (Pool.Hard > 0 && Pool.Wiggle > 0)
        //: A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show
        //: 10), %2 the wiggle dice (dice that match any value), %3 the Required Width (how
        //: many dice must show one value), %4 the Difficulty (the lowest value that counts).
        return QCoreApplication::translate("RollReading",
                                           "%n dice + %1 hard + %2 wiggle, width %3, difficulty %4",
                                           nullptr, Dice)
            .arg(Number(Pool.Hard), Number(Pool.Wiggle), Number(Pool.Width),
                 Number(Pool.Difficulty));
    if (Pool.Hard > 0)
        //: A pool in a copied roll: %n the dice rolled, %1 the hard dice (dice that always show
        //: 10), %2 the Required Width, %3 the Difficulty.
        return QCoreApplication::translate(
                   "RollReading", "%n dice + %1 hard, width %2, difficulty %3", nullptr, Dice)
            .arg(Number(Pool.Hard), Number(Pool.Width), Number(Pool.Difficulty));
    if (Pool.Wiggle > 0)
        //: A pool in a copied roll: %n the dice rolled, %1 the wiggle dice (dice that match any
        //: value), %2 the Required Width, %3 the Difficulty.
        return QCoreApplication::translate(
                   "RollReading", "%n dice + %1 wiggle, width %2, difficulty %3", nullptr, Dice)
            .arg(Number(Pool.Wiggle), Number(Pool.Width), Number(Pool.Difficulty));
    //: A pool in a copied roll: %n the dice rolled, %1 the Required Width (how many dice must
    //: show one value), %2 the Difficulty (the lowest value that counts).
    return QCoreApplication::translate("RollReading", "%n dice, width %1, difficulty %2", nullptr,
                                       Dice)
        .arg(Number(Pool.Width), Number(Pool.Difficulty));
}

QString SetText(const TDiceSet& Set)
{
    return SetIn(QCoreApplication::translate("RollReading", kSetSource), Set);
}

QString SetWords(const TDiceSet& Set)
{
    //: A set in words: %1 how many dice, in words ("four"), %2 the face they show ("10"), as
    //: in "four 10s". The form goes by how many dice, always two or more.
    return QCoreApplication::translate("RollReading", "%1 %2s", nullptr, Set.Width)
        .arg(WidthWord(Set.Width), Number(Set.Height));
}

QString SetsText(const TRollReading& Reading)
{
    return SetsIn(QCoreApplication::translate("RollReading", kSetSource), Reading);
}

QString EnglishSetsText(const TRollReading& Reading)
{
    return SetsIn(QString::fromUtf8(kSetSource), Reading);
}

QString ReadingSummary(const TRollReading& Reading)
{
    const TFailureReason& Failure = Reading.Failure;
    switch (Failure.Kind)
    {
    case TFailureKind::None:
        return Reading.Best ? SetText(*Reading.Best) : QString();
    case TFailureKind::NoSet:
        //: After the outcome in the result line and in a copied roll: the roll holds no set,
        //: no two dice show one face.
        return QCoreApplication::translate("RollReading", "no set");
    case TFailureKind::TooLow:
    case TFailureKind::TooNarrow:
    case TFailureKind::TooLowAndNarrow:
        break;
    }
    //: After the outcome of a failure in the result line and in a copied roll: %1 the set the
    //: roll came closest with, e.g. "2×4", %2 the least set that succeeds, the Required Width
    //: × the Difficulty, e.g. "3×5". Keep it short: the strip has little room.
    return QCoreApplication::translate("RollReading", "%1, needs %2")
        .arg(SetText(Failure.Set), SetText(Needed(Failure.RequiredWidth, Failure.Difficulty)));
}

QString ReadingPhrase(const TRollReading& Reading)
{
    const TFailureReason& Failure = Reading.Failure;
    QString Phrase;
    switch (Failure.Kind)
    {
    case TFailureKind::None:
        if (Reading.Best)
            Phrase = SetWords(*Reading.Best);
        break;
    case TFailureKind::NoSet:
        //: Why a roll failed: it holds no set.
        Phrase =
            QCoreApplication::translate("RollReading", "no set, as no two dice show the same face");
        break;
    case TFailureKind::TooLow:
        //: Why a roll failed: %1 its widest set in words, e.g. "two 4s", which is wide
        //: enough, %2 the Difficulty it is below.
        Phrase =
            QCoreApplication::translate("RollReading", "the widest set, %1, is below difficulty %2")
                .arg(SetWords(Failure.Set), Number(Failure.Difficulty));
        break;
    case TFailureKind::TooNarrow:
        //: Why a roll failed: %1 the Difficulty, %2 the widest set that reaches it, in words,
        //: e.g. "two 7s", %3 the Required Width it falls short of.
        Phrase = QCoreApplication::translate(
                     "RollReading", "the widest set at %1 or above, %2, is narrower than width %3")
                     .arg(Number(Failure.Difficulty), SetWords(Failure.Set),
                          Number(Failure.RequiredWidth));
        break;
    case TFailureKind::TooLowAndNarrow:
        //: Why a roll failed: %1 the Difficulty, %2 the Required Width, %3 the widest set in
        //: words, e.g. "two 3s".
        Phrase =
            QCoreApplication::translate(
                "RollReading", "every set is below difficulty %1 and narrower than width %2; the "
                               "widest is %3")
                .arg(Number(Failure.Difficulty), Number(Failure.RequiredWidth),
                     SetWords(Failure.Set));
        break;
    }
    if (!Reading.Best || Reading.Best->Wiggle == 0)
        return Phrase;
    if (Reading.Success)
        //: The best set of a success and where the wiggle dice went: %1 the set in words, e.g.
        //: "four 10s", %2 the face the wiggle dice count as, e.g. "10".
        return QCoreApplication::translate("RollReading", "%1, the wiggle die as %2", nullptr,
                                           Reading.Best->Wiggle)
            .arg(Phrase, Number(Reading.WiggleHeight));
    //: Why a roll failed, then where its wiggle dice went: %1 the reason, %2 the face they
    //: count as, that of the widest set.
    return QCoreApplication::translate("RollReading", "%1; the wiggle die as %2", nullptr,
                                       Reading.Best->Wiggle)
        .arg(Phrase, Number(Reading.WiggleHeight));
}

QString SpokenReadRoll(const QString& Line, const TRollReading& Reading)
{
    //: A roll as a screen reader says it: %1 the dice and the outcome, e.g. "3 / 3 / 9,
    //: Success", %2 the reading in words, e.g. "two 3s".
    return QCoreApplication::translate("RollReading", "%1: %2.", "spoken")
        .arg(SpokenRoll(Line, Reading.Success), ReadingPhrase(Reading));
}

QString ReadingTip(const TPoolParameters& Pool, const TRollReading& Reading)
{
    QStringList Lines{OutcomeAndPhrase(Reading)};
    if (!Reading.Sets.empty())
        //: The result line's tooltip: %1 every set of the roll, the best first, e.g. "4×10,
        //: 2×4".
        Lines << QCoreApplication::translate("RollReading", "Sets, the best first: %1.")
                     .arg(SetsText(Reading));
    if (!Reading.Loose.empty())
        //: The result line's tooltip: %1 the faces that only one die shows, e.g. "6, 9".
        Lines << QCoreApplication::translate("RollReading", "Loose dice: %1.")
                     .arg(FacesText(Reading.Loose));
    //: The result line's tooltip: %n the Required Width, %1 the Difficulty, %2 the least set
    //: that succeeds, e.g. "3×6".
    Lines << QCoreApplication::translate(
                 "RollReading",
                 "A success needs a set of %n or more dice at %1 or higher: %2 or better.", nullptr,
                 Pool.Width)
                 .arg(Number(Pool.Difficulty), SetText(Needed(Pool.Width, Pool.Difficulty)));
    if (Pool.Wiggle > 0 && Reading.WiggleHeight > 0)
        //: The result line's tooltip: %1 the face the wiggle dice count as in this roll.
        Lines << QCoreApplication::translate(
                     "RollReading",
                     "W is a wiggle die: it counts as whichever face serves best, here %1.")
                     .arg(Number(Reading.WiggleHeight));
    if (Pool.Hard > 0)
        //: The result line's tooltip: how the line marks a hard die.
        Lines << QCoreApplication::translate(
            "RollReading", "A boxed 10 is a hard die, which always counts as 10.");
    if (Reading.Best)
        //: The result line's tooltip: how the line marks the best set.
        Lines << QCoreApplication::translate("RollReading",
                                             "The underlined dice are the best set.");
    return Lines.join(u'\n');
}

QString ReadRollCopyText(const TPoolParameters& Pool, const QString& Line,
                         const TRollReading& Reading, bool Typed)
{
    //: A roll as it is copied, to paste into a chat: %1 the pool, e.g. "6 dice + 1 hard,
    //: width 3, difficulty 6", %2 the dice, %3 "Success" or "Failure", %4 the best set or why
    //: the roll failed, e.g. "4×10" or "2×4, needs 3×5".
    if (Typed)
        //: A roll made with real dice at the table and typed in, as it is copied to paste into
        //: a chat: %1 the pool, %2 the dice, %3 "Success" or "Failure", %4 the best set or why
        //: the roll failed.
        return QCoreApplication::translate("RollReading", "%1, rolled by hand: %2 — %3, %4")
            .arg(PoolText(Pool), WithoutTrailingBlank(Line), OutcomeWord(Reading.Success),
                 ReadingSummary(Reading));
    return QCoreApplication::translate("RollReading", "%1: %2 — %3, %4")
        .arg(PoolText(Pool), WithoutTrailingBlank(Line), OutcomeWord(Reading.Success),
             ReadingSummary(Reading));
}

QStringList ReadingHelpLines()
{
    // The roll of the example: four 10s, one of them hard and one the wiggle
    // die, and a pair of 4s below the difficulty.
    const TPoolParameters Pool{6, 1, 1, 3, 6};
    const TFaceList Faces{10, 4, 9, 6, 4, 10, 10, kWiggleMarker};
    const TRollReading Example = ReadRoll(Pool, Faces);
    return {
        //: The help on reading a roll.
        QCoreApplication::translate(
            "RollReading",
            "Reading a roll: dice that show the same face make a set, written width × "
            "height, so 3×7 is three 7s. A roll succeeds when one of its sets is at least "
            "as wide as the Required Width and its face at least the Difficulty."),
        //: The help on reading a roll.
        QCoreApplication::translate(
            "RollReading",
            "W is a wiggle die: the wiggle dice all join one set, the widest that "
            "succeeds, then the highest, or where none can, the widest. A hard die always "
            "shows 10."),
        //: The help on reading a roll: the marks the result line draws.
        QCoreApplication::translate(
            "RollReading",
            "The result line underlines the best set and boxes each hard die's 10; after "
            "the outcome it names the best set, or why the roll failed, and its tooltip "
            "lists every set."),
        //: The help on reading a roll: %1 a roll's dice, %2 its Required Width, %3 its
        //: Difficulty, %4 its sets, e.g. "4×10, 2×4", %5 its loose dice, e.g. "6, 9", %6 its
        //: outcome and reading, e.g. "Success: four 10s, the wiggle die as 10."
        QCoreApplication::translate(
            "RollReading",
            "For example, %1 with one hard die, at width %2 and difficulty %3, holds the "
            "sets %4 and the loose dice %5. %6")
            .arg(WithoutTrailingBlank(QString::fromStdString(FormatRollText(Faces))),
                 Number(Pool.Width), Number(Pool.Difficulty), SetsText(Example),
                 FacesText(Example.Loose), OutcomeAndPhrase(Example)),
    };
}

} // namespace vorlane
