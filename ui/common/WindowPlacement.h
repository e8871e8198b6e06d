// SPDX-License-Identifier: MIT
#pragma once
// Where a second window opens: beside the main window, or else below it, on
// the screen's free area and off the main window wherever there is room.
// Frames count: every rectangle here is a window's outer frame.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vorlane
{

// Between a second window and the main window, in pixels.
inline constexpr int kWindowGap = 8;

// Where a window of Size goes beside the main window's frame Main on a
// screen whose free area is Screen: to the right of it, or else to the left,
// or else below, whichever lies wholly on the screen first. Where none does,
// the first of those that, moved onto the screen, leaves the main window
// uncovered; failing that, the right one, moved.
QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Screen);

// The frame of a window that would rather be Size and can be no smaller than
// Least: at BesidePosition where Size fits on the screen somewhere; else,
// made smaller, in the first of the rooms to the right, to the left and below
// the main window that holds Least, against the main window's edge; else as
// large as the screen allows, at BesidePosition.
QRect BesideGeometry(const QRect& Main, const QSize& Size, const QSize& Least, const QRect& Screen);

// Moves and resizes Window, a top-level window, by BesideGeometry beside
// Main on Main's screen. Before the window has been shown its frame is not
// known yet: Main's is taken for it.
void PlaceBeside(QWidget& Window, const QWidget& Main);

} // namespace vorlane
