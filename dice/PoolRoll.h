#pragma once
// Rolling one pool and judging it: a roll succeeds when some value from the
// difficulty up to 10 is shown by at least Width dice, hard dice counting as
// 10 and wiggle dice counting toward whichever value is tested.

#include <concepts>
#include <cstdint>
#include <stdexcept>

#include "dice/FaceList.h"
#include "dice/PoolParameters.h"
#include "dice/RandomSource.h"

namespace vorlane
{

// A value out of its permitted range; RollPool's "Too Large" is one.
class ERangeError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

// Stands in Faces for a wiggle die; never a value that can be matched.
inline constexpr std::int32_t kWiggleMarker = 11;

struct TPoolRoll
{
    // Rolled dice in draw order, then Hard tens, then Wiggle markers.
    TFaceList Faces;
    bool Success = false;
};

// Anything dice can be drawn from: TRandomSource, or a scripted stand-in in tests.
template <typename T>
concept CDiceGenerator = requires(T& Generator)
{
    {
        Generator.RandomBelow(std::int32_t{10})
        } -> std::convertible_to<std::int32_t>;
};

namespace detail
{

[[noreturn]] void ThrowTooLarge();
[[noreturn]] void ThrowNegativeCount();

// The refusals every roll and every exact chance share: above ten dice
// "Too Large", before anything else; a negative count, which would overrun
// the inline faces.
inline void RequireRollable(const TPoolParameters& Parameters)
{
    if (PoolSize(Parameters) > kMaxPoolSize)
        ThrowTooLarge();
    if (Parameters.Dice < 0 || Parameters.Hard < 0 || Parameters.Wiggle < 0)
        ThrowNegativeCount();
}

// The success test counts faces in 6-bit lanes of one word, lane V - 1 for
// value V: ten lanes fit in 60 bits and no count exceeds 10, so adding up to
// 31 to a lane never carries into the next. Bit 5 of a lane is then set
// exactly when its count reached the number still needed.
inline constexpr unsigned kLaneBits = 6;
inline constexpr std::uint64_t kLaneOnes = 0x041041041041041ULL; // 1 in every lane
inline constexpr std::uint64_t kLaneTops = kLaneOnes << 5;

constexpr std::uint64_t LaneOf(std::int32_t Value) noexcept
{
    return std::uint64_t{1} << (kLaneBits * static_cast<unsigned>(Value - 1));
}

// Bit 5 of the lanes for the values Difficulty .. 10.
constexpr std::uint64_t TestedLanes(std::int32_t Difficulty) noexcept
{
    if (Difficulty > kHighestFace)
        return 0;
    if (Difficulty < 1)
        Difficulty = 1;
    return kLaneTops & ~(LaneOf(Difficulty) - 1);
}

constexpr bool IsSuccess(std::uint64_t Counts, const TPoolParameters& Parameters) noexcept
{
    const std::uint64_t Tested = TestedLanes(Parameters.Difficulty);
    const std::int64_t Needed = std::int64_t{Parameters.Width} - Parameters.Wiggle;
    if (Needed <= 0)
        return Tested != 0; // the wiggle dice alone reach the width
    if (Needed > kMaxPoolSize)
        return false;
    const std::uint64_t Raised = Counts + kLaneOnes * static_cast<std::uint64_t>(32 - Needed);
    return (Raised & Tested) != 0;
}

} // namespace detail

// Rolls Dice dice with exactly Dice draws of Random.RandomBelow(10), in the
// order of Faces. A pool above ten dice is refused with ERangeError
// "Too Large" before any draw.
template <CDiceGenerator TGenerator>
TPoolRoll RollPool(TPoolParameters Parameters, TGenerator& Random)
{
    detail::RequireRollable(Parameters);

    TPoolRoll Roll;
    std::uint64_t Counts = 0;
    for (std::int32_t Index = 0; Index < Parameters.Dice; ++Index)
    {
        const auto Face = static_cast<std::int32_t>(1 + Random.RandomBelow(kHighestFace));
        Roll.Faces.push_back(Face);
        Counts += detail::LaneOf(Face);
    }
    for (std::int32_t Index = 0; Index < Parameters.Hard; ++Index)
        Roll.Faces.push_back(kHighestFace);
    for (std::int32_t Index = 0; Index < Parameters.Wiggle; ++Index)
        Roll.Faces.push_back(kWiggleMarker);

    Counts += detail::LaneOf(kHighestFace) * static_cast<std::uint64_t>(Parameters.Hard);
    Roll.Success = detail::IsSuccess(Counts, Parameters);
    return Roll;
}

} // namespace vorlane
