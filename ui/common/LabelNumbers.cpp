// SPDX-License-Identifier: MIT
#include "ui/common/LabelNumbers.h"

#include <algorithm>
#include <cmath>

namespace vorlane
{

// Numbers are formatted by QLocale and then passed through WithAsciiDigits, which replaces digits
// only and so keeps the locale's separators and signs.
QString WithAsciiDigits(const QString& Text)
{
    // Read by code point: some scripts' digits lie outside 16 bits.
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

QString DecimalText(double Value, int Decimals, const QLocale& Locale)
{
    return WithAsciiDigits(Locale.toString(Value, 'f', Decimals));
}

QString CountText(std::int64_t Value, const QLocale& Locale)
{
    return WithAsciiDigits(Locale.toString(static_cast<qlonglong>(Value)));
}

QString ExactPercentText(const TExactChance& Chance, const QLocale& Locale)
{
    const double Value = 100.0 * Chance.Value();
    int Decimals = 0;
    // Six significant digits: 14.2857 has a floored logarithm of 1, hence 4 decimals. Zero has no
    // logarithm and keeps 0 decimals.
    if (Value > 0)
        Decimals = std::clamp(5 - static_cast<int>(std::floor(std::log10(Value))), 0, 12);
    QString Text = WithAsciiDigits(Locale.toString(Value, 'f', Decimals));
    if (Decimals > 0)
    {
        // Stops at the decimal separator at the latest, so zeros of the whole part stay: "10.0000"
        // becomes "10." here and "10" below.
        while (Text.endsWith(u'0'))
            Text.chop(1);
        if (Text.endsWith(Locale.decimalPoint()))
            Text.chop(Locale.decimalPoint().size());
    }
    return Text + u'%';
}

} // namespace vorlane
