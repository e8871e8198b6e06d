// SPDX-License-Identifier: MIT
#include "stats/SettlingCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane
{
namespace
{

constexpr TPoolParameters kPool{3, 0, 0, 2, 5};

// Hits at a steady third of the trials.
void Tick(TSettlingCurve& Curve, std::int64_t Trials, const TPoolParameters& Pool = kPool)
{
    Curve.Follow(Pool, Trials, Trials / 3);
}

TEST(SettlingCurve, KeepsEachTickWithItsBand)
{
    TSettlingCurve Curve;
    EXPECT_TRUE(Curve.Points().empty());
    for (const std::int64_t Trials : {1000, 5000, 9000})
        Tick(Curve, Trials);
    ASSERT_EQ(Curve.Points().size(), 3U);
    ASSERT_TRUE(Curve.Chance().has_value());
    EXPECT_EQ(Curve.Pool(), kPool);
    const double Chance = ExactChance(kPool).Value();
    for (const TSettlingPoint& Point : Curve.Points())
    {
        EXPECT_EQ(Point.Hits, Point.Trials / 3);
        EXPECT_EQ(Point.Band, EstimateBand(Chance, Point.Trials));
    }
    // A tick that counted nothing new adds nothing; nor does one before the
    // first trial.
    Tick(Curve, 9000);
    EXPECT_EQ(Curve.Points().size(), 3U);
    TSettlingCurve Early;
    Early.Follow(kPool, 0, 0);
    EXPECT_TRUE(Early.Points().empty());
}

// The count starts again for another set, and when it has gone back for the
// same one (changed and changed back between two ticks).
TEST(SettlingCurve, StartsAgainWithTheCount)
{
    TSettlingCurve Curve;
    Tick(Curve, 1000);
    Tick(Curve, 2000);
    const TPoolParameters Other{4, 1, 0, 3, 6};
    Tick(Curve, 500, Other);
    ASSERT_EQ(Curve.Points().size(), 1U);
    EXPECT_EQ(Curve.Pool(), Other);
    EXPECT_DOUBLE_EQ(Curve.Chance()->Value(), ExactChance(Other).Value());
    Tick(Curve, 900, Other);
    Tick(Curve, 40, Other);
    ASSERT_EQ(Curve.Points().size(), 1U);
    EXPECT_EQ(Curve.Points().front().Trials, 40);

    // A set above ten dice has no estimate: no chance, no points.
    const TPoolParameters Oversize{2, 6, 3, 2, 1};
    Curve.Follow(Oversize, 1, 0);
    EXPECT_EQ(Curve.Pool(), Oversize);
    EXPECT_FALSE(Curve.Chance().has_value());
    EXPECT_TRUE(Curve.Points().empty());
}

// Hours of ticks at a steady pace: never more than the bound, the first and
// the latest tick always there, the counts rising, and the points spread
// along the logarithmic axis rather than crowded at its end.
TEST(SettlingCurve, ThinsToItsBoundKeepingTheFirstAndTheLatest)
{
    for (const std::size_t Capacity : {std::size_t{3}, std::size_t{50}, kSettlingCapacity})
    {
        TSettlingCurve Curve(Capacity);
        const std::int64_t PerTick = 12'345'678;
        constexpr std::int64_t kTicks = 60'000; // over four hours at four a second
        for (std::int64_t Made = 1; Made <= kTicks; ++Made)
        {
            Tick(Curve, Made * PerTick);
            const std::vector<TSettlingPoint>& Points = Curve.Points();
            ASSERT_LE(Points.size(), Capacity) << "after " << Made << " ticks";
            ASSERT_EQ(Points.front().Trials, PerTick) << "after " << Made << " ticks";
            ASSERT_EQ(Points.back().Trials, Made * PerTick) << "after " << Made << " ticks";
        }
        const std::vector<TSettlingPoint>& Points = Curve.Points();
        for (std::size_t Index = 1; Index < Points.size(); ++Index)
            EXPECT_GT(Points[Index].Trials, Points[Index - 1].Trials);
        EXPECT_GE(Points.size(), Capacity / 4) << "thinning leaves most of the room in use";
        if (Capacity < 50)
            continue;
        // Each tenth of the axis keeps a share of the points, or every tick
        // that fell into it where there were fewer: the early ticks, far
        // apart on it, are not thinned away for the crowd at its end.
        const double From = std::log(double(Points.front().Trials));
        const double Span = std::log(double(Points.back().Trials)) - From;
        const auto TenthOf = [&](std::int64_t Trials)
        { return std::min(9, int(10 * (std::log(double(Trials)) - From) / Span)); };
        std::vector<int> Kept(10, 0), Ticked(10, 0);
        for (const TSettlingPoint& Point : Points)
            ++Kept[TenthOf(Point.Trials)];
        for (std::int64_t Made = 1; Made <= kTicks; ++Made)
            ++Ticked[TenthOf(Made * PerTick)];
        for (int Tenth = 0; Tenth < 10; ++Tenth)
        {
            EXPECT_GE(Kept[Tenth], std::min(Ticked[Tenth], int(Points.size()) / 20))
                << "tenth " << Tenth;
            EXPECT_LE(Kept[Tenth], int(Points.size()) / 5) << "tenth " << Tenth;
        }
    }
}

} // namespace
} // namespace vorlane
