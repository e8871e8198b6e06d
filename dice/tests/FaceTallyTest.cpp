// SPDX-License-Identifier: MIT
#include "dice/FaceTally.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "dice/FaceList.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"

namespace vorlane
{
namespace
{

using TCounts = std::array<std::int64_t, kHighestFace>;

// Only the dice that were rolled count: a hard die's ten and a wiggle
// marker never do, in the roll's order or in the line's sorted one.
TEST(FaceTally, CountsTheRolledDiceAlone)
{
    struct TCase
    {
        TFaceList Faces;
        std::int32_t Hard;
        TCounts Counts;
    };
    const TCase Cases[] = {
        {{3, 3}, 0, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {{1, 10, 10, 10}, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}}, // one rolled ten of three
        {{10, 10, 1}, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},     // sorted: hard tens anywhere
        {{6, 6, 8, 9, 10, 10, kWiggleMarker}, 2, {0, 0, 0, 0, 0, 2, 0, 1, 1, 0}},
        {{kWiggleMarker, kWiggleMarker}, 0, {}},            // nothing rolled
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 10, {}}, // ten hard dice
        {{2, 4}, 3, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},        // hard dice with no tens shown
    };
    for (const TCase& Case : Cases)
    {
        TFaceTally Tally;
        Tally.Add(Case.Faces, Case.Hard);
        EXPECT_EQ(Tally.Counts(), Case.Counts)
            << "first face " << (Case.Faces.empty() ? 0 : Case.Faces[0]);
        std::int64_t Sum = 0;
        for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
        {
            EXPECT_EQ(Tally.Count(Face), Case.Counts[Face - 1]);
            Sum += Case.Counts[Face - 1];
        }
        EXPECT_EQ(Tally.Total(), Sum);
    }
}

// What Remove takes back leaves the counts as if the roll had never been
// added; Clear forgets everything.
TEST(FaceTally, RemoveTakesBackWhatAddCounted)
{
    TRandomSource Random(7);
    const TPoolParameters Pool{5, 2, 1, 3, 6};
    std::vector<TPoolRoll> Rolls;
    TFaceTally Tally;
    for (int Round = 0; Round < 100; ++Round)
    {
        Rolls.push_back(RollPool(Pool, Random));
        Tally.Add(Rolls.back().Faces, Pool.Hard);
    }
    EXPECT_EQ(Tally.Total(), 100 * Pool.Dice);
    TFaceTally Later;
    for (int Round = 50; Round < 100; ++Round)
        Later.Add(Rolls[Round].Faces, Pool.Hard);
    for (int Round = 0; Round < 50; ++Round)
        Tally.Remove(Rolls[Round].Faces, Pool.Hard);
    EXPECT_EQ(Tally.Counts(), Later.Counts());
    EXPECT_EQ(Tally.Total(), Later.Total());
    Tally.Clear();
    EXPECT_EQ(Tally.Counts(), TCounts{});
    EXPECT_EQ(Tally.Total(), 0);
}

} // namespace
} // namespace vorlane
