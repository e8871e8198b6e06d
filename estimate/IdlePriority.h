#pragma once

#include <system_error>

namespace vorlane
{

// Moves the calling thread to the lowest scheduling class open to an ordinary
// process: SCHED_IDLE on Linux, THREAD_PRIORITY_IDLE on Windows. It applies
// to the calling thread alone, and threads it creates later inherit it.
std::error_code SetCurrentThreadIdlePriority() noexcept;

// True when the calling thread runs in that idle class.
bool CurrentThreadHasIdlePriority() noexcept;

} // namespace vorlane
