// SPDX-License-Identifier: MIT
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "dice/SuccessRule.h"

namespace vorlane
{
namespace
{

// Hands out a fixed list of draws and counts how many were taken.
struct TScriptedDraws
{
    std::vector<std::int32_t> Draws;
    std::size_t Taken = 0;

    std::int32_t RandomBelow(std::int32_t Bound)
    {
        EXPECT_EQ(Bound, 10);
        return Draws.at(Taken++);
    }
};

// The plain rule's verdict on the rolled faces of a roll, to hold the packed
// one against.
bool PlainVerdict(const TPoolRoll& Roll, const TPoolParameters& Parameters)
{
    TFaceCounts Rolled;
    for (std::int32_t Index = 0; Index < Parameters.Dice; ++Index)
        Rolled.Add(Roll.Faces[static_cast<std::size_t>(Index)]);
    return Rolled.Succeeds(Parameters);
}

TEST(RollPool, WorkedExamples)
{
    struct TCase
    {
        TPoolParameters Parameters;
        std::vector<std::int32_t> Draws;
        TFaceList Faces;
        bool Success;
    };
    const TCase Cases[] = {
        {{3, 1, 1, 3, 5}, {6, 2, 6}, {7, 3, 7, 10, 11}, true},  // two 7s plus the wiggle die
        {{3, 1, 1, 3, 8}, {6, 2, 6}, {7, 3, 7, 10, 11}, false}, // at 10 only hard and wiggle
        {{2, 0, 0, 2, 1}, {3, 3}, {4, 4}, true},                // a pair of 4s
        {{2, 0, 0, 2, 5}, {3, 3}, {4, 4}, false},               // 4 is below the difficulty
        {{2, 2, 0, 2, 10}, {0, 4}, {1, 5, 10, 10}, true},       // the two hard dice
        {{2, 0, 2, 2, 10}, {0, 1}, {1, 2, 11, 11}, true},       // the wiggle dice alone
        {{2, 0, 0, 2, 10}, {9, 9}, {10, 10}, true},             // rolled 10s count at 10
        {{3, 0, 0, 2, 10}, {8, 8, 9}, {9, 9, 10}, false},       // 9s do not at 10
        {{2, 0, 0, 3, 1}, {4, 4}, {5, 5}, false},               // width above the pool
        {{6, 2, 2, 10, 1}, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 10, 10, 11, 11}, false},
        {{6, 2, 2, 4, 1}, {9, 1, 2, 3, 4, 5}, {10, 2, 3, 4, 5, 6, 10, 10, 11, 11}, true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(::testing::PrintToString(
            std::vector<std::int32_t>(Case.Faces.begin(), Case.Faces.end())));
        TScriptedDraws Draws{Case.Draws};
        const TPoolRoll Roll = RollPool(Case.Parameters, Draws);
        EXPECT_EQ(Roll.Faces, Case.Faces);
        EXPECT_EQ(Roll.Success, Case.Success);
        EXPECT_EQ(Draws.Taken, Case.Draws.size());
        TScriptedDraws Again{Case.Draws};
        EXPECT_EQ(RollPool<TFaceCounts>(Case.Parameters, Again).Success, Case.Success)
            << "the plain form";
    }
}

// Refused with ERangeError "Too Large", which a caller may catch as the
// standard std::out_of_range, and without a draw.
TEST(RollPool, RefusesAnOversizePoolBeforeDrawing)
{
    const TPoolParameters Oversize[] = {
        {4, 3, 4, 2, 1}, {2, 9, 0, 2, 1}, {10, 1, 0, 2, 1}, {2, 5, 5, 2, 1}};
    for (const TPoolParameters& Parameters : Oversize)
    {
        TRandomSource Random(31337);
        const TRandomSource Untouched = Random;
        try
        {
            RollPool(Parameters, Random);
            ADD_FAILURE() << "an oversize pool was rolled";
        }
        catch (const std::out_of_range& Error)
        {
            EXPECT_NE(dynamic_cast<const ERangeError*>(&Error), nullptr);
            EXPECT_STREQ(Error.what(), "Too Large");
        }
        TRandomSource Fresh = Untouched;
        for (int Index = 0; Index < 8; ++Index)
            EXPECT_EQ(Random.RandomBelow(10), Fresh.RandomBelow(10));
    }
}

// Every field combination within range, rolled many times: the layout of
// Faces, the number of draws and the verdict against the plain rule.
TEST(RollPool, LayoutDrawsAndVerdictHoldForEveryValidPool)
{
    TRandomSource Random(2026);
    for (std::int32_t Dice = 2; Dice <= 10; ++Dice)
        for (std::int32_t Hard = 0; Dice + Hard <= 10; ++Hard)
            for (std::int32_t Wiggle = 0; Dice + Hard + Wiggle <= 10; ++Wiggle)
                for (std::int32_t Width = 2; Width <= 10; ++Width)
                    for (std::int32_t Difficulty = 1; Difficulty <= 10; ++Difficulty)
                    {
                        const TPoolParameters Parameters{Dice, Hard, Wiggle, Width, Difficulty};
                        for (int Repeat = 0; Repeat < 4; ++Repeat)
                        {
                            struct TCountingSource
                            {
                                TRandomSource& Inner;
                                int Taken = 0;
                                std::int32_t RandomBelow(std::int32_t Bound)
                                {
                                    ++Taken;
                                    return Inner.RandomBelow(Bound);
                                }
                            } Counting{Random};
                            const TPoolRoll Roll = RollPool(Parameters, Counting);
                            ASSERT_EQ(Counting.Taken, Dice);
                            ASSERT_EQ(Roll.Faces.size(), std::size_t(Dice + Hard + Wiggle));
                            for (std::int32_t Index = 0; Index < Dice; ++Index)
                            {
                                ASSERT_GE(Roll.Faces[Index], 1);
                                ASSERT_LE(Roll.Faces[Index], 10);
                            }
                            for (std::int32_t Index = Dice; Index < Dice + Hard; ++Index)
                                ASSERT_EQ(Roll.Faces[Index], 10);
                            for (std::int32_t Index = Dice + Hard; Index < Dice + Hard + Wiggle;
                                 ++Index)
                                ASSERT_EQ(Roll.Faces[Index], kWiggleMarker);
                            ASSERT_EQ(Roll.Success, PlainVerdict(Roll, Parameters))
                                << Dice << " " << Hard << " " << Wiggle << " " << Width << " "
                                << Difficulty;
                            if (Wiggle >= Width || Hard >= Width)
                            {
                                ASSERT_TRUE(Roll.Success);
                            }
                            if (Width > Dice + Hard + Wiggle)
                            {
                                ASSERT_FALSE(Roll.Success);
                            }
                        }
                    }
}

// Random rolls rarely reach the edges of the packed counts: every face the
// same, the largest counts next to a wiggle die, and so on.
TEST(RollPool, VerdictHoldsForTheFullestCounts)
{
    for (std::int32_t Value = 0; Value < 10; ++Value)
        for (std::int32_t Width = 2; Width <= 10; ++Width)
            for (std::int32_t Difficulty = 1; Difficulty <= 10; ++Difficulty)
                for (std::int32_t Wiggle = 0; Wiggle <= 8; ++Wiggle)
                {
                    const TPoolParameters Parameters{10 - Wiggle, 0, Wiggle, Width, Difficulty};
                    TScriptedDraws Draws{std::vector<std::int32_t>(10, Value)};
                    const TPoolRoll Roll = RollPool(Parameters, Draws);
                    ASSERT_EQ(Roll.Success, PlainVerdict(Roll, Parameters));
                    ASSERT_EQ(Roll.Success, Value + 1 >= Difficulty || Wiggle >= Width);
                }
}

} // namespace
} // namespace vorlane
