// SPDX-License-Identifier: MIT
// The pool held a moment ago: the one before the last change, a change being
// one step of the player's, however many fields it writes.

#include <gtest/gtest.h>

#include "ui/main/PoolTrail.h"

namespace vorlane
{
namespace
{

constexpr TPoolParameters kFirst{2, 0, 0, 2, 1};
constexpr TPoolParameters kSecond{3, 0, 0, 2, 1};
constexpr TPoolParameters kThird{3, 1, 0, 2, 1};

TEST(TPoolTrail, BeforeIsThePoolHeldBeforeTheLastChange)
{
    TPoolTrail Trail;
    EXPECT_FALSE(Trail.Now());
    EXPECT_TRUE(Trail.Follow(kFirst));
    EXPECT_EQ(Trail.Now(), kFirst);
    EXPECT_FALSE(Trail.Before()) << "no change yet: the first pool only starts the trail";
    EXPECT_FALSE(Trail.Follow(kFirst)) << "the same pool is no change";
    EXPECT_FALSE(Trail.Before());
    EXPECT_TRUE(Trail.Follow(kSecond));
    EXPECT_EQ(Trail.Before(), kFirst);
    EXPECT_FALSE(Trail.Follow(kSecond));
    EXPECT_EQ(Trail.Before(), kFirst) << "a step that changes nothing leaves it";
    EXPECT_TRUE(Trail.Follow(kThird));
    EXPECT_EQ(Trail.Before(), kSecond);
    EXPECT_EQ(Trail.Now(), kThird);
}

// A pool set field by field is one change: Before is the pool held before
// the first field, not any of the pools on the way.
TEST(TPoolTrail, OneChangeOfManyStepsLeavesThePoolHeldBeforeIt)
{
    TPoolTrail Trail;
    Trail.Follow(kFirst);
    Trail.Follow(kSecond);
    {
        const TPoolTrail::TOneChange Change(Trail);
        Trail.Follow({4, 0, 0, 2, 1});
        EXPECT_EQ(Trail.Before(), kSecond);
        Trail.Follow({4, 2, 0, 2, 1});
        {
            const TPoolTrail::TOneChange Inner(Trail);
            Trail.Follow({4, 2, 0, 3, 1});
        }
        EXPECT_EQ(Trail.Before(), kSecond) << "an inner one is part of the outer";
        Trail.Follow({4, 2, 0, 3, 7});
    }
    EXPECT_EQ(Trail.Before(), kSecond);
    EXPECT_EQ(Trail.Now(), (TPoolParameters{4, 2, 0, 3, 7}));
    Trail.Follow(kThird);
    EXPECT_EQ(Trail.Before(), (TPoolParameters{4, 2, 0, 3, 7})) << "and after it, step by step";

    // One that ends where it began changed nothing.
    {
        const TPoolTrail::TOneChange Change(Trail);
        Trail.Follow(kFirst);
        Trail.Follow(kThird);
    }
    EXPECT_EQ(Trail.Now(), kThird);
    EXPECT_EQ(Trail.Before(), (TPoolParameters{4, 2, 0, 3, 7}));
}

} // namespace
} // namespace vorlane
