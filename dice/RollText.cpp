// SPDX-License-Identifier: MIT
#include "dice/RollText.h"

#include <algorithm>
#include <vector>

#include "dice/FaceList.h"

namespace vorlane
{

std::string FormatRollText(std::span<const std::int32_t> Faces)
{
    // In numeric order: the wiggle markers, above every face, end the line.
    std::vector<std::int32_t> Sorted(Faces.begin(), Faces.end());
    std::sort(Sorted.begin(), Sorted.end());

    std::string Text;
    for (const std::int32_t Face : Sorted)
    {
        if (Face >= kWiggleMarker)
            Text += 'W';
        else
            Text += std::to_string(Face);
        Text += " / ";
    }
    // Drop the final "/ " and keep the blank before it.
    if (!Text.empty())
        Text.resize(Text.size() - 2);
    return Text;
}

} // namespace vorlane
