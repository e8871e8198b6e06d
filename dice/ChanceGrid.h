// SPDX-License-Identifier: MIT
#pragma once
// The exact chance of every Required Width and Difficulty at once, for one
// pool of rolled, hard and wiggle dice: the table a player compares sets in.
// Rows go by Width and columns by Difficulty, each from the lowest value of
// its range up.

#include <array>
#include <cstddef>
#include <cstdint>

#include "dice/ExactChance.h"
#include "dice/PoolParameters.h"

namespace vorlane
{

constexpr std::size_t ValueCount(const TParameterRange& Range) noexcept
{
    return static_cast<std::size_t>(Range.Highest - Range.Lowest + 1);
}

inline constexpr std::size_t kWidthCount = ValueCount(kWidthRange);
inline constexpr std::size_t kDifficultyCount = ValueCount(kDifficultyRange);

constexpr std::int32_t WidthOfRow(std::size_t Row) noexcept
{
    return kWidthRange.Lowest + static_cast<std::int32_t>(Row);
}

constexpr std::int32_t DifficultyOfColumn(std::size_t Column) noexcept
{
    return kDifficultyRange.Lowest + static_cast<std::int32_t>(Column);
}

struct TChanceGrid
{
    std::array<std::array<TExactChance, kDifficultyCount>, kWidthCount> Chances;
};

// Refuses the pools that ExactChance refuses; the Width and Difficulty of
// Pool play no part. About a hundred ExactChance calls, so cheap enough for
// every change of the pool.
TChanceGrid ChanceGrid(const TPoolParameters& Pool);

} // namespace vorlane
