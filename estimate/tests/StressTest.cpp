// The real worker, rolling without pause, while its owner hands over new sets
// as fast as it can: at every read the counts hold rolls of the latest set
// only, which two sets with opposite but certain verdicts make visible.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "estimate/EstimateText.h"
#include "estimate/RollerThread.h"

namespace vorlane
{
namespace
{

using TGuard = std::unique_lock<std::mutex>;

// Width above the pool: no roll can succeed.
constexpr TPoolParameters kNeverSucceeds{9, 0, 0, 10, 1};
// The wiggle dice reach the width alone: every roll succeeds.
constexpr TPoolParameters kAlwaysSucceeds{2, 0, 8, 8, 10};

constexpr int kChanges = 100'000;
// Odd, so that the pauses fall on both sets.
constexpr int kChangesBetweenPauses = 999;
// Trials a pause waits to see counted before the hand-overs go on.
constexpr std::int64_t kPauseTrials = 50;
// Only guards against a worker that never counts; a pause normally ends
// within milliseconds.
constexpr auto kPatience = std::chrono::seconds(20);

struct TReadings
{
    std::int64_t Restart = 0; // trials the counts began at: 0 at the start, 1 after a hand-over
    std::int64_t Reads = 0;
    std::int64_t ReadsPastReset = 0; // reads that saw counted trials of the set
    std::int64_t MostTrials = 0;
    std::int64_t Trials = 0; // of the latest read
};

// One read under the lock. The counts restart at 1 trial and 0 hits, so with
// Current certain to fail there can be no hit, and certain to succeed every
// trial but that first one is a hit: a counted roll of any earlier set breaks
// the equation. Before the first hand-over they begin at 0 trials instead.
::testing::AssertionResult ReadCounts(const TRollerThread& Worker, std::mutex& Lock,
                                      const TPoolParameters& Current, TReadings& Readings)
{
    TGuard Held(Lock);
    const std::int64_t Hits = Worker.Hits(Held), Trials = Worker.Trials(Held);
    ++Readings.Reads;
    Readings.Trials = Trials;
    Readings.MostTrials = std::max(Readings.MostTrials, Trials);
    const bool Succeeds = Current == kAlwaysSucceeds;
    if (Worker.Parameters(Held) != Current)
        return ::testing::AssertionFailure() << "the worker holds a set other than the latest";
    if (Trials < Readings.Restart || Hits < 0 || Hits > Trials)
        return ::testing::AssertionFailure() << Hits << " hits in " << Trials << " trials";
    if (Hits != (Succeeds ? Trials - Readings.Restart : 0))
        return ::testing::AssertionFailure()
               << Hits << " hits in " << Trials << " trials of a set that "
               << (Succeeds ? "always" : "never") << " succeeds: a roll of another set counted";
    if (Trials > Readings.Restart)
    {
        // A counted trial rebuilt the text in the same hold of the lock.
        ++Readings.ReadsPastReset;
        const std::string Expected = FormatEstimateText(Hits, Trials, Current.Dice);
        if (Worker.EstimateText(Held) != Expected)
            return ::testing::AssertionFailure() << "text \"" << Worker.EstimateText(Held)
                                                 << "\" instead of \"" << Expected << "\"";
    }
    return ::testing::AssertionSuccess();
}

// Reads until the worker has counted Wanted trials of Current.
::testing::AssertionResult AwaitTrials(const TRollerThread& Worker, std::mutex& Lock,
                                       const TPoolParameters& Current, std::int64_t Wanted,
                                       TReadings& Readings)
{
    const auto Deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;)
    {
        if (auto Read = ReadCounts(Worker, Lock, Current, Readings); !Read)
            return Read;
        if (Readings.Trials >= Wanted)
            return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > Deadline)
            return ::testing::AssertionFailure()
                   << "no " << Wanted << " trials counted, only " << Readings.Trials;
        std::this_thread::yield();
    }
}

TEST(RollerThreadStress, CountsOnlyRollsOfTheLatestOfManySets)
{
    std::mutex Lock;
    TRollerThread Worker(Lock, kNeverSucceeds);
    TReadings Readings;
    const auto Began = std::chrono::steady_clock::now();
    Worker.Start();
    // The body sets the counts to 0 trials before its first roll, so the
    // hand-overs begin once it has counted one.
    ASSERT_TRUE(AwaitTrials(Worker, Lock, kNeverSucceeds, 1, Readings));
    Readings.Restart = 1;

    int Pauses = 0;
    for (int Change = 1; Change <= kChanges; ++Change)
    {
        const TPoolParameters& Current = Change % 2 != 0 ? kAlwaysSucceeds : kNeverSucceeds;
        const TPoolParameters& Previous = Change % 2 != 0 ? kNeverSucceeds : kAlwaysSucceeds;
        // Read the old set once more: the worker may have counted since.
        ASSERT_TRUE(ReadCounts(Worker, Lock, Previous, Readings)) << "before change " << Change;
        Worker.SetParameters(Current);
        ASSERT_TRUE(ReadCounts(Worker, Lock, Current, Readings)) << "after change " << Change;
        if (Change % kChangesBetweenPauses == 0)
        {
            // Hold the set so that the worker's counting is seen too.
            ASSERT_TRUE(AwaitTrials(Worker, Lock, Current, kPauseTrials, Readings))
                << "after change " << Change;
            ++Pauses;
        }
    }

    Worker.RequestStop();
    Worker.WaitUntilEnded();
    const TPoolParameters& Last = kChanges % 2 != 0 ? kAlwaysSucceeds : kNeverSucceeds;
    EXPECT_TRUE(ReadCounts(Worker, Lock, Last, Readings));
    const std::chrono::duration<double> Taken = std::chrono::steady_clock::now() - Began;
    std::printf("%d changes, %d pauses, %lld reads, %lld of them past a reset, at most %lld "
                "trials, %.2f s\n",
                kChanges, Pauses, static_cast<long long>(Readings.Reads),
                static_cast<long long>(Readings.ReadsPastReset),
                static_cast<long long>(Readings.MostTrials), Taken.count());
}

} // namespace
} // namespace vorlane
