// SPDX-License-Identifier: MIT
#pragma once
// Numbers written as the estimate label writes its own: ASCII digits and the
// locale's decimal and group separators, whatever digits and percent sign
// the locale itself would use, and a trailing "%" for a percentage. The
// estimate's tooltip and the chance table write theirs this way, so that a
// figure reads alike wherever the window shows it.

#include <cstdint>

#include <QLocale>
#include <QString>

#include "dice/ExactChance.h"

namespace vorlane
{

// Text with every digit, of whatever script, as its ASCII digit.
QString WithAsciiDigits(const QString& Text);

// A figure with Decimals decimals, rounded, e.g. "0.08".
QString DecimalText(double Value, int Decimals, const QLocale& Locale);

// A whole number with the locale's group separator, e.g. "52,113,004".
QString CountText(std::int64_t Value, const QLocale& Locale);

// The exact chance to six significant digits with the trailing zeros
// dropped: 1/7 shows as "14.2857%", 1/10 as "10%", one in 10^10 as
// "0.00000001%".
QString ExactPercentText(const TExactChance& Chance, const QLocale& Locale);

} // namespace vorlane
