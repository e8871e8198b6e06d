// SPDX-License-Identifier: MIT
#include "ui/common/PoolLimit.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

#include "dice/PoolParameters.h"

namespace vorlane
{

QString PoolLimitReason(std::int64_t PoolSize)
{
    // For the plural's form alone; the number itself goes in as %1.
    const int Count =
        static_cast<int>(std::min<std::int64_t>(PoolSize, std::numeric_limits<int>::max()));
    //: %1 is the pool's number of dice (more than ten), %2 the most a roll takes (10).
    return QCoreApplication::translate(
               "PoolLimit", "The pool has %1 dice, more than the %2 a roll allows.", nullptr, Count)
        .arg(PoolSize)
        .arg(kMaxPoolSize);
}

} // namespace vorlane
