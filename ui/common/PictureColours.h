// SPDX-License-Identifier: MIT
#pragma once
// The colours of the program's pictures (the estimate's settling, the faces'
// chart) on a colour scheme. The ground and the text are the scheme's own
// base and text; what is drawn takes colours of Okabe and Ito's palette,
// which readers of every common kind of colour vision tell apart (a blue for
// what was measured, a vermillion or an orange for what is expected), in a
// shade for a light ground or one for a dark one. Whatever the scheme, text
// stands out from the ground by 4.5:1 at least, and the lines, bars and the
// band's edges by 3:1, also where they cross the band (ui/common/Contrast.h).

#include <QColor>

class QPalette;

namespace vorlane
{

inline constexpr double kPictureTextContrast = 4.5;
inline constexpr double kPictureLineContrast = 3.0;

struct TPictureColours
{
    QColor Ground;    // behind everything
    QColor Text;      // labels, axes and ticks
    QColor Grid;      // faint guides; decoration, not data
    QColor Measured;  // the estimate, the bars
    QColor Reference; // the exact chance, the expected count
    QColor BandFill;  // the band where 95% of estimates fall
    QColor BandEdge;  // its edges
};

TPictureColours PictureColours(const QPalette& Palette);

} // namespace vorlane
