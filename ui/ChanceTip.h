#pragma once
// The estimate's tooltip: the pool's exact chance beside the number of rolls
// behind the estimate, e.g. "Exact chance 14.2857%, estimate from 52,113,004
// rolls", so the reader can tell how far the running figure can be trusted.

#include <cstdint>
#include <optional>

#include <QLocale>
#include <QString>

#include "dice/ExactChance.h"

namespace vorlane
{

// Chance is empty for a pool that cannot be rolled, Trials when there is no
// estimate to speak of; with neither the tip is empty.
QString ChanceTipText(const std::optional<TExactChance>& Chance,
                      const std::optional<std::int64_t>& Trials, const QLocale& Locale);

} // namespace vorlane
