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

QString FaceChartSummaryText(const TFaceTally& Faces, const QLocale& Locale)
{
    if (Faces.Total() == 0)
        //: The chart of faces read aloud before any die is rolled; %1 is the
        //: verdict, which says how many dice the test needs.
        return QCoreApplication::translate("FairDice", "No dice rolled yet. %1")
            .arg(FairnessVerdictText(Faces, Locale));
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
             FairnessVerdictText(Faces, Locale));
}

} // namespace vorlane
