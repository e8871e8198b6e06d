// SPDX-License-Identifier: MIT
#pragma once
// The faces of one roll, kept inline: a pool never holds more than ten dice,
// so a roll never touches the heap. A wiggle die stands in them as a marker
// above every face.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "dice/PoolParameters.h"

namespace vorlane
{

// Stands in a roll's faces for a wiggle die; never a value that can be
// matched.
inline constexpr std::int32_t kWiggleMarker = kHighestFace + 1;

class TFaceList
{
public:
    static constexpr std::size_t kCapacity = kMaxPoolSize;

    constexpr TFaceList() noexcept = default;
    constexpr TFaceList(std::initializer_list<std::int32_t> Faces) noexcept
    {
        for (const std::int32_t Face : Faces)
            push_back(Face);
    }

    constexpr void push_back(std::int32_t Face) noexcept
    {
        assert(FCount < kCapacity);
        FItems[FCount++] = Face;
    }

    constexpr std::size_t size() const noexcept { return FCount; }
    constexpr bool empty() const noexcept { return FCount == 0; }
    constexpr const std::int32_t* data() const noexcept { return FItems.data(); }
    constexpr const std::int32_t* begin() const noexcept { return FItems.data(); }
    constexpr const std::int32_t* end() const noexcept { return FItems.data() + FCount; }
    constexpr std::int32_t operator[](std::size_t Index) const noexcept
    {
        assert(Index < FCount);
        return FItems[Index];
    }

    friend constexpr bool operator==(const TFaceList& A, const TFaceList& B) noexcept
    {
        if (A.FCount != B.FCount)
            return false;
        for (std::size_t Index = 0; Index < A.FCount; ++Index)
            if (A.FItems[Index] != B.FItems[Index])
                return false;
        return true;
    }

private:
    std::array<std::int32_t, kCapacity> FItems{};
    std::size_t FCount = 0;
};

} // namespace vorlane
