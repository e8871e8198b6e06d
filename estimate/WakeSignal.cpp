// SPDX-License-Identifier: MIT
#include "estimate/WakeSignal.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace vorlane
{

#if defined(_WIN32)

// libstdc++'s atomic wait falls back to a mutex and a condition variable on
// Windows, which brings back the wait this class exists to avoid (and lost a
// wake-up under Wine); the system's address wait has neither problem.
void TWakeSignal::Ring() noexcept
{
    FRings.fetch_add(1);
    WakeByAddressAll(const_cast<std::atomic<std::uint32_t>*>(&FRings));
}

void TWakeSignal::AwaitRingAfter(std::uint32_t Seen) const noexcept
{
    WaitOnAddress(const_cast<std::atomic<std::uint32_t>*>(&FRings), &Seen, sizeof Seen, INFINITE);
}

#else

// On Linux a 32-bit atomic waits on a futex: notify is one system call and
// takes no lock.
void TWakeSignal::Ring() noexcept
{
    FRings.fetch_add(1);
    FRings.notify_all();
}

void TWakeSignal::AwaitRingAfter(std::uint32_t Seen) const noexcept
{
    FRings.wait(Seen);
}

#endif

} // namespace vorlane
