// SPDX-License-Identifier: MIT
#include "ui/main/EstimateTip.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "dice/PoolParameters.h"
#include "ui/common/LabelNumbers.h"
#include "ui/common/PluralCount.h"

namespace vorlane
{

QString RefreshWording(std::chrono::milliseconds Interval)
{
    // Said after "refreshed" in the estimate's tooltip.
    static const char* const kTimes[] = {
        QT_TRANSLATE_NOOP("EstimateTip", "once a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "twice a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "three times a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "four times a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "five times a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "six times a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "seven times a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "eight times a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "nine times a second"),
        QT_TRANSLATE_NOOP("EstimateTip", "ten times a second"),
    };
    const std::chrono::milliseconds Second{1000};
    const auto Count = Interval.count() > 0 ? Second / Interval : 0;
    if (Count >= 1 && Count <= std::ssize(kTimes) && Count * Interval == Second)
        return QCoreApplication::translate("EstimateTip", kTimes[Count - 1]);
    //: How often the estimate is refreshed, said after "refreshed": %1 milliseconds.
    return QCoreApplication::translate("EstimateTip", "every %1 ms").arg(Interval.count());
}

QString SettledSentence(const TSettleState& Rest, const QLocale& Locale)
{
    const QString Rolls = CountText(Rest.Trials, Locale);
    switch (Rest.Kind)
    {
    case TSettleState::kSettled:
        //: The estimate's tooltip and the Settling window, once the figure no longer moves:
        //: %1 is the number of rolls counted when it settled.
        return QCoreApplication::translate(
                   "EstimateTip",
                   "Settled after %1 rolls: the background worker rests until the pool changes.",
                   nullptr, PluralCount(Rest.Trials))
            .arg(Rolls);
    case TSettleState::kCapped:
    {
        // In units of the figure's last digit: "2.9", or a single digit
        // where it is below one, "0.002".
        const int Decimals =
            Rest.HalfWidth >= 1
                ? 1
                : std::clamp(static_cast<int>(-std::floor(std::log10(Rest.HalfWidth))), 1, 12);
        //: The estimate's tooltip and the Settling window, once counting stops at its limit
        //: without the figure settling: %1 is the number of rolls, %2 how far the figure's last
        //: digit may be off, in units of that digit, e.g. "2.9".
        return QCoreApplication::translate("EstimateTip",
                                           "Stopped after %1 rolls, the most for one pool: the "
                                           "background worker rests, and "
                                           "the figure's last digit is uncertain by ±%2.",
                                           nullptr, PluralCount(Rest.Trials))
            .arg(Rolls, DecimalText(Rest.HalfWidth, Decimals, Locale));
    }
    case TSettleState::kCounting:
        break;
    }
    return QString();
}

QString EstimateTipText(const std::optional<TExactChance>& Chance, const TRollsBehind& Rolls,
                        std::int64_t PoolSize, const QLocale& Locale)
{
    //: %1 is how often, e.g. "four times a second" or "every 300 ms".
    QStringList Lines{QCoreApplication::translate(
                          "EstimateTip", "Running estimate of the chance of success, refreshed %1.")
                          .arg(RefreshWording(kDisplayInterval))};
    if (PoolSize > kMaxPoolSize)
    {
        //: %1 is the pool's number of dice (more than ten), %2 the most a roll takes (10).
        Lines << QCoreApplication::translate(
                     "EstimateTip",
                     "No estimate: the pool has %1 dice, more than the %2 a roll allows.", nullptr,
                     PluralCount(PoolSize))
                     .arg(CountText(PoolSize, Locale), CountText(kMaxPoolSize, Locale));
    }
    else if (Rolls.State == TRollsBehind::kCounted)
    {
        //: %1 is the number of rolls behind the estimate.
        Lines << QCoreApplication::translate("EstimateTip", "Rolls so far: %1")
                     .arg(CountText(Rolls.Trials, Locale));
        if (const QString Settled = SettledSentence(Rolls.Rest, Locale); !Settled.isEmpty())
            Lines << Settled;
    }
    else if (Rolls.State == TRollsBehind::kRestarting)
        Lines << QCoreApplication::translate("EstimateTip",
                                             "Rolls so far: counting again for the changed pool");
    if (Chance)
        //: %1 is the pool's exact chance of success, e.g. "14.2857%".
        Lines << QCoreApplication::translate("EstimateTip", "Exact chance: %1")
                     .arg(ExactPercentText(*Chance, Locale));
    return Lines.join(u'\n');
}

} // namespace vorlane
