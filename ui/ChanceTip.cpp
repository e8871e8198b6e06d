// SPDX-License-Identifier: MIT
#include "ui/ChanceTip.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "dice/PoolParameters.h"
#include "ui/NumberText.h"

namespace vorlane
{

namespace
{

// Six significant digits with the trailing zeros dropped: 1/7 shows as
// 14.2857%, 1/10 as 10%, one in 10^10 as 0.00000001%.
QString Percent(const TExactChance& Chance, const QLocale& Locale)
{
    const double Value = 100.0 * Chance.Value();
    int Decimals = 0;
    // 14.2857 has a logarithm of about 1.15, so it gets 5 - 1 = 4 decimals; 0.00000001 would get
    // 13 and is held to 12. Zero stays out, as its logarithm is minus infinity, which no int can
    // hold.
    if (Value > 0)
        Decimals = std::clamp(5 - static_cast<int>(std::floor(std::log10(Value))), 0, 12);
    QString Text = WithAsciiDigits(Locale.toString(Value, 'f', Decimals));
    // A zero chance has no decimals, and trimming its only digit would leave a bare percent sign.
    if (Decimals > 0)
    {
        // The decimal separator ends the trimming, so 10.0000 becomes "10." and then 10, with the
        // whole number's own zero kept.
        while (Text.endsWith(u'0'))
            Text.chop(1);
        if (Text.endsWith(Locale.decimalPoint()))
            Text.chop(Locale.decimalPoint().size());
    }
    return Text + u'%';
}

} // namespace

QString ChanceTipText(const std::optional<TExactChance>& Chance,
                      const std::optional<std::int64_t>& Trials, std::int64_t PoolSize,
                      const QLocale& Locale)
{
    QStringList Lines{QStringLiteral(
        "Running estimate of the chance of success, refreshed four times a second.")};
    // A blank estimate for a pool within the limit adds neither line.
    if (Trials)
        Lines << QStringLiteral("Rolls so far: %1").arg(CountText(*Trials, Locale));
    else if (PoolSize > kMaxPoolSize)
        Lines << QStringLiteral(
                     "No estimate: the pool has %1 dice, more than the %2 a roll allows.")
                     .arg(CountText(PoolSize, Locale), CountText(kMaxPoolSize, Locale));
    if (Chance)
        Lines << QStringLiteral("Exact chance: %1").arg(Percent(*Chance, Locale));
    return Lines.join(u'\n');
}

} // namespace vorlane
