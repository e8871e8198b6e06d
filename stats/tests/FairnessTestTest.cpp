// SPDX-License-Identifier: MIT
#include "stats/FairnessTest.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane
{
namespace
{

// Critical values of the chi-square distribution as printed in the usual
// tables (three decimals): the statistic that the p-value beside it leaves
// in the upper tail.
TEST(ChiSquareUpperTail, AgreesWithTheTables)
{
    struct TRow
    {
        double Statistic;
        int DegreesOfFreedom;
        double PValue;
    };
    const TRow Table[] = {
        {16.919, 9, 0.05}, {14.684, 9, 0.10}, {21.666, 9, 0.01},  {27.877, 9, 0.001},
        {8.343, 9, 0.50},  {4.168, 9, 0.90},  {2.088, 9, 0.99},   {3.841, 1, 0.05},
        {6.635, 1, 0.01},  {11.070, 5, 0.05}, {18.307, 10, 0.05}, {0.000, 9, 1.0},
    };
    for (const TRow& Row : Table)
        EXPECT_NEAR(ChiSquareUpperTail(Row.Statistic, Row.DegreesOfFreedom), Row.PValue,
                    2e-4 + 1e-3 * Row.PValue)
            << Row.Statistic << " with " << Row.DegreesOfFreedom << " degrees of freedom";
}

TEST(FairnessOf, ComparesTheCountsWithEqualChances)
{
    // Even faces: nothing to tell them from fair dice.
    const std::array<std::int64_t, 10> Even{7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    const TFairness Fair = FairnessOf(Even);
    EXPECT_EQ(Fair.Dice, 70);
    EXPECT_DOUBLE_EQ(Fair.Expected, 7.0);
    EXPECT_DOUBLE_EQ(Fair.ChiSquare, 0.0);
    EXPECT_EQ(Fair.DegreesOfFreedom, 9);
    EXPECT_DOUBLE_EQ(Fair.PValue, 1.0);

    // One face ten times too often: 110 dice, 11 expected of each; the sum
    // of (count - 11)^2 / 11 is 9 * 1 / 11 + 81 / 11 = 90 / 11.
    const std::array<std::int64_t, 10> OneHeavy{10, 10, 10, 10, 10, 10, 10, 10, 10, 20};
    const TFairness Heavy = FairnessOf(OneHeavy);
    EXPECT_EQ(Heavy.Dice, 110);
    EXPECT_NEAR(Heavy.ChiSquare, 90.0 / 11.0, 1e-12);
    EXPECT_DOUBLE_EQ(Heavy.PValue, ChiSquareUpperTail(90.0 / 11.0, 9));
    EXPECT_GT(Heavy.PValue, 0.5) << "8.2 with 9 degrees of freedom is an ordinary value";

    // Loaded dice: every one of 500 shows a six or a one.
    const std::array<std::int64_t, 10> Loaded{250, 0, 0, 0, 0, 250, 0, 0, 0, 0};
    EXPECT_LT(FairnessOf(Loaded).PValue, 1e-6);
}

TEST(FairnessOf, RefusesTooLittleToTest)
{
    const std::vector<std::int64_t> None(10, 0);
    EXPECT_THROW(FairnessOf(None), std::invalid_argument);
    const std::vector<std::int64_t> OneFace{12};
    EXPECT_THROW(FairnessOf(OneFace), std::invalid_argument);
}

} // namespace
} // namespace vorlane
