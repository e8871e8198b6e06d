// SPDX-License-Identifier: MIT
#include "estimate/IdlePriority.h"

#if defined(_WIN32)
#include <pthread.h>
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

namespace vorlane
{

#if defined(_WIN32)

namespace
{

std::error_code SetThreadLevel(std::thread& Thread, int Level) noexcept
{
    // std::thread sits on winpthreads here; the priority is the Win32 thread's.
    const auto Handle = static_cast<HANDLE>(pthread_gethandle(Thread.native_handle()));
    if (SetThreadPriority(Handle, Level))
        return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

} // namespace

std::error_code SetThreadIdlePriority(std::thread& Thread) noexcept
{
    return SetThreadLevel(Thread, THREAD_PRIORITY_IDLE);
}

std::error_code SetThreadNormalPriority(std::thread& Thread) noexcept
{
    return SetThreadLevel(Thread, THREAD_PRIORITY_NORMAL);
}

#else

namespace
{

std::error_code SetThreadPolicy(std::thread& Thread, int Policy) noexcept
{
    sched_param Parameter{};
    Parameter.sched_priority = 0;
    if (const int Error = pthread_setschedparam(Thread.native_handle(), Policy, &Parameter))
        return {Error, std::generic_category()};
    return {};
}

} // namespace

std::error_code SetThreadIdlePriority(std::thread& Thread) noexcept
{
    return SetThreadPolicy(Thread, SCHED_IDLE);
}

std::error_code SetThreadNormalPriority(std::thread& Thread) noexcept
{
    return SetThreadPolicy(Thread, SCHED_OTHER);
}

#endif

} // namespace vorlane
