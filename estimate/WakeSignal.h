#pragma once
// A doorbell one thread sleeps on until another rings it. It keeps a mutex of
// its own, apart from any lock guarding shared state, so it can be rung with
// or without such a lock held; a ring between a waiter's look at the state
// and its sleep is never lost, because the waiter sleeps only while the
// count of rings is still the one it saw before looking.

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vorlane
{

class TWakeSignal
{
public:
    std::uint64_t Rings() const
    {
        std::lock_guard Held(FMutex);
        return FRings;
    }

    void Ring()
    {
        {
            std::lock_guard Held(FMutex);
            ++FRings;
        }
        FRung.notify_all();
    }

    // Sleeps until the count of rings differs from Seen.
    void AwaitRingAfter(std::uint64_t Seen) const
    {
        std::unique_lock Held(FMutex);
        FRung.wait(Held, [&] { return FRings != Seen; });
    }

    // Sleeps until Done() holds; whoever makes it hold must Ring afterwards.
    template <typename TPredicate> void AwaitUntil(TPredicate Done) const
    {
        for (;;)
        {
            const std::uint64_t Seen = Rings();
            if (Done())
                return;
            AwaitRingAfter(Seen);
        }
    }

private:
    mutable std::mutex FMutex;
    mutable std::condition_variable FRung;
    std::uint64_t FRings = 0; // guarded by FMutex
};

} // namespace vorlane
