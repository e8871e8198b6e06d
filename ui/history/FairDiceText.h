// SPDX-License-Identifier: MIT
#pragma once
// What the chart of faces says in words: whether this run's dice look fair,
// from the chi-square test of their faces (stats/FairnessTest.h), with the
// test's figures in the estimate label's numbers, e.g.
//
//     No sign of unfair dice (chi-square 7.9 with 9 degrees of freedom, p = 0.55)
//
// Some sign below p = 0.05 and a strong one below p = 0.001, each with how
// seldom fair dice come out that uneven. Below kFairnessMinimumDice rolled
// dice the test is not made; the line says how many more it needs. The p-value
// is written to two significant digits, "p < 0.001" below that.
//
// The panel says it of the dice chosen (DiceChoice.h), which it names:
// "Typed-in dice: No sign of unfair dice (...)". Beside it, how lucky the
// evening was with those dice (stats/EveningLuck.h):
//
//     23 successes in 40 rolls where 17.4 were expected: a luckier evening
//     than about 9 in 10 (p = 0.21)
//
// the share of evenings with the same chances that went worse, and the
// two-sided p-value; below kLuckMinimumRolls rolls, that there are too few.

#include <QLocale>
#include <QString>

#include "dice/FaceTally.h"
#include "stats/EveningLuck.h"
#include "ui/history/DiceChoice.h"

namespace vorlane
{

QString FairnessVerdictText(const TFaceTally& Faces, const QLocale& Locale);

// The choice as the chooser lists it, after "Dice tested:": "Typed in",
// "The program's", "Both".
QString DiceChoiceText(TDiceChoice Choice);

// The verdict on the dice of Choice, named: "Typed-in dice: No sign ...".
QString NamedFairnessVerdictText(TDiceChoice Choice, const TFaceTally& Faces,
                                 const QLocale& Locale);

// The chart's text to screen readers: how many dice, how often each face
// came up, how often fair dice would show each, then the named verdict.
QString FaceChartSummaryText(const TFaceTally& Faces, TDiceChoice Choice, const QLocale& Locale);

// How lucky the rolls were: those of the dice whose verdict, named, stands
// beside it.
QString EveningLuckText(const TEveningLuck& Luck, const QLocale& Locale);

} // namespace vorlane
