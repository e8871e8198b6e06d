// SPDX-License-Identifier: MIT
#include "dice/ChanceByDice.h"

namespace vorlane
{

// Builds the table of exact chances per number of rolled dice and searches it for a target.
// PoolChance screens out pools above ten dice, for which ExactChance would throw; ChanceByDice
// fills each row through it, and FewestDiceFor only reads the finished rows.
TPoolChance PoolChance(const TPoolParameters& Pool)
{
    if (PoolSize(Pool) > kMaxPoolSize)
        return {Pool, TChanceNote::TooLarge, std::nullopt};
    const TExactChance Chance = ExactChance(Pool);
    const TChanceNote Note =
        Pool.Width > PoolSize(Pool) ? TChanceNote::WidthAbovePool : TChanceNote::None;
    return {Pool, Note, Chance};
}

TChanceByDice ChanceByDice(const TPoolParameters& Pool)
{
    TChanceByDice Figures;
    for (std::size_t Row = 0; Row < kDiceCount; ++Row)
    {
        TPoolParameters Sized = Pool;
        Sized.Dice = DiceOfRow(Row);
        TDiceCountRow& Figure = Figures.Rows[Row];
        Figure.Chance = PoolChance(Sized);
        // Copied from Sized, so the extra die stays out of the other figures: at ten dice only
        // this one becomes TooLarge.
        TPoolParameters Harder = Sized;
        ++Harder.Hard;
        Figure.WithOneMoreHard = PoolChance(Harder);
        TPoolParameters Wiggler = Sized;
        ++Wiggler.Wiggle;
        Figure.WithOneMoreWiggle = PoolChance(Wiggler);
        for (std::size_t Index = 0; Index < kPlottedWidthCount; ++Index)
        {
            TPoolParameters Plotted = Sized;
            Plotted.Width = PlottedWidth(Index);
            // At the pool's own width Plotted equals Sized, so the figure is reused.
            Figure.ByWidth[Index] =
                Plotted.Width == Pool.Width ? Figure.Chance : PoolChance(Plotted);
        }
    }
    return Figures;
}

std::optional<std::int32_t> FewestDiceFor(const TChanceByDice& Figures,
                                          const TChanceTarget& Target) noexcept
{
    for (std::size_t Row = 0; Row < kDiceCount; ++Row)
    {
        const std::optional<TExactChance>& Chance = Figures.Rows[Row].Chance.Chance;
        // Rows ascend, so the first hit is the fewest. For width 2, difficulty 1 and 25 in 100,
        // two dice give 10 in 100 and fail; three give 280 in 1000, and 28000 >= 25000 returns 3.
        if (Chance && Reaches(*Chance, Target))
            return DiceOfRow(Row);
    }
    return std::nullopt;
}

} // namespace vorlane
