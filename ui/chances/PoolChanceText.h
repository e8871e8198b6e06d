// SPDX-License-Identifier: MIT
#pragma once
// The words for one pool's exact figure (TPoolChance, dice/ChanceByDice.h)
// that every table of figures shows: the figure as a chance cell writes it,
// or what stands in its place, and why a pool has no chance or no figure at
// all. A width above the pool's dice reads "0%" with its reason, never as a
// bare 0; a pool above ten dice has no figure and says so.

#include <QLocale>
#include <QString>

#include "dice/ChanceByDice.h"

namespace vorlane
{

// ChanceCellText for a figure ("24.6%", "0%", "<0.1%", "100%"); for a pool
// above ten dice, which has none, "over 10 dice".
QString PoolChanceText(const TPoolChance& Figure, const QLocale& Locale);

// Why the figure is what it is, where it follows from the pool alone:
// "width 6 needs at least 6 dice" for a width above the pool's dice, "11
// dice, more than the 10 a roll allows" for a pool above ten dice; empty
// for a plain figure.
QString PoolChanceReason(const TPoolChance& Figure, const QLocale& Locale);

// The figure with its reason beside it where it has one: "24.6%", "0% (width
// 6 needs at least 6 dice)", "over 10 dice (11 dice, more than the 10 a roll
// allows)".
QString PoolChanceWithReason(const TPoolChance& Figure, const QLocale& Locale);

} // namespace vorlane
