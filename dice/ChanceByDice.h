// SPDX-License-Identifier: MIT
#pragma once
// How many dice does a player need: the exact chance of a set for every
// number of rolled dice, with the pool's hard and wiggle dice, with one more
// hard die and with one more wiggle die, and at the widths 2 to 5 for a plot;
// and the fewest dice that reach a target chance.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "dice/ChanceGrid.h"
#include "dice/ExactChance.h"
#include "dice/PoolParameters.h"

namespace vorlane
{

enum class TChanceNote : std::uint8_t
{
    None,           // a plain exact chance
    WidthAbovePool, // 0: Width is above PoolSize(Pool), "width 6 needs at least 6 dice"
    TooLarge,       // no figure: the pool would hold more than ten dice
};

// One pool's figure, with the pool it is for, whose numbers the notes'
// sentences need.
struct TPoolChance
{
    TPoolParameters Pool;
    TChanceNote Note = TChanceNote::None;
    std::optional<TExactChance> Chance; // empty exactly when TooLarge
};

// Never refuses a pool above ten dice: that is TooLarge. A negative count is
// refused as ExactChance refuses it.
TPoolChance PoolChance(const TPoolParameters& Pool);

inline constexpr std::size_t kDiceCount = ValueCount(kDiceRange);
inline constexpr std::int32_t kLowestPlottedWidth = 2;
inline constexpr std::size_t kPlottedWidthCount = 4; // widths 2 to 5

constexpr std::int32_t DiceOfRow(std::size_t Row) noexcept
{
    return kDiceRange.Lowest + static_cast<std::int32_t>(Row);
}

constexpr std::int32_t PlottedWidth(std::size_t Index) noexcept
{
    return kLowestPlottedWidth + static_cast<std::int32_t>(Index);
}

// One number of rolled dice, DiceOfRow(Row).
struct TDiceCountRow
{
    TPoolChance Chance; // with the pool's hard and wiggle dice
    TPoolChance WithOneMoreHard;
    TPoolChance WithOneMoreWiggle;
    // At the widths 2 to 5 and the pool's difficulty, with its hard and
    // wiggle dice: a line of the plot for each width.
    std::array<TPoolChance, kPlottedWidthCount> ByWidth;
};

struct TChanceByDice
{
    std::array<TDiceCountRow, kDiceCount> Rows; // Dice from 2 to 10
};

// The pool's Dice plays no part. Some sixty exact chances, about 8 us
// (BM_ChanceByDice).
TChanceByDice ChanceByDice(const TPoolParameters& Pool);

// A chance of Parts in Whole, compared exactly: 75 in 100 for 75%, 755 in
// 1000 for 75.5%. Whole from 1 to 10^8, Parts at most Whole.
struct TChanceTarget
{
    std::uint64_t Parts = 0;
    std::uint64_t Whole = 1;
};

constexpr bool Reaches(const TExactChance& Chance, const TChanceTarget& Target) noexcept
{
    // At most 10^10 successes times 10^8: within 64 bits.
    return Chance.Successes * Target.Whole >= Target.Parts * Chance.Outcomes;
}

// The fewest rolled dice whose chance, with the pool's hard and wiggle dice,
// reaches Target; nothing when no pool of ten dice does.
std::optional<std::int32_t> FewestDiceFor(const TChanceByDice& Figures,
                                          const TChanceTarget& Target) noexcept;

} // namespace vorlane
