// SPDX-License-Identifier: MIT
#pragma once
// How the designed window is drawn larger as one piece: the factor the
// desktop's text size asks for, and places and font sizes at a factor.
//
// The design counts pixels at 96 per inch, with 13-pixel text. A desktop
// whose text is larger (a low-vision user's first change) asks for the design
// larger by the ratio of the two; a desktop whose text is that size or
// smaller leaves it as it is.

#include <QFont>
#include <QRect>

namespace vorlane
{

// The window text's designed height, in pixels.
inline constexpr int kDesignedTextPixels = 13;

// The zoom keys' bounds and step, in percent.
inline constexpr int kLeastZoom = 100;
inline constexpr int kMostZoom = 200;
inline constexpr int kZoomStep = 10;

// The factor DesktopFont asks for on a screen of LogicalDpi: its height in
// pixels over kDesignedTextPixels, and 1 where that is no more than 1.
double DesktopTextRatio(const QFont& DesktopFont, double LogicalDpi);

// Designed at Scale: each edge scaled and rounded, so that controls that
// touch as designed (an edit and its spin buttons) touch at every factor,
// and each size is within a pixel of Scale times the designed one.
QRect ScaledRect(const QRect& Designed, double Scale);

// A designed font height, in whole pixels, at Scale.
int ScaledPixels(int Designed, double Scale);

} // namespace vorlane
