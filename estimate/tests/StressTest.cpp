// SPDX-License-Identifier: MIT
// The real worker, rolling without pause, while its owner hands over new sets
// as fast as it can: at every read the counts hold rolls of the set they are
// read with only, which two sets with opposite but certain verdicts make
// visible, and the worker keeps taking up the latest set.

#include <algorithm>
#include <atomic>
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

using TGuard = TRollerThread::TGuard;
using TLock = TRollerThread::TLock;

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
    std::int64_t Reads = 0;
    std::int64_t MostTrials = 0;
    std::int64_t Trials = 0;   // of the latest read
    TPoolParameters Counted{}; // the set the latest read's counts belong to
};

// One read of what the lock guards, checked against the set the counts
// belong to. The counts restart at 1 trial and 0 hits when a set is taken up,
// so for the set certain to fail there can be no hit, and for the one certain
// to succeed every trial but that first one is a hit: a counted roll of any
// other set breaks the equation. The text is rebuilt in the same hold of the
// lock as the counts, so it always matches them. Latest is the set the owner
// handed over last, which the worker may not have taken up yet.
::testing::AssertionResult ReadCounts(const TRollerThread& Worker, TLock& Lock,
                                      const TPoolParameters& Latest, TReadings& Readings)
{
    std::int64_t Hits = 0, Trials = 0;
    TPoolParameters Counted;
    std::string Text;
    {
        // Copied out and checked after, so that the lock is free again at
        // once: a reader that keeps it shuts the worker out.
        TGuard Guard(Lock);
        Hits = Worker.Hits(Guard);
        Trials = Worker.Trials(Guard);
        Counted = Worker.Parameters(Guard);
        Text = Worker.EstimateText(Guard);
    }
    ++Readings.Reads;
    Readings.Trials = Trials;
    Readings.Counted = Counted;
    Readings.MostTrials = std::max(Readings.MostTrials, Trials);
    if (Worker.LatestParameters() != Latest)
        return ::testing::AssertionFailure() << "the hand-over is not visible to its owner";
    if (Counted != kNeverSucceeds && Counted != kAlwaysSucceeds)
        return ::testing::AssertionFailure() << "the worker counts a set never handed over";
    if (Trials < 1 || Hits < 0 || Hits > Trials)
        return ::testing::AssertionFailure() << Hits << " hits in " << Trials << " trials";
    const bool Succeeds = Counted == kAlwaysSucceeds;
    if (Hits != (Succeeds ? Trials - 1 : 0))
        return ::testing::AssertionFailure()
               << Hits << " hits in " << Trials << " trials of a set that "
               << (Succeeds ? "always" : "never") << " succeeds: a roll of another set counted";
    const std::string Expected = FormatEstimateText(Hits, Trials, Counted.Dice);
    if (Text != Expected)
        return ::testing::AssertionFailure()
               << "text \"" << Text << "\" instead of \"" << Expected << "\"";
    return ::testing::AssertionSuccess();
}

// Reads until Done holds.
template <typename TDone>
::testing::AssertionResult Await(const TRollerThread& Worker, TLock& Lock,
                                 const TPoolParameters& Latest, TReadings& Readings, TDone Done)
{
    const auto Deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;)
    {
        if (auto Read = ReadCounts(Worker, Lock, Latest, Readings); !Read)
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
    TLock Lock;
    TRollerThread Worker(Lock, kNeverSucceeds);
    TReadings Readings;
    const auto Began = std::chrono::steady_clock::now();
    Worker.Start();
    // Before its first count the worker shows nothing and holds 0 trials.
    for (;;)
    {
        TGuard Guard(Lock);
        if (Worker.Trials(Guard) >= 1)
            break;
        ASSERT_EQ(Worker.EstimateText(Guard), "");
        Guard.unlock();
        ASSERT_LT(std::chrono::steady_clock::now() - Began, kPatience) << "the worker did not come";
        std::this_thread::yield();
    }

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

        // Back to back, the hand-overs keep the worker dropping rolls of
        // replaced sets. Let it take its turn: it takes up the latest set.
        ASSERT_TRUE(Await(Worker, Lock, *Current, Readings,
                          [&](const TReadings& Seen) { return Seen.Counted == *Current; }))
            << "after change " << Change;
        ++Turns;

        if (Change >= (Pauses + 1) * kChangesBetweenPauses)
        {
            // Hold the set so that the worker's counting is seen too.
            ASSERT_TRUE(Await(Worker, Lock, *Current, Readings,
                              [&](const TReadings& Seen)
                              { return Seen.Counted == *Current && Seen.Trials >= kPauseTrials; }))
                << "after change " << Change;
            ++Pauses;
        }
    }

    Worker.RequestStop();
    Worker.WaitUntilEnded();
    EXPECT_TRUE(ReadCounts(Worker, Lock, *Current, Readings));
    const std::chrono::duration<double> Taken = std::chrono::steady_clock::now() - Began;
    std::printf("%d changes in %d bursts, %d pauses, %lld reads, at most %lld trials, %.2f s\n",
                Change, Turns, Pauses, static_cast<long long>(Readings.Reads),
                static_cast<long long>(Readings.MostTrials), Taken.count());
}

// A roller that rolls for real and notes how many threads roll at once.
struct TWatchedRoller
{
    std::atomic<int>* InFlight;
    std::atomic<int>* MostInFlight;
    TRandomSource Random;

    void Seed() noexcept { Random.SeedFromClock(); }
    bool operator()(const TPoolParameters& Parameters)
    {
        const int Now = InFlight->fetch_add(1) + 1;
        int Most = MostInFlight->load();
        while (Now > Most && !MostInFlight->compare_exchange_weak(Most, Now))
        {
        }
        const bool Success = RollPool(Parameters, Random).Success;
        InFlight->fetch_sub(1);
        return Success;
    }
};

// Pause and Resume back to back, as fast as the owner can, against turns
// that end as they see a pause: exactly one thread counts after each Resume,
// never two, and never none; the counts only grow while the set stays.
TEST(RollerThreadStress, PausesAndResumesBackToBackLeaveOneThreadCounting)
{
    constexpr int kTurns = 20'000;
    std::atomic<int> InFlight{0}, MostInFlight{0};
    TLock Lock;
    TBasicRollerThread<TWatchedRoller> Worker(Lock, kNeverSucceeds, ".",
                                              TWatchedRoller{&InFlight, &MostInFlight, {}});
    const auto Trials = [&]
    {
        std::unique_lock Held(Lock);
        return Worker.Trials(Held);
    };
    const auto AwaitCounting = [&](std::int64_t Past)
    {
        const auto Deadline = std::chrono::steady_clock::now() + kPatience;
        while (Trials() <= Past)
            if (std::chrono::steady_clock::now() > Deadline)
                return false;
        return true;
    };
    Worker.Start();
    ASSERT_TRUE(AwaitCounting(0));
    std::minstd_rand Gaps(38);
    int Rested = 0;
    for (int Turn = 0; Turn < kTurns; ++Turn)
    {
        Worker.Pause();
        // Now and then the turn is let end before the Resume, and a thread
        // of its own takes the next.
        if (Gaps() % 8 == 0)
        {
            const auto Deadline = std::chrono::steady_clock::now() + kPatience;
            while (!Worker.Resting())
            {
                ASSERT_LT(std::chrono::steady_clock::now(), Deadline) << "turn " << Turn;
            }
            ++Rested;
        }
        Worker.Resume();
        if (Turn % 1000 == 0)
        {
            ASSERT_TRUE(AwaitCounting(Trials())) << "turn " << Turn << ": nobody counts";
        }
    }
    ASSERT_TRUE(AwaitCounting(Trials()));
    EXPECT_EQ(MostInFlight.load(), 1) << "two threads rolled at once";
    Worker.RequestStop();
    Worker.WaitUntilEnded();
    std::printf("%d pauses and resumes, %d of them after the turn had ended\n", kTurns, Rested);
}

} // namespace
} // namespace vorlane
