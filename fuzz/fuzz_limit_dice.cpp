// SPDX-License-Identifier: MIT
// LimitDice on any set within the fields' ranges: only Dice gives way, never
// below its lowest value, and only as far as the pool limit needs.

#include <cstddef>
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "dice/PoolParameters.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using namespace vorlane;
    FuzzedDataProvider Input(Data, Size);
    TPoolParameters Before;
    Before.Dice = Input.ConsumeIntegralInRange<std::int32_t>(2, 10);
    Before.Hard = Input.ConsumeIntegralInRange<std::int32_t>(0, 10);
    Before.Wiggle = Input.ConsumeIntegralInRange<std::int32_t>(0, 10);
    Before.Width = Input.ConsumeIntegralInRange<std::int32_t>(2, 10);
    Before.Difficulty = Input.ConsumeIntegralInRange<std::int32_t>(1, 10);

    const TPoolParameters After = LimitDice(Before);
    VORLANE_REQUIRE(After.Hard == Before.Hard);
    VORLANE_REQUIRE(After.Wiggle == Before.Wiggle);
    VORLANE_REQUIRE(After.Width == Before.Width);
    VORLANE_REQUIRE(After.Difficulty == Before.Difficulty);
    VORLANE_REQUIRE(After.Dice <= Before.Dice);
    VORLANE_REQUIRE(After.Dice >= 2);

    const std::int32_t Others = Before.Hard + Before.Wiggle;
    if (Before.Dice + Others <= 10)
        VORLANE_REQUIRE(After.Dice == Before.Dice);
    else if (Others <= 8)
        VORLANE_REQUIRE(After.Dice + Others == 10); // within the limit, with no die to spare
    else
        VORLANE_REQUIRE(After.Dice == 2);
    VORLANE_REQUIRE(LimitDice(After) == After);
    return 0;
}
