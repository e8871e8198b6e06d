// SPDX-License-Identifier: MIT
#include "estimate/RollerThread.h"

#include <chrono>
#include <future>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "GatedRoller.h"
#include "LockHolder.h"
#include "ThreadPriority.h"
#include "estimate/TryLockFor.h"

namespace vorlane
{
namespace
{

using testing::TGatedRoller;
using testing::TRollGate;
using TGatedWorker = TBasicRollerThread<TGatedRoller>;
using TGuard = TGatedWorker::TGuard;

constexpr TPoolParameters kDefaultPool{};

// One worker with a steered roller, and the owner's lock.
class RollerThreadTest : public ::testing::Test
{
protected:
    TGatedWorker::TLock Lock;
    TRollGate Gate;

    std::unique_ptr<TGatedWorker> MakeWorker(TPoolParameters First = kDefaultPool,
                                             std::string Separator = ".")
    {
        return std::make_unique<TGatedWorker>(Lock, First, std::move(Separator),
                                              TGatedRoller{&Gate});
    }

    template <typename TWorker> std::string Text(const TWorker& Worker)
    {
        TGuard Held(Lock);
        return Worker.EstimateText(Held);
    }

    template <typename TWorker> std::pair<std::int64_t, std::int64_t> Counts(const TWorker& Worker)
    {
        TGuard Held(Lock);
        return {Worker.Hits(Held), Worker.Trials(Held)};
    }

    // Waits until the worker has counted a trial while no roll follows it,
    // as after a pause.
    template <typename TWorker> bool AwaitTrials(const TWorker& Worker, std::int64_t Trials)
    {
        const auto Deadline = std::chrono::steady_clock::now() + TRollGate::kPatience;
        while (Counts(Worker).second != Trials)
        {
            if (std::chrono::steady_clock::now() > Deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Waits for the next roll, lets it finish with Success and waits until
    // the worker has counted it, which it has once it begins the roll after.
    void Finish(bool Success)
    {
        const std::size_t Released = Gate.Released();
        ASSERT_TRUE(Gate.AwaitRolls(Released + 1));
        Gate.Release(Success);
        ASSERT_TRUE(Gate.AwaitRolls(Released + 2));
    }

    // Stops a running worker whose roll is in flight.
    template <typename TWorker> void Stop(TWorker& Worker)
    {
        Worker.RequestStop();
        Gate.Release(false);
        Worker.WaitUntilEnded();
    }
};

class RollerThreadFirstCountedTrial : public RollerThreadTest,
                                      public ::testing::WithParamInterface<bool>
{
};

TEST_P(RollerThreadFirstCountedTrial, IsAllOrNothing)
{
    const bool Success = GetParam();
    auto Worker = MakeWorker();
    EXPECT_EQ(Text(*Worker), "");
    Worker->Start();
    ASSERT_TRUE(Gate.AwaitRolls(1));
    EXPECT_EQ(Text(*Worker), "") << "no text before the first trial is counted";
    Finish(Success);
    EXPECT_EQ(Text(*Worker), Success ? "100%" : " 0%");
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{Success}, std::int64_t{1}));
    Stop(*Worker);
    EXPECT_EQ(Gate.Seeds(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Succeeding, RollerThreadFirstCountedTrial, ::testing::Values(true));
INSTANTIATE_TEST_SUITE_P(Failing, RollerThreadFirstCountedTrial, ::testing::Values(false));

// SetParameters restarts at 1 trial and 0 hits, and the roll in flight when
// it comes belongs to the old set and is dropped.
struct TRestart
{
    std::int32_t Dice;
    const char* Dropped; // 0 hits in 1 trial, at the new number of dice
    std::vector<bool> After;
    std::vector<const char*> Texts;

    friend std::ostream& operator<<(std::ostream& Out, const TRestart& Restart)
    {
        return Out << Restart.Dice << " dice";
    }
};

class RollerThreadNewParameters : public RollerThreadTest,
                                  public ::testing::WithParamInterface<TRestart>
{
};

TEST_P(RollerThreadNewParameters, RestartTheCountAndDropTheRollInFlight)
{
    const TRestart& Case = GetParam();
    auto Worker = MakeWorker();
    Worker->Start();
    Finish(true); // roll 2 of the old set is in flight
    ASSERT_EQ(Text(*Worker), "100%");

    const TPoolParameters Next{Case.Dice, 0, 0, 2, 1};
    Worker->SetParameters(Next);
    EXPECT_EQ(Worker->LatestParameters(), Next);
    {
        // Not taken up yet: the counts and the text are still the old set's.
        TGuard Held(Lock);
        EXPECT_EQ(Worker->Parameters(Held), kDefaultPool);
        EXPECT_EQ(Worker->Trials(Held), 1);
        EXPECT_EQ(Worker->Hits(Held), 1);
        EXPECT_EQ(Worker->EstimateText(Held), "100%");
    }
    Finish(true);
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{0}, std::int64_t{1}));
    EXPECT_EQ(Text(*Worker), Case.Dropped);
    EXPECT_EQ(Gate.Rolled()[2], Next);
    {
        TGuard Held(Lock);
        EXPECT_EQ(Worker->Parameters(Held), Next);
    }

    for (std::size_t Index = 0; Index < Case.After.size(); ++Index)
    {
        Finish(Case.After[Index]);
        EXPECT_EQ(Text(*Worker), Case.Texts[Index]);
    }
    Stop(*Worker);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, RollerThreadNewParameters,
    ::testing::Values(TRestart{3, " 0%", {true, true, false}, {"50%", "67%", "50%"}},
                      TRestart{3, " 0%", {false, true}, {" 0%", "33%"}},
                      TRestart{8, "0.0%", {true}, {"50.0%"}},
                      TRestart{9, "0.00%", {false}, {"0.00%"}},
                      TRestart{
                          10, "0.000%", {true, false, false}, {"50.000%", "33.333%", "25.000%"}}));

TEST_F(RollerThreadTest, SeparatorIsTheOneHandedIn)
{
    auto Worker = MakeWorker({8, 0, 0, 2, 1}, ",");
    Worker->Start();
    for (const bool Success : {true, false, false})
        Finish(Success);
    EXPECT_EQ(Text(*Worker), "33,3%");
    Stop(*Worker);
}

TEST_F(RollerThreadTest, StopDuringARollCountsItAndEnds)
{
    auto Worker = MakeWorker();
    Worker->Start();
    ASSERT_TRUE(Gate.AwaitRolls(1));
    Worker->RequestStop();
    Gate.Release(true);
    Worker->WaitUntilEnded();
    EXPECT_EQ(Text(*Worker), "100%");
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{1}, std::int64_t{1}));
    EXPECT_EQ(Gate.Attempts(), 1u);
    Worker->WaitUntilEnded(); // again: returns at once
}

TEST_F(RollerThreadTest, StopBeforeStartRunsNothing)
{
    auto Worker = MakeWorker();
    Worker->RequestStop();
    Worker->Start();
    Worker->WaitUntilEnded();
    EXPECT_EQ(Gate.Seeds(), 0u);
    EXPECT_EQ(Gate.Attempts(), 0u);
    EXPECT_EQ(Text(*Worker), "");
}

TEST_F(RollerThreadTest, NeverStartedWorkerRunsNothingAndFreesAtOnce)
{
    auto Worker = MakeWorker();
    Worker->SetParameters({5, 0, 0, 2, 1});
    Worker->WaitUntilEnded(); // never started: returns at once
    EXPECT_EQ(Text(*Worker), "");
    Worker.reset();
    EXPECT_EQ(Gate.Seeds(), 0u);
    EXPECT_EQ(Gate.Attempts(), 0u);
}

TEST_F(RollerThreadTest, StartTwiceRunsOneSimulation)
{
    auto Worker = MakeWorker();
    Worker->Start();
    Worker->Start();
    for (int Trial = 0; Trial < 20; ++Trial)
        Finish(Trial % 2 == 0);
    EXPECT_EQ(Gate.MostInFlight(), 1u);
    EXPECT_EQ(Gate.Seeds(), 1u);
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{10}, std::int64_t{20}));
    Stop(*Worker);
}

TEST_F(RollerThreadTest, ParametersBeforeStartAreSimulatedFromZero)
{
    const TPoolParameters Set{4, 1, 0, 3, 6};
    auto Worker = MakeWorker();
    Worker->SetParameters(Set);
    Worker->Start();
    ASSERT_TRUE(Gate.AwaitRolls(1));
    EXPECT_EQ(Gate.Rolled()[0], Set);
    Finish(true);
    EXPECT_EQ(Text(*Worker), "100%") << "the count begins at 0 trials when the body starts";
    Stop(*Worker);
}

TEST_F(RollerThreadTest, RunsAtIdlePriorityAndLeavesItsCreatorAlone)
{
    auto Worker = MakeWorker();
    EXPECT_FALSE(testing::CurrentThreadHasIdlePriority());
    Worker->Start();
    ASSERT_TRUE(Gate.AwaitRolls(1));
    EXPECT_TRUE(Gate.RolledAtIdlePriority());
    Stop(*Worker);
}

// The owner never waits for the worker: here the worker is stuck in the
// middle of a roll and the lock is held elsewhere, as when the scheduler has
// preempted the idle worker while it counts. The hand-over still returns at
// once, and the worker takes the set up when it resumes.
TEST_F(RollerThreadTest, OwnerCallsReturnWhileTheWorkerIsStuck)
{
    auto Worker = MakeWorker();
    Worker->Start();
    Finish(true); // roll 2 is in flight
    const TPoolParameters Next{6, 2, 1, 3, 4};
    {
        const testing::TLockHolder Holder(Lock);
        auto Returned = std::async(std::launch::async, [&] { Worker->SetParameters(Next); });
        EXPECT_EQ(Returned.wait_for(TRollGate::kPatience), std::future_status::ready);
        TGuard Tried(Lock, std::defer_lock);
        EXPECT_FALSE(TryLockFor(Tried, TGatedWorker::kReadPatience)) << "the holder still has it";
    }
    EXPECT_EQ(Worker->LatestParameters(), Next);
    EXPECT_EQ(Text(*Worker), "100%") << "the old text until the worker's next trial";

    Gate.Release(true); // the stuck roll, of the old set, ends and is dropped
    ASSERT_TRUE(Gate.AwaitRolls(3));
    EXPECT_EQ(Gate.Rolled()[2], Next);
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{0}, std::int64_t{1}));
    EXPECT_EQ(Text(*Worker), " 0%");
    Stop(*Worker);
}

// A read under the wrong lock is a programming error, stopped where
// assertions are compiled in (the sanitizer builds).
TEST_F(RollerThreadTest, ReadsOutsideItsLockAreCaught)
{
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out of this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto Worker = MakeWorker();
    TGatedWorker::TLock Other;
    EXPECT_DEATH(
        {
            TGuard Wrong(Other);
            (void)Worker->EstimateText(Wrong);
        },
        "under its lock");
    EXPECT_DEATH(
        {
            TGuard Unlocked(Lock, std::defer_lock);
            (void)Worker->Trials(Unlocked);
        },
        "under its lock");
#endif
}

// A set above ten dice cannot be rolled. It is recognised as it is taken
// up: from that hold of the lock on, no reader sees a figure beside it, the
// worker never tries to roll it, and it sleeps instead of retrying. (The gate
// would hold an attempt just before its refusal, where a worker that renders
// first and fails later shows " 0%".)
TEST_F(RollerThreadTest, OversizeSetShowsNoFigureAndSleepsUntilAValidOneComes)
{
    auto Worker = MakeWorker();
    Worker->Start();
    Finish(true); // roll 2 is in flight
    ASSERT_EQ(Text(*Worker), "100%");

    const TPoolParameters Oversize{2, 9, 0, 2, 1};
    Worker->SetParameters(Oversize);
    Gate.Release(true); // the roll in flight, of the old set, is dropped
    bool TakenUp = false;
    for (const auto Deadline = std::chrono::steady_clock::now() + TRollGate::kPatience;
         !TakenUp && std::chrono::steady_clock::now() < Deadline;)
    {
        TGuard Held(Lock);
        TakenUp = Worker->Parameters(Held) == Oversize;
        ASSERT_EQ(Worker->EstimateText(Held), TakenUp ? "" : "100%")
            << "every read shows the figure of the set it is read with, or none";
    }
    ASSERT_TRUE(TakenUp);
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{0}, std::int64_t{1}));
    // A spinning worker would retry the oversize set thousands of times.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Gate.Attempts(), 2u);
    EXPECT_EQ(Text(*Worker), "");

    const TPoolParameters Valid{7, 2, 1, 3, 4};
    Worker->SetParameters(Valid);
    ASSERT_TRUE(Gate.AwaitRolls(3));
    EXPECT_EQ(Gate.Rolled()[2], Valid);
    Finish(true);
    EXPECT_EQ(Text(*Worker), "50%");
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{1}, std::int64_t{2}));
    Stop(*Worker);
}

TEST_F(RollerThreadTest, OversizeFirstSetRollsNothingAndEndsOnStop)
{
    auto Worker = MakeWorker({2, 5, 5, 2, 1});
    Worker->Start();
    ASSERT_TRUE(Gate.AwaitSeed());
    Worker->RequestStop();
    Worker->WaitUntilEnded();
    EXPECT_EQ(Gate.Attempts(), 0u);
    EXPECT_EQ(Text(*Worker), "");
}

// Nobody looks at the estimate: the trial in flight still counts, then no
// trial runs until Resume, which goes on from the same counts.
TEST_F(RollerThreadTest, PauseRestsAfterTheTrialInFlightAndResumeGoesOnFromTheSameCounts)
{
    auto Worker = MakeWorker();
    Worker->Start();
    Finish(true); // roll 2 is in flight
    Worker->Pause();
    EXPECT_TRUE(Worker->Paused());
    Gate.Release(false);
    ASSERT_TRUE(AwaitTrials(*Worker, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Gate.Attempts(), 2u) << "no trial begins while paused";
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{1}, std::int64_t{2}));
    EXPECT_EQ(Text(*Worker), "50%");

    Worker->Resume();
    EXPECT_FALSE(Worker->Paused());
    ASSERT_TRUE(Gate.AwaitRolls(3));
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{1}, std::int64_t{2}))
        << "the same counts: the set has not changed";
    Finish(true);
    EXPECT_EQ(Text(*Worker), "67%");
    Stop(*Worker);
}

// At rest the worker holds no thread: the turn that saw the pause ends with
// its thread, so a stop has nothing to wake and a process nothing to wait
// for. Resume rolls on a thread of its own, at idle priority like the first,
// with the same counts and the same roller, seeded once in the worker's life.
TEST_F(RollerThreadTest, ARestingWorkerHoldsNoThreadAndResumesOnANewOneAtIdlePriority)
{
    auto Worker = MakeWorker();
    Worker->Start();
    Finish(true); // roll 2 is in flight
    Worker->Pause();
    EXPECT_FALSE(Worker->Resting()) << "the roll in flight is still to be counted";
    Gate.Release(false);
    const auto Deadline = std::chrono::steady_clock::now() + TRollGate::kPatience;
    while (!Worker->Resting() && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::yield();
    ASSERT_TRUE(Worker->Resting());
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{1}, std::int64_t{2}));
    if (testing::IdleThreadsOfThisProcess() >= 0)
    {
        while (testing::IdleThreadsOfThisProcess() > 0 &&
               std::chrono::steady_clock::now() < Deadline)
            std::this_thread::yield();
        EXPECT_EQ(testing::IdleThreadsOfThisProcess(), 0) << "the resting worker's thread ended";
    }

    Worker->Resume();
    EXPECT_FALSE(Worker->Resting());
    ASSERT_TRUE(Gate.AwaitRolls(3));
    EXPECT_TRUE(Gate.RolledAtIdlePriority());
    EXPECT_EQ(Gate.Seeds(), 1u);
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{1}, std::int64_t{2}));
    Finish(true);
    EXPECT_EQ(Text(*Worker), "67%");

    // Resting again, a stop wakes nothing and ends at once.
    Worker->Pause();
    Gate.Release(true);
    while (!Worker->Resting() && std::chrono::steady_clock::now() < Deadline)
        std::this_thread::yield();
    ASSERT_TRUE(Worker->Resting());
    Worker->RequestStop();
    Worker->WaitUntilEnded();
    Worker->Resume();
    EXPECT_EQ(Gate.Attempts(), 4u) << "no turn after the stop";
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{3}, std::int64_t{4}));
}

#if defined(__linux__)
// What the child below ended with.
enum TRefusedResume : int
{
    kCountedOnAfterAll,
    kNeverCounted,
    kNeverRested,
    kResumedWithoutAThread,
    kFirstRefusalOtherwise,
    kSecondRefusalOtherwise,
    kRefusedOnceAllowed,
    kNeverCountedAgain,
    kCannotRefuseThreads = 77
};

// A worker resting while the system refuses new threads, as it does beyond
// a user's RLIMIT_NPROC: each Resume says so, and once threads may be made
// again a Resume counts on. A user other than root, with a limit of one
// thread, is what refuses them.
TRefusedResume ResumeWhileThreadsAreRefused()
{
    TRollerThread::TLock Lock;
    TRollerThread Worker(Lock, kDefaultPool);
    const auto Trials = [&]
    {
        TRollerThread::TGuard Held(Lock);
        return Worker.Trials(Held);
    };
    const auto Await = [](const auto& Done)
    {
        const auto Deadline = std::chrono::steady_clock::now() + TRollGate::kPatience;
        while (!Done() && std::chrono::steady_clock::now() < Deadline)
            std::this_thread::yield();
        return Done();
    };
    Worker.Start();
    if (!Await([&] { return Trials() > 0; }))
        return kNeverCounted;
    Worker.Pause();
    if (!Await([&] { return Worker.Resting(); }))
        return kNeverRested;
    rlimit Usual{};
    constexpr uid_t kStranger = 60999;
    if (getrlimit(RLIMIT_NPROC, &Usual) != 0 || setgid(kStranger) != 0 || setuid(kStranger) != 0)
        return kCannotRefuseThreads;
    const rlimit OneThread{1, Usual.rlim_max};
    if (setrlimit(RLIMIT_NPROC, &OneThread) != 0)
        return kCannotRefuseThreads;
    for (const TRefusedResume Otherwise : {kFirstRefusalOtherwise, kSecondRefusalOtherwise})
        try
        {
            Worker.Resume();
            return kResumedWithoutAThread;
        }
        catch (const std::system_error& Error)
        {
            if (Error.code() != std::errc::resource_unavailable_try_again)
                return Otherwise;
        }
    if (setrlimit(RLIMIT_NPROC, &Usual) != 0)
        return kCannotRefuseThreads;
    const std::int64_t Before = Trials();
    try
    {
        Worker.Resume();
    }
    catch (const std::system_error&)
    {
        return kRefusedOnceAllowed;
    }
    if (!Await([&] { return Trials() > Before; }))
        return kNeverCountedAgain;
    Worker.RequestStop();
    Worker.WaitUntilEnded();
    return kCountedOnAfterAll;
}

// In a child of its own, which alone gives up root and its threads.
TEST(RollerThreadResume, RefusedAThreadItSaysSoAndCountsOnOnceAThreadMayBeMade)
{
    const pid_t Child = fork();
    ASSERT_NE(Child, -1);
    if (Child == 0)
        _exit(ResumeWhileThreadsAreRefused());
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status)) << "status " << Status;
    const int Ended = WEXITSTATUS(Status);
    if (Ended == kCannotRefuseThreads)
        GTEST_SKIP() << "only root can refuse this process its threads";
    const char* const Meaning[] = {"counted on",
                                   "never counted",
                                   "never rested",
                                   "resumed without a thread",
                                   "the first refusal said something else",
                                   "the second refusal said something else",
                                   "refused once threads were allowed",
                                   "never counted again"};
    EXPECT_EQ(Ended, kCountedOnAfterAll)
        << (Ended >= 0 && Ended < kCannotRefuseThreads ? Meaning[Ended] : "?");
}
#endif

TEST_F(RollerThreadTest, SetHandedOverWhilePausedIsTakenUpOnResume)
{
    auto Worker = MakeWorker();
    Worker->Start();
    Finish(true); // roll 2 is in flight
    Worker->Pause();
    Gate.Release(true);
    ASSERT_TRUE(AwaitTrials(*Worker, 2));
    const TPoolParameters Next{5, 1, 0, 2, 6};
    Worker->SetParameters(Next);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Gate.Attempts(), 2u);
    EXPECT_EQ(Worker->LatestParameters(), Next);
    {
        TGuard Held(Lock);
        EXPECT_EQ(Worker->Parameters(Held), kDefaultPool) << "taken up only on resume";
        EXPECT_EQ(Worker->Trials(Held), 2);
    }

    Worker->Resume();
    ASSERT_TRUE(Gate.AwaitRolls(3));
    EXPECT_EQ(Gate.Rolled()[2], Next);
    EXPECT_EQ(Counts(*Worker), std::make_pair(std::int64_t{0}, std::int64_t{1}));
    EXPECT_EQ(Text(*Worker), " 0%");
    Stop(*Worker);
}

class RollerThreadPausedBeforeStart : public RollerThreadTest,
                                      public ::testing::WithParamInterface<bool>
{
};

TEST_P(RollerThreadPausedBeforeStart, RollsNothingUntilResumeAndStopsAtOnce)
{
    const bool Resumes = GetParam();
    auto Worker = MakeWorker();
    Worker->Pause();
    Worker->Start();
    ASSERT_TRUE(Gate.AwaitSeed());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Gate.Attempts(), 0u);
    if (Resumes)
    {
        Worker->Resume();
        ASSERT_TRUE(Gate.AwaitRolls(1));
        Stop(*Worker);
    }
    else
    {
        Worker->RequestStop();
        Worker->WaitUntilEnded();
    }
    EXPECT_EQ(Gate.Attempts(), Resumes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ThenResumed, RollerThreadPausedBeforeStart, ::testing::Values(true));
INSTANTIATE_TEST_SUITE_P(ThenStopped, RollerThreadPausedBeforeStart, ::testing::Values(false));

// The owner waits for the worker after asking it to stop, so the worker is
// lifted out of idle priority for its last trial, which a busy machine would
// otherwise keep from the processor; no trial follows it.
TEST_F(RollerThreadTest, StopLiftsTheLastTrialOutOfIdlePriority)
{
    if (!testing::MayLeaveIdlePriority())
        GTEST_SKIP() << "this process may not lift a thread out of idle priority "
                        "(no CAP_SYS_NICE, RLIMIT_NICE below 20)";
    auto Worker = MakeWorker();
    Worker->Start();
    ASSERT_TRUE(Gate.AwaitRolls(1));
    EXPECT_TRUE(Gate.RolledAtIdlePriority());
    Worker->RequestStop();
    Gate.Release(true);
    Worker->WaitUntilEnded();
    EXPECT_FALSE(Gate.EndedAtIdlePriority());
    EXPECT_EQ(Gate.Attempts(), 1u);
    EXPECT_EQ(Text(*Worker), "100%") << "the last trial is counted";
}

} // namespace
} // namespace vorlane
