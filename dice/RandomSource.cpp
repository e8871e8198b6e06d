// SPDX-License-Identifier: MIT
#include "dice/RandomSource.h"

namespace vorlane
{

std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point Moment) noexcept
{
    // system_clock counts Unix time, whose days are exactly 86,400 s long.
    using std::chrono::milliseconds;
    constexpr auto kMillisecondsPerDay = 86'400'000LL;
    const auto SinceEpoch =
        std::chrono::duration_cast<milliseconds>(Moment.time_since_epoch()).count();
    auto OfDay = SinceEpoch % kMillisecondsPerDay;
    // The remainder keeps the sign of the count, so a moment before 1970 needs a day added: -1
    // becomes 86,399,999.
    if (OfDay < 0)
        OfDay += kMillisecondsPerDay;
    return static_cast<std::uint32_t>(OfDay);
}

void TRandomSource::SeedFromClock(std::chrono::system_clock::time_point Moment) noexcept
{
    // Must come first: Seed clears FClockSeedMillisecond, which would otherwise be lost and make
    // each ReseedFromClock seed again.
    Seed(MillisecondsSinceMidnightUtc(Moment));
    FClockSeedMillisecond = std::chrono::floor<std::chrono::milliseconds>(Moment);
}

void TRandomSource::ReseedFromClock(std::chrono::system_clock::time_point Moment) noexcept
{
    // An empty optional differs from every moment, so a source not yet seeded from the clock is
    // seeded here.
    if (FClockSeedMillisecond != std::chrono::floor<std::chrono::milliseconds>(Moment))
        SeedFromClock(Moment);
}

} // namespace vorlane
