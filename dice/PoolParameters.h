// SPDX-License-Identifier: MIT
#pragma once
// The five numbers that describe a pool of ten-sided dice, their ranges and
// the rule that keeps a pool within its limit of ten dice.

#include <cstdint>
#include <optional>

namespace vorlane
{

// Range and starting value of one pool parameter; the window's spin controls
// take theirs from here.
struct TParameterRange
{
    std::int32_t Lowest;
    std::int32_t Highest;
    std::int32_t Default;
};

inline constexpr TParameterRange kDiceRange{2, 10, 2};
inline constexpr TParameterRange kHardRange{0, 10, 0};
inline constexpr TParameterRange kWiggleRange{0, 10, 0};
inline constexpr TParameterRange kWidthRange{2, 10, 2};
inline constexpr TParameterRange kDifficultyRange{1, 10, 1};

// A pool never holds more dice than this: rolled, hard and wiggle together.
inline constexpr std::int32_t kMaxPoolSize = 10;

// Highest face of a die; hard dice always show it.
inline constexpr std::int32_t kHighestFace = 10;

struct TPoolParameters
{
    std::int32_t Dice = kDiceRange.Default;             // dice that are rolled
    std::int32_t Hard = kHardRange.Default;             // dice that always show 10
    std::int32_t Wiggle = kWiggleRange.Default;         // dice that match any value
    std::int32_t Width = kWidthRange.Default;           // dice that must show one value
    std::int32_t Difficulty = kDifficultyRange.Default; // lowest value that counts

    friend bool operator==(const TPoolParameters&, const TPoolParameters&) = default;
};

// 64-bit so that no combination of 32-bit fields can overflow the sum.
constexpr std::int64_t PoolSize(const TPoolParameters& Parameters) noexcept
{
    return std::int64_t{Parameters.Dice} + Parameters.Hard + Parameters.Wiggle;
}

// One step of the pool limit: when the pool holds more than ten dice and
// Dice is above its lowest value, the set with one die fewer; otherwise
// nothing. With Hard + Wiggle above 8 the dice give way as far as they can
// and the set stays oversize; rolling it is refused.
constexpr std::optional<TPoolParameters> LowerDiceOnce(TPoolParameters Parameters) noexcept
{
    if (PoolSize(Parameters) <= kMaxPoolSize || Parameters.Dice <= kDiceRange.Lowest)
        return std::nullopt;
    --Parameters.Dice;
    return Parameters;
}

// Lowers Dice one step at a time until the pool holds at most ten dice, or
// until Dice reaches its lowest value.
constexpr TPoolParameters LimitDice(TPoolParameters Parameters) noexcept
{
    while (const std::optional<TPoolParameters> Lowered = LowerDiceOnce(Parameters))
        Parameters = *Lowered;
    return Parameters;
}

} // namespace vorlane
