// SPDX-License-Identifier: MIT
#pragma once
// The estimate's tooltip: what the running figure is and how often it is
// refreshed, the number of rolls behind it and the pool's exact chance, so
// the reader can tell how far the figure can be trusted; while the pool
// holds more than ten dice, why there is no figure. For example:
//
//     Running estimate of the chance of success, refreshed four times a second.
//     Rolls so far: 52,113,004
//     Exact chance: 14.2857%
//
// Its numbers are written as the estimate label writes its own: ASCII
// digits, the locale's decimal separator and a trailing "%", whatever digits
// and percent sign the locale itself would use; the locale's group separator
// stays.

#include <cstdint>
#include <optional>

#include <QLocale>
#include <QString>

#include "dice/ExactChance.h"

namespace vorlane
{

// Chance is empty for a pool that cannot be rolled, Trials when the estimate
// is blank; PoolSize is the pool's number of dice in all.
QString ChanceTipText(const std::optional<TExactChance>& Chance,
                      const std::optional<std::int64_t>& Trials, std::int64_t PoolSize,
                      const QLocale& Locale);

} // namespace vorlane
