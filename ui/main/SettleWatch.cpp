// SPDX-License-Identifier: MIT
#include "ui/main/SettleWatch.h"

#include <algorithm>
#include <cmath>

#include "estimate/EstimateText.h"

namespace vorlane
{
namespace
{

// A chance as a fraction over 2^62, the text's rounding then taking it as it
// takes hits over trials. Every double from 2^-9 up is a whole number of
// 2^-62ths; a smaller one is rounded outwards, down for a low end and up
// for a high one, so that an interval is never narrowed.
constexpr std::uint64_t kWhole = std::uint64_t{1} << 62;

std::uint64_t FigureOf(double Chance, bool LowEnd, std::int32_t Decimals) noexcept
{
    const double Scaled = std::ldexp(std::clamp(Chance, 0.0, 1.0), 62);
    const auto Part = static_cast<std::uint64_t>(LowEnd ? std::floor(Scaled) : std::ceil(Scaled));
    return detail::RoundedPercentUnits(std::min(Part, kWhole), kWhole, Decimals);
}

} // namespace

TChanceInterval WilsonInterval(std::int64_t Hits, std::int64_t Trials, double Z)
{
    const auto Rolls = static_cast<double>(Trials);
    const double Estimate = static_cast<double>(Hits) / Rolls;
    const double Spread = Z * Z / Rolls;
    const double Centre = (Estimate + Spread / 2) / (1 + Spread);
    const double Half =
        Z * std::sqrt(Estimate * (1 - Estimate) / Rolls + Spread / (4 * Rolls)) / (1 + Spread);
    return {std::max(0.0, Centre - Half), std::min(1.0, Centre + Half)};
}

bool ShowsAsOneFigure(const TChanceInterval& Interval, std::uint64_t Units, std::int32_t Decimals)
{
    // The rounding never falls as the chance rises: both ends on the figure
    // put every chance between them on it.
    return FigureOf(Interval.Low, true, Decimals) == Units &&
           FigureOf(Interval.High, false, Decimals) == Units;
}

void TSettleWatch::Restart(const TPoolParameters& Pool)
{
    FPool = Pool;
    StartLooks();
}

void TSettleWatch::StartLooks()
{
    FNextLook = kFirstLookTrials;
    FLastTrials = 0;
    FState = {};
}

void TSettleWatch::SetKeepCounting(bool Keep)
{
    FKeepCounting = Keep;
    if (Keep)
        FState = {};
}

const TSettleState& TSettleWatch::Follow(const TPoolParameters& Pool, std::int64_t Trials,
                                         std::int64_t Hits)
{
    if (Pool != FPool)
        return FState;
    if (Trials < FLastTrials)
        StartLooks();
    FLastTrials = Trials;
    if (!FKeepCounting && !FState.Rests() && Trials >= FNextLook)
        Look(Trials, Hits);
    return FState;
}

void TSettleWatch::Look(std::int64_t Trials, std::int64_t Hits)
{
    const std::int32_t Decimals = EstimateDecimals(FPool.Dice);
    const std::uint64_t Units = detail::RoundedPercentUnits(
        static_cast<std::uint64_t>(Hits), static_cast<std::uint64_t>(Trials), Decimals);
    const TChanceInterval Interval = WilsonInterval(Hits, Trials);
    while (FNextLook <= Trials && FNextLook < kSettleCapTrials)
        FNextLook *= 2;

    const bool Fits = ShowsAsOneFigure(Interval, Units, Decimals);
    if (!Fits && Trials < kSettleCapTrials)
        return;
    FState.Kind = Fits ? TSettleState::kSettled : TSettleState::kCapped;
    FState.Trials = Trials;
    FState.Hits = Hits;
    FState.Units = Units;
    FState.Decimals = Decimals;
    FState.HalfWidth =
        (Interval.High - Interval.Low) / 2 * static_cast<double>(detail::PercentScale(Decimals));
}

} // namespace vorlane
