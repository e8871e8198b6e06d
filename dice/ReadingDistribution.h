// SPDX-License-Identifier: MIT
#pragma once
// What a pool's rolls look like: the exact distribution of the reading of a
// roll (dice/RollReading.h) over every face sequence of the rolled dice. How
// wide the best set is, how high the best set of a success is, how many sets
// a roll holds. Whole-number counts out of 10^Dice equally likely outcomes,
// as TExactChance counts successes; none of it is sampled.

#include <array>
#include <cstdint>

#include "dice/PoolParameters.h"
#include "dice/RollReading.h"

namespace vorlane
{

struct TReadingDistribution
{
    std::uint64_t Outcomes = 1; // 10^Dice

    // Rolls by the width of their best set: index 0 for no set at all, 2 to
    // 10 for that width; index 1 stays 0. They add up to Outcomes.
    std::array<std::uint64_t, kMaxPoolSize + 1> ByBestWidth{};
    // Successes by the height of their best set, index 1 to 10 (0 stays 0).
    // They add up to ExactChance's successes; divided by those they are the
    // chance of each height among the rolls that succeed.
    std::array<std::uint64_t, kHighestFace + 1> SuccessesByHeight{};
    // Rolls by how many sets their reading finds, 0 to 5.
    std::array<std::uint64_t, kMostSets + 1> BySetCount{};

    std::uint64_t Successes() const noexcept
    {
        std::uint64_t Sum = 0;
        for (const std::uint64_t Count : SuccessesByHeight)
            Sum += Count;
        return Sum;
    }
    std::uint64_t WithTwoOrMoreSets() const noexcept
    {
        std::uint64_t Sum = 0;
        for (std::size_t Sets = 2; Sets < BySetCount.size(); ++Sets)
            Sum += BySetCount[Sets];
        return Sum;
    }
    // The sets of every outcome added up: SetsInAll / Outcomes is the
    // expected number of sets.
    std::uint64_t SetsInAll() const noexcept
    {
        std::uint64_t Sum = 0;
        for (std::size_t Sets = 1; Sets < BySetCount.size(); ++Sets)
            Sum += Sets * BySetCount[Sets];
        return Sum;
    }
    double ExpectedSets() const noexcept
    {
        return static_cast<double>(SetsInAll()) / static_cast<double>(Outcomes);
    }
};

// Refuses the pools that ExactChance refuses, with the same ERangeError.
// Counted face by face, never roll by roll: about 70 us at ten dice
// (BM_ReadingDistribution), so it can follow every change.
TReadingDistribution ReadingDistribution(const TPoolParameters& Pool);

} // namespace vorlane
