// SPDX-License-Identifier: MIT
#pragma once
// A trial roller that the test steers: every roll announces itself and then
// waits until the test hands it a verdict, so a test can stop the worker in
// the middle of a trial and act while the roll is in flight. An oversize set
// is refused as the real roll refuses it, but only once the test hands it a
// verdict too, so that a test can look at the worker just before the refusal.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "dice/PoolRoll.h"
#include "estimate/tests/ThreadPriority.h"

namespace vorlane::testing
{

class TRollGate
{
public:
    static constexpr auto kPatience = std::chrono::seconds(20);

    // Called on the worker's thread.
    void Seed()
    {
        std::lock_guard Held(FMutex);
        ++FSeeds;
        FChanged.notify_all();
    }

    bool Roll(const TPoolParameters& Parameters)
    {
        std::unique_lock Held(FMutex);
        ++FAttempts;
        FIdlePriority = CurrentThreadHasIdlePriority();
        const bool Oversize = PoolSize(Parameters) > kMaxPoolSize;
        if (!Oversize)
            FRolled.push_back(Parameters);
        ++FInFlight;
        FMostInFlight = std::max(FMostInFlight, FInFlight);
        FChanged.notify_all();
        FChanged.wait(Held, [this] { return !FVerdicts.empty(); });
        const bool Success = FVerdicts.front();
        FVerdicts.pop_front();
        --FInFlight;
        FEndedAtIdlePriority = CurrentThreadHasIdlePriority();
        if (Oversize)
            throw ERangeError("Too Large");
        return Success;
    }

    // Blocks until the given number of rolls (oversize ones included) have
    // begun; false when that does not happen within kPatience.
    bool AwaitAttempts(std::size_t Count)
    {
        std::unique_lock Held(FMutex);
        return FChanged.wait_for(Held, kPatience, [&] { return FAttempts >= Count; });
    }

    // Blocks until the worker has seeded its roller: its body has begun.
    bool AwaitSeed()
    {
        std::unique_lock Held(FMutex);
        return FChanged.wait_for(Held, kPatience, [&] { return FSeeds > 0; });
    }

    bool AwaitRolls(std::size_t Count)
    {
        std::unique_lock Held(FMutex);
        return FChanged.wait_for(Held, kPatience, [&] { return FRolled.size() >= Count; });
    }

    void Release(bool Success)
    {
        std::lock_guard Held(FMutex);
        FVerdicts.push_back(Success);
        ++FReleased;
        FChanged.notify_all();
    }

    std::size_t Attempts()
    {
        std::lock_guard Held(FMutex);
        return FAttempts;
    }
    std::size_t Released()
    {
        std::lock_guard Held(FMutex);
        return FReleased;
    }
    std::size_t Seeds()
    {
        std::lock_guard Held(FMutex);
        return FSeeds;
    }
    std::vector<TPoolParameters> Rolled()
    {
        std::lock_guard Held(FMutex);
        return FRolled;
    }
    std::size_t MostInFlight()
    {
        std::lock_guard Held(FMutex);
        return FMostInFlight;
    }
    // Of the latest roll: its thread's scheduling class as it began, and as
    // it handed back its verdict.
    bool RolledAtIdlePriority()
    {
        std::lock_guard Held(FMutex);
        return FIdlePriority;
    }
    bool EndedAtIdlePriority()
    {
        std::lock_guard Held(FMutex);
        return FEndedAtIdlePriority;
    }

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<bool> FVerdicts;
    std::vector<TPoolParameters> FRolled;
    std::size_t FAttempts = 0, FSeeds = 0, FReleased = 0, FInFlight = 0, FMostInFlight = 0;
    bool FIdlePriority = false, FEndedAtIdlePriority = false;
};

struct TGatedRoller
{
    TRollGate* Gate = nullptr;

    void Seed() { Gate->Seed(); }
    bool operator()(const TPoolParameters& Parameters) { return Gate->Roll(Parameters); }
};

} // namespace vorlane::testing
