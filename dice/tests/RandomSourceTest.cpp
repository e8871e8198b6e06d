// SPDX-License-Identifier: MIT
#include "dice/RandomSource.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane
{
namespace
{

using namespace std::chrono;

std::vector<std::int32_t> Draws(TRandomSource Source, std::int32_t Bound, int Count)
{
    std::vector<std::int32_t> Result;
    for (int Index = 0; Index < Count; ++Index)
        Result.push_back(Source.RandomBelow(Bound));
    return Result;
}

TEST(RandomSource, SameSeedSameDrawsOtherSeedOtherDraws)
{
    EXPECT_EQ(Draws(TRandomSource(12345), 10, 64), Draws(TRandomSource(12345), 10, 64));
    EXPECT_NE(Draws(TRandomSource(12345), 10, 64), Draws(TRandomSource(12346), 10, 64));

    TRandomSource Reseeded(99);
    Reseeded.RandomBelow(10);
    Reseeded.Seed(12345);
    EXPECT_EQ(Draws(Reseeded, 10, 64), Draws(TRandomSource(12345), 10, 64));
}

// Pearson's chi-square over the bound's values; the limits are the 99.99th
// percentile for the degrees of freedom, so a sound generator fails about
// once in ten thousand seeds, and these seeds are fixed.
TEST(RandomSource, RandomBelowIsUniformOverItsRange)
{
    struct TCase
    {
        std::int32_t Bound;
        double Limit;
    };
    const TCase Cases[] = {{2, 15.14}, {3, 18.42}, {7, 27.86}, {10, 33.72}, {37, 76.6}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(::testing::Message() << "bound " << Case.Bound);
        TRandomSource Source(20261215);
        std::vector<std::int64_t> Seen(static_cast<std::size_t>(Case.Bound));
        constexpr int kDraws = 1'000'000;
        for (int Index = 0; Index < kDraws; ++Index)
        {
            const std::int32_t Value = Source.RandomBelow(Case.Bound);
            ASSERT_GE(Value, 0);
            ASSERT_LT(Value, Case.Bound);
            ++Seen[static_cast<std::size_t>(Value)];
        }
        const double Expected = double(kDraws) / Case.Bound;
        double ChiSquare = 0;
        for (const std::int64_t Count : Seen)
            ChiSquare += (Count - Expected) * (Count - Expected) / Expected;
        EXPECT_LT(ChiSquare, Case.Limit);
    }
}

TEST(RandomSource, RandomBelowOfOneIsAlwaysZero)
{
    TRandomSource Source(7);
    for (int Index = 0; Index < 1000; ++Index)
        ASSERT_EQ(Source.RandomBelow(1), 0);
}

// With bound 1.5 * 2^30 a draw reduced by modulo (or by a multiply-shift
// without rejection) lands below 2^30 three times in four; unbiased it is two
// in three.
TEST(RandomSource, LargeBoundsCarryNoReductionBias)
{
    constexpr std::int32_t kBound = 0x60000000;
    TRandomSource Source(4242);
    constexpr int kDraws = 400'000;
    int Below = 0;
    for (int Index = 0; Index < kDraws; ++Index)
    {
        const std::int32_t Value = Source.RandomBelow(kBound);
        ASSERT_GE(Value, 0);
        ASSERT_LT(Value, kBound);
        Below += Value < (1 << 30);
    }
    const double Share = double(Below) / kDraws;
    const double StandardError = std::sqrt((2.0 / 3) * (1.0 / 3) / kDraws);
    EXPECT_NEAR(Share, 2.0 / 3, 5 * StandardError);
}

TEST(RandomSource, SeedIsTheUtcTimeOfDayInMilliseconds)
{
    struct TCase
    {
        sys_time<milliseconds> Moment;
        std::uint32_t Expected;
    };
    const auto Day = sys_days{year{2026} / December / 15};
    const TCase Cases[] = {
        {Day, 0},
        {Day + 1ms, 1},
        {Day + 13h + 7min + 5s + 250ms, ((13 * 60 + 7) * 60 + 5) * 1000 + 250},
        {Day + 23h + 59min + 59s + 999ms, 86'399'999},
        {Day + 24h, 0},
        {sys_days{year{1969} / December / 31} + 23h + 59min + 59s + 999ms, 86'399'999},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(MillisecondsSinceMidnightUtc(Case.Moment), Case.Expected);
}

TEST(RandomSource, SeedFromClockFollowsTheClock)
{
    // Two seedings a few milliseconds apart, bracketed by clock reads; when
    // both land in the same millisecond they must give the same draws.
    for (int Attempt = 0; Attempt < 100; ++Attempt)
    {
        const auto Before = MillisecondsSinceMidnightUtc(system_clock::now());
        TRandomSource First, Second;
        First.SeedFromClock();
        Second.SeedFromClock();
        const auto After = MillisecondsSinceMidnightUtc(system_clock::now());
        if (Before != After)
            continue;
        EXPECT_EQ(Draws(First, 10, 32), Draws(TRandomSource(Before), 10, 32));
        EXPECT_EQ(Draws(Second, 10, 32), Draws(TRandomSource(Before), 10, 32));
        return;
    }
    GTEST_SKIP() << "the clock never held still for one millisecond";
}

// Roll's source is seeded from the clock before every roll; a fake clock
// gives the moments. A roll in the same millisecond as the seeding before it
// goes on drawing; any other one seeds exactly as SeedFromClock does.
TEST(RandomSource, ReseedFromClockGoesOnDrawingWithinOneMillisecond)
{
    enum TExpected
    {
        kSeeds,
        kGoesOn
    };
    struct TPress
    {
        const char* Name;
        system_clock::time_point Moment;
        TExpected Expected;
    };
    const auto Day = sys_days{year{2026} / December / 15} + 13h + 7min + 5s;
    const auto At = [](auto Time) { return time_point_cast<system_clock::duration>(Time); };
    const TPress Presses[] = {
        {"the first roll", At(Day + 250ms + 100us), kSeeds},
        {"0.4 ms later", At(Day + 250ms + 500us), kGoesOn},
        {"at the end of that millisecond", At(Day + 250ms + 999us), kGoesOn},
        {"the next millisecond", At(Day + 251ms), kSeeds},
        {"the same moment again", At(Day + 251ms), kGoesOn},
        {"a day later, the same time of day", At(Day + 24h + 251ms), kSeeds},
        {"the clock set back a day", At(Day + 251ms + 300us), kSeeds},
        {"a second later", At(Day + 1s + 251ms), kSeeds},
    };
    constexpr int kDice = 10;
    TRandomSource Source;
    std::vector<std::int32_t> Previous;
    for (const TPress& Press : Presses)
    {
        SCOPED_TRACE(Press.Name);
        const TRandomSource Before = Source;
        Source.ReseedFromClock(Press.Moment);
        const std::vector<std::int32_t> Rolled = Draws(Source, 10, kDice);
        for (int Index = 0; Index < kDice; ++Index)
            Source.RandomBelow(10);
        if (Press.Expected == kSeeds)
        {
            EXPECT_EQ(Rolled,
                      Draws(TRandomSource(MillisecondsSinceMidnightUtc(Press.Moment)), 10, kDice));
        }
        else
        {
            EXPECT_EQ(Rolled, Draws(Before, 10, kDice)) << "the draws after the last roll's";
            EXPECT_NE(Rolled, Previous) << "the same dice again";
        }
        Previous = Rolled;
    }
}

// A seeding of another kind in between: the next roll seeds from the clock
// again, even in the millisecond of the clock seeding before it.
TEST(RandomSource, ReseedFromClockSeedsAfterAnotherSeeding)
{
    const auto Moment = sys_days{year{2026} / December / 15} + 9h + 30min + 17ms;
    const auto Seed = MillisecondsSinceMidnightUtc(Moment);
    TRandomSource Source;
    Source.SeedFromClock(Moment);
    Source.Seed(4242);
    Source.ReseedFromClock(Moment);
    EXPECT_EQ(Draws(Source, 10, 16), Draws(TRandomSource(Seed), 10, 16));

    TRandomSource Clocked;
    Clocked.SeedFromClock(Moment);
    Clocked.RandomBelow(10);
    const TRandomSource Drawn = Clocked;
    Clocked.ReseedFromClock(Moment + 200us);
    EXPECT_EQ(Draws(Clocked, 10, 16), Draws(Drawn, 10, 16))
        << "a seeding by SeedFromClock counts as the last one from the clock";
}

TEST(RandomSource, PortableMultiplyMatchesTheWideOne)
{
    TRandomSource Inputs(1);
    const std::array<std::uint64_t, 4> Edges{0, 1, 0xffffffffULL, ~0ULL};
    for (const std::uint64_t A : Edges)
        for (const std::uint64_t B : Edges)
            ASSERT_EQ(detail::MultiplyFoldPortable(A, B), detail::MultiplyFold(A, B));
    for (int Index = 0; Index < 10'000; ++Index)
    {
        const std::uint64_t A = Inputs.Next64(), B = Inputs.Next64();
        ASSERT_EQ(detail::MultiplyFoldPortable(A, B), detail::MultiplyFold(A, B));
    }
}

} // namespace
} // namespace vorlane
