// SPDX-License-Identifier: MIT
#pragma once
// Whether the calling thread runs in the idle scheduling class, for tests
// that check where the worker rolls.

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

} // namespace vorlane::testing
