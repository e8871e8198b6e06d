// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "dice/ChanceGrid.h"
#include "dice/ExactChance.h"

namespace
{

// Arguments: Dice, Width, Difficulty. Difficulty 1 tests every value and a
// wide Width lets the most counts through, the slowest sets.
void BM_ExactChance(benchmark::State& State)
{
    const vorlane::TPoolParameters Parameters{static_cast<std::int32_t>(State.range(0)), 0, 0,
                                              static_cast<std::int32_t>(State.range(1)),
                                              static_cast<std::int32_t>(State.range(2))};
    for (auto _ : State)
        benchmark::DoNotOptimize(vorlane::ExactChance(Parameters));
}
BENCHMARK(BM_ExactChance)
    ->ArgNames({"Dice", "Width", "Difficulty"})
    ->Args({2, 2, 1})
    ->Args({5, 2, 1})
    ->Args({10, 2, 1})
    ->Args({10, 10, 1})
    ->Args({10, 5, 6});

// All 90 cells of the chance table. Arguments: Dice, Hard, Wiggle. Ten
// rolled dice are the most outcomes to count; hard and wiggle dice only take
// the place of rolled ones.
void BM_ChanceTable(benchmark::State& State)
{
    const vorlane::TPoolParameters Pool{static_cast<std::int32_t>(State.range(0)),
                                        static_cast<std::int32_t>(State.range(1)),
                                        static_cast<std::int32_t>(State.range(2))};
    for (auto _ : State)
        benchmark::DoNotOptimize(vorlane::ChanceGrid(Pool));
}
BENCHMARK(BM_ChanceTable)
    ->ArgNames({"Dice", "Hard", "Wiggle"})
    ->Args({2, 0, 0})
    ->Args({5, 3, 2})
    ->Args({10, 0, 0});

} // namespace
