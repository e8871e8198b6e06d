// SPDX-License-Identifier: MIT
#include "estimate/ShortLock.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "estimate/TryLockFor.h"

namespace vorlane
{
namespace
{

// Threads that each add to a plain counter under the lock lose no addition;
// ThreadSanitizer sees the lock's acquire and release as a mutex's.
TEST(ShortLock, ExcludesEveryOtherHolder)
{
    constexpr int kThreads = 4;
    constexpr std::int64_t kEach = 200'000;
    TShortLock Lock;
    std::int64_t Counter = 0;
    std::vector<std::thread> Adders;
    for (int Index = 0; Index < kThreads; ++Index)
        Adders.emplace_back(
            [&]
            {
                for (std::int64_t Step = 0; Step < kEach; ++Step)
                {
                    std::lock_guard Held(Lock);
                    ++Counter;
                }
            });
    // Joining makes the threads' writes visible here, so Counter can be read below without the
    // lock. The sum must be 4 * 200,000 = 800,000.
    for (std::thread& Adder : Adders)
        Adder.join();
    EXPECT_EQ(Counter, kThreads * kEach);
}

TEST(ShortLock, TryingFailsWhileItIsHeldAndSucceedsOnceItIsFree)
{
    TShortLock Lock;
    std::unique_lock Holder(Lock);
    // Starts true, so the false expected below can only come from the attempt itself.
    bool Taken = true;
    // Tried from a second thread because this one already holds the lock; the join orders the
    // write to Taken before the check.
    std::thread([&] { Taken = Lock.try_lock(); }).join();
    EXPECT_FALSE(Taken);
    std::thread(
        [&]
        {
            // Deferred, so construction does not wait for the lock Holder keeps until after the
            // join.
            std::unique_lock<TShortLock> Tried(Lock, std::defer_lock);
            Taken = TryLockFor(Tried, std::chrono::microseconds(200));
        })
        .join();
    EXPECT_FALSE(Taken);
    // Must come before the last attempt, which runs on this same thread.
    Holder.unlock();
    std::unique_lock<TShortLock> Tried(Lock, std::defer_lock);
    EXPECT_TRUE(TryLockFor(Tried, std::chrono::microseconds(200)));
}

} // namespace
} // namespace vorlane
