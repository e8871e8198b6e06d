// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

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

} // namespace
