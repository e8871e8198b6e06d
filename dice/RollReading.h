// SPDX-License-Identifier: MIT
#pragma once
// A roll read as players read it: the sets (dice that show one face, as
// width x height: "3x7"), the loose dice, the face the wiggle dice join, the
// best set and, for a failure, why it failed. The verdict is RollPool's; the
// reading says what it rests on. It holds numbers only: the windows write
// the words, in the user's language.
//
// Where the wiggle dice go: all of them join one face. A roll that can
// succeed does: of the faces from Difficulty up that the wiggle dice lift to
// Width, the one shown by the most dice, then the highest. A roll that cannot
// succeed gets its widest set: the face shown by the most dice, then the
// highest. Either way that face's set is the best set, so a wiggle die is
// always in it; it may make a set of a loose die, or of nothing (two wiggle
// dice as two 10s).
//
// Why a failure failed, the first that holds:
// 1. NoSet: no set at all (every die shows a face of its own, no wiggle die).
// 2. TooLow: the best set is at least Width wide, so it lies below the
//    Difficulty. Asked before TooNarrow, which may hold as well (4x2 and
//    2x7 at width 3, difficulty 5), so that the reason speaks of the set the
//    line marks.
// 3. TooNarrow: every set is narrower than Width, and some reach the
//    Difficulty; Set is the widest of those, then the highest.
// 4. TooLowAndNarrow: every set is narrower than Width and below the
//    Difficulty; Set is the best set.

#include <cstdint>
#include <optional>
#include <span>

#include "dice/FaceList.h"
#include "dice/InlineList.h"
#include "dice/PoolParameters.h"

namespace vorlane
{

// Ten dice make at most five sets.
inline constexpr std::size_t kMostSets = kMaxPoolSize / 2;

struct TDiceSet
{
    std::int32_t Width = 0;  // its dice, the wiggle dice that joined it included
    std::int32_t Height = 0; // the face they show
    std::int32_t Hard = 0;   // of its dice, the hard dice (only ever in a set of 10s)
    std::int32_t Wiggle = 0; // of its dice, the wiggle dice

    friend bool operator==(const TDiceSet&, const TDiceSet&) = default;
};

using TDiceSets = TInlineList<TDiceSet, kMostSets>;

enum class TDieKind : std::uint8_t
{
    Rolled,
    Hard,
    Wiggle,
};

enum class TDieRole : std::uint8_t
{
    Loose,     // shows a face no other die shows
    InSet,     // in a set that is not the best one
    InBestSet, // in the best set
};

// One die of the result line.
struct TReadDie
{
    std::int32_t Face = 0; // as the line shows it: 1 to 10, kWiggleMarker for W
    TDieKind Kind = TDieKind::Rolled;
    TDieRole Role = TDieRole::Loose;

    friend bool operator==(const TReadDie&, const TReadDie&) = default;
};

using TReadLine = TInlineList<TReadDie, kMaxPoolSize>;

enum class TFailureKind : std::uint8_t
{
    None, // the roll succeeded
    NoSet,
    TooLow,
    TooNarrow,
    TooLowAndNarrow,
};

// The numbers of a failure's sentence: "4x2 is below difficulty 5", "the
// widest set at 5 or above, 2x7, is narrower than width 3".
struct TFailureReason
{
    TFailureKind Kind = TFailureKind::None;
    TDiceSet Set;                   // the set it speaks of; empty for None and NoSet
    std::int32_t RequiredWidth = 0; // the pool's Width, beside Set.Width
    std::int32_t Difficulty = 0;    // the pool's Difficulty, beside Set.Height

    friend bool operator==(const TFailureReason&, const TFailureReason&) = default;
};

struct TRollReading
{
    bool Success = false; // RollPool's verdict
    // Every face shown by two or more dice once the wiggle dice have joined
    // theirs; widest first, then highest. Their widths and the loose dice add
    // up to the pool.
    TDiceSets Sets;
    // The faces shown by one die alone, lowest first.
    TFaceList Loose;
    // The face the wiggle dice join; 0 without wiggle dice.
    std::int32_t WiggleHeight = 0;
    // The set the verdict rests on: for a success the set that succeeds, for
    // a failure the widest; none when there is no set.
    std::optional<TDiceSet> Best;
    TFailureReason Failure;
    // Every die in the order of FormatRollText's line: lowest face first, the
    // rolled 10s before the hard ones, the wiggle dice last. The line's text
    // is the same either way; this says which die is which.
    TReadLine Line;
};

// Faces in RollPool's layout: Dice rolled faces from 1 to 10, Hard tens, then
// Wiggle markers. Refuses a pool above ten dice as RollPool does, and faces
// that do not fit that layout with std::invalid_argument. Width is taken
// within its range, from 2 up. Allocation free; about 150 ns at ten dice
// (BM_ReadRoll), cheap enough for every roll the window shows.
TRollReading ReadRoll(const TPoolParameters& Parameters, std::span<const std::int32_t> Faces);

} // namespace vorlane
