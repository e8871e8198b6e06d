// SPDX-License-Identifier: MIT
#pragma once
// Every outcome of a pool's rolled dice, rolled through RollPool itself, with
// its weight among the 10^Dice equally likely face sequences: up to
// kSequenceDice dice every face sequence once, above that every multiset of
// faces once with its multinomial weight.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dice/PoolRoll.h"

namespace vorlane
{

inline constexpr std::int32_t kSequenceDice = 5;

// Hands out the draws given, one by one.
struct TListedDraws
{
    const std::vector<std::int32_t>& Draws;
    std::size_t Taken = 0;

    std::int32_t RandomBelow(std::int32_t) { return Draws[Taken++]; }
};

// Visit(const TPoolRoll&, std::uint64_t Weight) for every outcome.
template <typename TVisit> void ForEveryOutcome(const TPoolParameters& Pool, TVisit&& Visit)
{
    const auto Dice = static_cast<std::size_t>(Pool.Dice);
    std::vector<std::int32_t> Draws(Dice, 0);
    if (Pool.Dice <= kSequenceDice)
    {
        // An odometer over the draws 0 to 9.
        while (true)
        {
            TListedDraws Listed{Draws};
            Visit(RollPool(Pool, Listed), std::uint64_t{1});
            std::size_t Die = 0;
            while (Die < Dice && Draws[Die] == 9)
                Draws[Die++] = 0;
            if (Die == Dice)
                return;
            ++Draws[Die];
        }
    }
    std::array<std::uint64_t, kMaxPoolSize + 1> Factorials{1};
    for (std::size_t Index = 1; Index < Factorials.size(); ++Index)
        Factorials[Index] = Factorials[Index - 1] * Index;
    // Non-decreasing draws, each run of equal draws dividing the weight by
    // its length's factorial.
    const auto Walk = [&](const auto& Self, std::size_t At, std::int32_t From) -> void
    {
        if (At == Dice)
        {
            std::uint64_t Weight = Factorials[Dice];
            std::size_t Run = 1;
            for (std::size_t Index = 1; Index <= Dice; ++Index)
                if (Index < Dice && Draws[Index] == Draws[Index - 1])
                    ++Run;
                else
                {
                    Weight /= Factorials[Run];
                    Run = 1;
                }
            TListedDraws Listed{Draws};
            Visit(RollPool(Pool, Listed), Weight);
            return;
        }
        for (std::int32_t Draw = From; Draw < 10; ++Draw)
        {
            Draws[At] = Draw;
            Self(Self, At + 1, Draw);
        }
    };
    Walk(Walk, 0, 0);
}

} // namespace vorlane
