// SPDX-License-Identifier: MIT
#pragma once
// The faces of the rolls in the history, counted (dice/FaceTally.h): read
// off each roll's result line, as the table shows it, with its hard dice's
// tens and its wiggle marks left out, since neither was rolled.

#include "dice/FaceTally.h"
#include "ui/history/RollHistoryModel.h"

namespace vorlane
{

// Adds Roll's rolled faces to Faces; a line that is not a roll's adds
// nothing. No allocation, well under a microsecond (BM_FaceCountsAddRoll).
void CountRollFaces(TFaceTally& Faces, const TRollRecord& Roll);
// Takes them back, as the roll leaves the history.
void UncountRollFaces(TFaceTally& Faces, const TRollRecord& Roll);

} // namespace vorlane
