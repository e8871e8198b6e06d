// SPDX-License-Identifier: MIT
#pragma once
// Taking a lock without ever waiting on its holder for long: tries it again
// and again until Patience has passed. For a thread that must stay
// responsive and shares a lock with one of lower priority, which the
// scheduler may preempt while holding it; the caller then skips what it
// wanted to do and tries again later. A holder that is running releases a
// short hold within the patience, so only a holder that is stuck is given up
// on.

#include <chrono>
#include <mutex>

namespace vorlane
{

template <typename TMutex>
bool TryLockFor(std::unique_lock<TMutex>& Held, std::chrono::nanoseconds Patience)
{
    const auto Deadline = std::chrono::steady_clock::now() + Patience;
    do
    {
        if (Held.try_lock())
            return true;
    } while (std::chrono::steady_clock::now() < Deadline);
    return false;
}

} // namespace vorlane
