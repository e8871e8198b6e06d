// SPDX-License-Identifier: MIT
#include "stats/EveningLuck.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/math/distributions/binomial.hpp>
#include <gtest/gtest.h>

#include "dice/ExactChance.h"

namespace vorlane
{
namespace
{

// Equal to within rounding: relatively for masses well above the smallest
// doubles, absolutely for those that underflow.
void ExpectMass(double Actual, double Expected, const std::string& What)
{
    EXPECT_NEAR(Actual, Expected, 1e-300 + 1e-10 * Expected) << What;
}

void ExpectSameLuck(const TEveningLuck& Actual, const TEveningLuck& Expected,
                    const std::string& Where)
{
    EXPECT_EQ(Actual.Rolls, Expected.Rolls) << Where;
    EXPECT_EQ(Actual.Successes, Expected.Successes) << Where;
    EXPECT_NEAR(Actual.Expected, Expected.Expected, 1e-9) << Where;
    ExpectMass(Actual.Below, Expected.Below, "below, " + Where);
    ExpectMass(Actual.At, Expected.At, "at, " + Where);
    ExpectMass(Actual.Above, Expected.Above, "above, " + Where);
}

// Chances as the program's pools give them, with the certain ones and an
// even one among them.
std::vector<double> PoolChances()
{
    std::vector<double> Chances{0.0, 1.0, 0.5};
    for (const TPoolParameters Pool :
         {TPoolParameters{2, 0, 0, 2, 1}, TPoolParameters{5, 0, 1, 3, 6},
          TPoolParameters{7, 0, 0, 3, 5}, TPoolParameters{8, 1, 0, 2, 6},
          TPoolParameters{10, 0, 0, 3, 5}, TPoolParameters{3, 0, 0, 3, 10}})
        Chances.push_back(ExactChance(Pool).Value());
    return Chances;
}

std::vector<TLuckRoll> RandomRolls(std::size_t Count, std::mt19937_64& Random)
{
    const std::vector<double> Chances = PoolChances();
    std::uniform_int_distribution<std::size_t> Pick(0, Chances.size() - 1);
    std::vector<TLuckRoll> Rolls;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        const double Chance = Chances[Pick(Random)];
        Rolls.push_back({Chance, std::bernoulli_distribution(Chance)(Random)});
    }
    return Rolls;
}

// Every one of the 2^n outcomes of up to twelve rolls, weighed by its chance:
// the distribution and, at every count, the masses below, at and above.
TEST(EveningLuck, MatchesEveryOutcomeSummedForUpToTwelveRolls)
{
    std::mt19937_64 Random(40);
    std::uniform_real_distribution<double> AnyChance(0, 1);
    for (std::size_t Rolls = 0; Rolls <= 12; ++Rolls)
    {
        std::vector<double> Chances;
        for (std::size_t Index = 0; Index < Rolls; ++Index)
            Chances.push_back(Index % 5 == 4 ? 0.5 : AnyChance(Random));
        std::vector<double> Brute(Rolls + 1, 0.0);
        for (std::uint32_t Outcome = 0; Outcome < (1u << Rolls); ++Outcome)
        {
            double Weight = 1;
            for (std::size_t Index = 0; Index < Rolls; ++Index)
                Weight *= (Outcome >> Index & 1) ? Chances[Index] : 1 - Chances[Index];
            Brute[static_cast<std::size_t>(std::popcount(Outcome))] += Weight;
        }

        const std::vector<double> Counts = SuccessCountDistribution(Chances);
        ASSERT_EQ(Counts.size(), Rolls + 1);
        for (std::size_t Count = 0; Count <= Rolls; ++Count)
            EXPECT_NEAR(Counts[Count], Brute[Count], 1e-15) << Count << " of " << Rolls << " rolls";

        for (std::size_t Successes = 0; Successes <= Rolls; ++Successes)
        {
            std::vector<TLuckRoll> Evening;
            for (std::size_t Index = 0; Index < Rolls; ++Index)
                Evening.push_back({Chances[Index], Index < Successes});
            const TEveningLuck Luck = EveningLuckOf(Evening);
            double Below = 0, Above = 0;
            for (std::size_t Count = 0; Count <= Rolls; ++Count)
                (Count < Successes ? Below : Above) += Count == Successes ? 0 : Brute[Count];
            const std::string Where =
                std::to_string(Successes) + " of " + std::to_string(Rolls) + " rolls";
            EXPECT_NEAR(Luck.Below, Below, 1e-15) << Where;
            EXPECT_NEAR(Luck.At, Brute[Successes], 1e-15) << Where;
            EXPECT_NEAR(Luck.Above, Above, 1e-15) << Where;
            EXPECT_EQ(Luck.Rolls, Rolls);
            EXPECT_EQ(Luck.Successes, static_cast<std::int64_t>(Successes));
        }
    }
}

// Equal chances make the count binomial: Boost.Math's distribution, out to
// tails far below any p-value shown.
TEST(EveningLuck, ReducesToTheBinomialForEqualChances)
{
    struct TCase
    {
        std::size_t Rolls;
        double Chance;
        std::vector<std::int64_t> Successes;
    };
    const TCase Cases[] = {
        {10, 0.5, {0, 3, 5, 10}},           {57, 0.1, {0, 2, 6, 15, 57}},
        {400, 0.873, {300, 349, 360, 380}}, {10'000, 0.3, {2800, 2950, 3000, 3100, 3400}},
        {10'000, 0.015, {100, 150, 200}},
    };
    for (const TCase& Case : Cases)
    {
        const std::vector<double> Chances(Case.Rolls, Case.Chance);
        const std::vector<double> Counts = SuccessCountDistribution(Chances);
        const boost::math::binomial_distribution<double> Binomial(static_cast<double>(Case.Rolls),
                                                                  Case.Chance);
        for (const std::int64_t Successes : Case.Successes)
        {
            const auto S = static_cast<double>(Successes);
            const std::string Where = std::to_string(Successes) + " of " +
                                      std::to_string(Case.Rolls) + " at " +
                                      std::to_string(Case.Chance);
            ExpectMass(Counts[static_cast<std::size_t>(Successes)], boost::math::pdf(Binomial, S),
                       Where);
            std::vector<TLuckRoll> Evening;
            for (std::size_t Index = 0; Index < Case.Rolls; ++Index)
                Evening.push_back({Case.Chance, static_cast<std::int64_t>(Index) < Successes});
            const TEveningLuck Luck = EveningLuckOf(Evening);
            ExpectMass(Luck.At, boost::math::pdf(Binomial, S), "at, " + Where);
            ExpectMass(Luck.Below, Successes == 0 ? 0 : boost::math::cdf(Binomial, S - 1),
                       "below, " + Where);
            ExpectMass(Luck.Above, boost::math::cdf(boost::math::complement(Binomial, S)),
                       "above, " + Where);
            EXPECT_NEAR(Luck.Expected, Case.Chance * double(Case.Rolls), 1e-9) << Where;
        }
    }
}

// Certain outcomes leave nothing to luck: the count is the number of certain
// successes, and an evening that shows it is exactly half way. One that
// shows more than can happen lies beyond every evening.
TEST(EveningLuck, CertainOutcomesReadAsExactlyHalf)
{
    std::vector<TLuckRoll> Evening;
    for (int Index = 0; Index < 30; ++Index)
        Evening.push_back({Index % 3 == 0 ? 1.0 : 0.0, Index % 3 == 0});
    TEveningLuck Luck = EveningLuckOf(Evening);
    EXPECT_EQ(Luck.Successes, 10);
    EXPECT_EQ(Luck.Expected, 10.0);
    EXPECT_EQ(Luck.Below, 0.0);
    EXPECT_EQ(Luck.At, 1.0);
    EXPECT_EQ(Luck.Above, 0.0);
    EXPECT_EQ(Luck.Luckier(), 0.5);
    EXPECT_EQ(Luck.PValue(), 1.0);

    Evening[1].Success = true; // a success where none could be
    Luck = EveningLuckOf(Evening);
    EXPECT_EQ(Luck.Below, 1.0);
    EXPECT_EQ(Luck.At, 0.0);
    EXPECT_EQ(Luck.Luckier(), 1.0);
    EXPECT_EQ(Luck.PValue(), 0.0);
}

// The mid-p figures: ties at the count split evenly, so the middle of a
// symmetric evening is exactly half and the two sides add up to one.
TEST(EveningLuck, TiesAtTheCountCountHalf)
{
    std::vector<TLuckRoll> Evening;
    for (int Index = 0; Index < 10; ++Index)
        Evening.push_back({0.5, Index < 5});
    const TEveningLuck Even = EveningLuckOf(Evening);
    EXPECT_NEAR(Even.At, 252.0 / 1024, 1e-15);
    EXPECT_NEAR(Even.Luckier(), 0.5, 1e-15);
    EXPECT_NEAR(Even.PValue(), 1.0, 1e-15);

    // 8 of 10 at even chances: of the 1024 equally likely evenings, 968 have
    // fewer successes, 45 as many and 11 more.
    for (int Index = 5; Index < 8; ++Index)
        Evening[static_cast<std::size_t>(Index)].Success = true;
    const TEveningLuck Lucky = EveningLuckOf(Evening);
    EXPECT_NEAR(Lucky.Luckier(), (968 + 45 / 2.0) / 1024, 1e-15);
    EXPECT_NEAR(Lucky.PValue(), 2 * (11 + 45 / 2.0) / 1024, 1e-15);
    EXPECT_NEAR(Lucky.Below + Lucky.At + Lucky.Above, 1.0, 1e-15);
}

TEST(EveningLuck, UnderTenRollsIsTooFewAndSaysHowMany)
{
    std::mt19937_64 Random(9);
    const std::vector<TLuckRoll> Rolls = RandomRolls(10, Random);
    const TEveningLuck Nine = EveningLuckOf(std::span(Rolls).first(9));
    EXPECT_TRUE(Nine.TooFew());
    EXPECT_EQ(Nine.Rolls, 9u);
    EXPECT_FALSE(EveningLuckOf(Rolls).TooFew());
    EXPECT_TRUE(EveningLuckOf({}).TooFew());
    EXPECT_EQ(EveningLuckOf({}).Rolls, 0u);
}

TEST(EveningLuck, RefusesAChanceOutsideZeroToOne)
{
    for (const double Chance : {-0.01, 1.01, std::nan("")})
    {
        EXPECT_THROW((void)SuccessCountDistribution(std::vector<double>{0.5, Chance}),
                     std::invalid_argument);
        TLuckTally Tally;
        EXPECT_THROW(Tally.Add({Chance, false}), std::invalid_argument);
        EXPECT_EQ(Tally.Size(), 0u);
    }
}

TEST(AboutOutOf, SaysAShareInTheFewestTensThatShowIt)
{
    struct TCase
    {
        double Share;
        TAboutOutOf About;
    };
    const TCase Cases[] = {
        {0.9, {9, 10}},        {0.5, {5, 10}},
        {0.87, {9, 10}},       {0.95, {95, 100}},
        {0.97, {97, 100}},     {0.04, {4, 100}},
        {0.03, {3, 100}},      {0.999, {999, 1000}},
        {0.0004, {4, 10'000}}, {1.0, {999'999, 1'000'000}},
        {0.0, {1, 1'000'000}}, {1e-9, {1, 1'000'000}},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(AboutOutOf(Case.Share), Case.About) << Case.Share;
}

// The tally follows a history that gains and loses rolls in any order,
// across the hand-overs from its newer run to its older, and agrees with
// the luck worked out from nothing at every step.
TEST(LuckTally, FollowsAddsAndDropsAsARecomputeWould)
{
    std::mt19937_64 Random(38);
    const std::vector<TLuckRoll> Source = RandomRolls(4000, Random);
    std::deque<TLuckRoll> Held;
    TLuckTally Tally;
    std::size_t Next = 0;
    // Grow to 300, slide, shrink to nothing, grow again past the old size
    // and slide with now and then a second drop.
    const auto Step = [&](bool Adding)
    {
        if (Adding)
        {
            Tally.Add(Source[Next]);
            Held.push_back(Source[Next++]);
        }
        else
        {
            Tally.DropOldest();
            Held.pop_front();
        }
        const std::vector<TLuckRoll> Rolls(Held.begin(), Held.end());
        ExpectSameLuck(Tally.Luck(), EveningLuckOf(Rolls),
                       "after " + std::to_string(Next) + " added, " + std::to_string(Held.size()) +
                           " held");
    };
    for (int Index = 0; Index < 300; ++Index)
        Step(true);
    for (int Index = 0; Index < 700; ++Index)
    {
        Step(true);
        Step(false);
    }
    while (!Held.empty())
        Step(false);
    for (int Index = 0; Index < 450; ++Index)
        Step(true);
    std::bernoulli_distribution Twice(0.2);
    while (Next < Source.size())
    {
        Step(true);
        Step(false);
        if (Twice(Random) && Held.size() > 200)
            Step(false);
    }
    EXPECT_THROW(TLuckTally().DropOldest(), std::out_of_range);
}

// Even chances are where undoing a step by division would blow up; the
// tally never divides, so a long slide stays the binomial.
TEST(LuckTally, StaysExactOverALongSlideAtEvenChances)
{
    TLuckTally Tally;
    for (int Index = 0; Index < 1000; ++Index)
        Tally.Add({0.5, Index % 2 == 0});
    for (int Index = 0; Index < 5000; ++Index)
    {
        Tally.DropOldest();
        Tally.Add({0.5, Index % 4 != 0});
    }
    const TEveningLuck Luck = Tally.Luck();
    const boost::math::binomial_distribution<double> Binomial(1000, 0.5);
    const auto S = static_cast<double>(Luck.Successes);
    EXPECT_EQ(Luck.Successes, 750);
    ExpectMass(Luck.At, boost::math::pdf(Binomial, S), "at");
    ExpectMass(Luck.Below, boost::math::cdf(Binomial, S - 1), "below");
    ExpectMass(Luck.Above, boost::math::cdf(boost::math::complement(Binomial, S)), "above");
    EXPECT_NEAR(Luck.Expected, 500.0, 1e-9);
}

TEST(LuckTally, HoldsTenThousandRollsAtMost)
{
    TLuckTally Tally;
    for (std::size_t Index = 0; Index < kLuckMaximumRolls; ++Index)
        Tally.Add({0.3, Index % 3 == 0});
    EXPECT_THROW(Tally.Add({0.3, true}), std::length_error);
    EXPECT_EQ(Tally.Size(), kLuckMaximumRolls);
    Tally.DropOldest();
    Tally.Add({0.3, true});
    EXPECT_EQ(Tally.Size(), kLuckMaximumRolls);
    EXPECT_EQ(Tally.Luck().Successes, 3334);
    Tally.Clear();
    EXPECT_EQ(Tally.Size(), 0u);
    EXPECT_EQ(Tally.Luck().At, 1.0);
}

} // namespace
} // namespace vorlane
