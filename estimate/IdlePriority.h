// SPDX-License-Identifier: MIT
#pragma once

#include <system_error>
#include <thread>

namespace vorlane
{

// Moves Thread, and only it, to the lowest scheduling class open to an
// ordinary process: SCHED_IDLE on Linux, THREAD_PRIORITY_IDLE on Windows.
// Called by the thread's creator, so the creator learns at once whether it
// worked instead of waiting for a thread that has just lost its claim to the
// processor to say so.
std::error_code SetThreadIdlePriority(std::thread& Thread) noexcept;

// Moves Thread back to the normal scheduling class (SCHED_OTHER at nice 0,
// THREAD_PRIORITY_NORMAL), so that it runs as soon as a core is shared with
// it. Linux refuses to let a thread leave SCHED_IDLE unless the process may
// raise its priority (CAP_SYS_NICE, or an RLIMIT_NICE of 20 or more): then
// the error is EPERM and the thread stays where it was.
std::error_code SetThreadNormalPriority(std::thread& Thread) noexcept;

} // namespace vorlane
