// SPDX-License-Identifier: MIT
#pragma once
// How far apart two colours are to a reader: the contrast ratio of the Web
// Content Accessibility Guidelines, (L1 + 0.05) / (L2 + 0.05) with L the
// relative luminance of the lighter and of the darker colour, from 1 (none)
// to 21 (black on white). Large bold text needs at least 3.

#include <QColor>

namespace vorlane
{

// 0 for black, 1 for white; from the sRGB channels made linear.
double RelativeLuminance(const QColor& Colour);

double ContrastRatio(const QColor& First, const QColor& Second);

} // namespace vorlane
