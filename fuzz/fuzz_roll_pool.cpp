// SPDX-License-Identifier: MIT
// RollPool with a scripted generator: the refusal of an oversize pool, the
// layout of Faces, the number of draws and the packed verdict, held against
// the plain form of the success rule.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "dice/PoolRoll.h"
#include "dice/SuccessRule.h"
#include "fuzz/FuzzCheck.h"

namespace vorlane
{
namespace
{

// Hands out the input's bytes as draws 0..9 and records every draw taken;
// past the end of the script it draws 0, so every pool can be rolled.
class TScriptedGenerator
{
public:
    explicit TScriptedGenerator(std::vector<std::uint8_t> Script) : FScript(std::move(Script)) {}

    std::int32_t RandomBelow(std::int32_t Bound)
    {
        VORLANE_REQUIRE(Bound == 10);
        const std::size_t Index = Draws.size();
        const std::int32_t Draw = Index < FScript.size() ? FScript[Index] % 10 : 0;
        Draws.push_back(Draw);
        return Draw;
    }

    std::vector<std::int32_t> Draws;

private:
    std::vector<std::uint8_t> FScript;
};

template <typename TRange> std::int32_t TakeField(FuzzedDataProvider& Input, const TRange& Range)
{
    return Input.ConsumeIntegralInRange<std::int32_t>(Range.Lowest, Range.Highest);
}

} // namespace
} // namespace vorlane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using namespace vorlane;
    FuzzedDataProvider Input(Data, Size);
    TPoolParameters Parameters;
    Parameters.Dice = TakeField(Input, kDiceRange);
    Parameters.Hard = TakeField(Input, kHardRange);
    Parameters.Wiggle = TakeField(Input, kWiggleRange);
    Parameters.Width = TakeField(Input, kWidthRange);
    Parameters.Difficulty = TakeField(Input, kDifficultyRange);
    TScriptedGenerator Generator(Input.ConsumeRemainingBytes<std::uint8_t>());

    const std::int32_t Pool = Parameters.Dice + Parameters.Hard + Parameters.Wiggle;
    if (Pool > 10)
    {
        bool Refused = false;
        try
        {
            static_cast<void>(RollPool(Parameters, Generator));
        }
        catch (const ERangeError& Error)
        {
            Refused = std::string_view(Error.what()) == "Too Large";
        }
        VORLANE_REQUIRE(Refused);
        VORLANE_REQUIRE(Generator.Draws.empty());
        return 0;
    }

    const TPoolRoll Roll = RollPool(Parameters, Generator);
    const std::vector<std::int32_t> Faces(Roll.Faces.begin(), Roll.Faces.end());
    VORLANE_REQUIRE(Generator.Draws.size() == static_cast<std::size_t>(Parameters.Dice));
    VORLANE_REQUIRE(Faces.size() == static_cast<std::size_t>(Pool));
    std::size_t Position = 0;
    for (const std::int32_t Draw : Generator.Draws)
        VORLANE_REQUIRE(Faces[Position++] == Draw + 1);
    for (std::int32_t Index = 0; Index < Parameters.Hard; ++Index)
        VORLANE_REQUIRE(Faces[Position++] == 10);
    for (std::int32_t Index = 0; Index < Parameters.Wiggle; ++Index)
        VORLANE_REQUIRE(Faces[Position++] == 11);
    TFaceCounts Rolled;
    for (const std::int32_t Draw : Generator.Draws)
        Rolled.Add(Draw + 1);
    VORLANE_REQUIRE(Roll.Success == Rolled.Succeeds(Parameters));
    return 0;
}
