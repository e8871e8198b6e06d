// SPDX-License-Identifier: MIT
#pragma once
// Whether the faces that came up look like those of fair dice: Pearson's
// chi-square goodness-of-fit test of the counts of the faces against equal
// chances. The p-value is the chance that fair dice come out at least this
// uneven; it comes from Boost.Math's chi-squared distribution.

#include <cstdint>
#include <span>

namespace vorlane
{

// Fewer dice than this leave some face expected fewer than five times, below
// which the test's p-value is not to be trusted.
inline constexpr std::int64_t kFairnessMinimumDice = 50;

struct TFairness
{
    std::int64_t Dice = 0;    // counted, all faces together
    double Expected = 0;      // of each face: Dice / faces
    double ChiSquare = 0;     // the sum over the faces of (count - Expected)^2 / Expected
    int DegreesOfFreedom = 0; // faces - 1
    double PValue = 1;
};

// Counts of at least two faces, of at least one die in all.
TFairness FairnessOf(std::span<const std::int64_t> Counts);

// The chance that a chi-square variable of DegreesOfFreedom (at least 1)
// comes out at Statistic (at least 0) or above.
double ChiSquareUpperTail(double Statistic, int DegreesOfFreedom);

} // namespace vorlane
