// SPDX-License-Identifier: MIT
#pragma once
// One cell of the comparison of two pools: the difference of their exact
// chances, written as a chance cell writes a chance with the sign before it
// ("+4.5%", "−12.0%", "+<0.1%", and "0%" for none at all), and its colour on
// a scale that runs both ways from a pale middle.
//
// The scale is ColorBrewer's PuOr, by Cynthia Brewer, Mark Harrower and The
// Pennsylvania State University (Apache License 2.0): purple where this pool
// is likelier, orange where the other is, made to read for the common forms
// of colour blindness. Its colours go by the square root of the difference,
// so that the few points one die adds stand out from none; the sign is in
// the text as well, so the colour is never all there is.

#include <QColor>
#include <QLocale>
#include <QString>

#include "dice/ExactChance.h"

namespace vorlane
{

// This pool's chance minus the other's, exactly, as a share of the larger
// number of outcomes: its Successes is the size of the difference.
struct TChanceDifference
{
    TExactChance Size;
    int Sign = 0; // -1, 0 or 1

    double Value() const noexcept { return Sign * Size.Value(); }
};

TChanceDifference ChanceDifference(const TExactChance& This, const TExactChance& Other);

// "+4.5%", "−0.3%", "0%": the size as ChanceCellText writes it, with the
// locale's sign.
QString DifferenceCellText(const TChanceDifference& Difference, const QLocale& Locale);

// The colour of a difference of Value (-1 to 1, clamped).
QColor DifferenceColour(double Value);

} // namespace vorlane
