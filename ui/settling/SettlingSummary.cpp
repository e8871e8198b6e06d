// SPDX-License-Identifier: MIT
#include "ui/settling/SettlingSummary.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "ui/common/LabelNumbers.h"
#include "ui/common/PluralCount.h"

namespace vorlane
{

namespace
{

} // namespace

QString SettlingSummaryText(const TSettlingCurve& Curve, const QLocale& Locale)
{
    // Tested first, because the code further down reads the chance's value.
    if (!Curve.Chance())
        //: %1 is the pool's number of dice, %2 the most a roll takes (10).
        return QCoreApplication::translate(
                   "Settling", "No estimate: the pool has %1 dice, more than the %2 a roll allows.",
                   nullptr, PluralCount(PoolSize(Curve.Pool())))
            .arg(CountText(PoolSize(Curve.Pool()), Locale), CountText(kMaxPoolSize, Locale));
    if (Curve.Points().empty())
        return QCoreApplication::translate("Settling",
                                           "No estimate yet: no rolls counted for this pool.");
    const TSettlingPoint& Latest = Curve.Points().back();
    const double Chance = Curve.Chance()->Value();
    const QString Rolls = CountText(Latest.Trials, Locale);
    const QString Exact = ExactPercentText(*Curve.Chance(), Locale);
    // In points of percentage, as the reader sees the figures.
    const double Stray = 100 * std::max(Latest.Band.High - Chance, Chance - Latest.Band.Low);
    // The band has no width here, and the logarithm below needs a number above zero.
    if (Stray <= 0)
        return QCoreApplication::translate(
                   "Settling",
                   "After %1 rolls the estimate is %2, the exact chance %3; no roll of this pool "
                   "can come out otherwise.",
                   "%1 is a count of rolls", PluralCount(Latest.Trials))
            .arg(Rolls, DecimalText(100 * Latest.Estimate(), 0, Locale) + u'%', Exact);
    // For 0.08 the logarithm is about -1.1, rounded down to -2, which gives 2 decimals. For 25 it
    // would give -1, which is raised to 0.
    const int Decimals = std::clamp(static_cast<int>(-std::floor(std::log10(Stray))), 0, 12);
    // The texts go in with a single call of arg(), so a "%" inside one of them is not taken for a
    // marker of the next.
    return QCoreApplication::translate("Settling",
                                       "After %1 rolls the estimate is %2, the exact chance %3; at "
                                       "this count 95% of estimates lie within %4 points of it.",
                                       "%1 is a count of rolls", PluralCount(Latest.Trials))
        .arg(Rolls, DecimalText(100 * Latest.Estimate(), Decimals, Locale) + u'%', Exact,
             DecimalText(Stray, Decimals, Locale));
}

} // namespace vorlane
