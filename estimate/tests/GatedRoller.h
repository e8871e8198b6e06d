// SPDX-License-Identifier: MIT
#pragma once
// A trial roller that the test steers: every roll announces itself and then
// waits until the test hands it a verdict, so a test can stop the worker in
// the middle of a trial and act while the roll is in flight.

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
    }

    bool Roll(const TPoolParameters& Parameters)
    {
        std::unique_lock Held(FMutex);
        ++FAttempts;
        FIdlePriority = CurrentThreadHasIdlePriority();
        FChanged.notify_all();
        // Oversize sets are refused as the real roll refuses them.
        if (PoolSize(Parameters) > kMaxPoolSize)
            throw ERangeError("Too Large");
        FRolled.push_back(Parameters);
        ++FInFlight;
        FMostInFlight = std::max(FMostInFlight, FInFlight);
        FChanged.notify_all();
        FChanged.wait(Held, [this] { return !FVerdicts.empty(); });
        const bool Success = FVerdicts.front();
        FVerdicts.pop_front();
        --FInFlight;
        return Success;
    }

    // Blocks until the given number of rolls (oversize ones included) have
    // begun; false when that does not happen within kPatience.
    bool AwaitAttempts(std::size_t Count)
    {
        std::unique_lock Held(FMutex);
        return FChanged.wait_for(Held, kPatience, [&] { return FAttempts >= Count; });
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
    bool RolledAtIdlePriority()
    {
        std::lock_guard Held(FMutex);
        return FIdlePriority;
    }

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<bool> FVerdicts;
    std::vector<TPoolParameters> FRolled;
    std::size_t FAttempts = 0, FSeeds = 0, FReleased = 0, FInFlight = 0, FMostInFlight = 0;
    bool FIdlePriority = false;
};

struct TGatedRoller
{
    TRollGate* Gate = nullptr;

    void Seed() { Gate->Seed(); }
    bool operator()(const TPoolParameters& Parameters) { return Gate->Roll(Parameters); }
};

} // namespace vorlane::testing
