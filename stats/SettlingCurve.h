// SPDX-License-Identifier: MIT
#pragma once
// TSettlingCurve, the course of the running estimate for the current pool:
// what each display tick read (the rolls counted and the hits among them),
// with the band where 95% of estimates fall at that count (EstimateBand.h).
// A change of pool starts a new curve, as the worker's count starts again.
//
// It keeps at most Capacity points, however long the program runs. The
// curve is drawn against the rolls on a logarithmic axis, so it is thinned
// evenly along that axis: each point stands for a stretch of the logarithm
// of the count, the latest tick of its stretch, and when the points would
// pass the bound the stretches double in width and the points in each are
// merged. The first point and the latest always stay. A tick costs a few
// nanoseconds and no allocation while the bound is not reached (and the band's
// quantiles, for counts too small for the normal approximation); the rare
// thinning runs over the points in place.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dice/ExactChance.h"
#include "dice/PoolParameters.h"
#include "stats/EstimateBand.h"

namespace vorlane
{

inline constexpr std::size_t kSettlingCapacity = 4000;

struct TSettlingPoint
{
    std::int64_t Trials = 0; // at least 1
    std::int64_t Hits = 0;
    TEstimateBand Band; // where 95% of estimates fall after Trials rolls

    double Estimate() const noexcept
    {
        return static_cast<double>(Hits) / static_cast<double>(Trials);
    }
};

class TSettlingCurve
{
public:
    // Capacity is at least 3; the program keeps kSettlingCapacity points.
    explicit TSettlingCurve(std::size_t Capacity = kSettlingCapacity);

    // What one display tick read under the worker's lock: the set the counts
    // belong to, the trials and the hits. Another set than the curve's, or
    // fewer trials than its latest point (the count started again), starts a
    // new curve. A tick with no trials counted adds no point, nor does one of
    // a set that cannot be rolled.
    void Follow(const TPoolParameters& Pool, std::int64_t Trials, std::int64_t Hits);

    // The set of the current curve; the starting set before any tick.
    const TPoolParameters& Pool() const noexcept { return FPool; }
    // Its exact chance; empty when it holds more than ten dice.
    const std::optional<TExactChance>& Chance() const noexcept { return FChance; }
    // Oldest first, the counts rising.
    const std::vector<TSettlingPoint>& Points() const noexcept { return FPoints; }
    std::size_t Capacity() const noexcept { return FCapacity; }

private:
    void Restart(const TPoolParameters& Pool);
    void Add(const TSettlingPoint& Point);
    void Thin();
    // Whether Later may stand in for Earlier: both in one stretch.
    bool OneStretch(const TSettlingPoint& Earlier, const TSettlingPoint& Later) const noexcept;

    std::size_t FCapacity;
    TPoolParameters FPool;
    std::optional<TExactChance> FChance;
    std::vector<TSettlingPoint> FPoints;
    double FStretch = 0; // in the natural logarithm of the count; 0 keeps every tick
};

} // namespace vorlane
