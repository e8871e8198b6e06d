// SPDX-License-Identifier: MIT
#pragma once
// A roll's reading (dice/RollReading.h) as the windows write and say it, in
// the user's language: sets as players write them, width x height ("3×7",
// the × kept in every language), in words through plural forms ("four
// 10s"), the best set or why the roll failed, and what the result line's
// marks, W and the hard dice mean.
//
// Where each form goes:
// - ReadingSummary, short, after the outcome's mark in the result strip and
//   after the outcome in Copy's line: "4×10", "no set", "2×4, needs 3×5"
//   (the pool's Required Width x Difficulty, the least set that succeeds);
// - ReadingPhrase, in words, in what a screen reader hears after the roll
//   and at the head of the line's tooltip: "four 10s, the wiggle die as 10",
//   "the widest set, two 4s, is below difficulty 5";
// - SetsText, every set with the best one first, in the roll history's Sets
//   column; EnglishSetsText the same for the CSV file, whose texts stay
//   English.

#include <QString>
#include <QStringList>

#include "dice/PoolParameters.h"
#include "dice/RollReading.h"

namespace vorlane
{

// "3×7": how many dice, the face they show.
QString SetText(const TDiceSet& Set);

// "three 7s".
QString SetWords(const TDiceSet& Set);

// Every set, the best first, then as the reading lists them, widest then
// highest: "4×10, 2×4"; empty when there is none.
QString SetsText(const TRollReading& Reading);
QString EnglishSetsText(const TRollReading& Reading);

// The best set, or why the roll failed, short (see above).
QString ReadingSummary(const TRollReading& Reading);

// The best set, where the wiggle dice went, or why the roll failed, in words.
QString ReadingPhrase(const TRollReading& Reading);

// A roll as a screen reader hears it: SpokenRoll's words (ui/common/Outcome.h),
// then the reading: "4 / 4 / 6 / 9 / 10 / 10 / 10 / W, Success: four 10s,
// the wiggle die as 10."
QString SpokenReadRoll(const QString& Line, const TRollReading& Reading);

// The result line's tooltip: the outcome and the reading, every set and the
// loose dice, what a success needs in Pool, and what W and the line's marks
// mean, where the roll has them.
QString ReadingTip(const TPoolParameters& Pool, const TRollReading& Reading);

// A pool as a copied roll names it: "6 dice + 1 hard + 1 wiggle, width 3,
// difficulty 6".
QString PoolText(const TPoolParameters& Pool);

// A roll as Copy puts it on the clipboard, to paste into a chat: "6 dice + 1
// hard + 1 wiggle, width 3, difficulty 6: 4 / 4 / 6 / 9 / 10 / 10 / 10 / W
// — Success, 4×10". A roll made with real dice and typed in says so: "...,
// difficulty 6, rolled by hand: 4 / 4 / ...".
QString ReadRollCopyText(const TPoolParameters& Pool, const QString& Line,
                         const TRollReading& Reading, bool Typed = false);

// The help's lines on reading a roll: sets, what a success needs, W, the
// hard dice and the line's marks, and a roll read as an example.
QStringList ReadingHelpLines();

} // namespace vorlane
