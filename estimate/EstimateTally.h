#pragma once
// Counts trials and hits and keeps their rounded percentage current with a
// few additions per trial instead of a division, so the estimate can be
// brought up to date after every trial at almost no cost.

#include <cstdint>

#include "estimate/EstimateText.h"

namespace vorlane
{

class TEstimateTally
{
public:
    // Starts over from the given counts (0 <= Hits <= Trials < 2^61; one
    // trial at a time the worker would need decades to come near the bound).
    void Reset(std::int64_t Hits, std::int64_t Trials, std::int32_t Dice) noexcept
    {
        FHits = Hits;
        FTrials = Trials;
        FDecimals = EstimateDecimals(Dice);
        FTwiceScale = 200;
        for (std::int32_t Index = 0; Index < FDecimals; ++Index)
            FTwiceScale *= 10;
        Recompute();
    }

    void Count(bool Hit) noexcept
    {
        // With S the scale (100 * 10^Decimals), the rounded value is
        // Units = floor((2 * Hits * S + Trials) / (2 * Trials)), kept as
        // 2 * Hits * S + Trials == Units * 2 * Trials + Remainder with
        // 0 <= Remainder < 2 * Trials. One trial adds 2 * S * Hit + 1 on the
        // left and 2 to the divisor; Units then moves by at most one step,
        // except over the first few thousand trials.
        ++FTrials;
        FHits += Hit;
        const auto Divisor = static_cast<std::int64_t>(2 * FTrials);
        // Multiplying by the verdict keeps an unpredictable branch out.
        FRemainder += static_cast<std::int64_t>(FTwiceScale * Hit) + 1 -
                      2 * static_cast<std::int64_t>(FUnits);
        if (FRemainder < 0)
        {
            if (FRemainder < -Divisor)
                return Recompute();
            --FUnits;
            FRemainder += Divisor;
        }
        else if (FRemainder >= Divisor)
        {
            if (FRemainder >= 2 * Divisor)
                return Recompute();
            ++FUnits;
            FRemainder -= Divisor;
        }
    }

    std::int64_t Hits() const noexcept { return FHits; }
    std::int64_t Trials() const noexcept { return FTrials; }
    std::int32_t Decimals() const noexcept { return FDecimals; }
    // The percentage in units of 10^-Decimals; meaningful once Trials >= 1.
    std::uint64_t Units() const noexcept { return FUnits; }

private:
    void Recompute() noexcept
    {
        if (FTrials == 0)
        {
            FUnits = 0;
            FRemainder = 0;
            return;
        }
        const auto Hits = static_cast<std::uint64_t>(FHits);
        const auto Trials = static_cast<std::uint64_t>(FTrials);
        FUnits = detail::RoundedPercentUnits(Hits, Trials, FDecimals);
        // The true remainder lies in [0, 2 * Trials), so arithmetic modulo
        // 2^64 yields it exactly even where the products overflow.
        FRemainder = static_cast<std::int64_t>(Hits * FTwiceScale + Trials - FUnits * 2 * Trials);
    }

    std::int64_t FHits = 0;
    std::int64_t FTrials = 0;
    std::int32_t FDecimals = 0;
    std::uint64_t FTwiceScale = 200;
    std::uint64_t FUnits = 0;
    std::int64_t FRemainder = 0;
};

} // namespace vorlane
