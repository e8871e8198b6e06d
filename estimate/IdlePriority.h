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

} // namespace vorlane
