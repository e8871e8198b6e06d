// SPDX-License-Identifier: MIT
#pragma once
// Whether the calling thread runs in the idle scheduling class, for tests
// that check where the worker rolls, and whether this process may lift a
// thread out of it again; and a system that grants or refuses that lift as a
// test says.

#include <future>
#include <system_error>
#include <thread>

#include "estimate/IdlePriority.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

namespace vorlane::testing
{

inline bool CurrentThreadHasIdlePriority() noexcept
{
#if defined(_WIN32)
    return GetThreadPriority(GetCurrentThread()) == THREAD_PRIORITY_IDLE;
#else
    int Policy = 0;
    sched_param Parameter{};
    return pthread_getschedparam(pthread_self(), &Policy, &Parameter) == 0 && Policy == SCHED_IDLE;
#endif
}

// Linux lets a thread leave the idle class only for a process allowed to
// raise its priority; Windows always does. Tried on a thread of its own.
inline bool MayLeaveIdlePriority()
{
    std::promise<void> Done;
    std::thread Probe([Finished = Done.get_future()] { Finished.wait(); });
    const bool Lifted = !SetThreadIdlePriority(Probe) && !SetThreadNormalPriority(Probe);
    Done.set_value();
    Probe.join();
    return Lifted;
}

// Moves the worker's thread to idle priority as the system does, and grants
// or refuses the lift out of it as Granted says, without touching the thread:
// either kind of user, whatever this process may do.
struct TSteeredPriority
{
    bool Granted = true;

    std::error_code Idle(std::thread& Thread) noexcept { return SetThreadIdlePriority(Thread); }
    std::error_code Normal(std::thread&) const noexcept
    {
        return Granted ? std::error_code{}
                       : std::make_error_code(std::errc::operation_not_permitted);
    }
};

} // namespace vorlane::testing
