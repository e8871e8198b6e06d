// SPDX-License-Identifier: MIT
#include "dice/PoolParameters.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vorlane
{
namespace
{

TPoolParameters Pool(std::int32_t Dice, std::int32_t Hard, std::int32_t Wiggle,
                     std::int32_t Width = 2, std::int32_t Difficulty = 1)
{
    return {Dice, Hard, Wiggle, Width, Difficulty};
}

TEST(PoolParameters, DefaultsAreTheWindowsStartingSet)
{
    EXPECT_EQ(TPoolParameters{}, Pool(2, 0, 0, 2, 1));
    EXPECT_LE(PoolSize(TPoolParameters{}), kMaxPoolSize);
}

TEST(LimitDice, LowersOnlyDiceUntilThePoolFits)
{
    struct TCase
    {
        TPoolParameters Before;
        std::int32_t DiceAfter;
    };
    const TCase Cases[] = {
        {Pool(8, 3, 0), 7},  // Hard just raised from 2
        {Pool(8, 5, 0), 5},  // Hard typed as 5 over 0
        {Pool(3, 3, 5), 2},  // Dice just raised from 2
        {Pool(6, 2, 2), 6},  // exactly ten dice
        {Pool(2, 0, 0), 2},  // the defaults
        {Pool(10, 4, 4), 2}, // lowered all the way to the minimum
        {Pool(9, 1, 0), 9},        {Pool(9, 2, 0), 8},
        {Pool(10, 1, 0), 9},       // eleven dice lose exactly one
        {Pool(10, 9, 0), 2},       // cannot fit: stops at 2, still oversize
        {Pool(10, 5, 5), 2},       // likewise
        {Pool(7, 0, 3, 9, 10), 7}, // Width and Difficulty play no part
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(::testing::Message() << "Dice " << Case.Before.Dice << ", Hard "
                                          << Case.Before.Hard << ", Wiggle " << Case.Before.Wiggle);
        TPoolParameters Expected = Case.Before;
        Expected.Dice = Case.DiceAfter;
        EXPECT_EQ(LimitDice(Case.Before), Expected);
    }
}

TEST(LimitDice, EndsWithinTheLimitWheneverHardAndWiggleLeaveRoom)
{
    for (std::int32_t Hard = kHardRange.Lowest; Hard <= kHardRange.Highest; ++Hard)
        for (std::int32_t Wiggle = kWiggleRange.Lowest; Wiggle <= kWiggleRange.Highest; ++Wiggle)
            for (std::int32_t Dice = kDiceRange.Lowest; Dice <= kDiceRange.Highest; ++Dice)
            {
                const TPoolParameters After = LimitDice(Pool(Dice, Hard, Wiggle));
                ASSERT_GE(After.Dice, kDiceRange.Lowest);
                ASSERT_LE(After.Dice, Dice);
                if (Hard + Wiggle <= kMaxPoolSize - kDiceRange.Lowest)
                {
                    ASSERT_LE(PoolSize(After), kMaxPoolSize);
                    // Lowered no further than needed.
                    if (After.Dice < Dice)
                    {
                        ASSERT_EQ(PoolSize(After), kMaxPoolSize);
                    }
                }
                else
                {
                    ASSERT_EQ(After.Dice, kDiceRange.Lowest); // cannot fit: stops at the minimum
                }
            }
}

} // namespace
} // namespace vorlane
