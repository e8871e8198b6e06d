// SPDX-License-Identifier: MIT
#pragma once
// A lock held by a thread of its own from construction to destruction: the
// worker preempted at idle priority while it counts, as the scheduler may
// leave it for seconds, played on purpose.

#include <future>
#include <mutex>
#include <thread>

namespace vorlane::testing
{

template <typename TLock> class TLockHolder
{
public:
    // Returns once the lock is held.
    explicit TLockHolder(TLock& Lock)
        : FThread(
              [this, &Lock, Done = FDone.get_future()]
              {
                  std::lock_guard Held(Lock);
                  FHolding.set_value();
                  Done.wait();
              })
    {
        FHolding.get_future().wait();
    }

    TLockHolder(const TLockHolder&) = delete;
    TLockHolder& operator=(const TLockHolder&) = delete;

    // Lets the lock go and joins the thread.
    ~TLockHolder()
    {
        FDone.set_value();
        FThread.join();
    }

private:
    std::promise<void> FHolding, FDone;
    std::thread FThread; // last: starts once the promises exist
};

} // namespace vorlane::testing
