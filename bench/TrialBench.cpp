// SPDX-License-Identifier: MIT
// Trials per second: the bare roll, the real worker on its thread, a
// straightforward trial for comparison, and the worker's trial with each
// speed trick against its plain form. Run on a quiet machine:
//   build/bench/vorlane_bench --benchmark_filter='Trial|RollPool'

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/IncrementalFigure.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"
#include "dice/SuccessRule.h"
#include "estimate/EstimateTally.h"
#include "estimate/EstimateText.h"
#include "estimate/ParameterMailbox.h"
#include "estimate/RollerThread.h"
#include "estimate/ShortLock.h"
#include "estimate/TrialBook.h"

namespace vorlane
{
namespace
{

TPoolParameters PoolOf(const benchmark::State& State)
{
    return {static_cast<std::int32_t>(State.range(0)), 0, 0, 3, 5};
}

void SetRate(benchmark::State& State, double Trials)
{
    State.counters["trials_per_second"] = benchmark::Counter(Trials, benchmark::Counter::kIsRate);
}

void BM_RollPool(benchmark::State& State)
{
    const TPoolParameters Pool = PoolOf(State);
    TRandomSource Random(1);
    for (auto _ : State)
        benchmark::DoNotOptimize(RollPool(Pool, Random).Success);
    SetRate(State, double(State.iterations()));
}
BENCHMARK(BM_RollPool)->Arg(2)->Arg(5)->Arg(10);

// Trials the worker counts per second of wall time, taken between two reads
// of its count so that start-up and shutdown stay out of the figure.
void BM_WorkerTrials(benchmark::State& State)
{
    const TPoolParameters Pool = PoolOf(State);
    double Trials = 0;
    for (auto _ : State)
    {
        TRollerThread::TLock Lock;
        TRollerThread Worker(Lock, Pool);
        Worker.Start();
        auto Count = [&]
        {
            std::unique_lock Held(Lock);
            return Worker.Trials(Held);
        };
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto Begin = std::chrono::steady_clock::now();
        const std::int64_t First = Count();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::int64_t Last = Count();
        const auto End = std::chrono::steady_clock::now();
        Worker.RequestStop();
        Worker.WaitUntilEnded();
        State.SetIterationTime(std::chrono::duration<double>(End - Begin).count());
        Trials += double(Last - First);
    }
    SetRate(State, Trials);
}
BENCHMARK(BM_WorkerTrials)->Arg(2)->Arg(5)->Arg(10)->UseManualTime()->Iterations(4);

// One trial as a quick port would write it: a Mersenne Twister behind a
// distribution, a fresh vector of faces, a counting loop, and the text built
// with snprintf under a mutex.
void BM_NaiveTrial(benchmark::State& State)
{
    const TPoolParameters Pool = PoolOf(State);
    std::mt19937 Engine(1);
    std::uniform_int_distribution<int> Die(1, 10);
    std::mutex Lock;
    long long Trials = 0, Hits = 0;
    std::string Text;
    for (auto _ : State)
    {
        std::vector<int> Faces;
        for (int Index = 0; Index < Pool.Dice; ++Index)
            Faces.push_back(Die(Engine));
        bool Success = false;
        for (int Value = Pool.Difficulty; Value <= 10 && !Success; ++Value)
        {
            int Count = 0;
            for (const int Face : Faces)
                Count += Face == Value;
            Success = Count + Pool.Wiggle >= Pool.Width;
        }
        std::lock_guard Held(Lock);
        ++Trials;
        Hits += Success;
        char Buffer[32];
        std::snprintf(Buffer, sizeof Buffer, "%2.*f%%", Pool.Dice > 7 ? Pool.Dice - 7 : 0,
                      100.0 * double(Hits) / double(Trials));
        Text = Buffer;
        benchmark::DoNotOptimize(Text.data());
    }
    SetRate(State, double(State.iterations()));
}
BENCHMARK(BM_NaiveTrial)->Arg(2)->Arg(5)->Arg(10);

// The roll as the worker makes it: one call that returns the whole roll.
// Both forms of the counts are rolled through it, so that no inlining
// decision tilts their comparison.
template <typename TCounts>
[[gnu::noinline, gnu::flatten]] TPoolRoll RollOutOfLine(const TPoolParameters& Parameters,
                                                        TRandomSource& Random)
{
    return RollPool<TCounts>(Parameters, Random);
}

// The worker's trial on one thread: the roll, then under the lock the step
// the worker takes after every roll (estimate/TrialBook.h: the count, the
// estimate, the copy of the parameters). TCounts judges the roll (TLaneCounts
// packed, TFaceCounts plain); TLock is the shared lock (TShortLock, or
// std::mutex). The worker runs TLaneCounts and TShortLock.
template <typename TCounts, typename TLock> void BM_Trial(benchmark::State& State)
{
    const TPoolParameters Pool{static_cast<std::int32_t>(State.range(0)), 0, 0,
                               static_cast<std::int32_t>(State.range(1)),
                               static_cast<std::int32_t>(State.range(2))};
    TLock Lock;
    TParameterMailbox Mailbox(Pool);
    TTrialBook Book(Pool, ".");
    // Kept in memory as the worker's members are, not in registers.
    benchmark::DoNotOptimize(&Lock);
    benchmark::DoNotOptimize(&Book);
    TPoolParameters Rolling;
    {
        std::lock_guard Held(Lock);
        Book.Begin(Mailbox, Rolling);
    }
    TRandomSource Random(1);
    for (auto _ : State)
    {
        const bool Success = RollOutOfLine<TCounts>(Rolling, Random).Success;
        std::lock_guard Held(Lock);
        benchmark::DoNotOptimize(Book.Record(Success, Mailbox, Rolling));
    }
    // A fast figure is worth nothing if it is the wrong one.
    if (Book.Text() != FormatEstimateText(Book.Hits(), Book.Trials(), Pool.Dice))
        State.SkipWithError("the tallies disagree");
    SetRate(State, double(State.iterations()));
}

// The pools of the benchmarks above, then the window's starting pool and a
// full pool at difficulty 1, where the plain counts have every value to test.
void TrialPools(benchmark::internal::Benchmark* Bench)
{
    Bench->ArgNames({"Dice", "Width", "Difficulty"});
    Bench->Args({2, 3, 5})->Args({5, 3, 5})->Args({10, 3, 5})->Args({2, 2, 1})->Args({10, 2, 1});
}
BENCHMARK_TEMPLATE(BM_Trial, TLaneCounts, TShortLock)->Apply(TrialPools);
BENCHMARK_TEMPLATE(BM_Trial, TFaceCounts, TShortLock)->Apply(TrialPools);
BENCHMARK_TEMPLATE(BM_Trial, TLaneCounts, std::mutex)->Apply(TrialPools);

// The figure alone, brought up to date after each trial of the pool's own
// stream of outcomes: TDividedFigure, the worker's, with one division, and
// TIncrementalFigure by additions. The rest of the trial is the same for
// both, so the difference is what the additions would save of BM_Trial.
template <typename TFigure> void BM_TallyFigure(benchmark::State& State)
{
    const TPoolParameters Pool{static_cast<std::int32_t>(State.range(0)), 0, 0,
                               static_cast<std::int32_t>(State.range(1)),
                               static_cast<std::int32_t>(State.range(2))};
    // Outcomes rolled beforehand, so that the roll stays out of the figure.
    constexpr std::size_t kOutcomes = 4096;
    std::vector<bool> Outcomes;
    TRandomSource Random(1);
    for (std::size_t Index = 0; Index < kOutcomes; ++Index)
        Outcomes.push_back(RollPool(Pool, Random).Success);
    TFigure Figure;
    const std::int32_t Decimals = EstimateDecimals(Pool.Dice);
    Figure.Reset(0, 0, Decimals);
    std::uint64_t Hits = 0, Trials = 0;
    for (auto _ : State)
    {
        const bool Hit = Outcomes[Trials % kOutcomes];
        Hits += Hit;
        ++Trials;
        Figure.Counted(Hit, Hits, Trials);
        benchmark::DoNotOptimize(Figure.Units());
    }
    if (Trials > 0 && Figure.Units() != detail::RoundedPercentUnits(Hits, Trials, Decimals))
        State.SkipWithError("the figure is wrong");
    SetRate(State, double(State.iterations()));
}
BENCHMARK_TEMPLATE(BM_TallyFigure, TDividedFigure)->Apply(TrialPools);
BENCHMARK_TEMPLATE(BM_TallyFigure, TIncrementalFigure)->Apply(TrialPools);

} // namespace
} // namespace vorlane
