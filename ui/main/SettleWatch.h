// SPDX-License-Identifier: MIT
#pragma once
// When the estimate shown is settled, so that the worker may rest as it does
// while the window is minimised: the figure stops changing long before the
// worker would, and a laptop should not spend hours confirming it.
//
// The rule, followed on what each display tick reads under the worker's lock
// (the set the counts belong to, the trials, the hits):
// - It looks at the counts when the trials first reach 1000 * 2^k (k = 0, 1,
//   2, ...): at the first tick at or after each, with the counts that tick
//   read. A tick past several of them is one look.
// - At each look it takes the Wilson score interval of hits / trials at
//   z = 3.89 (99.99% at one look, at most about 0.2% wrong over all 23). When
//   every chance in it would show as the figure shown, the figure is
//   settled: the worker rests. The figure shown and the chances' figures
//   come from the estimate text's own rounding (detail::RoundedPercentUnits:
//   halves up, EstimateDecimals(Dice) decimals), so that the rule and the
//   label can never disagree on a figure. A figure whose true chance lies on
//   the edge between two figures never fits.
// - At 1000 * 2^22 trials (about 4.2 * 10^9) the worker rests whatever the
//   interval says: the figure is then capped, and the half-width of the
//   interval says by how much its last digit is uncertain.
// - Any change of the five numbers starts the looks again (Restart), and so
//   does a count that went down. While "Keep counting" is set the worker
//   never rests; once it is cleared, the next tick at or after the next
//   look decides.
//
// Standard library only; the window (unitVorlaneText) pauses and resumes the
// worker by State().Rests().

#include <cstdint>

#include "dice/PoolParameters.h"

namespace vorlane
{

inline constexpr std::int64_t kFirstLookTrials = 1000;
inline constexpr int kLastLookDoublings = 22;
inline constexpr std::int64_t kSettleCapTrials = kFirstLookTrials << kLastLookDoublings;
inline constexpr double kSettleZ = 3.89;

// Chances, 0 <= Low <= High <= 1.
struct TChanceInterval
{
    double Low = 0;
    double High = 1;
};

// The Wilson score interval of Hits in Trials (0 <= Hits <= Trials,
// 1 <= Trials) at Z.
TChanceInterval WilsonInterval(std::int64_t Hits, std::int64_t Trials, double Z = kSettleZ);

// Whether every chance in Interval would show as the figure Units (in units
// of the last of Decimals digits of a percent), by the estimate text's own
// rounding.
bool ShowsAsOneFigure(const TChanceInterval& Interval, std::uint64_t Units, std::int32_t Decimals);

struct TSettleState
{
    enum TKind
    {
        kCounting, // the worker counts on
        kSettled,  // the interval fits the figure: the worker rests
        kCapped    // the cap was reached first: the worker rests all the same
    };
    TKind Kind = kCounting;
    // Of the look that let the worker rest, for "settled after N rolls" and
    // the tooltip; zero while counting.
    std::int64_t Trials = 0;
    std::int64_t Hits = 0;
    std::uint64_t Units = 0; // the figure shown, in units of its last digit
    std::int32_t Decimals = 0;
    // Half the width of the interval, in units of the figure's last digit:
    // below 0.5 when settled; when capped, how far the last digit may be off.
    double HalfWidth = 0;

    bool Rests() const noexcept { return Kind != kCounting; }
};

class TSettleWatch
{
public:
    explicit TSettleWatch(const TPoolParameters& Pool) { Restart(Pool); }

    // On every change of the five numbers, with the new set: the looks start
    // again at 1000 trials and the worker counts.
    void Restart(const TPoolParameters& Pool);

    // "Keep counting": while set the worker never rests.
    void SetKeepCounting(bool Keep);
    bool KeepCounting() const noexcept { return FKeepCounting; }

    // What one display tick read under the lock. Counts of another set than
    // the latest Restart's (the worker has not taken the change up yet) are
    // passed over; counts lower than the last tick's start the looks again.
    const TSettleState& Follow(const TPoolParameters& Pool, std::int64_t Trials, std::int64_t Hits);

    const TSettleState& State() const noexcept { return FState; }
    const TPoolParameters& Pool() const noexcept { return FPool; }
    // The trials at which the next look falls due.
    std::int64_t NextLook() const noexcept { return FNextLook; }

private:
    void StartLooks();
    void Look(std::int64_t Trials, std::int64_t Hits);

    TPoolParameters FPool;
    bool FKeepCounting = false;
    std::int64_t FNextLook = kFirstLookTrials;
    std::int64_t FLastTrials = 0;
    TSettleState FState;
};

} // namespace vorlane
