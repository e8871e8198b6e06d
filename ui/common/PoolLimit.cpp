// SPDX-License-Identifier: MIT
#include "ui/common/PoolLimit.h"

#include <QCoreApplication>

#include "dice/PoolParameters.h"

namespace vorlane
{

QString PoolLimitReason(std::int64_t PoolSize)
{
    return QCoreApplication::translate("PoolLimit",
                                       "The pool has %1 dice, more than the %2 a roll allows.")
        .arg(PoolSize)
        .arg(kMaxPoolSize);
}

} // namespace vorlane
