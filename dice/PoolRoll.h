// SPDX-License-Identifier: MIT
#pragma once
// Rolling one pool and judging it by the success rule (dice/SuccessRule.h).

#include <concepts>
#include <cstdint>
#include <stdexcept>

#include "dice/FaceList.h"
#include "dice/LaneCounts.h"
#include "dice/PoolParameters.h"

namespace vorlane
{

// A value out of its permitted range; RollPool's "Too Large" is one.
class ERangeError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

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

} // namespace detail

// Rolls Dice dice with exactly Dice draws of Random.RandomBelow(10), in the
// order of Faces. A pool above ten dice is refused with ERangeError
// "Too Large" before any draw. The verdict comes from TCounts: the packed
// TLaneCounts, or TFaceCounts for the plain form of the rule.
template <typename TCounts = TLaneCounts, CDiceGenerator TGenerator>
TPoolRoll RollPool(TPoolParameters Parameters, TGenerator& Random)
{
    detail::RequireRollable(Parameters);

    TPoolRoll Roll;
    TCounts Counts;
    for (std::int32_t Index = 0; Index < Parameters.Dice; ++Index)
    {
        const auto Face = static_cast<std::int32_t>(1 + Random.RandomBelow(kHighestFace));
        Roll.Faces.push_back(Face);
        Counts.Add(Face);
    }
    for (std::int32_t Index = 0; Index < Parameters.Hard; ++Index)
        Roll.Faces.push_back(kHighestFace);
    for (std::int32_t Index = 0; Index < Parameters.Wiggle; ++Index)
        Roll.Faces.push_back(kWiggleMarker);

    Roll.Success = Counts.Succeeds(Parameters);
    return Roll;
}

} // namespace vorlane
