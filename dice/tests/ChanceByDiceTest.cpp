// SPDX-License-Identifier: MIT
#include "dice/ChanceByDice.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dice/PoolRoll.h"
#include "dice/PowerOfTen.h"
#include "dice/tests/EveryOutcome.h"
#include "dice/tests/PoolDescription.h"

namespace vorlane
{
namespace
{

std::uint64_t SuccessesOfEveryOutcome(const TPoolParameters& Pool)
{
    std::uint64_t Successes = 0;
    ForEveryOutcome(Pool, [&](const TPoolRoll& Roll, std::uint64_t Weight)
                    { Successes += Roll.Success ? Weight : 0; });
    return Successes;
}

// A figure for exactly the pool asked, with the note that pool calls for and
// the chance that rolling every outcome of it gives.
void ExpectFigureOf(const TPoolChance& Figure, const TPoolParameters& Pool)
{
    SCOPED_TRACE(DescribePool(Pool));
    EXPECT_EQ(Figure.Pool, Pool);
    if (PoolSize(Pool) > kMaxPoolSize)
    {
        EXPECT_EQ(Figure.Note, TChanceNote::TooLarge);
        EXPECT_FALSE(Figure.Chance.has_value());
        return;
    }
    ASSERT_TRUE(Figure.Chance.has_value());
    EXPECT_EQ(Figure.Chance->Outcomes, PowerOfTen(Pool.Dice));
    EXPECT_EQ(Figure.Chance->Successes, SuccessesOfEveryOutcome(Pool));
    if (Pool.Width > PoolSize(Pool))
    {
        EXPECT_EQ(Figure.Note, TChanceNote::WidthAbovePool);
        EXPECT_EQ(Figure.Chance->Successes, 0u);
    }
    else
    {
        EXPECT_EQ(Figure.Note, TChanceNote::None);
        EXPECT_GT(Figure.Chance->Successes, 0u) << "a width the pool holds can always be rolled";
    }
}

// The pool's own Dice must not leak into any row; the widths of the plot
// reach above the pool for small ones.
TEST(ChanceByDice, EveryFigureIsTheChanceOfItsPool)
{
    const TPoolParameters Pools[] = {
        {2, 0, 0, 2, 1}, {7, 0, 0, 3, 6},   {4, 1, 0, 4, 5}, {3, 0, 1, 5, 10},  {5, 2, 3, 6, 7},
        {2, 4, 4, 2, 1}, {10, 0, 0, 10, 1}, {6, 8, 0, 9, 2}, {2, 0, 8, 10, 10}, {2, 9, 1, 2, 1},
    };
    for (const TPoolParameters& Pool : Pools)
    {
        const TChanceByDice Figures = ChanceByDice(Pool);
        for (std::size_t Row = 0; Row < kDiceCount; ++Row)
        {
            TPoolParameters Sized = Pool;
            Sized.Dice = DiceOfRow(Row);
            const TDiceCountRow& Figure = Figures.Rows[Row];
            ExpectFigureOf(Figure.Chance, Sized);
            TPoolParameters Harder = Sized;
            ++Harder.Hard;
            ExpectFigureOf(Figure.WithOneMoreHard, Harder);
            TPoolParameters Wiggler = Sized;
            ++Wiggler.Wiggle;
            ExpectFigureOf(Figure.WithOneMoreWiggle, Wiggler);
            for (std::size_t Index = 0; Index < kPlottedWidthCount; ++Index)
            {
                TPoolParameters Plotted = Sized;
                Plotted.Width = PlottedWidth(Index);
                ExpectFigureOf(Figure.ByWidth[Index], Plotted);
            }
        }
    }
    EXPECT_EQ(DiceOfRow(0), kDiceRange.Lowest);
    EXPECT_EQ(DiceOfRow(kDiceCount - 1), kDiceRange.Highest);
    EXPECT_EQ(PlottedWidth(kPlottedWidthCount - 1), 5);
}

// The fewest dice is the smallest number whose exact chance reaches the
// target, found here by asking ExactChance each number in turn and
// comparing as fractions. Targets on a figure itself, and one part in 10^8
// above it, catch a strict comparison and one done in floating point.
TEST(FewestDiceFor, IsTheSmallestPoolThatReachesTheTarget)
{
    const TChanceTarget FixedTargets[] = {
        {0, 100},  {1, 100},  {10, 100},     {50, 100},  {75, 100},        {755, 1000},
        {90, 100}, {99, 100}, {9999, 10000}, {100, 100}, {1, 100'000'000},
    };
    struct THardWiggle
    {
        std::int32_t Hard;
        std::int32_t Wiggle;
    };
    const THardWiggle Extras[] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {3, 3}, {0, 8}, {5, 4}};
    std::size_t Checked = 0;
    std::size_t Unreached = 0;
    for (const THardWiggle Extra : Extras)
        for (std::int32_t Width = kWidthRange.Lowest; Width <= kWidthRange.Highest; ++Width)
            for (std::int32_t Difficulty = kDifficultyRange.Lowest;
                 Difficulty <= kDifficultyRange.Highest; ++Difficulty)
            {
                const TPoolParameters Pool{2, Extra.Hard, Extra.Wiggle, Width, Difficulty};
                const TChanceByDice Figures = ChanceByDice(Pool);
                std::vector<TChanceTarget> Targets(std::begin(FixedTargets),
                                                   std::end(FixedTargets));
                for (std::int32_t Dice = 2; Dice <= 7 && Dice + Extra.Hard + Extra.Wiggle <= 10;
                     ++Dice)
                {
                    TPoolParameters Sized = Pool;
                    Sized.Dice = Dice;
                    const TExactChance Chance = ExactChance(Sized);
                    Targets.push_back({Chance.Successes, Chance.Outcomes});
                    Targets.push_back({Chance.Successes * 10 + 1, Chance.Outcomes * 10});
                }
                for (const TChanceTarget& Target : Targets)
                {
                    std::optional<std::int32_t> Expected;
                    for (std::int32_t Dice = 2; Dice + Extra.Hard + Extra.Wiggle <= 10; ++Dice)
                    {
                        TPoolParameters Sized = Pool;
                        Sized.Dice = Dice;
                        const TExactChance Chance = ExactChance(Sized);
                        // As fractions: Successes / Outcomes >= Parts / Whole.
                        const long double Have =
                            static_cast<long double>(Chance.Successes) * Target.Whole;
                        const long double Want =
                            static_cast<long double>(Target.Parts) * Chance.Outcomes;
                        if (Have >= Want)
                        {
                            Expected = Dice;
                            break;
                        }
                    }
                    ASSERT_EQ(FewestDiceFor(Figures, Target), Expected)
                        << DescribePool(Pool) << ", target " << Target.Parts << " in "
                        << Target.Whole;
                    ++Checked;
                    Unreached += Expected ? 0 : 1;
                }
            }
    EXPECT_GT(Unreached, Checked / 10) << "targets that no pool reaches are part of the table";
}

// The player's question: 75% at width 3, difficulty 6 is out of reach of
// plain dice, whose ten give 32.9%. Two wiggle dice reach it with two
// rolled dice, exactly: one of them at 6 or more is 75 rolls in 100.
TEST(FewestDiceFor, AnswersThePlayersQuestion)
{
    const TChanceTarget ThreeQuarters{75, 100};
    const TChanceByDice Plain = ChanceByDice({2, 0, 0, 3, 6});
    EXPECT_EQ(FewestDiceFor(Plain, ThreeQuarters), std::nullopt);
    const TPoolChance& Ten = Plain.Rows[kDiceCount - 1].Chance;
    ASSERT_TRUE(Ten.Chance.has_value());
    EXPECT_NEAR(Ten.Chance->Value(), 0.329, 0.0005);
    EXPECT_EQ(FewestDiceFor(ChanceByDice({2, 0, 2, 3, 6}), ThreeQuarters), 2);
    EXPECT_EQ(FewestDiceFor(ChanceByDice({2, 0, 2, 3, 6}), {751, 1000}), 3);
    EXPECT_EQ(FewestDiceFor(Plain, {0, 100}), 2) << "every pool reaches nothing";
    EXPECT_EQ(FewestDiceFor(ChanceByDice({2, 9, 0, 2, 1}), {0, 100}), std::nullopt)
        << "no pool of rolled dice fits beside nine hard dice";
}

} // namespace
} // namespace vorlane
