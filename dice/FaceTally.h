// SPDX-License-Identifier: MIT
#pragma once
// How often each face came up among the dice that were rolled: the counts of
// the faces 1 to 10 over any number of rolls. Hard dice always show 10 and
// wiggle dice show no face; neither is rolled, so neither is counted.

#include <array>
#include <cstdint>
#include <span>

#include "dice/PoolParameters.h"

namespace vorlane
{

class TFaceTally
{
public:
    // One roll's faces in any order, as RollPool gives them or as the result
    // line lists them: the rolled faces, Hard tens and the wiggle markers.
    // Counts the rolled faces: every face from 1 to 10 except Hard of the
    // tens; markers are skipped. Allocation free, a few nanoseconds a roll.
    void Add(std::span<const std::int32_t> Faces, std::int32_t Hard) noexcept
    {
        Apply(Faces, Hard, 1);
    }
    // Takes back a roll that Add counted, given the same way.
    void Remove(std::span<const std::int32_t> Faces, std::int32_t Hard) noexcept
    {
        Apply(Faces, Hard, -1);
    }
    void Clear() noexcept
    {
        FCounts = {};
        FTotal = 0;
    }

    // Face from 1 to 10.
    std::int64_t Count(std::int32_t Face) const noexcept { return FCounts[Face - 1]; }
    // The counts of the faces 1 to 10, in that order.
    const std::array<std::int64_t, kHighestFace>& Counts() const noexcept { return FCounts; }
    // Rolled dice counted: the sum of the counts.
    std::int64_t Total() const noexcept { return FTotal; }

private:
    void Apply(std::span<const std::int32_t> Faces, std::int32_t Hard, std::int64_t Sign) noexcept
    {
        std::int32_t HardLeft = Hard;
        for (const std::int32_t Face : Faces)
        {
            if (Face < 1 || Face > kHighestFace)
                continue;
            if (Face == kHighestFace && HardLeft > 0)
            {
                --HardLeft; // a hard die's ten: never rolled
                continue;
            }
            FCounts[Face - 1] += Sign;
            FTotal += Sign;
        }
    }

    std::array<std::int64_t, kHighestFace> FCounts{};
    std::int64_t FTotal = 0;
};

} // namespace vorlane
