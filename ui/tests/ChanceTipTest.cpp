/*
 * Runs a table of chances, roll counts and locales through ChanceTipText and compares each whole
 * tip, so a change in rounding, separators, plural or punctuation fails.
 */
#include "ui/ChanceTip.h"

#include <gtest/gtest.h>

#include "ui/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

TEST(ChanceTipText, ShowsTheExactChanceAndTheRollsBehindTheEstimate)
{
    struct TCase
    {
        std::optional<TExactChance> Chance;
        // Either value may be absent: the tip then holds the other part alone, and with neither it
        // is empty.
        std::optional<std::int64_t> Trials;
        const char* Locale;
        const char* Tip;
    };
    // Six significant digits are kept: 9,996,371,200 in 10,000,000,000 is 99.963712%, shown as
    // 99.9637%. One in 10,000,000,000 is written out in full, without an exponent.
    const TCase Cases[] = {
        {TExactChance{1, 7}, 52'113'004, "en_US",
         "Exact chance 14.2857%, estimate from 52,113,004 rolls"},
        {TExactChance{10, 100}, 1, "en_US", "Exact chance 10%, estimate from 1 roll"},
        {TExactChance{100, 100}, 2, "en_US", "Exact chance 100%, estimate from 2 rolls"},
        {TExactChance{0, 100}, 3, "en_US", "Exact chance 0%, estimate from 3 rolls"},
        {TExactChance{9'996'371'200, 10'000'000'000}, std::nullopt, "en_US",
         "Exact chance 99.9637%"},
        {TExactChance{1, 10'000'000'000}, std::nullopt, "en_US", "Exact chance 0.00000001%"},
        {TExactChance{1, 3}, 1'234'567, "de_DE",
         "Exact chance 33,3333%, estimate from 1.234.567 rolls"},
        {std::nullopt, 5, "en_US", "estimate from 5 rolls"},
        {std::nullopt, std::nullopt, "en_US", ""},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(
            ChanceTipText(Case.Chance, Case.Trials, QLocale(QString::fromLatin1(Case.Locale))),
            QString::fromUtf8(Case.Tip));
}

} // namespace
} // namespace vorlane
