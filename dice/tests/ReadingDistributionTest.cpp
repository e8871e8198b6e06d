// SPDX-License-Identifier: MIT
#include "dice/ReadingDistribution.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "dice/ExactChance.h"
#include "dice/PoolRoll.h"
#include "dice/PowerOfTen.h"
#include "dice/RollReading.h"
#include "dice/tests/EveryOutcome.h"
#include "dice/tests/PoolDescription.h"

namespace vorlane
{
namespace
{

// Reads every outcome of the pool and counts the readings.
struct TReadEveryOutcome
{
    TReadingDistribution Counted;
    std::uint64_t TwoOrMoreSets = 0;
    std::uint64_t SetsInAll = 0;

    explicit TReadEveryOutcome(const TPoolParameters& Pool)
    {
        Counted.Outcomes = 0;
        ForEveryOutcome(Pool,
                        [&](const TPoolRoll& Roll, std::uint64_t Weight)
                        {
                            const TRollReading Reading = ReadRoll(Pool, Roll.Faces);
                            Counted.Outcomes += Weight;
                            Counted.ByBestWidth[Reading.Best ? Reading.Best->Width : 0] += Weight;
                            if (Roll.Success)
                                Counted.SuccessesByHeight[Reading.Best->Height] += Weight;
                            Counted.BySetCount[Reading.Sets.size()] += Weight;
                            TwoOrMoreSets += Reading.Sets.size() >= 2 ? Weight : 0;
                            SetsInAll += Reading.Sets.size() * Weight;
                        });
    }
};

// One test per number of rolled dice, so that they run side by side: every
// hard and wiggle count that fits, every difficulty and every width up to
// one above the pool (a wider one reads as that one). Five dice walk 10^5
// sequences per set, so there only the pools of at most seven dice.
class ReadingDistributionOf : public ::testing::TestWithParam<std::int32_t>
{
};

TEST_P(ReadingDistributionOf, MatchesTheReadingOfEveryOutcome)
{
    const std::int32_t Dice = GetParam();
    std::size_t Pools = 0;
    for (std::int32_t Hard = 0; Dice + Hard <= kMaxPoolSize; ++Hard)
        for (std::int32_t Wiggle = 0; Dice + Hard + Wiggle <= kMaxPoolSize; ++Wiggle)
        {
            const std::int32_t Size = Dice + Hard + Wiggle;
            if (Dice == kSequenceDice && Size > 7)
                continue;
            for (std::int32_t Width = kWidthRange.Lowest;
                 Width <= std::min(Size + 1, kWidthRange.Highest); ++Width)
                for (std::int32_t Difficulty = kDifficultyRange.Lowest;
                     Difficulty <= kDifficultyRange.Highest; ++Difficulty)
                {
                    const TPoolParameters Pool{Dice, Hard, Wiggle, Width, Difficulty};
                    SCOPED_TRACE(DescribePool(Pool));
                    const TReadEveryOutcome Expected(Pool);
                    const TReadingDistribution Figures = ReadingDistribution(Pool);
                    ++Pools;
                    ASSERT_EQ(Figures.Outcomes, PowerOfTen(Dice));
                    ASSERT_EQ(Figures.Outcomes, Expected.Counted.Outcomes);
                    ASSERT_EQ(Figures.ByBestWidth, Expected.Counted.ByBestWidth);
                    ASSERT_EQ(Figures.SuccessesByHeight, Expected.Counted.SuccessesByHeight);
                    ASSERT_EQ(Figures.BySetCount, Expected.Counted.BySetCount);
                    ASSERT_EQ(Figures.WithTwoOrMoreSets(), Expected.TwoOrMoreSets);
                    ASSERT_EQ(Figures.SetsInAll(), Expected.SetsInAll);
                    ASSERT_EQ(Figures.Successes(), ExactChance(Pool).Successes);
                }
        }
    RecordProperty("Pools", static_cast<int>(Pools));
}

INSTANTIATE_TEST_SUITE_P(Dice, ReadingDistributionOf, ::testing::Range(0, kMaxPoolSize + 1));

TEST(ReadingDistribution, HandCheckedPools)
{
    // Two dice: 10 of the 100 rolls are pairs, a pair of 6s or more 5 of them.
    const TReadingDistribution Pair = ReadingDistribution({2, 0, 0, 2, 6});
    EXPECT_EQ(Pair.ByBestWidth[0], 90u);
    EXPECT_EQ(Pair.ByBestWidth[2], 10u);
    EXPECT_EQ(Pair.SuccessesByHeight,
              (std::array<std::uint64_t, 11>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Pair.BySetCount[1], 10u);
    EXPECT_EQ(Pair.WithTwoOrMoreSets(), 0u);
    EXPECT_DOUBLE_EQ(Pair.ExpectedSets(), 0.1);

    // Two wiggle dice with two rolled: always a set; two sets when the
    // rolled dice pair below the difficulty, as the wiggle dice go to 10.
    const TReadingDistribution Wiggled = ReadingDistribution({2, 0, 2, 2, 10});
    EXPECT_EQ(Wiggled.ByBestWidth[0], 0u);
    EXPECT_EQ(Wiggled.Successes(), 100u);
    EXPECT_EQ(Wiggled.BySetCount[2], 9u);
    EXPECT_EQ(Wiggled.SuccessesByHeight[10], 100u) << "the rolled 10s join the wiggle dice";

    // Ten dice, each a face of its own: 10! of 10^10 rolls hold no set.
    const TReadingDistribution Ten = ReadingDistribution({10, 0, 0, 2, 1});
    EXPECT_EQ(Ten.ByBestWidth[0], 3'628'800u);
    EXPECT_EQ(Ten.ByBestWidth[10], 10u);
}

TEST(ReadingDistribution, RefusesWhatExactChanceRefuses)
{
    EXPECT_THROW(ReadingDistribution({4, 3, 4, 2, 1}), ERangeError);
    EXPECT_THROW(ReadingDistribution({2, -1, 0, 2, 1}), ERangeError);
    EXPECT_NO_THROW(ReadingDistribution({2, 8, 0, 2, 1}));
}

} // namespace
} // namespace vorlane
