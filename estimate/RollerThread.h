#pragma once
// TRollerThread, the estimator worker: on a thread of its own at idle
// priority it rolls the current pool without end, counts trials and hits and
// keeps the estimate text up to date.
//
// Life: construction creates the thread, already at idle priority, parked so
// that no trial runs before Start (a thread that cannot be made or moved to
// idle priority fails the construction with std::system_error). Start lets it
// run, once; RequestStop asks it to end before its next trial; WaitUntilEnded
// joins it. The owner calls RequestStop, then WaitUntilEnded without holding
// the lock, then destroys the worker. Destroying a worker that never started
// runs no trial and does not wait for one; destroying a running one stops and
// joins it first. Not copyable or movable.
//
// Sharing: the lock belongs to the owner, who may hold it around reads of the
// estimate; the worker takes it once before its first trial and once per
// trial to count, rebuild the text and copy the parameters, never while
// rolling. Everything below marked "guarded by Lock" is read and written only
// with the lock held; the readers take the caller's lock guard as proof. The
// stop flag and the thread's phase are the only state shared outside it; a
// doorbell with its own small mutex wakes the thread when either changes or
// a new set arrives, whether or not the caller holds Lock.
//
// Counting: the counts start at 0 trials when the body begins. SetParameters
// restarts them at 1 trial and 0 hits, and a roll that was in flight when it
// came is dropped, so the counts only ever hold rolls of the current set.
// A set above ten dice cannot be rolled: the worker then empties the text,
// counts nothing and sleeps until SetParameters or RequestStop.

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "dice/PoolParameters.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"
#include "estimate/EstimateTally.h"
#include "estimate/IdlePriority.h"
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
    using TGuard = std::unique_lock<std::mutex>;

    // Lock is the owner's and must outlive the worker. DecimalSeparator is
    // the one of the user's regional settings, read once by the owner.
    TBasicRollerThread(std::mutex& Lock, TPoolParameters Parameters,
                       std::string DecimalSeparator = ".", TTrialRoller Roller = {})
        : Lock(Lock), FParameters(Parameters), FDecimalSeparator(std::move(DecimalSeparator)),
          FRoller(std::move(Roller))
    {
        FThread = std::thread([this] { ThreadMain(); });
        FWakeUp.AwaitUntil([this] { return FPhase.load() != kCreating; });
        if (FPhase.load() == kPriorityFailed)
        {
            FThread.join();
            throw std::system_error(FPriorityError, "cannot run the estimator at idle priority");
        }
    }

    TBasicRollerThread(const TBasicRollerThread&) = delete;
    TBasicRollerThread& operator=(const TBasicRollerThread&) = delete;

    ~TBasicRollerThread()
    {
        if (!FStarted)
            Release(kCancelled);
        else
            RequestStop();
        if (FThread.joinable())
            FThread.join();
    }

    // Lets the trials begin; a further call does nothing.
    void Start()
    {
        if (FStarted)
            return;
        FStarted = true;
        Release(kStarted);
    }

    // Hands over a new set and restarts the counts at 1 trial and 0 hits.
    // Takes the lock itself, so the caller must not hold it.
    void SetParameters(TPoolParameters Parameters)
    {
        {
            std::lock_guard Held(Lock);
            FTally.Reset(0, 1, Parameters.Dice);
            FParameters = Parameters;
            FParametersChanged = true;
        }
        FWakeUp.Ring();
    }

    // Safe with or without the lock held, from any thread, any number of times.
    void RequestStop()
    {
        FStopRequested.store(true);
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
        RequireHeld(Held);
        return FEstimateText;
    }
    std::int64_t Trials(const TGuard& Held) const
    {
        RequireHeld(Held);
        return FTally.Trials();
    }
    std::int64_t Hits(const TGuard& Held) const
    {
        RequireHeld(Held);
        return FTally.Hits();
    }
    TPoolParameters Parameters(const TGuard& Held) const
    {
        RequireHeld(Held);
        return FParameters;
    }

    // The shared lock; the owner's, never freed here.
    std::mutex& Lock;

private:
    enum TPhase : int
    {
        kCreating,
        kParked,
        kPriorityFailed,
        kStarted,
        kCancelled
    };

    void RequireHeld(const TGuard& Held) const
    {
        if (Held.mutex() != &Lock || !Held.owns_lock())
            throw std::logic_error("the estimator's state is read only under its lock");
    }

    void Release(TPhase Phase)
    {
        FPhase.store(Phase);
        FWakeUp.Ring();
    }

    void ThreadMain()
    {
        FPriorityError = SetCurrentThreadIdlePriority();
        Release(FPriorityError ? kPriorityFailed : kParked);
        if (FPriorityError)
            return;
        FWakeUp.AwaitUntil([this] { return FPhase.load() != kParked; });
        if (FPhase.load() != kStarted)
            return;
        try
        {
            RunTrials();
        }
        catch (...)
        {
            // Like any thread body's failure, kept and never shown: the
            // worker just ends and the estimate stays as it was.
            FFailure = std::current_exception();
        }
    }

    void RunTrials()
    {
        if (FStopRequested.load())
            return;
        FRoller.Seed();
        TPoolParameters Rolling;
        {
            std::lock_guard Held(Lock);
            FTally.Reset(0, 0, FParameters.Dice);
            Rolling = FParameters;
            FParametersChanged = false;
        }
        while (!FStopRequested.load(std::memory_order_relaxed))
        {
            bool Success = false;
            try
            {
                Success = FRoller(Rolling);
            }
            catch (const ERangeError&)
            {
                if (!AwaitRollableParameters(Rolling))
                    return;
                continue;
            }
            std::lock_guard Held(Lock);
            if (!FParametersChanged)
                FTally.Count(Success);
            UpdateEstimate();
            Rolling = FParameters;
            FParametersChanged = false;
        }
    }

    // Guarded by Lock: rebuilds the text when the rounded figure or the
    // number of decimals has moved since the last rebuild.
    void UpdateEstimate()
    {
        if (FTally.Units() == FShownUnits && FTally.Decimals() == FShownDecimals)
            return;
        FShownUnits = FTally.Units();
        FShownDecimals = FTally.Decimals();
        detail::RenderEstimateText(FShownUnits, FShownDecimals, FDecimalSeparator, FEstimateText);
    }

    // The set in Rolling cannot be rolled: shows no estimate and sleeps until
    // a new set comes (true, with Rolling replaced) or a stop (false).
    bool AwaitRollableParameters(TPoolParameters& Rolling)
    {
        {
            std::lock_guard Held(Lock);
            FEstimateText.clear();
            FShownUnits = kNothingShown;
        }
        bool Replaced = false;
        FWakeUp.AwaitUntil(
            [&]
            {
                std::lock_guard Held(Lock);
                if (FParametersChanged)
                {
                    Rolling = FParameters;
                    FParametersChanged = false;
                    Replaced = true;
                }
                return Replaced || FStopRequested.load();
            });
        return Replaced;
    }

    static constexpr std::uint64_t kNothingShown = ~std::uint64_t{0};

    TEstimateTally FTally;                     // guarded by Lock
    TPoolParameters FParameters;               // guarded by Lock
    std::string FEstimateText;                 // guarded by Lock
    bool FParametersChanged = false;           // guarded by Lock
    std::uint64_t FShownUnits = kNothingShown; // guarded by Lock
    std::int32_t FShownDecimals = 0;           // guarded by Lock
    const std::string FDecimalSeparator;       // fixed at construction
    TTrialRoller FRoller;                      // worker thread only
    std::exception_ptr FFailure;               // worker thread only
    std::error_code FPriorityError;            // published by FPhase
    std::atomic<bool> FStopRequested{false};
    std::atomic<int> FPhase{kCreating};
    TWakeSignal FWakeUp;
    bool FStarted = false; // owner thread only
    std::thread FThread;   // last: starts after the rest exists
};

using TRollerThread = TBasicRollerThread<TRandomTrialRoller>;

} // namespace vorlane
