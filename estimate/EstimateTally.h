// SPDX-License-Identifier: MIT
#pragma once
// Counts trials and hits and keeps their rounded percentage, worked out again
// with one division after every trial.

#include <cstdint>
#include <limits>

#include "estimate/EstimateText.h"

namespace vorlane
{

// The rounded percentage of Hits in Trials, brought up to date after each
// trial with one division.
class TDividedFigure
{
public:
    void Reset(std::uint64_t Hits, std::uint64_t Trials, std::int32_t Decimals) noexcept
    {
        FDecimals = Decimals;
        FTwiceScale = 2 * detail::PercentScale(Decimals);
        FDividedTrials = std::numeric_limits<std::uint64_t>::max() / (FTwiceScale + 1);
        Counted(false, Hits, Trials);
    }

    // Hits and Trials include the trial just counted.
    void Counted(bool, std::uint64_t Hits, std::uint64_t Trials) noexcept
    {
        if (Trials == 0)
            FUnits = 0;
        else if (Trials <= FDividedTrials)
            // With S the scale (100 * 10^Decimals), round(S * Hits / Trials)
            // with halves up; Hits <= Trials keeps the numerator in 64 bits.
            FUnits = (Hits * FTwiceScale + Trials) / (2 * Trials);
        else
            // At three decimals past some 9 * 10^13 trials, a month of
            // rolling, the product would overflow.
            FUnits = detail::RoundedPercentUnits(Hits, Trials, FDecimals);
    }

    std::uint64_t Units() const noexcept { return FUnits; }

private:
    std::int32_t FDecimals = 0;
    std::uint64_t FTwiceScale = 200;
    std::uint64_t FDividedTrials = 0; // the most trials the one division takes exactly
    std::uint64_t FUnits = 0;
};

// The counts of the current set and their rounded percentage.
class TEstimateTally
{
public:
    // Starts over from the given counts (0 <= Hits <= Trials).
    void Reset(std::int64_t Hits, std::int64_t Trials, std::int32_t Dice) noexcept
    {
        FHits = Hits;
        FTrials = Trials;
        FDecimals = EstimateDecimals(Dice);
        FFigure.Reset(static_cast<std::uint64_t>(Hits), static_cast<std::uint64_t>(Trials),
                      FDecimals);
    }

    void Count(bool Hit) noexcept
    {
        ++FTrials;
        FHits += Hit;
        FFigure.Counted(Hit, static_cast<std::uint64_t>(FHits),
                        static_cast<std::uint64_t>(FTrials));
    }

    std::int64_t Hits() const noexcept { return FHits; }
    std::int64_t Trials() const noexcept { return FTrials; }
    std::int32_t Decimals() const noexcept { return FDecimals; }
    // The percentage in units of 10^-Decimals; meaningful once Trials >= 1.
    std::uint64_t Units() const noexcept { return FFigure.Units(); }

private:
    std::int64_t FHits = 0;
    std::int64_t FTrials = 0;
    std::int32_t FDecimals = 0;
    TDividedFigure FFigure;
};

} // namespace vorlane
