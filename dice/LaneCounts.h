// SPDX-License-Identifier: MIT
#pragma once
// The success rule of dice/SuccessRule.h over face counts packed in one
// word, 6 bits a value: one addition per die, one addition and one mask per
// verdict. Against the plain TFaceCounts it saves 20% of the worker's trial
// at the starting pool (14.4 against 18.1 ns), 8% at five dice and 7-9% at
// ten (BM_Trial, pinned and interleaved, medians of 30).

#include <cstdint>

#include "dice/PoolParameters.h"

namespace vorlane
{

class TLaneCounts
{
public:
    // Value in 1 .. 10; a pool of at most ten dice keeps every lane below 11.
    constexpr void Add(std::int32_t Value, std::int32_t Dice = 1) noexcept
    {
        FLanes += LaneOf(Value) * static_cast<std::uint64_t>(Dice);
    }

    constexpr bool Succeeds(const TPoolParameters& Parameters) const noexcept
    {
        const std::uint64_t Tested = TestedLanes(Parameters.Difficulty);
        const std::int64_t Needed = std::int64_t{Parameters.Width} - Parameters.Wiggle;
        if (Needed <= 0)
            return Tested != 0; // the wiggle dice alone reach the width
        if (Needed > kMaxPoolSize)
            return false;
        const std::uint64_t Counts =
            FLanes + LaneOf(kHighestFace) * static_cast<std::uint64_t>(Parameters.Hard);
        const std::uint64_t Raised = Counts + kLaneOnes * static_cast<std::uint64_t>(32 - Needed);
        return (Raised & Tested) != 0;
    }

private:
    // Lane V - 1 counts value V: ten lanes fit in 60 bits and no count
    // exceeds 10, so adding up to 31 to a lane never carries into the next.
    // Bit 5 of a lane is then set exactly when its count reached the number
    // still needed.
    static constexpr unsigned kLaneBits = 6;
    static constexpr std::uint64_t kLaneOnes = 0x041041041041041ULL; // 1 in every lane
    static constexpr std::uint64_t kLaneTops = kLaneOnes << 5;

    static constexpr std::uint64_t LaneOf(std::int32_t Value) noexcept
    {
        return std::uint64_t{1} << (kLaneBits * static_cast<unsigned>(Value - 1));
    }

    // Bit 5 of the lanes for the values Difficulty .. 10.
    static constexpr std::uint64_t TestedLanes(std::int32_t Difficulty) noexcept
    {
        if (Difficulty > kHighestFace)
            return 0;
        if (Difficulty < 1)
            Difficulty = 1;
        return kLaneTops & ~(LaneOf(Difficulty) - 1);
    }

    std::uint64_t FLanes = 0;
};

} // namespace vorlane
