// SPDX-License-Identifier: MIT
#pragma once
// What the rolls in the history count toward: their faces (dice/FaceTally.h),
// read off each roll's result line, as the table shows it, with its hard
// dice's tens and its wiggle marks left out, since neither was rolled; and
// the evening's luck (stats/EveningLuck.h), each roll with its pool's exact
// chance.

#include <optional>

#include "dice/FaceTally.h"
#include "stats/EveningLuck.h"
#include "ui/history/RollHistoryModel.h"

namespace vorlane
{

// Adds Roll's rolled faces to Faces; a line that is not a roll's adds
// nothing. No allocation, well under a microsecond (BM_FaceCountsAddRoll).
void CountRollFaces(TFaceTally& Faces, const TRollRecord& Roll);
// Takes them back, as the roll leaves the history.
void UncountRollFaces(TFaceTally& Faces, const TRollRecord& Roll);

// The roll's success with its pool's exact chance; none for a pool no roll
// is made of.
std::optional<TLuckRoll> LuckRollOf(const TRollRecord& Roll);

} // namespace vorlane
