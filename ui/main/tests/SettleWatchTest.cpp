// SPDX-License-Identifier: MIT
#include "ui/main/SettleWatch.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dice/ExactChance.h"
#include "estimate/EstimateText.h"

namespace vorlane
{
namespace
{

// Counts that hold a chance exactly: Numerator / Denominator of the trials
// hit, at trials that it divides.
struct TFakeTally
{
    std::int64_t Numerator;
    std::int64_t Denominator;

    std::int64_t HitsAt(std::int64_t Trials) const
    {
        EXPECT_EQ(Trials * Numerator % Denominator, 0) << Trials << " trials";
        return Trials * Numerator / Denominator;
    }
};

TPoolParameters PoolOf(std::int32_t Dice)
{
    return {Dice, 0, 0, 2, 1};
}

// The trials of the look at 1000 * 2^K.
std::int64_t LookAt(int K)
{
    return kFirstLookTrials << K;
}

// The figures the rule gives chances are those the estimate text shows for
// them, halves going up: every chance of hits in a power of two of trials,
// the edges between two figures among them (1/8 is 12.5%, 1/64 1.5625%), at
// every number of decimals.
TEST(ShowsAsOneFigure, GivesAChanceTheFigureTheEstimateTextShows)
{
    for (const std::int32_t Dice : {7, 8, 9, 10})
        for (std::int64_t Trials = 1; Trials <= 4096; Trials *= 2)
            for (std::int64_t Hits = 0; Hits <= Trials; ++Hits)
            {
                std::string Digits;
                for (const char Character : FormatEstimateText(Hits, Trials, Dice))
                    if (Character >= '0' && Character <= '9')
                        Digits += Character;
                const std::uint64_t Shown = std::stoull(Digits);
                const double Chance = static_cast<double>(Hits) / static_cast<double>(Trials);
                const std::int32_t Decimals = EstimateDecimals(Dice);
                const std::string Where = std::to_string(Hits) + " in " + std::to_string(Trials);
                EXPECT_TRUE(ShowsAsOneFigure({Chance, Chance}, Shown, Decimals)) << Where;
                EXPECT_FALSE(ShowsAsOneFigure({Chance, Chance}, Shown + 1, Decimals)) << Where;
                EXPECT_FALSE(ShowsAsOneFigure({Chance, Chance}, Shown - 1, Decimals)) << Where;
            }
    // An interval from one figure's lowest chance to just under the next's.
    EXPECT_TRUE(ShowsAsOneFigure({0.125, 0.135 - 1e-12}, 13, 0));
    EXPECT_FALSE(ShowsAsOneFigure({0.125 - 1e-12, 0.13}, 13, 0));
    EXPECT_FALSE(ShowsAsOneFigure({0.13, 0.135}, 13, 0));
}

// Where a chance's interval first fits its figure, the watch rests, and not
// at a look before. The looks fall where the trials reach 1000 * 2^k, so
// each figure settles at the look the interval's width allows (worked out
// with exact fractions for the buckets, outside this code); a chance on the
// edge between two figures never fits and is capped, its half-width saying
// how uncertain the last digit is.
TEST(TSettleWatch, RestsAtTheFirstLookWhoseIntervalFitsTheFigure)
{
    struct TCase
    {
        const char* What;
        std::int32_t Dice;
        TFakeTally Tally;
        TSettleState::TKind Kind;
        std::int64_t RestsAt;
        double HalfWidth; // in units of the last digit, at rest
    };
    const TCase Cases[] = {
        {"40% at whole percents", 2, {2, 5}, TSettleState::kSettled, LookAt(8), 0.376637},
        {"30.0% at one decimal", 8, {3, 10}, TSettleState::kSettled, LookAt(14), 0.440402},
        {"0% at whole percents", 2, {0, 1}, TSettleState::kSettled, LookAt(2), 0.188438},
        {"100.00% at two decimals", 9, {1, 1}, TSettleState::kSettled, LookAt(9), 0.147770},
        {"12.5%, the edge of 12 and 13",
         7,
         {1, 8},
         TSettleState::kCapped,
         kSettleCapTrials,
         0.001986},
        {"38.800% at three decimals",
         10,
         {388, 1000},
         TSettleState::kCapped,
         kSettleCapTrials,
         2.926922},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        TSettleWatch Watch(PoolOf(Case.Dice));
        for (int K = 0; K <= kLastLookDoublings; ++K)
        {
            const std::int64_t Trials = LookAt(K);
            const std::int64_t Hits = Case.Tally.HitsAt(Trials);
            const TSettleState& State = Watch.Follow(PoolOf(Case.Dice), Trials, Hits);
            ASSERT_EQ(State.Rests(), Trials >= Case.RestsAt) << Trials << " trials";
            if (!State.Rests())
                continue;
            EXPECT_EQ(State.Kind, Case.Kind);
            EXPECT_EQ(State.Trials, Case.RestsAt);
            EXPECT_EQ(State.Hits, Case.Tally.HitsAt(Case.RestsAt));
            EXPECT_EQ(State.Decimals, EstimateDecimals(Case.Dice));
            EXPECT_EQ(State.Units, detail::RoundedPercentUnits(
                                       static_cast<std::uint64_t>(State.Hits),
                                       static_cast<std::uint64_t>(State.Trials), State.Decimals));
            EXPECT_NEAR(State.HalfWidth, Case.HalfWidth, 2e-6);
            break;
        }
        EXPECT_TRUE(Watch.State().Rests());
    }
}

// An estimate that stays on the edge between two figures, at every look
// from the first to the one before the cap, at whole percents (12.5%) and at
// one decimal (6.25%, whose first look comes at the tick after 1000).
TEST(TSettleWatch, AFigureOnTheEdgeOfTwoRestsOnlyAtTheCap)
{
    struct TCase
    {
        std::int32_t Dice;
        TFakeTally Tally;
    };
    for (const TCase& Case : {TCase{7, {1, 8}}, TCase{8, {1, 16}}, TCase{7, {7, 8}}})
    {
        TSettleWatch Watch(PoolOf(Case.Dice));
        for (int K = 0; K < kLastLookDoublings; ++K)
        {
            const std::int64_t Trials = K == 0 ? 1008 : LookAt(K);
            EXPECT_FALSE(Watch.Follow(PoolOf(Case.Dice), Trials, Case.Tally.HitsAt(Trials)).Rests())
                << Case.Tally.Numerator << "/" << Case.Tally.Denominator << " after " << Trials;
        }
        const std::int64_t Past = kSettleCapTrials + 16 * 1000;
        EXPECT_EQ(Watch.Follow(PoolOf(Case.Dice), Past, Case.Tally.HitsAt(Past)).Kind,
                  TSettleState::kCapped);
        EXPECT_EQ(Watch.State().Trials, Past);
    }
}

// A look is taken at the first tick at or after each 1000 * 2^k, with the
// counts that tick read, and at no other tick: 40% fits its figure from
// about 145,000 trials on, and the look before, at 128,000, does not fit.
TEST(TSettleWatch, LooksAtTheFirstTickAtOrAfterEachDoubling)
{
    struct TCase
    {
        const char* What;
        std::vector<std::int64_t> Ticks;
        std::int64_t RestsAt;
    };
    const auto Every = [](std::int64_t Step, std::int64_t Until)
    {
        std::vector<std::int64_t> Ticks;
        for (std::int64_t Trials = Step; Trials <= Until; Trials += Step)
            Ticks.push_back(Trials);
        return Ticks;
    };
    std::vector<std::int64_t> Doublings;
    for (int K = 0; K <= 8; ++K)
        Doublings.push_back(LookAt(K));
    std::vector<std::int64_t> WithTicksBetween = Doublings;
    WithTicksBetween.insert(WithTicksBetween.end() - 1, {150'000, 200'000, 255'000});
    const TCase Cases[] = {
        {"a tick every 1000 trials", Every(1000, 300'000), 256'000},
        {"a tick every 300 trials", Every(300, 300'000), 256'200},
        {"ticks that would fit between the looks", WithTicksBetween, 256'000},
        // At the third tick, the first at or after 128,000: its own counts fit.
        {"a tick every 100,000 trials", Every(100'000, 300'000), 200'000},
    };
    const TFakeTally Forty{2, 5};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        TSettleWatch Watch(PoolOf(3));
        for (const std::int64_t Trials : Case.Ticks)
        {
            const TSettleState& State = Watch.Follow(PoolOf(3), Trials, Forty.HitsAt(Trials));
            ASSERT_EQ(State.Rests(), Trials >= Case.RestsAt) << Trials << " trials";
        }
        EXPECT_EQ(Watch.State().Kind, TSettleState::kSettled);
        EXPECT_EQ(Watch.State().Trials, Case.RestsAt);
        EXPECT_EQ(Watch.State().Units, 40u);
    }
}

// A change of the five numbers starts the looks again; until the worker
// takes it up, what the ticks read is the old pool's and is passed over. A
// count that went down (the same set handed over again) starts them again
// as well.
TEST(TSettleWatch, AChangeStartsTheLooksAgain)
{
    const TPoolParameters Old = PoolOf(2), New{2, 1, 0, 2, 9};
    const TFakeTally Forty{2, 5};
    TSettleWatch Watch(Old);
    EXPECT_TRUE(Watch.Follow(Old, LookAt(9), Forty.HitsAt(LookAt(9))).Rests());

    Watch.Restart(New);
    EXPECT_FALSE(Watch.State().Rests());
    EXPECT_EQ(Watch.NextLook(), kFirstLookTrials);
    EXPECT_FALSE(Watch.Follow(Old, LookAt(10), Forty.HitsAt(LookAt(10))).Rests())
        << "the old pool's counts";
    for (int K = 0; K < 8; ++K)
        EXPECT_FALSE(Watch.Follow(New, LookAt(K), Forty.HitsAt(LookAt(K))).Rests()) << K;
    EXPECT_TRUE(Watch.Follow(New, LookAt(8), Forty.HitsAt(LookAt(8))).Rests());
    EXPECT_EQ(Watch.State().Trials, LookAt(8));

    TSettleWatch Again(Old);
    EXPECT_FALSE(Again.Follow(Old, 100'000, Forty.HitsAt(100'000)).Rests());
    EXPECT_EQ(Again.NextLook(), 128'000);
    EXPECT_FALSE(Again.Follow(Old, 120'000, Forty.HitsAt(120'000)).Rests());
    EXPECT_EQ(Again.NextLook(), 128'000) << "no look due";
    EXPECT_FALSE(Again.Follow(Old, 1500, Forty.HitsAt(1500)).Rests());
    EXPECT_EQ(Again.NextLook(), 2000) << "the count went down: the looks start again";
}

// "Keep counting": never at rest, past the cap too, and setting it while at
// rest counts again; cleared, the next tick past a look decides.
TEST(TSettleWatch, KeepCountingNeverRests)
{
    const TFakeTally Forty{2, 5};
    TSettleWatch Watch(PoolOf(4));
    Watch.SetKeepCounting(true);
    for (int K = 0; K <= kLastLookDoublings; ++K)
        EXPECT_FALSE(Watch.Follow(PoolOf(4), LookAt(K), Forty.HitsAt(LookAt(K))).Rests());
    const std::int64_t Past = 2 * kSettleCapTrials;
    EXPECT_FALSE(Watch.Follow(PoolOf(4), Past, Forty.HitsAt(Past)).Rests());

    Watch.SetKeepCounting(false);
    EXPECT_FALSE(Watch.State().Rests()) << "until the next tick";
    EXPECT_EQ(Watch.Follow(PoolOf(4), Past + 5, Forty.HitsAt(Past + 5)).Kind,
              TSettleState::kSettled);

    Watch.SetKeepCounting(true);
    EXPECT_FALSE(Watch.State().Rests());
    EXPECT_FALSE(Watch.Follow(PoolOf(4), Past + 10, Forty.HitsAt(Past + 10)).Rests());
    EXPECT_TRUE(Watch.KeepCounting());
}

// Runs of the real pools as the worker would count them: between two looks
// the hits are binomial, so a run of billions of trials is a few draws.
// Over 1,000 runs of each pool the figure at rest is the exact chance's
// own figure in at least 99.5% of them, whether the ticks fall on the
// doublings themselves or read 12.5 million trials each (50 million trials
// a second).
TEST(TSettleWatch, RestsOnTheExactChancesFigureInNearlyEveryRun)
{
    const TPoolParameters Pools[] = {{2, 0, 0, 2, 1}, {2, 0, 0, 2, 6}, {7, 0, 0, 3, 5},
                                     {7, 0, 0, 2, 6}, {8, 0, 0, 4, 8}, {8, 0, 0, 2, 6}};
    constexpr int kRuns = 1000;
    std::uint64_t Seed = 38;
    for (const std::int64_t PerTick : {std::int64_t{1000}, std::int64_t{12'500'000}})
        for (const TPoolParameters& Pool : Pools)
        {
            const TExactChance Exact = ExactChance(Pool);
            const std::int32_t Decimals = EstimateDecimals(Pool.Dice);
            const std::uint64_t Figure =
                detail::RoundedPercentUnits(Exact.Successes, Exact.Outcomes, Decimals);
            std::mt19937_64 Random(++Seed);
            int Right = 0, Capped = 0;
            std::vector<std::int64_t> RestedAt;
            for (int Run = 0; Run < kRuns; ++Run)
            {
                TSettleWatch Watch(Pool);
                std::int64_t Trials = 0, Hits = 0;
                while (!Watch.State().Rests())
                {
                    const std::int64_t Tick = (Watch.NextLook() + PerTick - 1) / PerTick * PerTick;
                    Hits += std::binomial_distribution<std::int64_t>(Tick - Trials,
                                                                     Exact.Value())(Random);
                    Trials = Tick;
                    Watch.Follow(Pool, Trials, Hits);
                }
                Right += Watch.State().Units == Figure;
                Capped += Watch.State().Kind == TSettleState::kCapped;
                RestedAt.push_back(Watch.State().Trials);
            }
            std::nth_element(RestedAt.begin(), RestedAt.begin() + kRuns / 2, RestedAt.end());
            const std::string Where = std::to_string(Pool.Dice) + " dice, width " +
                                      std::to_string(Pool.Width) + ", difficulty " +
                                      std::to_string(Pool.Difficulty) + ", " +
                                      std::to_string(PerTick) + " trials a tick";
            std::printf("%s: %d of %d right, %d capped, median rest at %lld trials\n",
                        Where.c_str(), Right, kRuns, Capped,
                        static_cast<long long>(RestedAt[kRuns / 2]));
            EXPECT_GE(Right, kRuns * 995 / 1000) << Where;
        }
}

} // namespace
} // namespace vorlane
