#include "estimate/IdlePriority.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

namespace vorlane
{

#if defined(_WIN32)

std::error_code SetCurrentThreadIdlePriority() noexcept
{
    if (SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE))
        return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

bool CurrentThreadHasIdlePriority() noexcept
{
    return GetThreadPriority(GetCurrentThread()) == THREAD_PRIORITY_IDLE;
}

#else

std::error_code SetCurrentThreadIdlePriority() noexcept
{
    sched_param Parameter{};
    Parameter.sched_priority = 0;
    if (const int Error = pthread_setschedparam(pthread_self(), SCHED_IDLE, &Parameter))
        return {Error, std::generic_category()};
    return {};
}

bool CurrentThreadHasIdlePriority() noexcept
{
    int Policy = 0;
    sched_param Parameter{};
    return pthread_getschedparam(pthread_self(), &Policy, &Parameter) == 0 && Policy == SCHED_IDLE;
}

#endif

} // namespace vorlane
