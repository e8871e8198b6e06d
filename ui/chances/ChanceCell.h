// SPDX-License-Identifier: MIT
#pragma once
// One cell of the chance table as a reader meets it: the chance as a short
// percentage, its place on a colour scale, and text in black or white,
// whichever stands out on that colour.
//
// The scale is viridis: dark purple for no chance, through blue and green, to
// yellow for a certain success. It is made to read in the same order for the
// common forms of colour blindness and in grey, and its lightness rises
// steadily, so a lighter cell is always a likelier set.

#include <QColor>
#include <QLocale>
#include <QString>

#include "dice/ExactChance.h"

namespace vorlane
{

// The least contrast of a cell's text against its colour: that of normal
// text in the Web Content Accessibility Guidelines.
inline constexpr double kLeastCellContrast = 4.5;

// The chance in percent with one decimal, its digits as the estimate label
// writes them (ui/common/LabelNumbers.h): "14.3%". The ends read apart from what
// merely rounds to them: no chance at all reads "0%", a chance that is not
// zero but would round to 0.0 reads "<0.1%", a certain success reads "100%",
// and a chance short of certain never reads 100 (99.96% reads "99.9%").
QString ChanceCellText(const TExactChance& Chance, const QLocale& Locale);

// The colour of Value (0 to 1, clamped) on the viridis scale.
QColor ChanceColour(double Value);

// Black or white, whichever contrasts more with Background; that is at
// least kLeastCellContrast for any colour, since no colour falls short of
// it against both.
QColor TextColourOn(const QColor& Background);

} // namespace vorlane
