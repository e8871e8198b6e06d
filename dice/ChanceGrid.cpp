// SPDX-License-Identifier: MIT
#include "dice/ChanceGrid.h"

namespace vorlane
{

// Works on one copy of Pool, overwriting Width and Difficulty for each cell while Dice, Hard and
// Wiggle stay; a refused pool throws at the first cell.
TChanceGrid ChanceGrid(const TPoolParameters& Pool)
{
    TChanceGrid Grid;
    TPoolParameters Cell = Pool;
    for (std::size_t Row = 0; Row < kWidthCount; ++Row)
    {
        Cell.Width = WidthOfRow(Row);
        for (std::size_t Column = 0; Column < kDifficultyCount; ++Column)
        {
            Cell.Difficulty = DifficultyOfColumn(Column);
            Grid.Chances[Row][Column] = ExactChance(Cell);
        }
    }
    return Grid;
}

} // namespace vorlane
