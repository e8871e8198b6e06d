// SPDX-License-Identifier: MIT
#pragma once
// Whether the calling thread runs in the idle scheduling class, for tests
// that check where the worker rolls, and whether this process may lift a
// thread out of it again.

#include <future>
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

} // namespace vorlane::testing
