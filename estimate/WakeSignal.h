// SPDX-License-Identifier: MIT
#pragma once
// A doorbell one thread sleeps on until another rings it.
//
// Ringing never waits: it bumps a counter and asks the system to wake any
// sleeper (a futex on Linux, WakeByAddressAll on Windows), so a thread of
// normal priority can ring a thread of idle priority that the scheduler has
// preempted without being held up by it. A ring between a waiter's look at
// the state and its sleep is never lost, because the waiter sleeps only
// while the counter is still the one it saw before looking.

#include <atomic>
#include <cstdint>

namespace vorlane
{

class TWakeSignal
{
public:
    void Ring() noexcept;

    // Sleeps until Done() holds; whoever makes it hold must Ring afterwards.
    template <typename TPredicate> void AwaitUntil(TPredicate Done) const
    {
        for (;;)
        {
            const std::uint32_t Seen = FRings.load();
            if (Done())
                return;
            AwaitRingAfter(Seen);
        }
    }

private:
    // Sleeps while the count of rings is still Seen; may wake early.
    void AwaitRingAfter(std::uint32_t Seen) const noexcept;

    std::atomic<std::uint32_t> FRings{0};
};

} // namespace vorlane
