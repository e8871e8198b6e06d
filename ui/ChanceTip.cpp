// SPDX-License-Identifier: MIT
#include "ui/ChanceTip.h"

#include <QStringList>

#include "dice/PoolParameters.h"
#include "ui/LabelNumbers.h"

namespace vorlane
{

QString ChanceTipText(const std::optional<TExactChance>& Chance, const TRollsBehind& Rolls,
                      std::int64_t PoolSize, const QLocale& Locale)
{
    QStringList Lines{QStringLiteral(
        "Running estimate of the chance of success, refreshed four times a second.")};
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
