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

namespace
{

#if defined(_WIN32)

// Thread must still be joinable, as RequestStop checks first: after a join its native handle no
// longer names a thread.
std::error_code MoveThread(std::thread& Thread, bool Idle) noexcept
{
    // std::thread sits on winpthreads here; the priority is the Win32 thread's.
    const auto Handle = static_cast<HANDLE>(pthread_gethandle(Thread.native_handle()));
    if (SetThreadPriority(Handle, Idle ? THREAD_PRIORITY_IDLE : THREAD_PRIORITY_NORMAL))
        return {};
    // Read straight after the failed call, before another call can overwrite it; a Win32 code,
    // hence the system category.
    return {static_cast<int>(GetLastError()), std::system_category()};
}

#else

std::error_code MoveThread(std::thread& Thread, bool Idle) noexcept
{
    sched_param Parameter{};
    // Linux accepts only static priority 0 for both policies; another value fails with EINVAL.
    Parameter.sched_priority = 0;
    // The errno value, such as EPERM, is the return value itself; errno is not consulted.
    if (const int Error = pthread_setschedparam(Thread.native_handle(),
                                                Idle ? SCHED_IDLE : SCHED_OTHER, &Parameter))
        return {Error, std::generic_category()};
    return {};
}

#endif

} // namespace

std::error_code SetThreadIdlePriority(std::thread& Thread) noexcept
{
    return MoveThread(Thread, true);
}

std::error_code SetThreadNormalPriority(std::thread& Thread) noexcept
{
    return MoveThread(Thread, false);
}

} // namespace vorlane
