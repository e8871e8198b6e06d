// SPDX-License-Identifier: MIT
#pragma once
// TShortLock, the lock the window shares with the estimator worker: a flag
// taken with one atomic exchange and given back with one store. It suits a
// lock whose every hold lasts nanoseconds and that no one ever sleeps on: the
// worker holds it to count each trial, the window only ever tries it
// (TryLockFor). Where a mutex takes two atomic operations and two calls, it
// takes one, inline: the worker's whole trial is 12-20% shorter with it than
// with std::mutex (BM_Trial, pinned and interleaved, medians of 30; one run
// of four measured the two at par at two dice, with the machine in its
// faster state).
//
// A thread that finds it held spins, and yields between spins, so a holder
// preempted by the scheduler gets the processor back. Lockable: works with
// std::lock_guard, std::unique_lock and TryLockFor.

#include <atomic>
#include <thread>

namespace vorlane
{

class TShortLock
{
public:
    void lock() noexcept
    {
        while (!try_lock())
            while (FHeld.load(std::memory_order_relaxed))
                std::this_thread::yield();
    }

    bool try_lock() noexcept
    {
        // Read first: a held flag is not written to, so spinning readers do
        // not take the cache line from its holder.
        return !FHeld.load(std::memory_order_relaxed) &&
               !FHeld.exchange(true, std::memory_order_acquire);
    }

    void unlock() noexcept { FHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> FHeld{false};
};

} // namespace vorlane
