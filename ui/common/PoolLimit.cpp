// SPDX-License-Identifier: MIT
#include "ui/common/PoolLimit.h"

#include <QCoreApplication>

#include "dice/PoolParameters.h"
#include "ui/common/PluralCount.h"

namespace vorlane
{

QString PoolLimitReason(std::int64_t PoolSize)
{
    //: %1 is the pool's number of dice (more than ten), %2 the most a roll takes (10).
    return QCoreApplication::translate("PoolLimit",
                                       "The pool has %1 dice, more than the %2 a roll allows.",
                                       nullptr, PluralCount(PoolSize))
        .arg(PoolSize)
        .arg(kMaxPoolSize);
}

} // namespace vorlane
