// SPDX-License-Identifier: MIT
#pragma once
// The result line shown after a roll: every die, lowest value first, wiggle
// dice as "W" at the end, e.g. "3 / 3 / 7 / 10 / W ".

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dice/FaceList.h"

namespace vorlane
{

// Works on its own copy of Faces; raises nothing.
std::string FormatRollText(std::span<const std::int32_t> Faces);

// The faces that a result line lists, as FormatRollText wrote them and in
// the line's order, a "W" read as kWiggleMarker: "3 / 10 / W " gives 3, 10
// and a marker. Nothing for text that no roll of at most ten dice gives. Of
// any character type, so that a window's own strings are read in place.
template <typename TChar>
std::optional<TFaceList> FacesOfRollText(std::basic_string_view<TChar> Line) noexcept
{
    TFaceList Faces;
    std::size_t At = 0;
    while (At < Line.size())
    {
        std::int32_t Face = 0;
        if (Line[At] == TChar('W'))
        {
            Face = kWiggleMarker;
            ++At;
        }
        else
        {
            // At most two digits: no face is above 10.
            const std::size_t Start = At;
            while (At < Line.size() && At - Start < 2 && Line[At] >= TChar('0') &&
                   Line[At] <= TChar('9'))
                Face = 10 * Face + static_cast<std::int32_t>(Line[At++] - TChar('0'));
            if (At == Start || Face < 1 || Face > kHighestFace)
                return std::nullopt;
        }
        if (Faces.size() == TFaceList::kCapacity)
            return std::nullopt;
        Faces.push_back(Face);
        // Each face ends in a blank; " / " stands between two.
        if (At == Line.size() || Line[At] != TChar(' '))
            return std::nullopt;
        if (++At == Line.size())
            break;
        if (Line[At] != TChar('/') || ++At == Line.size() || Line[At] != TChar(' ') ||
            ++At == Line.size())
            return std::nullopt;
    }
    return Faces;
}

} // namespace vorlane
