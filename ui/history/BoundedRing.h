// SPDX-License-Identifier: MIT
#pragma once
// TBoundedRing, the latest items of an endless stream, newest first: it holds
// at most Capacity items in one block of slots, reserved whole at the first
// push and never grown beyond it. Pushing, dropping the oldest and reading any
// item by its age are O(1), and the memory is bounded by the capacity.
//
// The owner makes room itself (DropOldest) before pushing to a full ring, so
// that it can announce the drop and the push as two steps, as Qt's item
// models must. Standard library only.

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vorlane
{

template <typename T> class TBoundedRing
{
public:
    // Capacity is at least 1.
    explicit TBoundedRing(std::size_t Capacity) : FCapacity(Capacity), FNewest(Capacity - 1)
    {
        if (Capacity == 0)
            throw std::invalid_argument("A ring needs room for one item");
    }

    std::size_t Capacity() const noexcept { return FCapacity; }
    std::size_t Size() const noexcept { return FSize; }
    bool Full() const noexcept { return FSize == FCapacity; }

    // Slots allocated; never above the capacity.
    std::size_t ReservedSlots() const noexcept { return FSlots.capacity(); }

    // Age 0 is the newest item, Size() - 1 the oldest; Age < Size().
    const T& At(std::size_t Age) const noexcept { return FSlots[SlotOf(Age)]; }

    // Adds Item as the newest; the ring must not be full.
    void Push(T Item)
    {
        if (Full())
            throw std::logic_error("Push to a full ring");
        if (FSlots.empty())
            FSlots.reserve(FCapacity);
        FNewest = FNewest + 1 == FCapacity ? 0 : FNewest + 1;
        // The slots fill in order once; after that the next slot is always
        // one that DropOldest has emptied.
        if (FNewest == FSlots.size())
            FSlots.push_back(std::move(Item));
        else
            FSlots[FNewest] = std::move(Item);
        ++FSize;
    }

    // Removes the oldest item; the ring must not be empty.
    void DropOldest()
    {
        if (FSize == 0)
            throw std::logic_error("Drop from an empty ring");
        FSlots[SlotOf(FSize - 1)] = T{}; // lets go of what the item holds now
        --FSize;
    }

    // Empties the ring and gives its slots back.
    void Clear() noexcept
    {
        std::vector<T>().swap(FSlots);
        FSize = 0;
        FNewest = FCapacity - 1;
    }

private:
    std::size_t SlotOf(std::size_t Age) const noexcept
    {
        return FNewest >= Age ? FNewest - Age : FNewest + FCapacity - Age;
    }

    std::size_t FCapacity;
    std::size_t FNewest; // slot of the newest item; the one before slot 0 when empty
    std::size_t FSize = 0;
    std::vector<T> FSlots;
};

} // namespace vorlane
