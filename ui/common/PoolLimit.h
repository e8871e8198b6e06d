// SPDX-License-Identifier: MIT
#pragma once
// Why a pool above ten dice cannot be rolled or kept, in the one sentence
// every window uses for it: on the error box, beside the fields that hold it
// and when it cannot be kept.

#include <cstdint>

#include <QString>

namespace vorlane
{

// "The pool has 13 dice, more than the 10 a roll allows."
QString PoolLimitReason(std::int64_t PoolSize);

} // namespace vorlane
