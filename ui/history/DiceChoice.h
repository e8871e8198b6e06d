// SPDX-License-Identifier: MIT
#pragma once
// Whose dice the roll history's tests look at: the rolls made with real dice
// at the table and typed in, the program's own rolls, or both. One choice
// serves the chart of faces with its test of fairness and the evening's
// luck: the player who doubts their own dice asks both questions of them.

#include <array>

#include "ui/history/RollHistoryModel.h"

namespace vorlane
{

enum class TDiceChoice
{
    kTyped,
    kProgram,
    kBoth
};

// In the order the chooser lists them.
inline constexpr std::array<TDiceChoice, 3> kDiceChoices{TDiceChoice::kTyped, TDiceChoice::kProgram,
                                                         TDiceChoice::kBoth};

// Whether Choice looks at Roll.
constexpr bool Chooses(TDiceChoice Choice, const TRollRecord& Roll)
{
    return Choice == TDiceChoice::kBoth || (Choice == TDiceChoice::kTyped) == Roll.Typed;
}

} // namespace vorlane
