// SPDX-License-Identifier: MIT
#pragma once
// The estimate text: 100 * hits / trials as a percentage, e.g. "33%", " 5%",
// "33.3%" or "14.286%". Pools of up to 7 dice show whole percents and every
// die above 7 adds a decimal, so the figure's precision follows how rare the
// pool's outcomes get.

#include <cstdint>
#include <string>
#include <string_view>

#include "dice/PowerOfTen.h"

namespace vorlane
{

// Decimals shown for a pool of Dice rolled dice: max(0, Dice - 7), at most 3.
constexpr std::int32_t EstimateDecimals(std::int32_t Dice) noexcept
{
    return Dice <= 7 ? 0 : Dice >= 10 ? 3 : Dice - 7;
}

// The text for Hits successes in Trials trials (1 <= Trials, 0 <= Hits <=
// Trials; std::invalid_argument otherwise): rounded to EstimateDecimals(Dice)
// with a half going up exactly, DecimalSeparator between the whole and the
// decimals (a full stop when it is empty), padded with blanks on the left to
// two characters, then "%".
std::string FormatEstimateText(std::int64_t Hits, std::int64_t Trials, std::int32_t Dice,
                               std::string_view DecimalSeparator = ".");

namespace detail
{

// Units of 10^-Decimals percent in a whole: 100 * 10^Decimals.
constexpr std::uint64_t PercentScale(std::int32_t Decimals) noexcept
{
    return 100 * PowerOfTen(Decimals);
}

// round(100 * 10^Decimals * Hits / Trials), halves up, exact for every
// 0 <= Hits <= Trials.
std::uint64_t RoundedPercentUnits(std::uint64_t Hits, std::uint64_t Trials,
                                  std::int32_t Decimals) noexcept;

// Writes the text for a value in units of 10^-Decimals percent into Text,
// reusing its storage.
void RenderEstimateText(std::uint64_t Units, std::int32_t Decimals,
                        std::string_view DecimalSeparator, std::string& Text);

} // namespace detail

} // namespace vorlane
