// SPDX-License-Identifier: MIT
#include "ui/main/EstimateTip.h"

#include <QStringList>

#include "dice/PoolParameters.h"
#include "ui/common/LabelNumbers.h"

namespace vorlane
{

QString RefreshWording(std::chrono::milliseconds Interval)
{
    static const char* const kTimes[] = {"once",       "twice",     "three times", "four times",
                                         "five times", "six times", "seven times", "eight times",
                                         "nine times", "ten times"};
    const std::chrono::milliseconds Second{1000};
    const auto Count = Interval.count() > 0 ? Second / Interval : 0;
    if (Count >= 1 && Count <= std::ssize(kTimes) && Count * Interval == Second)
        return QStringLiteral("%1 a second").arg(QLatin1StringView(kTimes[Count - 1]));
    return QStringLiteral("every %1 ms").arg(Interval.count());
}

QString EstimateTipText(const std::optional<TExactChance>& Chance, const TRollsBehind& Rolls,
                        std::int64_t PoolSize, const QLocale& Locale)
{
    QStringList Lines{QStringLiteral("Running estimate of the chance of success, refreshed %1.")
                          .arg(RefreshWording(kDisplayInterval))};
    if (PoolSize > kMaxPoolSize)
        Lines << QStringLiteral(
                     "No estimate: the pool has %1 dice, more than the %2 a roll allows.")
                     .arg(CountText(PoolSize, Locale), CountText(kMaxPoolSize, Locale));
    else if (Rolls.State == TRollsBehind::kCounted)
        Lines << QStringLiteral("Rolls so far: %1").arg(CountText(Rolls.Trials, Locale));
    else if (Rolls.State == TRollsBehind::kRestarting)
        Lines << QStringLiteral("Rolls so far: counting again for the changed pool");
    if (Chance)
        Lines << QStringLiteral("Exact chance: %1").arg(ExactPercentText(*Chance, Locale));
    return Lines.join(u'\n');
}

} // namespace vorlane
