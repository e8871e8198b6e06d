// SPDX-License-Identifier: MIT
#pragma once
// Which of the main window's designed controls show each field of the pool
// (ui/common/PoolFields.h), in the order of kPoolFields, by their designed
// names in unitVorlaneText.ui: the edit, its spin control, its label and the
// column of the design they stand in. The labels are numbered as they were
// drawn, column by column: Label1 is Number of Dice, Label2 Required Width,
// Label3 Hard, Label4 Wiggle and Label5 Difficulty. The window and its tests
// both find the controls from here.

#include <array>

#include "ui/common/PoolFields.h"

namespace vorlane
{

struct TFieldControls
{
    enum TColumn
    {
        kLeftColumn,  // Number of Dice, then Hard and Wiggle indented under it
        kRightColumn, // Required Width, then Difficulty
    };

    const char* Edit;
    const char* Spin;
    const char* Label;
    TColumn Column;
};

inline constexpr std::array<TFieldControls, kPoolFieldCount> kFieldControls{{
    {"edtDice", "udDice", "Label1", TFieldControls::kLeftColumn},
    {"edtHard", "udHard", "Label3", TFieldControls::kLeftColumn},
    {"edtWiggle", "udWiggle", "Label4", TFieldControls::kLeftColumn},
    {"edtWidth", "udWidth", "Label2", TFieldControls::kRightColumn},
    {"edtDifficulty", "udDifficulty", "Label5", TFieldControls::kRightColumn},
}};

} // namespace vorlane
