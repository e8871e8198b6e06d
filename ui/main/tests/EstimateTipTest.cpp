// SPDX-License-Identifier: MIT
#include "ui/main/EstimateTip.h"

#include <gtest/gtest.h>

#include "ui/common/LabelNumbers.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

// Pins down the wording of the estimate's tooltip as exact strings. The first test calls
// EstimateTipText with a chance, the rolls counted, a pool size and a locale, and expects this
// fixed opening followed by the case's own ending. The second checks RefreshWording by itself,
// then ties the tooltip's opening to kDisplayInterval. The opening is written out here as a
// literal, so a display interval other than 250 ms makes the first test fail until it is reworded.
const char* const kRunning =
    "Running estimate of the chance of success, refreshed four times a second.\n";

TEST(EstimateTipText, ShowsTheExactChanceAndTheRollsBehindTheEstimate)
{
    struct TCase
    {
        // None stands for a pool without an exact chance; the tip then has no such line.
        std::optional<TExactChance> Chance;
        TRollsBehind Rolls;
        std::int64_t PoolSize;
        const char* Locale;
        const char* Tip; // after kRunning
    };
    const TCase Cases[] = {
        {TExactChance{1, 7},
         {TRollsBehind::kCounted, 52'113'004},
         2,
         "en_US",
         "Rolls so far: 52,113,004\nExact chance: 14.2857%"},
        {TExactChance{10, 100},
         {TRollsBehind::kCounted, 1},
         2,
         "en_US",
         "Rolls so far: 1\nExact chance: 10%"},
        {TExactChance{100, 100},
         {TRollsBehind::kCounted, 2},
         3,
         "en_US",
         "Rolls so far: 2\nExact chance: 100%"},
        {TExactChance{0, 100},
         {TRollsBehind::kCounted, 3},
         2,
         "en_US",
         "Rolls so far: 3\nExact chance: 0%"},
        {TExactChance{9'996'371'200, 10'000'000'000}, {}, 10, "en_US", "Exact chance: 99.9637%"},
        {TExactChance{1, 10'000'000'000}, {}, 10, "en_US", "Exact chance: 0.00000001%"},
        {TExactChance{1, 3},
         {TRollsBehind::kCounted, 1'234'567},
         4,
         "de_DE",
         "Rolls so far: 1.234.567\nExact chance: 33,3333%"},
        // The label has ASCII digits and the locale's separator: "33٫3%".
        {TExactChance{1, 3},
         {TRollsBehind::kCounted, 1'234'567},
         4,
         "ar_EG",
         "Rolls so far: 1\u066C234\u066C567\nExact chance: 33\u066B3333%"},
        {TExactChance{1, 8},
         {TRollsBehind::kCounted, 52'113'004},
         4,
         "fa_IR",
         "Rolls so far: 52\u066C113\u066C004\nExact chance: 12\u066B5%"},
        // Adlam digits lie beyond 16 bits.
        {TExactChance{1, 7},
         {TRollsBehind::kCounted, 52'113'004},
         2,
         "ff_Adlm_GN",
         "Rolls so far: 52\u2E41113\u2E41004\nExact chance: 14.2857%"},
        // Above ten dice: no exact chance, and the worker blanks the estimate.
        {std::nullopt,
         {},
         11,
         "en_US",
         "No estimate: the pool has 11 dice, more than the 10 a roll allows."},
        {std::nullopt,
         {},
         20,
         "ar_EG",
         "No estimate: the pool has 20 dice, more than the 10 a roll allows."},
        // Right after a change the label still shows the old pool's figure:
        // the tip speaks of the new pool only.
        {TExactChance{1, 7},
         {TRollsBehind::kRestarting, 5},
         2,
         "en_US",
         "Rolls so far: counting again for the changed pool\nExact chance: 14.2857%"},
        {std::nullopt,
         {TRollsBehind::kRestarting, 5},
         11,
         "en_US",
         "No estimate: the pool has 11 dice, more than the 10 a roll allows."},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(EstimateTipText(Case.Chance, Case.Rolls, Case.PoolSize,
                                  QLocale(QString::fromLatin1(Case.Locale))),
                  QString::fromUtf8(kRunning) + QString::fromUtf8(Case.Tip))
            << Case.Locale;
}

// Once the rolls behind the figure have settled it, or reached the cap, the
// tooltip says so after the count: after how many rolls, that the worker
// rests and, capped, by how much the last digit is uncertain, to one decimal
// from a whole unit up and to its first digit below.
TEST(EstimateTipText, SaysWhenTheFigureIsSettledOrCapped)
{
    const auto Rest = [](TSettleState::TKind Kind, std::int64_t Trials, double HalfWidth)
    {
        TSettleState State;
        State.Kind = Kind;
        State.Trials = Trials;
        State.HalfWidth = HalfWidth;
        return State;
    };
    struct TCase
    {
        TSettleState State;
        const char* Locale;
        const char* Sentence; // between the count and the exact chance; none while counting
    };
    const TCase Cases[] = {
        {Rest(TSettleState::kCounting, 0, 0), "en_US", nullptr},
        {Rest(TSettleState::kSettled, 256'000, 0.376637), "en_US",
         "Settled after 256,000 rolls: the background worker rests until the pool changes."},
        {Rest(TSettleState::kCapped, kSettleCapTrials, 2.926922), "en_US",
         "Stopped after 4,194,304,000 rolls, the most for one pool: the background worker rests, "
         "and the figure's last digit is uncertain by \u00B12.9."},
        {Rest(TSettleState::kCapped, kSettleCapTrials, 0.001986), "en_US",
         "Stopped after 4,194,304,000 rolls, the most for one pool: the background worker rests, "
         "and the figure's last digit is uncertain by \u00B10.002."},
        {Rest(TSettleState::kCapped, kSettleCapTrials + 7, 0.46), "de_DE",
         "Stopped after 4.194.304.007 rolls, the most for one pool: the background worker rests, "
         "and the figure's last digit is uncertain by \u00B10,5."},
    };
    for (const TCase& Case : Cases)
    {
        const QLocale Locale(QString::fromLatin1(Case.Locale));
        TRollsBehind Rolls{TRollsBehind::kCounted, Case.State.Trials + 17};
        Rolls.Rest = Case.State;
        QString Expected = QString::fromUtf8(kRunning) + QStringLiteral("Rolls so far: ") +
                           CountText(Rolls.Trials, Locale) + u'\n';
        if (Case.Sentence)
            Expected += QString::fromUtf8(Case.Sentence) + u'\n';
        Expected += QStringLiteral("Exact chance: 40%");
        EXPECT_EQ(EstimateTipText(TExactChance{2, 5}, Rolls, 2, Locale), Expected);
        EXPECT_EQ(SettledSentence(Case.State, Locale),
                  Case.Sentence ? QString::fromUtf8(Case.Sentence) : QString());
    }
    // Of another pool's count, right after a change, nothing is said of it.
    TRollsBehind Restarting{TRollsBehind::kRestarting, 300'000};
    Restarting.Rest = Rest(TSettleState::kSettled, 256'000, 0.3);
    EXPECT_FALSE(EstimateTipText(TExactChance{2, 5}, Restarting, 2, QLocale::c())
                     .contains(QStringLiteral("Settled")));
}

// The tooltip's "refreshed four times a second" follows the display timer's
// interval, so the two cannot drift apart.
TEST(RefreshWording, SaysHowOftenInWords)
{
    using std::chrono::milliseconds;
    // Words are for intervals that divide a second into a few parts: 1000 / 250 is 4, "four
    // times". 300 ms does not divide it, 50 ms would be twenty times and 2000 ms is longer than a
    // second, so these are given in milliseconds.
    const std::pair<milliseconds, const char*> Cases[] = {
        {milliseconds(250), "four times a second"}, {milliseconds(1000), "once a second"},
        {milliseconds(500), "twice a second"},      {milliseconds(100), "ten times a second"},
        {milliseconds(300), "every 300 ms"},        {milliseconds(50), "every 50 ms"},
        {milliseconds(2000), "every 2000 ms"},
    };
    for (const auto& [Interval, Wording] : Cases)
        EXPECT_EQ(RefreshWording(Interval), QString::fromLatin1(Wording)) << Interval.count();
    // Only the opening matters here, so the chance and the rolls are left empty.
    EXPECT_TRUE(EstimateTipText(std::nullopt, {}, 2, QLocale::c())
                    .startsWith(QStringLiteral("Running estimate of the chance of success, "
                                               "refreshed %1.")
                                    .arg(RefreshWording(kDisplayInterval))));
}

} // namespace
} // namespace vorlane
