// SPDX-License-Identifier: MIT
#include "stats/FairnessTest.h"

#include <stdexcept>

#include <boost/math/distributions/chi_squared.hpp>

namespace vorlane
{

// Takes an equal share of the total as each face's expectation, sums the scaled squared deviations
// and passes that sum to ChiSquareUpperTail for the p-value.
TFairness FairnessOf(std::span<const std::int64_t> Counts)
{
    if (Counts.size() < 2)
        throw std::invalid_argument("a fairness test needs two faces at least");
    TFairness Test;
    for (const std::int64_t Count : Counts)
        Test.Dice += Count;
    // All-zero counts would make Expected zero and each term below 0 / 0.
    if (Test.Dice <= 0)
        throw std::invalid_argument("a fairness test needs a die at least");
    Test.Expected = static_cast<double>(Test.Dice) / static_cast<double>(Counts.size());
    for (const std::int64_t Count : Counts)
    {
        const double Off = static_cast<double>(Count) - Test.Expected;
        Test.ChiSquare += Off * Off / Test.Expected;
    }
    Test.DegreesOfFreedom = static_cast<int>(Counts.size()) - 1;
    Test.PValue = ChiSquareUpperTail(Test.ChiSquare, Test.DegreesOfFreedom);
    return Test;
}

double ChiSquareUpperTail(double Statistic, int DegreesOfFreedom)
{
    const boost::math::chi_squared_distribution<double> Fair(DegreesOfFreedom);
    // The complement yields the upper tail directly; 1 - cdf would lose tiny p-values to rounding.
    return boost::math::cdf(boost::math::complement(Fair, Statistic));
}

} // namespace vorlane
