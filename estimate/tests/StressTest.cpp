// The real worker, rolling without pause, while its owner hands over new sets
// as fast as it can: at every read the counts hold rolls of the latest set
// only, which two sets with opposite but certain verdicts make visible.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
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

// Width above the pool: no roll can succeed. Nine dice show two decimals.
constexpr TPoolParameters kNeverSucceeds{9, 0, 0, 10, 1};
// The wiggle dice reach the width alone: every roll succeeds. Two dice show
// whole percents, so a text tells which of the two sets it was built for.
constexpr TPoolParameters kAlwaysSucceeds{2, 0, 8, 8, 10};

constexpr int kChanges = 100'000;
// Hand-overs come in bursts of an odd length, 1 to 31, so that successive
// bursts end on different sets.
constexpr int kLongestBurst = 31;
constexpr int kChangesBetweenPauses = 1'000;
// Trials a pause waits to see counted before the hand-overs go on.
constexpr std::int64_t kPauseTrials = 50;
// Only guards against a worker that never comes. A wait normally ends within
// milliseconds; the worker runs at idle priority, so a busy machine stretches
// it.
constexpr auto kPatience = std::chrono::seconds(20);

struct TReadings
{
    std::int64_t Restart = 0; // trials the counts began at: 0 at the start, 1 after a hand-over
    std::int64_t Reads = 0;
    std::int64_t ReadsPastReset = 0; // reads that saw counted trials of the set
    std::int64_t MostTrials = 0;
    std::int64_t Trials = 0; // of the latest read
    std::string Text;        // of the latest read
};

// One read of what the lock guards. The counts restart at 1 trial and 0
// hits, so with Current certain to fail there can be no hit, and certain to
// succeed every trial but that first one is a hit: a counted roll of any
// earlier set breaks the equation. Before the first hand-over they begin at
// 0 trials instead.
::testing::AssertionResult ReadCounts(const TRollerThread& Worker, std::mutex& Lock,
                                      const TPoolParameters& Current, TReadings& Readings)
{
    std::int64_t Hits = 0, Trials = 0;
    TPoolParameters Held;
    {
        // Copied out and checked after, so that the lock is free again at
        // once: a reader that keeps it shuts the worker out.
        TGuard Guard(Lock);
        Hits = Worker.Hits(Guard);
        Trials = Worker.Trials(Guard);
        Held = Worker.Parameters(Guard);
        Readings.Text = Worker.EstimateText(Guard);
    }
    ++Readings.Reads;
    Readings.Trials = Trials;
    Readings.MostTrials = std::max(Readings.MostTrials, Trials);
    const bool Succeeds = Current == kAlwaysSucceeds;
    if (Held != Current)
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
        if (Readings.Text != Expected)
            return ::testing::AssertionFailure()
                   << "text \"" << Readings.Text << "\" instead of \"" << Expected << "\"";
    }
    return ::testing::AssertionSuccess();
}

// Reads until Done holds for the readings of Current.
template <typename TDone>
::testing::AssertionResult Await(const TRollerThread& Worker, std::mutex& Lock,
                                 const TPoolParameters& Current, TReadings& Readings, TDone Done)
{
    const auto Deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;)
    {
        if (auto Read = ReadCounts(Worker, Lock, Current, Readings); !Read)
            return Read;
        if (Done(Readings))
            return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > Deadline)
            return ::testing::AssertionFailure()
                   << "the worker did not come; " << Readings.Trials << " trials counted";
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
    ASSERT_TRUE(Await(Worker, Lock, kNeverSucceeds, Readings,
                      [](const TReadings& Seen) { return Seen.Trials >= 1; }));
    Readings.Restart = 1;

    std::minstd_rand Bursts(2026);
    int Change = 0, Turns = 0, Pauses = 0;
    const TPoolParameters* Current = &kNeverSucceeds;
    while (Change < kChanges)
    {
        const auto Burst = static_cast<int>(1 + 2 * (Bursts() % ((kLongestBurst + 1) / 2)));
        for (int Index = 0; Index < Burst && Change < kChanges; ++Index)
        {
            const TPoolParameters* Next =
                Current == &kNeverSucceeds ? &kAlwaysSucceeds : &kNeverSucceeds;
            // The old set once more: the worker may have counted since.
            ASSERT_TRUE(ReadCounts(Worker, Lock, *Current, Readings)) << "before change " << Change;
            Worker.SetParameters(*Next);
            Current = Next;
            ++Change;
            ASSERT_TRUE(ReadCounts(Worker, Lock, *Current, Readings)) << "after change " << Change;
        }

        // Back to back, the hand-overs keep the worker waiting for the lock
        // with a finished roll of a replaced set. Let it take its turn: the
        // text of the other set, left by the previous turn, gives way.
        const bool ShowsDecimals = Current == &kNeverSucceeds;
        ASSERT_TRUE(Await(Worker, Lock, *Current, Readings,
                          [&](const TReadings& Seen)
                          { return (Seen.Text.find('.') != std::string::npos) == ShowsDecimals; }))
            << "after change " << Change;
        ++Turns;

        if (Change >= (Pauses + 1) * kChangesBetweenPauses)
        {
            // Hold the set so that the worker's counting is seen too.
            ASSERT_TRUE(Await(Worker, Lock, *Current, Readings,
                              [](const TReadings& Seen) { return Seen.Trials >= kPauseTrials; }))
                << "after change " << Change;
            ++Pauses;
        }
    }

    Worker.RequestStop();
    Worker.WaitUntilEnded();
    EXPECT_TRUE(ReadCounts(Worker, Lock, *Current, Readings));
    const std::chrono::duration<double> Taken = std::chrono::steady_clock::now() - Began;
    std::printf("%d changes in %d bursts, %d pauses, %lld reads, %lld of them past a counted "
                "trial, at most %lld trials, %.2f s\n",
                Change, Turns, Pauses, static_cast<long long>(Readings.Reads),
                static_cast<long long>(Readings.ReadsPastReset),
                static_cast<long long>(Readings.MostTrials), Taken.count());
}

} // namespace
} // namespace vorlane
