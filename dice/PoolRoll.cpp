// SPDX-License-Identifier: MIT
#include "dice/PoolRoll.h"

namespace vorlane::detail
{

// Defined out of line, so the check inlined into each roll carries only a call.
void ThrowTooLarge()
{
    throw ERangeError("Too Large");
}

void ThrowNegativeCount()
{
    throw ERangeError("Negative dice count");
}

} // namespace vorlane::detail
