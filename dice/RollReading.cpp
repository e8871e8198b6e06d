// SPDX-License-Identifier: MIT
#include "dice/RollReading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "dice/PoolRoll.h"

namespace vorlane
{
namespace
{

using TCounts = std::array<std::int32_t, kHighestFace + 1>; // index = face; 0 stays unused

[[noreturn]] void ThrowFacesMismatch()
{
    throw std::invalid_argument("Faces do not fit the pool");
}

// Of the faces for which Counts, the face shown by the most dice, then the
// highest; 0 when none does.
template <typename TPredicate>
std::int32_t WidestThenHighest(const TCounts& Shown, std::int32_t Lowest, TPredicate Counts)
{
    // Faces are tried from low to high and a tie replaces the earlier choice, which is what makes
    // the highest win: two 3s and two 7s give 7.
    std::int32_t Chosen = 0;
    for (std::int32_t Face = Lowest; Face <= kHighestFace; ++Face)
        if (Counts(Face) && (Chosen == 0 || Shown[Face] >= Shown[Chosen]))
            Chosen = Face;
    return Chosen;
}

// Sets kept widest first, then highest: at most five, so insertion does.
void InsertSet(TDiceSets& Sets, const TDiceSet& Set)
{
    // The new set starts at the end and moves forward past each set it outranks: 2x3, then 2x7,
    // then 3x9 end as 3x9, 2x7, 2x3. ReadRoll adds at most one set per face, so no two tie on both
    // width and height.
    Sets.push_back(Set);
    TDiceSet* At = Sets.end() - 1;
    while (At != Sets.begin())
    {
        TDiceSet& Before = *(At - 1);
        if (Before.Width > At->Width || (Before.Width == At->Width && Before.Height > At->Height))
            break;
        std::swap(Before, *At);
        --At;
    }
}

// Expects a failed reading whose Sets and Best are already filled in.
TFailureReason ReasonOfFailure(const TRollReading& Reading, const TPoolParameters& Parameters)
{
    TFailureReason Reason;
    Reason.RequiredWidth = Parameters.Width;
    Reason.Difficulty = Parameters.Difficulty;
    if (!Reading.Best)
    {
        Reason.Kind = TFailureKind::NoSet;
        return Reason;
    }
    // Wide enough and still failed leaves only the height: had this set reached Difficulty,
    // ReadRoll would have found that it succeeds.
    if (Reading.Best->Width >= Parameters.Width)
    {
        Reason.Kind = TFailureKind::TooLow;
        Reason.Set = *Reading.Best;
        return Reason;
    }
    // Sets run widest first, then highest: the first one that reaches the
    // difficulty is the widest of those.
    for (const TDiceSet& Set : Reading.Sets)
        if (Set.Height >= Parameters.Difficulty)
        {
            // This need not be the best set: at width 4, difficulty 5, the sets 3x2 and 2x7 give
            // 2x7.
            Reason.Kind = TFailureKind::TooNarrow;
            Reason.Set = Set;
            return Reason;
        }
    Reason.Kind = TFailureKind::TooLowAndNarrow;
    Reason.Set = *Reading.Best;
    return Reason;
}

} // namespace

TRollReading ReadRoll(const TPoolParameters& Parameters, std::span<const std::int32_t> Faces)
{
    detail::RequireRollable(Parameters);
    if (static_cast<std::int64_t>(Faces.size()) != PoolSize(Parameters))
        ThrowFacesMismatch();

    const std::int32_t Dice = Parameters.Dice;
    const std::int32_t Hard = Parameters.Hard;
    const std::int32_t Wiggle = Parameters.Wiggle;
    TCounts Rolled{};
    for (std::int32_t Index = 0; Index < Dice; ++Index)
    {
        const std::int32_t Face = Faces[static_cast<std::size_t>(Index)];
        if (Face < 1 || Face > kHighestFace)
            ThrowFacesMismatch();
        ++Rolled[static_cast<std::size_t>(Face)];
    }
    // What follows the rolled faces is fixed by the pool: with Dice 3, Hard 1 and Wiggle 1, index
    // 3 must hold 10 and index 4 the marker.
    for (std::size_t Index = static_cast<std::size_t>(Dice); Index < Faces.size(); ++Index)
        if (Faces[Index] !=
            (Index < static_cast<std::size_t>(Dice + Hard) ? kHighestFace : kWiggleMarker))
            ThrowFacesMismatch();

    // Rolled stays without the hard dice, because the line lists rolled and hard 10s apart.
    TCounts Shown = Rolled;
    Shown[kHighestFace] += Hard;

    // RollPool's rule: a face from Difficulty up that the wiggle dice lift to
    // Width.
    const std::int32_t Lowest = std::max(Parameters.Difficulty, 1);
    const auto Succeeds = [&](std::int32_t Face)
    { return std::int64_t{Shown[Face]} + Wiggle >= Parameters.Width; };
    const std::int32_t Succeeding = WidestThenHighest(Shown, Lowest, Succeeds);

    TRollReading Reading;
    Reading.Success = Succeeding != 0;
    // Only a failure falls back to every face. At width 3, difficulty 6 with one wiggle die, 2, 2,
    // 7 fails and the wiggle die joins the 2s for 3x2; 2, 2, 2, 7, 7 succeeds and it joins the 7s,
    // although more dice show 2.
    const std::int32_t BestHeight =
        Reading.Success ? Succeeding
                        : WidestThenHighest(Shown, 1, [](std::int32_t) { return true; });
    Reading.WiggleHeight = Wiggle > 0 ? BestHeight : 0;

    std::array<TDieRole, kHighestFace + 1> Roles{};
    for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
    {
        const std::int32_t Joining = Face == Reading.WiggleHeight ? Wiggle : 0;
        const TDiceSet Set{Shown[Face] + Joining, Face, Face == kHighestFace ? Hard : 0, Joining};
        if (Set.Width >= 2)
        {
            // Best is matched by height, not taken from the front of Sets: a success may rest on
            // 3x7 while 4x2 stands first. With Width from 2 up, a face that succeeds is wide
            // enough to be a set, so a success gets its Best here.
            InsertSet(Reading.Sets, Set);
            Roles[Face] = Face == BestHeight ? TDieRole::InBestSet : TDieRole::InSet;
            if (Face == BestHeight)
                Reading.Best = Set;
        }
        else if (Set.Width == 1)
            Reading.Loose.push_back(Face);
    }

    for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
    {
        const TDieRole Role = Roles[Face];
        for (std::int32_t Die = 0; Die < Rolled[Face]; ++Die)
            Reading.Line.push_back({Face, TDieKind::Rolled, Role});
        if (Face == kHighestFace)
            for (std::int32_t Die = 0; Die < Hard; ++Die)
                Reading.Line.push_back({Face, TDieKind::Hard, Role});
    }
    // The marker does not show which face the wiggle dice joined, so their role is looked up by
    // that face.
    const TDieRole WiggleRole =
        Reading.WiggleHeight > 0 ? Roles[Reading.WiggleHeight] : TDieRole::Loose;
    for (std::int32_t Die = 0; Die < Wiggle; ++Die)
        Reading.Line.push_back({kWiggleMarker, TDieKind::Wiggle, WiggleRole});

    if (!Reading.Success)
        Reading.Failure = ReasonOfFailure(Reading, Parameters);
    return Reading;
}

} // namespace vorlane
