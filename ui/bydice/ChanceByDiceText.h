// SPDX-License-Identifier: MIT
#pragma once
// The sentences of the Chance by Dice: the answer to "how many dice do I
// need for N%", and the plot's summary, which screen readers read as its
// text. Figures are written as the chance cells write them.

#include <QLocale>
#include <QString>

#include "dice/ChanceByDice.h"

namespace vorlane
{

// A target chance in whole percent, 1 to 100.
inline constexpr int kLeastTargetPercent = 1;
inline constexpr int kFirstTargetPercent = 75;

constexpr TChanceTarget TargetOfPercent(int Percent) noexcept
{
    return {static_cast<std::uint64_t>(Percent), 100};
}

// A percentage in whole numbers, as the target and the plot's axis write
// it: "75%".
QString WholePercentText(double Percent, const QLocale& Locale);

// The fewest rolled dice that reach Percent with the pool's hard and wiggle
// dice: "Fewest dice for 75%: 7, with 76.5%." Where no pool of ten dice
// reaches it, says so with the most that one can: "No pool of ten dice
// reaches 75%: 10 dice give 32.9% at most." Empty where the pool is above
// ten dice and no number of dice has a figure.
QString FewestDiceText(const TChanceByDice& Figures, int Percent, const QLocale& Locale);

// The plot in words: for each width it draws, the chance with the fewest
// and with the most dice, the current width named, then FewestDiceText.
// Width and Difficulty are Pool's; its Dice plays no part.
QString ChanceByDiceSummary(const TChanceByDice& Figures, const TPoolParameters& Pool, int Percent,
                            const QLocale& Locale);

} // namespace vorlane
