// SPDX-License-Identifier: MIT
#include "ui/main/DesignScale.h"

#include <algorithm>
#include <cmath>

namespace vorlane
{

// Derives a scale factor from the desktop's font and applies such factors to rectangles and
// lengths, keeping no state.
double DesktopTextRatio(const QFont& DesktopFont, double LogicalDpi)
{
    constexpr double kPointsPerInch = 72;
    // pixelSize() is -1 for a font sized in points.
    const double Pixels = DesktopFont.pixelSize() > 0
                              ? DesktopFont.pixelSize()
                              : DesktopFont.pointSizeF() * LogicalDpi / kPointsPerInch;
    return std::max(1.0, Pixels / kDesignedTextPixels);
}

QRect ScaledRect(const QRect& Designed, double Scale)
{
    const auto At = [Scale](int Pixels) { return static_cast<int>(std::lround(Pixels * Scale)); };
    const int Left = At(Designed.left());
    const int Top = At(Designed.top());
    // Left 3, width 5 at 1.5 gives edges 5 and 12, so width 7; rounding the width alone gives 8,
    // overlapping a neighbour designed at 8.
    return {Left, Top, At(Designed.left() + Designed.width()) - Left,
            At(Designed.top() + Designed.height()) - Top};
}

int ScaledPixels(int Designed, double Scale)
{
    return static_cast<int>(std::lround(Designed * Scale));
}

} // namespace vorlane
