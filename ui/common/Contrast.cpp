// SPDX-License-Identifier: MIT
#include "ui/common/Contrast.h"

#include <algorithm>
#include <cmath>

namespace vorlane
{

namespace
{

// Undoes the sRGB gamma of one channel from 0 to 1: a straight line up to 0.04045, a power curve
// above.
double Linear(double Channel)
{
    return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& Colour)
{
    const QColor Rgb = Colour.toRgb();
    return 0.2126 * Linear(Rgb.redF()) + 0.7152 * Linear(Rgb.greenF()) +
           0.0722 * Linear(Rgb.blueF());
}

double ContrastRatio(const QColor& First, const QColor& Second)
{
    const double A = RelativeLuminance(First);
    const double B = RelativeLuminance(Second);
    // Sorting makes the order of the colours irrelevant; the 0.05 keeps the divisor above zero for
    // black.
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

} // namespace vorlane
