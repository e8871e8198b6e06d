// SPDX-License-Identifier: MIT
#pragma once
// A list of at most Capacity values kept inline, for what a roll of at most
// ten dice breaks into: reading a roll never touches the heap.

#include <array>
#include <cassert>
#include <cstddef>

namespace vorlane
{

template <typename T, std::size_t Capacity> class TInlineList
{
public:
    static constexpr std::size_t kCapacity = Capacity;

    constexpr void push_back(const T& Item) noexcept
    {
        assert(FCount < Capacity);
        FItems[FCount++] = Item;
    }

    constexpr std::size_t size() const noexcept { return FCount; }
    constexpr bool empty() const noexcept { return FCount == 0; }
    constexpr T* begin() noexcept { return FItems.data(); }
    constexpr T* end() noexcept { return FItems.data() + FCount; }
    constexpr const T* begin() const noexcept { return FItems.data(); }
    constexpr const T* end() const noexcept { return FItems.data() + FCount; }
    constexpr const T& operator[](std::size_t Index) const noexcept
    {
        assert(Index < FCount);
        return FItems[Index];
    }

    friend constexpr bool operator==(const TInlineList& A, const TInlineList& B) noexcept
    {
        if (A.FCount != B.FCount)
            return false;
        for (std::size_t Index = 0; Index < A.FCount; ++Index)
            if (!(A.FItems[Index] == B.FItems[Index]))
                return false;
        return true;
    }

private:
    std::array<T, Capacity> FItems{};
    std::size_t FCount = 0;
};

} // namespace vorlane
