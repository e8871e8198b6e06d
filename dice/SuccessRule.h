// SPDX-License-Identifier: MIT
#pragma once
// The success rule in its plain form: a roll succeeds when some value from
// Difficulty to 10 is shown by at least Width - Wiggle dice, hard dice
// counting as 10. RollPool judges by the same rule over packed counts
// (dice/LaneCounts.h); tests hold that form against this one, and
// RollPool<TFaceCounts> rolls with this one.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "dice/PoolParameters.h"

namespace vorlane
{

// How many rolled dice show each value; the hard and wiggle dice come from
// the parameters when the roll is judged.
class TFaceCounts
{
public:
    // Value in 1 .. 10.
    constexpr void Add(std::int32_t Value, std::int32_t Dice = 1) noexcept
    {
        FShown[static_cast<std::size_t>(Value)] += static_cast<std::uint8_t>(Dice);
    }

    constexpr bool Succeeds(const TPoolParameters& Parameters) const noexcept
    {
        const std::int64_t Needed = std::int64_t{Parameters.Width} - Parameters.Wiggle;
        // Every value is looked at: leaving at the first one that succeeds
        // would branch on the verdict, which no predictor can guess.
        bool Success = false;
        for (std::int32_t Value = std::max(Parameters.Difficulty, 1); Value <= kHighestFace;
             ++Value)
        {
            const std::int64_t Shown = FShown[static_cast<std::size_t>(Value)] +
                                       (Value == kHighestFace ? Parameters.Hard : 0);
            Success |= Shown >= Needed;
        }
        return Success;
    }

private:
    std::array<std::uint8_t, kHighestFace + 1> FShown{}; // index = value; 0 stays unused
};

} // namespace vorlane
