// SPDX-License-Identifier: MIT
// The estimate text for any hits and trials, and the tally that the worker
// keeps it with: shape, separator and padding read back strictly, and the
// rounded figure held against exact 128-bit arithmetic.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "dice/PowerOfTen.h"
#include "estimate/EstimateTally.h"
#include "estimate/EstimateText.h"
#include "fuzz/FuzzCheck.h"

namespace vorlane
{
namespace
{

__extension__ using TWide = unsigned __int128;

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();

// Trials the tally is driven up to: far past the 9 * 10^13 where its one
// division stops being exact and the long division takes over, with room
// left for the trials counted after a reset.
constexpr std::int64_t kTallyTrials = std::int64_t{1} << 60;

std::int32_t DecimalsOf(std::int32_t Dice)
{
    return Dice > 7 ? Dice - 7 : 0;
}

// round(100 * 10^Decimals * Hits / Trials) with halves up, as
// floor((2 * Hits * S + Trials) / (2 * Trials)); below 2^82, so exact.
std::uint64_t ExactUnits(std::int64_t Hits, std::int64_t Trials, std::int32_t Decimals)
{
    const TWide Scale = 100 * TWide{PowerOfTen(Decimals)};
    const TWide Numerator =
        2 * TWide(static_cast<std::uint64_t>(Hits)) * Scale + static_cast<std::uint64_t>(Trials);
    return static_cast<std::uint64_t>(Numerator / (2 * TWide(static_cast<std::uint64_t>(Trials))));
}

bool IsDigit(char Character)
{
    return Character >= '0' && Character <= '9';
}

// Reads Text back as "%2.*f%%" writes it, with Separator for the decimal
// point, and checks the figure it shows.
void CheckText(std::string_view Text, std::int32_t Decimals, std::string_view Separator,
               std::uint64_t Units)
{
    VORLANE_REQUIRE(!Text.empty() && Text.back() == '%');
    Text.remove_suffix(1);

    std::size_t Blanks = 0;
    while (Blanks < Text.size() && Text[Blanks] == ' ')
        ++Blanks;
    std::size_t WholeEnd = Blanks;
    while (WholeEnd < Text.size() && IsDigit(Text[WholeEnd]))
        ++WholeEnd;
    const std::string_view Whole = Text.substr(Blanks, WholeEnd - Blanks);
    VORLANE_REQUIRE(!Whole.empty() && Whole.size() <= 3);
    VORLANE_REQUIRE(Whole.size() == 1 || Whole.front() != '0');

    std::string_view Fraction;
    if (Decimals == 0)
    {
        VORLANE_REQUIRE(WholeEnd == Text.size());
        VORLANE_REQUIRE(Blanks == (Whole.size() < 2 ? 2 - Whole.size() : 0));
    }
    else
    {
        VORLANE_REQUIRE(Blanks == 0);
        VORLANE_REQUIRE(Text.substr(WholeEnd, Separator.size()) == Separator);
        Fraction = Text.substr(WholeEnd + Separator.size());
        VORLANE_REQUIRE(Fraction.size() == static_cast<std::size_t>(Decimals));
        for (const char Digit : Fraction)
            VORLANE_REQUIRE(IsDigit(Digit));
    }

    std::uint64_t Shown = 0;
    for (const char Digit : Whole)
        Shown = Shown * 10 + static_cast<std::uint64_t>(Digit - '0');
    for (const char Digit : Fraction)
        Shown = Shown * 10 + static_cast<std::uint64_t>(Digit - '0');
    VORLANE_REQUIRE(Shown == Units);
}

// Hits and trials that land exactly on a half unit, or one hit either side
// of it: Hits * 2S == Odd * Trials with Trials = 2S * Factor.
void TakeNearHalf(FuzzedDataProvider& Input, std::int32_t Decimals, std::int64_t& Hits,
                  std::int64_t& Trials)
{
    const auto TwiceScale = static_cast<std::int64_t>(200 * PowerOfTen(Decimals));
    const std::int64_t Factor =
        Input.ConsumeIntegralInRange<std::int64_t>(1, kMaxCount / TwiceScale);
    const std::int64_t Odd =
        2 * Input.ConsumeIntegralInRange<std::int64_t>(0, TwiceScale / 2 - 1) + 1;
    Trials = TwiceScale * Factor;
    Hits = Odd * Factor + Input.ConsumeIntegralInRange<std::int64_t>(-1, 1);
    if (Hits < 0)
        Hits = 0;
    if (Hits > Trials)
        Hits = Trials;
}

void FuzzText(FuzzedDataProvider& Input)
{
    const auto Dice = Input.ConsumeIntegralInRange<std::int32_t>(2, 10);
    const std::int32_t Decimals = DecimalsOf(Dice);
    // U+066B, the Arabic decimal separator, is two bytes in UTF-8; an empty
    // separator stands for the full stop.
    constexpr std::string_view kSeparators[] = {".", ",", "\xd9\xab", ""};
    const std::string_view Separator = kSeparators[Input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const std::string_view Shown = Separator.empty() ? "." : Separator;

    std::int64_t Hits = 0, Trials = 1;
    switch (Input.ConsumeIntegralInRange<int>(0, 4))
    {
    case 0:
        Trials = Input.ConsumeIntegralInRange<std::int64_t>(1, kMaxCount);
        Hits = Input.ConsumeIntegralInRange<std::int64_t>(0, Trials);
        break;
    case 1:
        Trials = Input.ConsumeIntegralInRange<std::int64_t>(1, 1 << 16);
        Hits = Input.ConsumeIntegralInRange<std::int64_t>(0, Trials);
        break;
    case 2:
        Trials = kMaxCount - Input.ConsumeIntegralInRange<std::int64_t>(0, 1 << 16);
        Hits = Input.ConsumeBool() ? Trials - Input.ConsumeIntegralInRange<std::int64_t>(0, 1 << 16)
                                   : Input.ConsumeIntegralInRange<std::int64_t>(0, 1 << 16);
        break;
    case 3:
        TakeNearHalf(Input, Decimals, Hits, Trials);
        break;
    default:
    {
        // Counts that break 1 <= Trials and 0 <= Hits <= Trials are refused.
        Trials = Input.ConsumeIntegral<std::int64_t>();
        Hits = Input.ConsumeIntegral<std::int64_t>();
        if (Trials >= 1 && Hits >= 0 && Hits <= Trials)
        {
            const int Broken = Input.ConsumeIntegralInRange<int>(0, 2);
            if (Broken == 0)
                Hits = -1 - Hits;
            else if (Broken == 1 && Trials < kMaxCount)
                Hits = Trials + 1;
            else
                Trials = 1 - Trials;
        }
        bool Refused = false;
        try
        {
            static_cast<void>(FormatEstimateText(Hits, Trials, Dice, Separator));
        }
        catch (const std::invalid_argument&)
        {
            Refused = true;
        }
        VORLANE_REQUIRE(Refused);
        return;
    }
    }
    CheckText(FormatEstimateText(Hits, Trials, Dice, Separator), Decimals, Shown,
              ExactUnits(Hits, Trials, Decimals));
}

// The tally through resets and counted trials, checked after every step.
void FuzzTally(FuzzedDataProvider& Input)
{
    TEstimateTally Tally;
    std::int64_t Hits = 0, Trials = 0;
    std::int32_t Decimals = 0;
    bool Started = false;
    const auto Check = [&]
    {
        VORLANE_REQUIRE(Tally.Hits() == Hits);
        VORLANE_REQUIRE(Tally.Trials() == Trials);
        VORLANE_REQUIRE(Tally.Decimals() == Decimals);
        if (Trials >= 1)
            VORLANE_REQUIRE(Tally.Units() == ExactUnits(Hits, Trials, Decimals));
    };
    while (Input.remaining_bytes() > 0)
    {
        const auto Step = Input.ConsumeIntegral<std::uint8_t>();
        const auto Kind = Step >> 6;
        if (!Started || Kind == 3)
        {
            // The worker's own resets are (0, 0) and (0, 1); any other
            // counts below the bound may be handed in too.
            const auto Dice = Input.ConsumeIntegralInRange<std::int32_t>(2, 10);
            switch (Step & 3)
            {
            case 0:
                Hits = 0;
                Trials = 0;
                break;
            case 1:
                Hits = 0;
                Trials = 1;
                break;
            case 2:
                Trials = Input.ConsumeIntegralInRange<std::int64_t>(0, 1 << 16);
                Hits = Input.ConsumeIntegralInRange<std::int64_t>(0, Trials);
                break;
            default:
                Trials = Input.ConsumeIntegralInRange<std::int64_t>(0, kTallyTrials);
                Hits = Input.ConsumeIntegralInRange<std::int64_t>(0, Trials);
                break;
            }
            Decimals = DecimalsOf(Dice);
            Tally.Reset(Hits, Trials, Dice);
            Started = true;
        }
        else
        {
            // Six trials from the low bits, or a run of equal ones.
            const bool Run = Kind == 2;
            const int Length = Run ? 1 + Input.ConsumeIntegral<std::uint8_t>() * 4 : 6;
            for (int Index = 0; Index < Length; ++Index)
            {
                const bool Hit = Run ? (Step & 1) != 0 : ((Step >> Index) & 1) != 0;
                Tally.Count(Hit);
                ++Trials;
                Hits += Hit;
                Check();
            }
        }
        Check();
    }
}

} // namespace
} // namespace vorlane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    FuzzedDataProvider Input(Data, Size);
    vorlane::FuzzText(Input);
    vorlane::FuzzTally(Input);
    return 0;
}
