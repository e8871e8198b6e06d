// SPDX-License-Identifier: MIT
#include "estimate/EstimateText.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "dice/RandomSource.h"
#include "estimate/EstimateTally.h"

namespace vorlane
{
namespace
{

// Checks the estimate's rounding along two paths: the text formatted from given counts, and the
// figure a tally keeps up as trials arrive. The text cases pin down rounding, padding, separator
// and refused counts. The tally cases compare the running figure with a direct computation from
// the same counts after every trial, so drift shows at the trial where it begins.
TEST(FormatEstimateText, RoundsHalvesUpToTheDecimalsOfThePool)
{
    struct TCase
    {
        std::int32_t Dice;
        std::int64_t Hits, Trials;
        const char* Text;
    };
    // Up to seven dice show whole percents, with a space before a single digit; eight, nine and
    // ten dice show one, two and three decimals. Pairs straddle the rounding edge: 1 in 200 is
    // exactly 0.5% and gives 1%, while 1 in 201 is just below and gives 0%.
    const TCase Cases[] = {
        {2, 0, 1, " 0%"},
        {7, 0, 1, " 0%"},
        {2, 1, 1, "100%"},
        {5, 1, 3, "33%"},
        {7, 2, 3, "67%"},
        {2, 1, 8, "13%"},
        {3, 1, 20, " 5%"},
        {6, 1, 40, " 3%"},
        {8, 0, 1, "0.0%"},
        {8, 1, 3, "33.3%"},
        {8, 1, 16, "6.3%"},
        {8, 1, 1, "100.0%"},
        {9, 2, 3, "66.67%"},
        {9, 1, 8, "12.50%"},
        {10, 0, 1, "0.000%"},
        {10, 1, 7, "14.286%"},
        {10, 1, 1, "100.000%"},
        {2, 1, 200, " 1%"},
        {2, 1, 201, " 0%"},
        {2, 199, 200, "100%"},
        {2, 1, 10, "10%"},
        {10, 1, 200'000, "0.001%"},
        {10, 1, 200'001, "0.000%"},
        // Counts far beyond 32 bits, where products would overflow.
        {10, 1'000'000'000'000'000'000, 3'000'000'000'000'000'000, "33.333%"},
        {9, 9'223'372'036'854'775'806, 9'223'372'036'854'775'807, "100.00%"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(FormatEstimateText(Case.Hits, Case.Trials, Case.Dice), Case.Text)
            << Case.Hits << " in " << Case.Trials << " at " << Case.Dice << " dice";
}

TEST(FormatEstimateText, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FormatEstimateText(1, 3, 8, ","), "33,3%");
    EXPECT_EQ(FormatEstimateText(2, 3, 9, "\u066b"), "66\u066b67%");
    // Seven dice have no decimals, so the separator must not appear.
    EXPECT_EQ(FormatEstimateText(1, 3, 7, ","), "33%");
    EXPECT_EQ(FormatEstimateText(1, 3, 8, ""), "33.3%");
}

TEST(FormatEstimateText, RefusesCountsWithoutAnEstimate)
{
    // Each call breaks one rule: there must be a trial, no more hits than trials, and no negative
    // hits.
    EXPECT_THROW(FormatEstimateText(0, 0, 2), std::invalid_argument);
    EXPECT_THROW(FormatEstimateText(2, 1, 2), std::invalid_argument);
    EXPECT_THROW(FormatEstimateText(-1, 1, 2), std::invalid_argument);
}

// The running figure must agree with a fresh computation after every trial,
// through the early trials where it jumps and the later ones where it creeps.
TEST(EstimateTally, AgreesWithAFreshComputationAfterEveryTrial)
{
    for (std::int32_t Dice : {2, 8, 9, 10})
        for (std::int32_t Percent : {0, 1, 13, 50, 97, 100})
        {
            // Percent stays below 1000, so each combination gets its own seed, such as 8013 for 8
            // dice at 13 percent.
            TRandomSource Random(static_cast<std::uint64_t>(Dice * 1000 + Percent));
            TEstimateTally Tally;
            // Nine dice start from one trial without a hit, the state a change of set leaves
            // behind; the even pools start from nothing.
            Tally.Reset(0, Dice % 2 == 0 ? 0 : 1, Dice);
            for (int Trial = 0; Trial < 300'000; ++Trial)
            {
                Tally.Count(Random.RandomBelow(100) < Percent);
                ASSERT_EQ(Tally.Units(),
                          detail::RoundedPercentUnits(static_cast<std::uint64_t>(Tally.Hits()),
                                                      static_cast<std::uint64_t>(Tally.Trials()),
                                                      Tally.Decimals()))
                    << Tally.Hits() << " in " << Tally.Trials() << " at " << Dice << " dice";
            }
        }
}

// Large counts, and the trials where one division stops being exact: at
// three decimals Hits * 200,000 + Trials outgrows 64 bits there, soonest when
// every trial is a hit.
TEST(EstimateTally, ResumesFromLargeCounts)
{
    // With every trial a hit, the sum is 200,001 times the trials, so this quotient is the last
    // count that fits.
    const auto DivisionEnd =
        static_cast<std::int64_t>(std::numeric_limits<std::uint64_t>::max() / 200'001);
    struct TCase
    {
        std::int64_t Hits;
        std::int64_t Trials;
        int HitEvery;
        std::uint64_t Units;
    };
    // The first case is past that limit from the outset. The second starts 500 trials short of it
    // and crosses it halfway through the 1000 trials below.
    const TCase Cases[] = {
        {1'000'000'000'000'000'000, 3'000'000'000'000'000'000, 3, 33'333},
        {DivisionEnd - 500, DivisionEnd - 500, 1, 100'000},
    };
    for (const TCase& Case : Cases)
    {
        TEstimateTally Tally;
        Tally.Reset(Case.Hits, Case.Trials, 10);
        for (int Trial = 0; Trial < 1000; ++Trial)
        {
            Tally.Count(Trial % Case.HitEvery == 0);
            ASSERT_EQ(Tally.Units(),
                      detail::RoundedPercentUnits(static_cast<std::uint64_t>(Tally.Hits()),
                                                  static_cast<std::uint64_t>(Tally.Trials()), 3))
                << Tally.Hits() << " in " << Tally.Trials();
        }
        // Units count the last shown decimal: 33,333 stands for 33.333%. A thousand more trials at
        // the same rate must not move it.
        EXPECT_EQ(Tally.Units(), Case.Units);
    }
}

} // namespace
} // namespace vorlane
