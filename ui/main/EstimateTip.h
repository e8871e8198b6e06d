// SPDX-License-Identifier: MIT
#pragma once
// The estimate's tooltip: what the running figure is and how often it is
// refreshed, the number of rolls behind it and the pool's exact chance, so
// the reader can tell how far the figure can be trusted; while the pool
// holds more than ten dice, why there is no figure. What it says together
// belongs to one pool: right after a change, while the figure shown is still
// the old pool's, it gives the new pool's exact chance and says that the
// count starts again instead of giving the old pool's count. Once the figure
// is settled (SettleWatch.h) it says so, after how many rolls, and that the
// worker rests; at the cap, by how much the last digit is uncertain. For
// example:
//
//     Running estimate of the chance of success, refreshed four times a second.
//     Rolls so far: 256,017
//     Settled after 256,000 rolls: the background worker rests until the
//     pool changes.
//     Exact chance: 40%
//
// Its numbers are written as the estimate label writes its own: ASCII
// digits, the locale's decimal separator and a trailing "%", whatever digits
// and percent sign the locale itself would use; the locale's group separator
// stays.

#include <chrono>
#include <cstdint>
#include <optional>

#include <QLocale>
#include <QString>

#include "dice/ExactChance.h"
#include "ui/main/SettleWatch.h"

namespace vorlane
{

// How often the window copies the worker's figure into the estimate label.
inline constexpr std::chrono::milliseconds kDisplayInterval{250};

// How often a figure refreshed every Interval is refreshed, in words:
// "four times a second" for 250 ms, "every 300 ms" where no whole number of
// times a second fits.
QString RefreshWording(std::chrono::milliseconds Interval);

// The rolls behind the figure that the label shows.
struct TRollsBehind
{
    enum TState
    {
        kNoFigure,  // the label is blank
        kCounted,   // the figure is of the current pool, from Trials rolls
        kRestarting // the figure is still of the pool before the latest change
    };
    TState State = kNoFigure;
    std::int64_t Trials = 0;
    // Whether these rolls settled the figure, when counted.
    TSettleState Rest = {};
};

// The sentence that says the figure is settled, or capped, and that the
// worker rests; empty while it counts. The tooltip and the Settling window
// say it alike.
QString SettledSentence(const TSettleState& Rest, const QLocale& Locale);

// Of the current pool: Chance is empty when it cannot be rolled, PoolSize is
// its number of dice in all.
QString EstimateTipText(const std::optional<TExactChance>& Chance, const TRollsBehind& Rolls,
                        std::int64_t PoolSize, const QLocale& Locale);

} // namespace vorlane
