// SPDX-License-Identifier: MIT
#include "stats/EstimateBand.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dice/ExactChance.h"
#include "estimate/RollerThread.h"
#include "estimate/TrialBook.h"

namespace vorlane
{
namespace
{

// The binomial distribution summed term by term, independently of the
// library the band comes from: P(X <= K) for X ~ B(N, P).
double BinomialAtMost(std::int64_t K, std::int64_t N, double P)
{
    double Sum = 0;
    for (std::int64_t X = 0; X <= K; ++X)
        Sum += std::exp(std::lgamma(N + 1.0) - std::lgamma(X + 1.0) - std::lgamma(N - X + 1.0) +
                        X * std::log(P) + (N - X) * std::log1p(-P));
    return Sum;
}

// Below the normal approximation's reach, the band is the binomial one: at
// most 2.5% of the hits fall below it and at most 2.5% above, and it is the
// narrowest such interval in whole hits.
TEST(EstimateBand, HoldsTheCentralNinetyFivePercentOfTheHits)
{
    struct TCase
    {
        double Chance;
        std::int64_t Trials;
    };
    const TCase Cases[] = {{0.5, 10},  {0.5, 1000},  {0.2463, 10}, {0.2463, 3000},
                           {0.01, 50}, {0.01, 5000}, {0.9, 200},   {1e-4, 20000}};
    for (const TCase& Case : Cases)
    {
        const TEstimateBand Band = EstimateBand(Case.Chance, Case.Trials);
        const auto Low = std::llround(Band.Low * double(Case.Trials));
        const auto High = std::llround(Band.High * double(Case.Trials));
        const std::string Where =
            std::to_string(Case.Chance) + " after " + std::to_string(Case.Trials);
        EXPECT_NEAR(Band.Low * double(Case.Trials), double(Low), 1e-6) << Where;
        EXPECT_NEAR(Band.High * double(Case.Trials), double(High), 1e-6) << Where;
        EXPECT_LE(Band.Low, Case.Chance) << Where;
        EXPECT_GE(Band.High, Case.Chance) << Where;
        const double Below = Low > 0 ? BinomialAtMost(Low - 1, Case.Trials, Case.Chance) : 0;
        const double Above = 1 - BinomialAtMost(High, Case.Trials, Case.Chance);
        EXPECT_LE(Below, 0.025 + 1e-9) << Where;
        EXPECT_LE(Above, 0.025 + 1e-9) << Where;
        // One hit further in on either side would leave more than 2.5% out.
        EXPECT_GT(BinomialAtMost(Low, Case.Trials, Case.Chance), 0.025) << Where;
        EXPECT_GT(1 - BinomialAtMost(High - 1, Case.Trials, Case.Chance), 0.025) << Where;
    }
}

// From there on, the normal approximation: 1.96 standard errors each side,
// e.g. 0.08 points around 24.63% after 1,234,567 rolls.
TEST(EstimateBand, FollowsTheNormalApproximationForManyRolls)
{
    const TEstimateBand Band = EstimateBand(0.2463, 1'234'567);
    EXPECT_NEAR(100 * (Band.High - 0.2463), 0.076, 0.0005);
    EXPECT_NEAR(100 * (0.2463 - Band.Low), 0.076, 0.0005);
    for (const std::int64_t Trials :
         {std::int64_t{100'000}, std::int64_t{10'000'000}, std::int64_t{100'000'000'000}})
    {
        const double Chance = 0.3;
        const TEstimateBand Normal = EstimateBand(Chance, Trials);
        const double Half = 1.959964 * std::sqrt(Chance * (1 - Chance) / double(Trials));
        EXPECT_NEAR(Normal.Low, Chance - Half, 1e-6 * Half) << Trials;
        EXPECT_NEAR(Normal.High, Chance + Half, 1e-6 * Half) << Trials;
    }
    // Where the two meet, they agree to within a hit.
    const double Chance = 0.5;
    const std::int64_t Trials = 4000; // 1000 = Trials * Chance * (1 - Chance)
    const TEstimateBand Normal = EstimateBand(Chance, Trials);
    const TEstimateBand Binomial = EstimateBand(Chance, Trials - 1);
    EXPECT_NEAR(Normal.Low * Trials, Binomial.Low * (Trials - 1), 1.5);
    EXPECT_NEAR(Normal.High * Trials, Binomial.High * (Trials - 1), 1.5);
}

TEST(EstimateBand, IsALineForACertainOrAnImpossibleRoll)
{
    EXPECT_EQ(EstimateBand(0, 1000), (TEstimateBand{0, 0}));
    EXPECT_EQ(EstimateBand(1, 1000), (TEstimateBand{1, 1}));
}

// The share of a run's estimates that lie inside their band, counted at ticks
// spread evenly along the logarithm of the count, as the settling window
// draws them. The worker's own trial (its book and its roller), seeded.
double ShareInside(double Narrowing)
{
    const TPoolParameters Pool{5, 0, 0, 2, 4};
    const double Chance = ExactChance(Pool).Value();
    TRandomTrialRoller Roller{TRandomSource(20261215)};
    int Inside = 0, Ticks = 0;
    for (int Run = 0; Run < 40; ++Run)
    {
        TParameterMailbox Mailbox(Pool);
        TTrialBook Book(Pool, ".");
        TPoolParameters Rolling;
        Book.Begin(Mailbox, Rolling);
        double NextTick = 10;
        while (Book.Trials() < 200'000)
        {
            Book.Record(Roller(Rolling), Mailbox, Rolling);
            if (double(Book.Trials()) < NextTick)
                continue;
            NextTick *= 1.15;
            const TEstimateBand Band = EstimateBand(Chance, Book.Trials());
            const double Estimate = double(Book.Hits()) / double(Book.Trials());
            const double Low = Chance - (Chance - Band.Low) / Narrowing;
            const double High = Chance + (Band.High - Chance) / Narrowing;
            Inside += Estimate >= Low && Estimate <= High;
            ++Ticks;
        }
    }
    return double(Inside) / Ticks;
}

// About 95%: a band twice too narrow, or twice too wide, falls outside the
// tolerance at this seed.
TEST(EstimateBand, KeepsAboutNinetyFivePercentOfTheWorkersEstimates)
{
    const double Share = ShareInside(1);
    EXPECT_GE(Share, 0.92);
    EXPECT_LE(Share, 0.985);
    EXPECT_LT(ShareInside(2), 0.92) << "the tolerance tells a band twice too narrow";
    EXPECT_GT(ShareInside(0.5), 0.985) << "and one twice too wide";
}

} // namespace
} // namespace vorlane
