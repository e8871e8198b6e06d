// SPDX-License-Identifier: MIT
#include "ui/history/FairDiceText.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "stats/FairnessTest.h"
#include "ui/common/LabelNumbers.h"
#include "ui/common/PluralCount.h"

namespace vorlane
{

namespace
{

// Two significant digits: "0.55", "0.031", "0.0012".
QString PValueText(double PValue, const QLocale& Locale)
{
    if (PValue <= 0)
        return DecimalText(0, 4, Locale);
    const int Decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(PValue))), 1, 4);
    return DecimalText(PValue, Decimals, Locale);
}

} // namespace

QString FairnessVerdictText(const TFaceTally& Faces, const QLocale& Locale)
{
    if (Faces.Total() < kFairnessMinimumDice)
        //: %1 is the count of dice rolled so far, %2 how many more the test
        //: needs.
        return QCoreApplication::translate(
                   "FairDice",
                   "Too few dice to test whether they are fair: %1 rolled, %2 more needed. "
                   "Hard and wiggle dice are not rolled and do not count.",
                   nullptr, PluralCount(kFairnessMinimumDice - Faces.Total()))
            .arg(CountText(Faces.Total(), Locale),
                 CountText(kFairnessMinimumDice - Faces.Total(), Locale));
    const TFairness Test = FairnessOf(Faces.Counts());
    const QString ChiSquare = DecimalText(Test.ChiSquare, 1, Locale);
    const QString Freedom = CountText(Test.DegreesOfFreedom, Locale);
    if (Test.PValue >= 0.05)
        //: The verdict of Pearson's chi-square test of the faces: %1 the
        //: statistic, %2 its degrees of freedom, %3 the p-value.
        return QCoreApplication::translate(
                   "FairDice",
                   "No sign of unfair dice (chi-square %1 with %2 degrees of freedom, p = %3)",
                   nullptr, Test.DegreesOfFreedom)
            .arg(ChiSquare, Freedom, PValueText(Test.PValue, Locale));
    if (Test.PValue >= 0.001)
        //: %1 how seldom fair dice come out as uneven, as a percentage ("3%"),
        //: %2 the chi-square statistic, %3 its degrees of freedom, %4 the
        //: p-value.
        return QCoreApplication::translate(
                   "FairDice",
                   "Some sign of unfair dice: fair dice come out this uneven only %1 of "
                   "the time (chi-square %2 with %3 degrees of freedom, p = %4)",
                   nullptr, Test.DegreesOfFreedom)
            .arg(DecimalText(100 * Test.PValue, Test.PValue >= 0.01 ? 0 : 1, Locale) + u'%',
                 ChiSquare, Freedom, PValueText(Test.PValue, Locale));
    //: %1 is 1,000 ("less than once in 1,000 times"), %2 the chi-square
    //: statistic, %3 its degrees of freedom, %4 the p-value's bound (0.001).
    return QCoreApplication::translate(
               "FairDice",
               "Strong sign of unfair dice: fair dice come out this uneven less than once "
               "in %1 times (chi-square %2 with %3 degrees of freedom, p < %4)",
               nullptr, Test.DegreesOfFreedom)
        .arg(CountText(1000, Locale), ChiSquare, Freedom, DecimalText(0.001, 3, Locale));
}

QString DiceChoiceText(TDiceChoice Choice)
{
    switch (Choice)
    {
    case TDiceChoice::kTyped:
        //: An entry of the roll history's chooser of dice: the rolls made with real dice at
        //: the table and typed in.
        return QCoreApplication::translate("FairDice", "Typed in");
    case TDiceChoice::kProgram:
        //: An entry of the roll history's chooser of dice: the program's own rolls.
        return QCoreApplication::translate("FairDice", "The program's");
    case TDiceChoice::kBoth:
        //: An entry of the roll history's chooser of dice: every roll, typed in or the
        //: program's.
        return QCoreApplication::translate("FairDice", "Both");
    }
    return QString();
}

namespace
{

// The dice of Choice as a verdict names them, before its words.
QString NamedText(TDiceChoice Choice, const QString& Said)
{
    switch (Choice)
    {
    case TDiceChoice::kTyped:
        //: A verdict on the dice rolled at the table and typed in: %1 is what the test found,
        //: e.g. "No sign of unfair dice (chi-square 7.8 ...)".
        return QCoreApplication::translate("FairDice", "Typed-in dice: %1").arg(Said);
    case TDiceChoice::kProgram:
        //: A verdict on the program's own dice: %1 is what the test found.
        return QCoreApplication::translate("FairDice", "The program's dice: %1").arg(Said);
    case TDiceChoice::kBoth:
        //: A verdict on every die in the history, typed in or the program's: %1 is what the
        //: test found.
        return QCoreApplication::translate("FairDice", "All dice: %1").arg(Said);
    }
    return Said;
}

} // namespace

QString NamedFairnessVerdictText(TDiceChoice Choice, const TFaceTally& Faces, const QLocale& Locale)
{
    return NamedText(Choice, FairnessVerdictText(Faces, Locale));
}

QString EveningLuckText(const TEveningLuck& Luck, const QLocale& Locale)
{
    const auto Rolls = static_cast<std::int64_t>(Luck.Rolls);
    if (Luck.TooFew())
    {
        const auto Needed = static_cast<std::int64_t>(kLuckMinimumRolls) - Rolls;
        //: %1 is the count of rolls so far, %2 how many more the luck needs.
        return QCoreApplication::translate(
                   "FairDice",
                   "Too few rolls to say how lucky the evening was: %1 made, "
                   "%2 more needed.",
                   nullptr, PluralCount(Needed))
            .arg(CountText(Rolls, Locale), CountText(Needed, Locale));
    }
    const QString Successes = CountText(Luck.Successes, Locale);
    const QString Expected = DecimalText(Luck.Expected, 1, Locale);
    const QString Made = CountText(Rolls, Locale);
    const int Plural = PluralCount(Luck.Successes);
    if (Luck.Below == 0 && Luck.Above == 0)
        //: Every roll's chance was 0 or 1: %n and %1 the successes, %2 the rolls (10 or
        //: more), %3 the successes expected, as a decimal.
        return QCoreApplication::translate("FairDice",
                                           "%1 successes in %2 rolls where %3 were expected: each "
                                           "roll's outcome was certain, so luck had no part in it",
                                           nullptr, Plural)
            .arg(Successes, Made, Expected);
    const double Luckier = Luck.Luckier();
    const double PValue = Luck.PValue();
    const QString P = PValue < 0.001 ? QString(QStringLiteral("< ") + DecimalText(0.001, 3, Locale))
                                     : QString(QStringLiteral("= ") + PValueText(PValue, Locale));
    const TAboutOutOf About = AboutOutOf(Luckier >= 0.5 ? Luckier : 1 - Luckier);
    if (Luckier >= 0.5)
        //: %n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as
        //: a decimal; %4 in %5 the share of evenings with the same chances that went worse,
        //: e.g. "9 in 10"; %6 the p-value with its sign, e.g. "= 0.21" or "< 0.001".
        return QCoreApplication::translate("FairDice",
                                           "%1 successes in %2 rolls where %3 were expected: a "
                                           "luckier evening than about %4 in %5 (p %6)",
                                           nullptr, Plural)
            .arg(Successes, Made, Expected, CountText(About.Count, Locale),
                 CountText(About.Of, Locale), P);
    //: %n and %1 the successes, %2 the rolls (10 or more), %3 the successes expected, as a
    //: decimal; %4 in %5 the share of evenings with the same chances that went better, e.g.
    //: "9 in 10"; %6 the p-value with its sign, e.g. "= 0.21" or "< 0.001".
    return QCoreApplication::translate(
               "FairDice",
               "%1 successes in %2 rolls where %3 were expected: an unluckier "
               "evening than about %4 in %5 (p %6)",
               nullptr, Plural)
        .arg(Successes, Made, Expected, CountText(About.Count, Locale), CountText(About.Of, Locale),
             P);
}

QString FaceChartSummaryText(const TFaceTally& Faces, TDiceChoice Choice, const QLocale& Locale)
{
    if (Faces.Total() == 0)
        //: The chart of faces read aloud before any die is rolled; %1 is the
        //: verdict, which says how many dice the test needs.
        return QCoreApplication::translate("FairDice", "No dice rolled yet. %1")
            .arg(NamedFairnessVerdictText(Choice, Faces, Locale));
    QStringList Counts;
    for (const std::int64_t Count : Faces.Counts())
        Counts << CountText(Count, Locale);
    //: The chart of faces read aloud: %1 the count of dice rolled, %2 how
    //: often each face came up, as a list ("12, 9, 10, ..."), %3 how often
    //: fair dice would show each face, %4 the verdict.
    return QCoreApplication::translate(
               "FairDice",
               "Faces of %1 rolled dice, from 1 to 10: %2. Fair dice would show each "
               "about %3 times. %4",
               nullptr, PluralCount(Faces.Total()))
        .arg(CountText(Faces.Total(), Locale), Counts.join(QStringLiteral(", ")),
             DecimalText(static_cast<double>(Faces.Total()) / kHighestFace, 1, Locale),
             NamedFairnessVerdictText(Choice, Faces, Locale));
}

} // namespace vorlane
