// SPDX-License-Identifier: MIT
#include "ui/ChanceTip.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "dice/PoolParameters.h"

namespace vorlane
{

namespace
{

// The locale's text with every digit, of whatever script, as its ASCII digit.
// Read by code point: some scripts' digits lie outside 16 bits.
QString WithAsciiDigits(const QString& Text)
{
    QString Ascii;
    for (const char32_t Point : Text.toUcs4())
    {
        if (QChar::isDigit(Point))
            Ascii += QChar(u'0' + QChar::digitValue(Point));
        else
            Ascii += QChar::fromUcs4(Point);
    }
    return Ascii;
}

QString Count(std::int64_t Value, const QLocale& Locale)
{
    return WithAsciiDigits(Locale.toString(static_cast<qlonglong>(Value)));
}

// Six significant digits with the trailing zeros dropped: 1/7 shows as
// 14.2857%, 1/10 as 10%, one in 10^10 as 0.00000001%.
QString Percent(const TExactChance& Chance, const QLocale& Locale)
{
    const double Value = 100.0 * Chance.Value();
    int Decimals = 0;
    if (Value > 0)
        Decimals = std::clamp(5 - static_cast<int>(std::floor(std::log10(Value))), 0, 12);
    QString Text = WithAsciiDigits(Locale.toString(Value, 'f', Decimals));
    if (Decimals > 0)
    {
        while (Text.endsWith(u'0'))
            Text.chop(1);
        if (Text.endsWith(Locale.decimalPoint()))
            Text.chop(Locale.decimalPoint().size());
    }
    return Text + u'%';
}

} // namespace

QString ChanceTipText(const std::optional<TExactChance>& Chance, const TRollsBehind& Rolls,
                      std::int64_t PoolSize, const QLocale& Locale)
{
    QStringList Lines{QStringLiteral(
        "Running estimate of the chance of success, refreshed four times a second.")};
    if (PoolSize > kMaxPoolSize)
        Lines << QStringLiteral(
                     "No estimate: the pool has %1 dice, more than the %2 a roll allows.")
                     .arg(Count(PoolSize, Locale), Count(kMaxPoolSize, Locale));
    else if (Rolls.State == TRollsBehind::kCounted)
        Lines << QStringLiteral("Rolls so far: %1").arg(Count(Rolls.Trials, Locale));
    else if (Rolls.State == TRollsBehind::kRestarting)
        Lines << QStringLiteral("Rolls so far: counting again for the changed pool");
    if (Chance)
        Lines << QStringLiteral("Exact chance: %1").arg(Percent(*Chance, Locale));
    return Lines.join(u'\n');
}

} // namespace vorlane
