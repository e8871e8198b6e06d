// SPDX-License-Identifier: MIT
#pragma once
// The worker's figure as it once was kept: current after each trial with a
// few additions instead of a division. Against one division per trial
// (TDividedFigure) it saved under 10% of a trial, too little for its
// arithmetic, so it stays here only for BM_TallyFigure to compare.

#include <cstdint>

#include "estimate/EstimateTally.h"

namespace vorlane
{

class TIncrementalFigure
{
public:
    // Hits <= Trials < 2^61: four times the trials must fit in 64 bits.
    void Reset(std::uint64_t Hits, std::uint64_t Trials, std::int32_t Decimals) noexcept
    {
        FTwiceScale = 2 * detail::PercentScale(Decimals);
        FDivided.Reset(Hits, Trials, Decimals);
        StartFrom(Hits, Trials);
    }

    void Counted(bool Hit, std::uint64_t Hits, std::uint64_t Trials) noexcept
    {
        // With S the scale (100 * 10^Decimals), the rounded value is
        // Units = floor((2 * Hits * S + Trials) / (2 * Trials)), kept as
        // 2 * Hits * S + Trials == Units * 2 * Trials + Remainder with
        // 0 <= Remainder < 2 * Trials. One trial adds 2 * S * Hit + 1 on the
        // left and 2 to the divisor; Units then moves by at most one step,
        // except over the first few thousand trials.
        const auto Divisor = static_cast<std::int64_t>(2 * Trials);
        // Multiplying by the verdict keeps an unpredictable branch out.
        FRemainder += static_cast<std::int64_t>(FTwiceScale * Hit) + 1 -
                      2 * static_cast<std::int64_t>(FUnits);
        if (FRemainder < 0)
        {
            if (FRemainder < -Divisor)
                return StartFrom(Hits, Trials);
            --FUnits;
            FRemainder += Divisor;
        }
        else if (FRemainder >= Divisor)
        {
            if (FRemainder >= 2 * Divisor)
                return StartFrom(Hits, Trials);
            ++FUnits;
            FRemainder -= Divisor;
        }
    }

    std::uint64_t Units() const noexcept { return FUnits; }

private:
    // Takes the figure from one division, then the remainder that goes with it.
    void StartFrom(std::uint64_t Hits, std::uint64_t Trials) noexcept
    {
        FDivided.Counted(false, Hits, Trials);
        FUnits = FDivided.Units();
        // The true remainder lies in [0, 2 * Trials), so arithmetic modulo
        // 2^64 yields it exactly even where the products overflow.
        FRemainder = static_cast<std::int64_t>(Hits * FTwiceScale + Trials - FUnits * 2 * Trials);
    }

    TDividedFigure FDivided; // the starting point, after a reset or a jump
    std::uint64_t FTwiceScale = 200;
    std::uint64_t FUnits = 0;
    std::int64_t FRemainder = 0;
};

} // namespace vorlane
