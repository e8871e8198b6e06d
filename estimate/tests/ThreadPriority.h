// SPDX-License-Identifier: MIT
#pragma once
// Whether the calling thread runs in the idle scheduling class, for tests
// that check where the worker rolls, whether this process may lift a thread
// out of it again, and how many of its threads are there.

#include <filesystem>
#include <future>
#include <string>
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

// Threads of this process in the idle scheduling class, or -1 where that
// cannot be seen. A thread that has ended stays listed for a moment.
inline int IdleThreadsOfThisProcess()
{
#if defined(__linux__)
    int Count = 0;
    std::error_code Error;
    for (const auto& Task : std::filesystem::directory_iterator("/proc/self/task", Error))
        if (sched_getscheduler(std::stoi(Task.path().filename().string())) == SCHED_IDLE)
            ++Count;
    return Error ? -1 : Count;
#else
    return -1;
#endif
}

} // namespace vorlane::testing
