// SPDX-License-Identifier: MIT
#pragma once
// TRollerThread, the estimator worker: on a thread of its own at idle
// priority it rolls the current pool without end, counts trials and hits and
// keeps the estimate text up to date.
//
// Life: construction creates the thread and moves it to idle priority, parked
// so that no trial runs before Start (a thread that cannot be made or moved
// to idle priority fails the construction with std::system_error). Start lets
// it run, once; Pause and Resume let it rest while nobody looks at the
// estimate, or while its figure is settled; RequestStop asks it to end before
// its next trial and lifts it out of idle priority so that it gets there at
// once; WaitUntilEnded joins it. Destroying a worker that never started runs
// no trial and does not wait for one; destroying a running one stops and
// joins it first. Not copyable or movable.
//
// A resting worker holds no thread. A process ends only once each of its
// threads has run its own exit, and a thread of the idle class, asleep or
// not, waits for the processor as long as anything else wants it: an
// ordinary user may not lift it out of that class (RequestStop), so with a
// busy core the close waited a second or more for a thread that had nothing
// left to do. So once the thread sees a pause it ends its turn and its
// thread with it, leaving the counts, the set and the roller's state here,
// and Resume starts a thread of its own for the next turn, at idle priority
// as the first (a thread that cannot be made or moved there throws
// std::system_error from Resume, and the worker rests until a later Resume
// succeeds). A close then finds nothing to wait for.
//
// Sharing: the lock belongs to the owner. The worker takes it once before
// its first trial and once per trial to count, rebuild the text and copy the
// parameters, never while rolling. Everything below marked "guarded by Lock"
// is read and written only with the lock held; the readers take the caller's
// lock guard as proof.
//
// The owner never has to wait for the worker. At idle priority on a busy
// machine the worker can be preempted while it holds the lock and stay off
// the processor for seconds, so nothing the owner does needs the lock except
// its reads of the estimate, and those can try the lock for a moment
// (TryLockFor) and give up. SetParameters posts the set to a lock-free
// mailbox, RequestStop, Pause and Resume set atomic flags, and a doorbell
// that never blocks its ringer wakes the thread when it sleeps. Since nobody
// ever sleeps on the lock, it is a TShortLock, cheaper per trial than a
// mutex.
//
// Counting: the counts start at 0 trials when the body begins. A set handed
// over by SetParameters is taken up under the lock before the next count: the
// counts restart at 1 trial and 0 hits and the roll in flight, of the old set,
// is dropped, so the counts only ever hold rolls of the set they are read
// with. Until then readers see the old set's counts and text. A set above ten
// dice cannot be rolled: it is recognised as it is taken up, the text empties
// in that same hold of the lock, and the worker sleeps until SetParameters or
// RequestStop (estimate/TrialBook.h).

#include <atomic>
#include <cassert>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "dice/PoolParameters.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"
#include "estimate/IdlePriority.h"
#include "estimate/ParameterMailbox.h"
#include "estimate/ShortLock.h"
#include "estimate/TrialBook.h"
#include "estimate/WakeSignal.h"

namespace vorlane
{

// How the worker rolls one trial: seeded once on the worker's thread, then
// asked for the verdict of one roll at a time. Tests substitute a scripted
// roller here, at no cost to the real one.
struct TRandomTrialRoller
{
    TRandomSource Random;

    void Seed() noexcept { Random.SeedFromClock(); }
    bool operator()(const TPoolParameters& Parameters)
    {
        return RollPool(Parameters, Random).Success;
    }
};

template <typename TTrialRoller> class TBasicRollerThread
{
public:
    using TLock = TShortLock;
    using TGuard = std::unique_lock<TLock>;

    // How long a reader of the estimate tries the lock before it gives up
    // (TryLockFor): hundreds of the worker's holds, each a few nanoseconds.
    static constexpr std::chrono::microseconds kReadPatience{50};

    // OwnersLock is the owner's and must outlive the worker. DecimalSeparator is
    // the one of the user's regional settings, read once by the owner.
    TBasicRollerThread(TLock& OwnersLock, TPoolParameters Parameters,
                       std::string DecimalSeparator = ".", TTrialRoller Roller = {})
        : Lock(OwnersLock), FMailbox(Parameters), FBook(Parameters, std::move(DecimalSeparator)),
          FRoller(std::move(Roller))
    {
        FThread = std::thread([this] { ThreadMain(); });
        if (const std::error_code Error = SetThreadIdlePriority(FThread))
        {
            Release(kCancelled);
            FThread.join();
            throw std::system_error(Error, "cannot run the estimator at idle priority");
        }
    }

    TBasicRollerThread(const TBasicRollerThread&) = delete;
    TBasicRollerThread& operator=(const TBasicRollerThread&) = delete;

    ~TBasicRollerThread()
    {
        if (!FStarted)
            Release(kCancelled);
        RequestStop();
        if (FThread.joinable())
            FThread.join();
    }

    // Lets the trials begin; a further call does nothing. Owner's thread.
    void Start()
    {
        if (FStarted)
            return;
        FStarted = true;
        Release(kStarted);
    }

    // Hands over a new set; the worker takes it up before its next count and
    // restarts the counts at 1 trial and 0 hits. Never waits, with or without
    // the lock held. Owner's thread; every field within 0..63.
    void SetParameters(TPoolParameters Parameters) noexcept
    {
        FMailbox.Post(Parameters);
        FWakeUp.Ring();
    }

    // The set handed over last (or the first one), taken up or not. Any thread.
    TPoolParameters LatestParameters() const noexcept { return FMailbox.Latest(); }

    // While nobody looks at the estimate, or its figure is settled: the
    // worker ends the trial in flight, counts it, and then runs no trial and
    // takes up no set until Resume; its thread ends meanwhile. The counts stay
    // as they are, so after Resume the estimate goes on where it was, unless
    // a set handed over in between restarts it. Neither waits for the worker.
    // Owner's thread; also before Start.
    void Pause() noexcept { FRequests.fetch_or(kPauseRequested); }
    void Resume()
    {
        // The thread either goes on before it has seen the pause, or has
        // ended its turn: one atomic change decides which, so that exactly
        // one thread counts.
        const auto TurnOver = [](unsigned Requests)
        { return (Requests & kTurnEnded) != 0 && (Requests & kStopRequested) == 0; };
        unsigned Seen = FRequests.load();
        while (!FRequests.compare_exchange_weak(
            Seen, Seen & ~(TurnOver(Seen) ? kPauseRequested | kTurnEnded : kPauseRequested)))
        {
        }
        if (!TurnOver(Seen))
        {
            FWakeUp.Ring();
            return;
        }
        try
        {
            BeginTurn();
        }
        catch (...)
        {
            FRequests.fetch_or(kTurnEnded); // the next Resume tries again
            throw;
        }
    }
    bool Paused() const noexcept { return (FRequests.load() & kPauseRequested) != 0; }
    // Paused, with no thread counting: the turn in flight at the pause is over.
    bool Resting() const noexcept { return (FRequests.load() & kTurnEnded) != 0; }

    // Asks the worker to end before its next trial. Never waits, with or
    // without the lock held; owner's thread, any number of times.
    //
    // At idle priority on a busy machine the worker may not get the processor
    // for a long time, and its owner is about to wait for it: so the thread is
    // lifted back to the normal class, and the trial in flight, its last one,
    // ends at once. The system refuses that to a process whose RLIMIT_NICE
    // does not allow it (an ordinary user's, on most Linux systems); the
    // worker then ends when the scheduler gets round to it. Leaving it to
    // end on its own would not end the process sooner: a process ends only
    // once each thread has run its own exit, and the worker would then be
    // the last one out, unmapping the whole process at idle priority.
    void RequestStop() noexcept
    {
        // A thread whose turn has ended has nothing left to lift.
        if ((FRequests.fetch_or(kStopRequested) & kTurnEnded) == 0 && FThread.joinable())
            (void)SetThreadNormalPriority(FThread);
        FWakeUp.Ring();
    }

    // Returns once the body has ended; at once for a worker never started.
    // Never call it holding the lock: the trial in flight needs it to finish.
    void WaitUntilEnded()
    {
        if (FStarted && FThread.joinable())
            FThread.join();
    }

    std::string EstimateText(const TGuard& Held) const
    {
        AssertHeld(Held);
        return FBook.Text();
    }
    std::int64_t Trials(const TGuard& Held) const
    {
        AssertHeld(Held);
        return FBook.Trials();
    }
    std::int64_t Hits(const TGuard& Held) const
    {
        AssertHeld(Held);
        return FBook.Hits();
    }
    // The set that the counts and the text belong to.
    TPoolParameters Parameters(const TGuard& Held) const
    {
        AssertHeld(Held);
        return FBook.Parameters();
    }

    // The shared lock; the owner's, never freed here.
    TLock& Lock;

private:
    enum TPhase : int
    {
        kParked,
        kStarted,
        kCancelled
    };

    // Bits of FRequests: one word, so the trial loop tests both requests with
    // one load, and a thread ends its turn only while the pause still holds.
    static constexpr unsigned kStopRequested = 1;
    static constexpr unsigned kPauseRequested = 2;
    static constexpr unsigned kTurnEnded = 4; // set by the thread, cleared by Resume

    void AssertHeld([[maybe_unused]] const TGuard& Held) const
    {
        assert(Held.mutex() == &Lock && Held.owns_lock() &&
               "the estimator's state is read only under its lock");
    }

    void Release(TPhase Phase)
    {
        FPhase.store(Phase);
        FWakeUp.Ring();
    }

    // A thread for the next turn, in place of the one that ended the last:
    // that one touches nothing here any more, and is let go rather than
    // joined, which could wait on the scheduler. After a Resume that could
    // not make its thread there is none to let go.
    void BeginTurn()
    {
        if (FThread.joinable())
            FThread.detach();
        FPhase.store(kParked);
        FThread = std::thread([this] { ThreadMain(); });
        if (const std::error_code Error = SetThreadIdlePriority(FThread))
        {
            Release(kCancelled);
            FThread.join();
            throw std::system_error(Error, "cannot run the estimator at idle priority");
        }
        Release(kStarted);
    }

    // One turn: from Start or Resume to a pause, the stop or an error.
    void ThreadMain()
    {
        FWakeUp.AwaitUntil([this] { return FPhase.load() != kParked; });
        if (FPhase.load() != kStarted)
            return;
        try
        {
            RunTrials();
        }
        catch (...)
        {
            // Nothing on this thread reaches the user: the worker just ends
            // and the estimate stays as it was.
        }
        // Nothing here may touch the worker: after a turn ended by a pause
        // the owner no longer joins this thread, and may be gone.
    }

    void RunTrials()
    {
        if (FRequests.load() & kStopRequested)
            return;
        if (!FBegun)
        {
            FBegun = true;
            FRoller.Seed();
            std::lock_guard Held(Lock);
            FRollable = FBook.Begin(FMailbox, FRolling);
        }
        else if (!AwaitRollableWork()) // a later turn: first the sets handed over meanwhile
            return;
        for (;;)
        {
            if (FRequests.load(std::memory_order_relaxed) != 0 || !FRollable)
                if (!AwaitRollableWork())
                    return;
            const bool Success = FRoller(FRolling);
            std::lock_guard Held(Lock);
            FRollable = FBook.Record(Success, FMailbox, FRolling);
        }
    }

    // Sleeps while the set cannot be rolled, taking up the sets handed over
    // meanwhile; false on a stop, and on a pause, which ends the turn.
    bool AwaitRollableWork()
    {
        for (;;)
        {
            FWakeUp.AwaitUntil(
                [&]
                {
                    return (FRequests.load() & (kStopRequested | kPauseRequested)) != 0 ||
                           FRollable || FMailbox.HasNew();
                });
            unsigned Requests = FRequests.load();
            if (Requests & kStopRequested)
                return false;
            if (Requests & kPauseRequested)
            {
                // Only while the pause holds; a Resume in between goes on here.
                if (FRequests.compare_exchange_strong(Requests, Requests | kTurnEnded))
                    return false;
                continue;
            }
            if (FMailbox.HasNew())
            {
                std::lock_guard Held(Lock);
                FRollable = FBook.TakeUpPosted(FMailbox, FRolling);
            }
            if (FRollable)
                return true;
        }
    }

    TParameterMailbox FMailbox; // posted by the owner, taken under Lock
    TTrialBook FBook;           // guarded by Lock
    // The thread of the turn only, handed from turn to turn with the thread.
    TTrialRoller FRoller;
    TPoolParameters FRolling;
    bool FRollable = false;
    bool FBegun = false;
    std::atomic<unsigned> FRequests{0};
    std::atomic<int> FPhase{kParked}; // of the thread of the current turn
    TWakeSignal FWakeUp;
    bool FStarted = false; // owner thread only
    std::thread FThread;   // of the current turn; last: starts after the rest exists
};

using TRollerThread = TBasicRollerThread<TRandomTrialRoller>;

} // namespace vorlane
