// SPDX-License-Identifier: MIT
#pragma once
// The count a translated text chooses its plural form by: Qt's translators
// take an int, and the counts here (rolls, dice) are 64-bit. Beyond an int's
// range every language's form is the same, so the count is held there.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vorlane
{

inline int PluralCount(std::int64_t Count)
{
    return static_cast<int>(std::min<std::int64_t>(Count, std::numeric_limits<int>::max()));
}

} // namespace vorlane
