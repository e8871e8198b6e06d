// SPDX-License-Identifier: MIT
// The worker's trial loop must not touch the heap: it runs billions of times
// and an allocator lock there would tie the worker to every other thread.

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "estimate/RollerThread.h"

namespace
{
thread_local std::size_t tAllocations = 0;
}

void* operator new(std::size_t Size)
{
    ++tAllocations;
    if (void* Memory = std::malloc(Size ? Size : 1))
        return Memory;
    throw std::bad_alloc();
}
void operator delete(void* Memory) noexcept
{
    std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
    std::free(Memory);
}

namespace vorlane
{
namespace
{

// Rolls for real and notes, on the worker's thread, how many allocations
// that thread had made at two points far apart in the run.
struct TCountingRoller
{
    TRandomTrialRoller Inner;
    std::atomic<long>* Rolls;
    std::atomic<std::size_t>* AtStart;
    std::atomic<std::size_t>* AtEnd;

    void Seed() { Inner.Seed(); }
    bool operator()(const TPoolParameters& Parameters)
    {
        const long Roll = Rolls->fetch_add(1) + 1;
        if (Roll == 100)
            AtStart->store(tAllocations);
        if (Roll == 200'100)
            AtEnd->store(tAllocations);
        return Inner(Parameters);
    }
};

TEST(RollerThread, TrialLoopAllocatesNothing)
{
    std::atomic<long> Rolls{0};
    std::atomic<std::size_t> AtStart{0}, AtEnd{~std::size_t{0}};
    TRollerThread::TLock Lock;
    {
        TBasicRollerThread<TCountingRoller> Worker(Lock, {10, 0, 0, 3, 8}, ",",
                                                   TCountingRoller{{}, &Rolls, &AtStart, &AtEnd});
        Worker.Start();
        while (Rolls.load() < 200'200)
            std::this_thread::yield();
        Worker.RequestStop();
        Worker.WaitUntilEnded();
    }
    EXPECT_EQ(AtEnd.load(), AtStart.load());
}

} // namespace
} // namespace vorlane
