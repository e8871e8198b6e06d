// SPDX-License-Identifier: MIT
#pragma once
// 10^Exponent as a whole number: the count of face sequences of that many
// dice, and the scale of a figure with that many decimals.

#include <cassert>
#include <cstdint>

namespace vorlane
{

// Exact for 0 <= Exponent <= 19, all that 64 bits hold.
constexpr std::uint64_t PowerOfTen(std::int32_t Exponent) noexcept
{
    assert(Exponent >= 0 && Exponent <= 19);
    std::uint64_t Power = 1;
    for (std::int32_t Index = 0; Index < Exponent; ++Index)
        Power *= 10;
    return Power;
}

} // namespace vorlane
