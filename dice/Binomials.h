// SPDX-License-Identifier: MIT
#pragma once
// Pascal's triangle up to a pool of ten dice: kBinomials[n][k] is the number
// of ways to choose which k of n dice show a face, the step by which the
// exact figures count face sequences from face counts.

#include <array>
#include <cstddef>
#include <cstdint>

#include "dice/PoolParameters.h"

namespace vorlane
{

using TBinomials = std::array<std::array<std::uint64_t, kMaxPoolSize + 1>, kMaxPoolSize + 1>;

constexpr TBinomials MakeBinomials() noexcept
{
    TBinomials Table{};
    for (std::size_t Row = 0; Row <= kMaxPoolSize; ++Row)
    {
        Table[Row][0] = 1;
        for (std::size_t Column = 1; Column <= Row; ++Column)
            Table[Row][Column] = Table[Row - 1][Column - 1] + Table[Row - 1][Column];
    }
    return Table;
}

inline constexpr TBinomials kBinomials = MakeBinomials();

} // namespace vorlane
