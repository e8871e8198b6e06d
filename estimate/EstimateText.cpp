// SPDX-License-Identifier: MIT
#include "estimate/EstimateText.h"

#include <array>
#include <stdexcept>

namespace vorlane
{

namespace detail
{

namespace
{

// Ten times Remainder split into whole multiples of Divisor and what is left,
// by repeated addition so that nothing overflows even near 2^64.
std::uint64_t NextDigit(std::uint64_t& Remainder, std::uint64_t Divisor) noexcept
{
    const std::uint64_t Step = Remainder; // Step < Divisor
    std::uint64_t Left = 0, Digit = 0;
    for (int Index = 0; Index < 10; ++Index)
    {
        if (Left >= Divisor - Step)
        {
            Left -= Divisor - Step;
            ++Digit;
        }
        else
            Left += Step;
    }
    Remainder = Left;
    return Digit;
}

} // namespace

std::uint64_t RoundedPercentUnits(std::uint64_t Hits, std::uint64_t Trials,
                                  std::int32_t Decimals) noexcept
{
    // Long division of Hits / Trials, one decimal digit at a time: two digits
    // make the percent, then one per decimal; the remainder rounds.
    std::uint64_t Units = Hits / Trials;
    std::uint64_t Remainder = Hits % Trials;
    for (std::int32_t Digit = 0; Digit < 2 + Decimals; ++Digit)
        Units = Units * 10 + NextDigit(Remainder, Trials);
    if (Remainder >= Trials - Remainder)
        ++Units;
    return Units;
}

void RenderEstimateText(std::uint64_t Units, std::int32_t Decimals,
                        std::string_view DecimalSeparator, std::string& Text)
{
    if (DecimalSeparator.empty())
        DecimalSeparator = ".";

    // Digits are produced lowest first, then written out in reverse.
    std::array<char, 24> Digits{};
    std::size_t Count = 0;
    for (std::int32_t Index = 0; Index < Decimals; ++Index)
    {
        Digits[Count++] = static_cast<char>('0' + Units % 10);
        Units /= 10;
    }
    const std::size_t DecimalCount = Count;
    do
    {
        Digits[Count++] = static_cast<char>('0' + Units % 10);
        Units /= 10;
    } while (Units != 0);

    Text.clear();
    if (Decimals == 0 && Count < 2)
        Text += ' ';
    while (Count > DecimalCount)
        Text += Digits[--Count];
    if (Decimals > 0)
    {
        Text += DecimalSeparator;
        while (Count > 0)
            Text += Digits[--Count];
    }
    Text += '%';
}

} // namespace detail

std::string FormatEstimateText(std::int64_t Hits, std::int64_t Trials, std::int32_t Dice,
                               std::string_view DecimalSeparator)
{
    if (Trials < 1 || Hits < 0 || Hits > Trials)
        throw std::invalid_argument("an estimate needs 1 <= trials and 0 <= hits <= trials");
    const std::int32_t Decimals = EstimateDecimals(Dice);
    std::string Text;
    detail::RenderEstimateText(detail::RoundedPercentUnits(static_cast<std::uint64_t>(Hits),
                                                           static_cast<std::uint64_t>(Trials),
                                                           Decimals),
                               Decimals, DecimalSeparator, Text);
    return Text;
}

} // namespace vorlane
