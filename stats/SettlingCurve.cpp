// SPDX-License-Identifier: MIT
#include "stats/SettlingCurve.h"

#include <cmath>
#include <stdexcept>

namespace vorlane
{

// Follow starts the curve anew when the pool changes or the count falls, then hands each counted
// tick to Add with its band. Add either overwrites the latest point or appends one, and Thin
// widens FStretch once the bound is passed; OneStretch then applies that width to later ticks as
// well.
TSettlingCurve::TSettlingCurve(std::size_t Capacity) : FCapacity(Capacity)
{
    if (Capacity < 3)
        throw std::invalid_argument("a settling curve keeps three points at least");
    Restart(FPool);
}

void TSettlingCurve::Follow(const TPoolParameters& Pool, std::int64_t Trials, std::int64_t Hits)
{
    if (Pool != FPool || (!FPoints.empty() && Trials < FPoints.back().Trials))
        Restart(Pool);
    if (Trials <= 0 || !FChance)
        return;
    Add({Trials, Hits, EstimateBand(FChance->Value(), Trials)});
}

void TSettlingCurve::Restart(const TPoolParameters& Pool)
{
    FPool = Pool;
    FChance.reset();
    // A larger pool leaves FChance empty, which makes Follow drop its ticks.
    if (PoolSize(Pool) <= kMaxPoolSize)
        FChance = ExactChance(Pool);
    FPoints.clear();
    FStretch = 0;
}

bool TSettlingCurve::OneStretch(const TSettlingPoint& Earlier,
                                const TSettlingPoint& Later) const noexcept
{
    if (Earlier.Trials == Later.Trials)
        return true; // a tick that counted nothing new
    if (FStretch <= 0)
        return false;
    // At FStretch 0.5, counts 1000 and 1050 both fall in stretch 13, while 1200 falls in 14.
    return std::floor(std::log(static_cast<double>(Earlier.Trials)) / FStretch) ==
           std::floor(std::log(static_cast<double>(Later.Trials)) / FStretch);
}

void TSettlingCurve::Add(const TSettlingPoint& Point)
{
    // The first point is never stood in for.
    if (FPoints.size() >= 2 && OneStretch(FPoints.back(), Point))
    {
        FPoints.back() = Point;
        return;
    }
    // The lone first point is not overwritten, so a repeat of its count is dropped here.
    if (FPoints.size() == 1 && FPoints.front().Trials == Point.Trials)
        return;
    FPoints.push_back(Point);
    if (FPoints.size() > FCapacity)
        Thin();
}

void TSettlingCurve::Thin()
{
    // The first time, stretches that leave about half the bound; after that,
    // each time twice as wide.
    const double Span = std::log(static_cast<double>(FPoints.back().Trials)) -
                        std::log(static_cast<double>(FPoints.front().Trials));
    // A span of 8 with capacity 4000 gives 0.004, about 2000 stretches.
    FStretch = FStretch > 0 ? 2 * FStretch : 2 * Span / static_cast<double>(FCapacity);
    while (FPoints.size() > FCapacity)
    {
        std::size_t Kept = 1;
        for (std::size_t Index = 1; Index < FPoints.size(); ++Index)
        {
            // Kept never exceeds Index, so no unread point is overwritten; Kept >= 2 shields the
            // first point.
            if (Kept >= 2 && OneStretch(FPoints[Kept - 1], FPoints[Index]))
                FPoints[Kept - 1] = FPoints[Index];
            else
                FPoints[Kept++] = FPoints[Index];
        }
        FPoints.resize(Kept);
        if (FPoints.size() > FCapacity)
            FStretch *= 2;
    }
}

} // namespace vorlane
