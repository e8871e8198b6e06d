// SPDX-License-Identifier: MIT
#include "ui/history/FaceCounts.h"

#include <optional>
#include <string_view>

#include "dice/ExactChance.h"
#include "dice/RollText.h"

namespace vorlane
{

namespace
{

std::optional<TFaceList> FacesOf(const TRollRecord& Roll)
{
    // QStringView's utf16() gives the char16_t pointer that the view needs, where QString's own
    // gives ushort; no text is copied.
    return FacesOfRollText(std::u16string_view(QStringView(Roll.Line).utf16(),
                                               static_cast<std::size_t>(Roll.Line.size())));
}

} // namespace

void CountRollFaces(TFaceTally& Faces, const TRollRecord& Roll)
{
    if (const std::optional<TFaceList> Read = FacesOf(Roll))
        Faces.Add(*Read, Roll.Pool.Hard);
}

void UncountRollFaces(TFaceTally& Faces, const TRollRecord& Roll)
{
    // Cancels the earlier count only if Line and Pool.Hard are still as they were when the roll
    // was counted.
    if (const std::optional<TFaceList> Read = FacesOf(Roll))
        Faces.Remove(*Read, Roll.Pool.Hard);
}

std::optional<TLuckRoll> LuckRollOf(const TRollRecord& Roll)
{
    const TPoolParameters& Pool = Roll.Pool;
    // Tested before ExactChance runs, so it gets no negative part and no pool above kMaxPoolSize;
    // one of exactly that size passes.
    if (PoolSize(Pool) > kMaxPoolSize || Pool.Dice < 0 || Pool.Hard < 0 || Pool.Wiggle < 0)
        return std::nullopt;
    return TLuckRoll{ExactChance(Pool).Value(), Roll.Success};
}

} // namespace vorlane
