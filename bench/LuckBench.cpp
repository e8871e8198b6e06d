// SPDX-License-Identifier: MIT
// The evening's luck over a roll history: worked out from nothing, against
// followed a roll at a time as the history gains its newest roll and loses
// its oldest. Run on a quiet machine:
//   build/bench/vorlane_bench --benchmark_filter=Luck

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "dice/ExactChance.h"
#include "stats/EveningLuck.h"

namespace vorlane
{
namespace
{

// An evening of the program's pools, from two to ten dice.
std::vector<TLuckRoll> Evening(std::size_t Count)
{
    std::vector<double> Chances;
    for (const TPoolParameters Pool :
         {TPoolParameters{2, 0, 0, 2, 1}, TPoolParameters{5, 0, 1, 3, 6},
          TPoolParameters{7, 0, 0, 3, 5}, TPoolParameters{8, 1, 0, 2, 6},
          TPoolParameters{10, 0, 0, 3, 5}})
        Chances.push_back(ExactChance(Pool).Value());
    std::mt19937_64 Random(40);
    std::uniform_int_distribution<std::size_t> Pick(0, Chances.size() - 1);
    std::vector<TLuckRoll> Rolls;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        const double Chance = Chances[Pick(Random)];
        Rolls.push_back({Chance, std::bernoulli_distribution(Chance)(Random)});
    }
    return Rolls;
}

// The luck of Rolls worked out from nothing: the programme over every roll.
void BM_LuckRecompute(benchmark::State& State)
{
    const std::vector<TLuckRoll> Rolls = Evening(static_cast<std::size_t>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(EveningLuckOf(Rolls).Luckier());
}
BENCHMARK(BM_LuckRecompute)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// One roll of a full history (10,000 rolls held): the oldest dropped, the
// newest added, the luck read. Twice the history's length of rolls, so that
// the mean takes in two hand-overs from the newer run to the older; the
// slowest roll, which is a hand-over, is reported as worst_step_ms.
void BM_LuckTallyFollow(benchmark::State& State)
{
    const std::size_t Held = kLuckMaximumRolls;
    const std::vector<TLuckRoll> Rolls = Evening(3 * Held);
    TLuckTally Tally;
    for (std::size_t Index = 0; Index < Held; ++Index)
        Tally.Add(Rolls[Index]);
    std::size_t Next = Held;
    double Worst = 0;
    for (auto _ : State)
    {
        const auto Begin = std::chrono::steady_clock::now();
        Tally.DropOldest();
        Tally.Add(Rolls[Next++ % Rolls.size()]);
        benchmark::DoNotOptimize(Tally.Luck().Luckier());
        Worst = std::max(Worst, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - Begin)
                                    .count());
    }
    State.counters["worst_step_ms"] = Worst;
}
BENCHMARK(BM_LuckTallyFollow)->Iterations(2 * kLuckMaximumRolls)->Unit(benchmark::kMicrosecond);

// One roll of a history still filling, at Held rolls: added and the luck read.
void BM_LuckTallyAdd(benchmark::State& State)
{
    const auto Held = static_cast<std::size_t>(State.range(0));
    const std::vector<TLuckRoll> Rolls = Evening(Held + 1);
    TLuckTally Tally;
    for (auto _ : State)
    {
        State.PauseTiming();
        Tally.Clear();
        for (std::size_t Index = 0; Index < Held; ++Index)
            Tally.Add(Rolls[Index]);
        State.ResumeTiming();
        Tally.Add(Rolls[Held]);
        benchmark::DoNotOptimize(Tally.Luck().Luckier());
    }
}
BENCHMARK(BM_LuckTallyAdd)->Arg(1000)->Arg(9999)->Iterations(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorlane
