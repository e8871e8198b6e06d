// SPDX-License-Identifier: MIT
#include "dice/ChanceGrid.h"

#include <gtest/gtest.h>

#include "dice/PoolRoll.h"

namespace vorlane
{
namespace
{

// The grid's corners and the pool it was given: rows and columns must reach
// both ends of their ranges, and the pool's own Width and Difficulty must
// not leak into any cell.
TEST(ChanceGrid, EachCellIsTheExactChanceOfItsWidthAndDifficulty)
{
    const TPoolParameters Pools[] = {
        {.Dice = 2, .Hard = 0, .Wiggle = 0, .Width = 10, .Difficulty = 10},
        {.Dice = 4, .Hard = 3, .Wiggle = 2, .Width = 2, .Difficulty = 1},
        {.Dice = 10, .Hard = 0, .Wiggle = 0, .Width = 5, .Difficulty = 6},
    };
    static_assert(kWidthCount == 9 && kDifficultyCount == 10);
    EXPECT_EQ(WidthOfRow(0), kWidthRange.Lowest);
    EXPECT_EQ(WidthOfRow(kWidthCount - 1), kWidthRange.Highest);
    EXPECT_EQ(DifficultyOfColumn(0), kDifficultyRange.Lowest);
    EXPECT_EQ(DifficultyOfColumn(kDifficultyCount - 1), kDifficultyRange.Highest);
    for (const TPoolParameters& Pool : Pools)
    {
        const TChanceGrid Grid = ChanceGrid(Pool);
        for (std::size_t Row = 0; Row < kWidthCount; ++Row)
            for (std::size_t Column = 0; Column < kDifficultyCount; ++Column)
            {
                TPoolParameters Cell = Pool;
                Cell.Width = WidthOfRow(Row);
                Cell.Difficulty = DifficultyOfColumn(Column);
                const TExactChance Expected = ExactChance(Cell);
                EXPECT_EQ(Grid.Chances[Row][Column].Successes, Expected.Successes)
                    << "Dice " << Pool.Dice << " Width " << Cell.Width << " Difficulty "
                    << Cell.Difficulty;
                EXPECT_EQ(Grid.Chances[Row][Column].Outcomes, Expected.Outcomes);
            }
    }
}

TEST(ChanceGrid, RefusesAPoolAboveTenDiceAsARollDoes)
{
    EXPECT_THROW(ChanceGrid({.Dice = 2, .Hard = 9, .Wiggle = 0}), ERangeError);
    EXPECT_NO_THROW(ChanceGrid({.Dice = 2, .Hard = 8, .Wiggle = 0}));
}

} // namespace
} // namespace vorlane
