// SPDX-License-Identifier: MIT
// The exact figures that follow every change of the pool: the chance by
// number of dice, the fewest dice for a target, the distribution of the
// reading of a roll, and the chance table of the pool and of the pool it is
// compared with. All of them at most 5 ms at ten dice.

#include <benchmark/benchmark.h>

#include "dice/ChanceByDice.h"
#include "dice/ChanceGrid.h"
#include "dice/ReadingDistribution.h"

namespace vorlane
{
namespace
{

TPoolParameters PoolOf(const benchmark::State& State)
{
    return {static_cast<std::int32_t>(State.range(0)), static_cast<std::int32_t>(State.range(1)),
            static_cast<std::int32_t>(State.range(2)), static_cast<std::int32_t>(State.range(3)),
            static_cast<std::int32_t>(State.range(4))};
}

// With no hard or wiggle dice every row's figures fit in the pool: the most
// exact chances to count.
void BM_ChanceByDice(benchmark::State& State)
{
    const TPoolParameters Pool = PoolOf(State);
    for (auto _ : State)
    {
        const TChanceByDice Figures = ChanceByDice(Pool);
        benchmark::DoNotOptimize(FewestDiceFor(Figures, {75, 100}));
    }
}
BENCHMARK(BM_ChanceByDice)
    ->ArgNames({"Dice", "Hard", "Wiggle", "Width", "Difficulty"})
    ->Args({10, 0, 0, 3, 6})
    ->Args({6, 2, 2, 3, 6});

void BM_ReadingDistribution(benchmark::State& State)
{
    const TPoolParameters Pool = PoolOf(State);
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadingDistribution(Pool));
}
BENCHMARK(BM_ReadingDistribution)
    ->ArgNames({"Dice", "Hard", "Wiggle", "Width", "Difficulty"})
    ->Args({10, 0, 0, 3, 6})
    ->Args({10, 0, 0, 2, 1})
    ->Args({10, 0, 0, 10, 10})
    ->Args({6, 2, 2, 3, 6});

// Everything one change of the five numbers recomputes, at ten dice.
void BM_PoolFiguresAfterAChange(benchmark::State& State)
{
    const TPoolParameters Pool = PoolOf(State);
    const TPoolParameters Compared{8, 1, 1, 3, 6};
    for (auto _ : State)
    {
        const TChanceByDice Figures = ChanceByDice(Pool);
        benchmark::DoNotOptimize(FewestDiceFor(Figures, {75, 100}));
        benchmark::DoNotOptimize(ReadingDistribution(Pool));
        benchmark::DoNotOptimize(ChanceGrid(Pool));
        benchmark::DoNotOptimize(ChanceGrid(Compared));
    }
}
BENCHMARK(BM_PoolFiguresAfterAChange)
    ->ArgNames({"Dice", "Hard", "Wiggle", "Width", "Difficulty"})
    ->Args({10, 0, 0, 3, 6})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorlane
