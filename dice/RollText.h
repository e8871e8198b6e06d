// SPDX-License-Identifier: MIT
#pragma once
// The result line shown after a roll: every die, lowest value first, wiggle
// dice as "W" at the end, e.g. "3 / 3 / 7 / 10 / W ".

#include <cstdint>
#include <span>
#include <string>

namespace vorlane
{

// Works on its own copy of Faces; raises nothing.
std::string FormatRollText(std::span<const std::int32_t> Faces);

} // namespace vorlane
