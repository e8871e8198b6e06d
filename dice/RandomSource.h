// SPDX-License-Identifier: MIT
#pragma once
// The pseudo-random generator that dice are drawn from. One instance per
// thread that rolls; it has no lock and must never be shared.

#include <chrono>
#include <cstdint>
#include <optional>

namespace vorlane
{

namespace detail
{

// Schoolbook 64x64 -> 128 multiply, high half xor low half, for targets
// without a 128-bit integer type.
constexpr std::uint64_t MultiplyFoldPortable(std::uint64_t A, std::uint64_t B) noexcept
{
    const std::uint64_t ALow = A & 0xffffffffu, AHigh = A >> 32;
    const std::uint64_t BLow = B & 0xffffffffu, BHigh = B >> 32;
    const std::uint64_t LowLow = ALow * BLow, LowHigh = ALow * BHigh;
    const std::uint64_t HighLow = AHigh * BLow, HighHigh = AHigh * BHigh;
    const std::uint64_t Middle = (LowLow >> 32) + (LowHigh & 0xffffffffu) + HighLow;
    const std::uint64_t Low = (Middle << 32) | (LowLow & 0xffffffffu);
    const std::uint64_t High = HighHigh + (LowHigh >> 32) + (Middle >> 32);
    return High ^ Low;
}

constexpr std::uint64_t MultiplyFold(std::uint64_t A, std::uint64_t B) noexcept
{
#if defined(__SIZEOF_INT128__)
    __extension__ using TUint128 = unsigned __int128;
    const TUint128 Product = TUint128{A} * B;
    return static_cast<std::uint64_t>(Product >> 64) ^ static_cast<std::uint64_t>(Product);
#else
    return MultiplyFoldPortable(A, B);
#endif
}

} // namespace detail

// Milliseconds since midnight UTC of the given moment, the seed that
// SeedFromClock uses: two seedings in the same millisecond give the same dice.
std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point Moment) noexcept;

// wyrand (a 64-bit Weyl sequence through a 128-bit multiply-fold): one
// multiply per draw and eight bytes of state, passes BigCrush and PractRand.
// Bounded draws use Lemire's multiply-shift with rejection, so they are exact
// and unbiased for every bound.
class TRandomSource
{
public:
    TRandomSource() noexcept = default;
    explicit TRandomSource(std::uint64_t Value) noexcept { Seed(Value); }

    void Seed(std::uint64_t Value) noexcept
    {
        FState = Value;
        FHasSpare = false;
        FClockSeedMillisecond.reset();
    }

    // Seeds with MillisecondsSinceMidnightUtc(Moment).
    void SeedFromClock(
        std::chrono::system_clock::time_point Moment = std::chrono::system_clock::now()) noexcept;

    // For a source seeded from the clock before every use: seeds as
    // SeedFromClock does, except at a Moment in the same millisecond as its
    // last seeding from the clock, where it goes on drawing instead. Uses
    // handled within one millisecond (key presses queued behind a stall) so
    // give different dice, where reseeding would repeat the same ones.
    void ReseedFromClock(
        std::chrono::system_clock::time_point Moment = std::chrono::system_clock::now()) noexcept;

    // A whole number in 0 .. Bound - 1, every value equally likely. Bound >= 1.
    std::int32_t RandomBelow(std::int32_t Bound) noexcept
    {
        const auto Range = static_cast<std::uint32_t>(Bound);
        std::uint64_t Product = std::uint64_t{Next32()} * Range;
        auto Low = static_cast<std::uint32_t>(Product);
        if (Low < Range)
        {
            // Rejecting the few low products that would over-represent
            // some values; taken about Bound times in 2^32 draws.
            const std::uint32_t Threshold = (0u - Range) % Range;
            while (Low < Threshold)
            {
                Product = std::uint64_t{Next32()} * Range;
                Low = static_cast<std::uint32_t>(Product);
            }
        }
        return static_cast<std::int32_t>(Product >> 32);
    }

    std::uint64_t Next64() noexcept
    {
        FState += 0xa0761d6478bd642fULL;
        return detail::MultiplyFold(FState, FState ^ 0xe7037ed1a0b428dbULL);
    }

private:
    // Both halves of a 64-bit output serve as draws, the high one first:
    // each half is as random as the whole, and a roll takes half the steps
    // (ten dice in 19 ns instead of 20.5, a tenth of the worker's trial).
    std::uint32_t Next32() noexcept
    {
        if (FHasSpare)
        {
            FHasSpare = false;
            return FSpare;
        }
        const std::uint64_t Output = Next64();
        FSpare = static_cast<std::uint32_t>(Output);
        FHasSpare = true;
        return static_cast<std::uint32_t>(Output >> 32);
    }

    std::uint64_t FState = 0;
    std::uint32_t FSpare = 0;
    bool FHasSpare = false;
    // Of the last seeding, when it came from the clock: milliseconds since
    // the epoch, so that the same time on another day seeds again.
    std::optional<std::chrono::sys_time<std::chrono::milliseconds>> FClockSeedMillisecond;
};

} // namespace vorlane
