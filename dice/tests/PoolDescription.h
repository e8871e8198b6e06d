// SPDX-License-Identifier: MIT
#pragma once
// A pool's five numbers in a failure message: "Dice 6 Hard 1 Wiggle 1 Width
// 3 Difficulty 6".

#include <string>

#include "dice/PoolParameters.h"

namespace vorlane
{

inline std::string DescribePool(const TPoolParameters& Pool)
{
    return "Dice " + std::to_string(Pool.Dice) + " Hard " + std::to_string(Pool.Hard) + " Wiggle " +
           std::to_string(Pool.Wiggle) + " Width " + std::to_string(Pool.Width) + " Difficulty " +
           std::to_string(Pool.Difficulty);
}

} // namespace vorlane
