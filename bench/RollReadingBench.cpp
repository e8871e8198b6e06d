// SPDX-License-Identifier: MIT
// The reading of one roll, which the window makes of every roll it shows;
// at most 1 us at ten dice.

#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"
#include "dice/RollReading.h"

namespace vorlane
{
namespace
{

// Arguments: Dice, Hard, Wiggle, always ten in all, at width 3 and
// difficulty 6. Rolls made beforehand, so that the roll stays out of the
// figure, and many of them, so that no branch is learnt by heart.
void BM_ReadRoll(benchmark::State& State)
{
    const TPoolParameters Pool{static_cast<std::int32_t>(State.range(0)),
                               static_cast<std::int32_t>(State.range(1)),
                               static_cast<std::int32_t>(State.range(2)), 3, 6};
    TRandomSource Random(36);
    std::vector<TPoolRoll> Rolls;
    for (int Index = 0; Index < 4096; ++Index)
        Rolls.push_back(RollPool(Pool, Random));
    std::size_t Next = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(ReadRoll(Pool, Rolls[Next].Faces));
        Next = (Next + 1) % Rolls.size();
    }
}
BENCHMARK(BM_ReadRoll)
    ->ArgNames({"Dice", "Hard", "Wiggle"})
    ->Args({10, 0, 0})
    ->Args({6, 2, 2})
    ->Args({2, 0, 8});

} // namespace
} // namespace vorlane
