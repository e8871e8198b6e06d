// SPDX-License-Identifier: MIT
#pragma once
// The exact chance that RollPool succeeds for a parameter set, worked out
// from the counts of faces instead of estimated from rolls.

#include <cstdint>

#include "dice/PoolParameters.h"

namespace vorlane
{

// Successes out of Outcomes equally likely face sequences, Outcomes being
// 10^Dice; a pool of ten dice has 10^10 of them, well within 64 bits.
struct TExactChance
{
    std::uint64_t Successes = 0;
    std::uint64_t Outcomes = 1;

    double Value() const noexcept
    {
        return static_cast<double>(Successes) / static_cast<double>(Outcomes);
    }
};

// Refuses the sets that RollPool refuses, with the same ERangeError: "Too
// Large" above ten dice, and a negative count of dice. Pure and allocation
// free; a few hundred nanoseconds at ten dice (BM_ExactChance), so it can run
// on every change, for a whole table of sets at once.
TExactChance ExactChance(const TPoolParameters& Parameters);

} // namespace vorlane
