// SPDX-License-Identifier: MIT
#pragma once
// Where the estimate of a chance falls after a number of rolls. Each roll
// succeeds with the pool's exact chance, so the hits after Trials rolls are
// binomial; the band is the central interval that holds 95% of them, divided
// by Trials: 95% of estimates lie within it, and it narrows as 1/sqrt(Trials).

#include <cstdint>

namespace vorlane
{

// The share of estimates that the band holds.
inline constexpr double kBandLevel = 0.95;

// Fractions of one, Low <= Chance <= High.
struct TEstimateBand
{
    double Low = 0;
    double High = 0;

    friend bool operator==(const TEstimateBand&, const TEstimateBand&) = default;
};

// Chance within 0 to 1, Trials at least 1. From the binomial distribution's
// quantiles (Boost.Math): the band holds the hits from the fewest that leave
// at most 2.5% below them to the fewest that leave at most 2.5% above, so at
// least 95% lie within; once Trials * Chance * (1 - Chance) reaches
// kNormalSpread, where the normal approximation agrees with them to well
// under a hit, from that approximation, which costs nothing: the quantiles
// take tens of microseconds at millions of rolls.
TEstimateBand EstimateBand(double Chance, std::int64_t Trials);

inline constexpr double kNormalSpread = 1000;

} // namespace vorlane
