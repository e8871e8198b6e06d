// SPDX-License-Identifier: MIT
#pragma once
// Hands pool parameters from the owner's thread to the worker's without a
// lock. A whole set travels in one atomic word, so posting is a single store
// that never waits for the reader, however long the scheduler keeps the
// reader from running. The word also counts the posts, so the reader can
// tell a newly posted set from the one it has, even when the two are equal.
//
// One thread posts and one thread takes; each keeps its own side's state.

#include <atomic>
#include <cassert>
#include <cstdint>

#include "dice/PoolParameters.h"

namespace vorlane
{

class TParameterMailbox
{
public:
    explicit TParameterMailbox(const TPoolParameters& First) noexcept
        : FWord(Pack(First, 0)), FTaken(FWord.load(std::memory_order_relaxed))
    {
    }

    // Poster's side.
    void Post(const TPoolParameters& Parameters) noexcept
    {
        FWord.store(Pack(Parameters, ++FPosts), std::memory_order_release);
    }

    // Either side: the set posted last, or the first one.
    TPoolParameters Latest() const noexcept
    {
        return Unpack(FWord.load(std::memory_order_acquire));
    }

    // Taker's side: whether a set has been posted since the last Take.
    bool HasNew() const noexcept { return FWord.load(std::memory_order_acquire) != FTaken; }

    // Taker's side: writes a set posted since the last Take into Taken and
    // returns true; returns false and leaves Taken alone when there is none.
    bool TakeNew(TPoolParameters& Taken) noexcept
    {
        const std::uint64_t Word = FWord.load(std::memory_order_acquire);
        if (Word == FTaken)
            return false;
        FTaken = Word;
        Taken = Unpack(Word);
        return true;
    }

private:
    // Six bits a field, far more than any pool count needs, and the count
    // of posts in the 34 bits above them.
    static constexpr unsigned kFieldBits = 6;
    static constexpr std::uint64_t kFieldMask = (std::uint64_t{1} << kFieldBits) - 1;
    static constexpr unsigned kPostsShift = 5 * kFieldBits;

    static std::uint64_t Field(std::int32_t Value) noexcept
    {
        assert(Value >= 0 && static_cast<std::uint64_t>(Value) <= kFieldMask);
        return static_cast<std::uint64_t>(Value) & kFieldMask;
    }

    static std::uint64_t Pack(const TPoolParameters& Parameters, std::uint64_t Posts) noexcept
    {
        return Field(Parameters.Dice) | Field(Parameters.Hard) << kFieldBits |
               Field(Parameters.Wiggle) << 2 * kFieldBits |
               Field(Parameters.Width) << 3 * kFieldBits |
               Field(Parameters.Difficulty) << 4 * kFieldBits | Posts << kPostsShift;
    }

    static TPoolParameters Unpack(std::uint64_t Word) noexcept
    {
        const auto At = [Word](unsigned Index)
        { return static_cast<std::int32_t>(Word >> Index * kFieldBits & kFieldMask); };
        return {At(0), At(1), At(2), At(3), At(4)};
    }

    std::atomic<std::uint64_t> FWord;
    std::uint64_t FPosts = 0; // poster's side
    std::uint64_t FTaken;     // taker's side
};

} // namespace vorlane
