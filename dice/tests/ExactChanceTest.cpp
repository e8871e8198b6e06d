// SPDX-License-Identifier: MIT
#include "dice/ExactChance.h"

#include <array>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "dice/PoolRoll.h"
#include "dice/PowerOfTen.h"
#include "dice/SuccessRule.h"

namespace vorlane
{
namespace
{

std::string Describe(const TPoolParameters& Parameters)
{
    return "Dice " + std::to_string(Parameters.Dice) + " Hard " + std::to_string(Parameters.Hard) +
           " Wiggle " + std::to_string(Parameters.Wiggle) + " Width " +
           std::to_string(Parameters.Width) + " Difficulty " +
           std::to_string(Parameters.Difficulty);
}

// Draws the decimal digits of Sequence, lowest first: walking Sequence over
// 0 .. 10^Dice - 1 walks every face sequence of Dice dice once.
struct TSequenceDraws
{
    std::uint64_t Sequence;

    std::int32_t RandomBelow(std::int32_t Bound)
    {
        if (Bound != 10)
            ADD_FAILURE() << "a draw below " << Bound;
        const auto Draw = static_cast<std::int32_t>(Sequence % 10);
        Sequence /= 10;
        return Draw;
    }
};

TEST(ExactChance, HandCheckedPools)
{
    struct TCase
    {
        TPoolParameters Parameters;
        std::uint64_t Successes;
        double Value;
    };
    const TCase Cases[] = {
        {{2, 0, 0, 2, 1}, 10, 0.1},                    // the default pool: a pair of anything
        {{2, 0, 0, 2, 10}, 1, 0.01},                   // a pair of 10s
        {{2, 0, 0, 2, 6}, 5, 0.05},                    // a pair of 6s or more
        {{3, 0, 0, 3, 1}, 10, 0.01},                   // three of a kind
        {{10, 0, 0, 2, 1}, 9'996'371'200, 0.99963712}, // all but the 10! all-different rolls
        {{2, 1, 0, 2, 10}, 19, 0.19},                  // one rolled 10 joins the hard die
        {{2, 0, 1, 2, 6}, 75, 0.75},                   // the wiggle die pairs any die of 6 or more
        {{2, 2, 0, 2, 10}, 100, 1.0},                  // the hard dice alone meet the width
        {{3, 3, 0, 3, 10}, 1000, 1.0},
        {{2, 0, 2, 2, 10}, 100, 1.0}, // the wiggle dice alone meet the width
        {{2, 0, 8, 8, 5}, 100, 1.0},
        {{2, 1, 1, 2, 10}, 100, 1.0}, // hard and wiggle together
        {{2, 0, 0, 3, 1}, 0, 0.0},    // width above the pool
        {{4, 2, 2, 9, 1}, 0, 0.0},
        {{10, 0, 0, 10, 10}, 1, 1e-10}, // every die a 10
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Describe(Case.Parameters));
        const TExactChance Chance = ExactChance(Case.Parameters);
        EXPECT_EQ(Chance.Outcomes, PowerOfTen(Case.Parameters.Dice));
        EXPECT_EQ(Chance.Successes, Case.Successes);
        EXPECT_NEAR(Chance.Value(), Case.Value, 1e-15);
    }
}

// The same sets fail in the same way as rolling them would.
TEST(ExactChance, RefusesWhatRollPoolRefuses)
{
    const TPoolParameters Refused[] = {
        {4, 3, 4, 2, 1},  {2, 9, 0, 2, 1},  {10, 1, 0, 2, 1},  {11, 0, 0, 2, 1},  {-1, 0, 0, 2, 1},
        {2, -1, 0, 2, 1}, {2, 0, -2, 2, 1}, {12, -2, 0, 2, 1}, {13, -1, 0, 2, 1}, {-1, 0, 12, 2, 1},
    };
    for (const TPoolParameters& Parameters : Refused)
    {
        SCOPED_TRACE(Describe(Parameters));
        std::string RollMessage;
        try
        {
            TSequenceDraws Draws{0};
            RollPool(Parameters, Draws);
        }
        catch (const ERangeError& Error)
        {
            RollMessage = Error.what();
        }
        ASSERT_FALSE(RollMessage.empty());
        try
        {
            ExactChance(Parameters);
            ADD_FAILURE() << "a refused pool was given a chance";
        }
        catch (const ERangeError& Error)
        {
            EXPECT_EQ(Error.what(), RollMessage);
        }
    }
    EXPECT_THROW(ExactChance({2, 5, 5, 2, 1}), std::out_of_range);
}

// Rolls every face sequence of every small pool through RollPool itself;
// five dice only with one hard and one wiggle die, to keep the run short.
TEST(ExactChance, MatchesEveryFaceSequenceOfSmallPools)
{
    for (std::int32_t Dice = 0; Dice <= 5; ++Dice)
        for (std::int32_t Hard = 0; Dice + Hard <= kMaxPoolSize; ++Hard)
            for (std::int32_t Wiggle = 0; Dice + Hard + Wiggle <= kMaxPoolSize; ++Wiggle)
            {
                if (Dice == 5 && (Hard != 1 || Wiggle != 1))
                    continue;
                for (std::int32_t Width = 1; Width <= kMaxPoolSize + 1; ++Width)
                    for (std::int32_t Difficulty = 1; Difficulty <= kHighestFace; ++Difficulty)
                    {
                        const TPoolParameters Parameters{Dice, Hard, Wiggle, Width, Difficulty};
                        const std::uint64_t Outcomes = PowerOfTen(Dice);
                        std::uint64_t Successes = 0;
                        for (std::uint64_t Sequence = 0; Sequence < Outcomes; ++Sequence)
                        {
                            TSequenceDraws Draws{Sequence};
                            Successes += RollPool(Parameters, Draws).Success ? 1 : 0;
                        }
                        const TExactChance Chance = ExactChance(Parameters);
                        ASSERT_EQ(Chance.Outcomes, Outcomes) << Describe(Parameters);
                        ASSERT_EQ(Chance.Successes, Successes) << Describe(Parameters);
                    }
            }
}

// Larger pools, where walking sequences is out of reach: every set of face
// counts with its multinomial weight, judged whole by the plain rule.
struct TCountEnumeration
{
    const TPoolParameters& Parameters;
    std::array<std::uint64_t, kMaxPoolSize + 1> Factorials{};
    std::uint64_t Successes = 0;

    explicit TCountEnumeration(const TPoolParameters& Pool) : Parameters(Pool)
    {
        Factorials[0] = 1;
        for (std::size_t Index = 1; Index < Factorials.size(); ++Index)
            Factorials[Index] = Factorials[Index - 1] * Index;
        Visit(1, Parameters.Dice, TFaceCounts{}, 1);
    }

    // Denominator: the product of the factorials of the counts chosen so far.
    void Visit(std::int32_t Value, std::int32_t Left, TFaceCounts Counts, std::uint64_t Denominator)
    {
        if (Value == kHighestFace)
        {
            Counts.Add(Value, Left);
            Denominator *= Factorials[Left];
            if (Counts.Succeeds(Parameters))
                Successes += Factorials[Parameters.Dice] / Denominator;
            return;
        }
        for (std::int32_t Count = 0; Count <= Left; ++Count)
        {
            TFaceCounts Chosen = Counts;
            Chosen.Add(Value, Count);
            Visit(Value + 1, Left - Count, Chosen, Denominator * Factorials[Count]);
        }
    }
};

TEST(ExactChance, MatchesWeightedFaceCountsOfLargePools)
{
    for (std::int32_t Dice = 6; Dice <= kMaxPoolSize; ++Dice)
        for (std::int32_t Hard = 0; Dice + Hard <= kMaxPoolSize; ++Hard)
            for (std::int32_t Wiggle = 0; Dice + Hard + Wiggle <= kMaxPoolSize; ++Wiggle)
                for (std::int32_t Width = 2; Width <= kMaxPoolSize; ++Width)
                    for (std::int32_t Difficulty = 1; Difficulty <= kHighestFace; ++Difficulty)
                    {
                        const TPoolParameters Parameters{Dice, Hard, Wiggle, Width, Difficulty};
                        const TCountEnumeration Reference(Parameters);
                        const TExactChance Chance = ExactChance(Parameters);
                        ASSERT_EQ(Chance.Outcomes, PowerOfTen(Dice)) << Describe(Parameters);
                        ASSERT_EQ(Chance.Successes, Reference.Successes) << Describe(Parameters);
                    }
}

} // namespace
} // namespace vorlane
