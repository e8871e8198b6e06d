// SPDX-License-Identifier: MIT
#pragma once
// Where a second window opens: at the size its content needs, as far as the
// screen's free area holds it, beside the main window where that size fits,
// and otherwise over it: a window that shows what it holds comes before a
// main window in sight. Off the other second windows shown wherever that can
// be; where nothing fits, it covers as little of them as it can. Frames
// count: every rectangle here is a window's outer frame.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vorlane
{

// Between a second window and the main window, in pixels.
inline constexpr int kWindowGap = 8;

// What a window manager may add around a window before the window knows its
// frame (it learns it only once shown): borders, a title bar and a sizing
// handle along the bottom. Window managers differ, and one window's frame
// is not another's: a resizable window may have a handle the main window
// lacks.
inline constexpr QSize kFrameAllowance{16, 48};

// Where a window of Size goes beside the main window's frame Main on a
// screen whose free area is Screen: to the right of it, or else to the left,
// or else below, whichever lies wholly on the screen first. Where none does,
// the first of those that, moved onto the screen, leaves the main window
// uncovered; failing that, the right one, moved.
QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Screen);

// The frame of a window whose content needs Size and that can be no smaller
// than Least, on the screen whose free area is Screen, beside the main
// window's frame Main, with the frames of the other windows shown (Others)
// to keep clear of. Of all the places it weighs, the one that is the
// largest, up to Size (no larger than the screen), then covers the least of
// Main, then the least of Others, then comes first in the order right, left,
// below:
// - in the room to the right of Main, to its left or below it (or the part
//   of such a room on one side of another window), against Main's edge and
//   level with it where the room allows, as large as the room allows up to
//   Size, and never smaller than Least;
// - Size (no larger than the screen), or Least, at BesidePosition, at each
//   place beside Main moved onto the screen, or in a corner of the screen.
// So a room beside Main that holds Size takes it; where none does, the
// window has its size over the main window. The frame always lies on the
// screen, made smaller than Least if the screen is.
QRect BesideGeometry(const QRect& Main, const QSize& Size, const QSize& Least, const QRect& Screen,
                     const QList<QRect>& Others = {});

// The frame a second window beside Main will have, before it is shown and
// knows its own: Main's, and room for a sizing handle along the bottom, which
// a resizable window may have and the main window lacks; none where Main has
// no frame either (no window manager, or one that draws none).
inline constexpr int kSizingHandleAllowance = 8;
QSize FrameBeforeShown(const QWidget& Main);

// The least size, at least Size, that a window keeps whole on a screen of
// Ratio device pixels to the pixel. At a fractional ratio Qt asks the window
// manager to size a window in steps of one of its pixels in the screen's,
// rounded (2 at 1.5), and a window manager that keeps to the steps trims a
// size in between to the step below: a window fitted to its content (a
// table just as large as its cells) came out a pixel short of it, and
// scrolled.
QSize KeptWhole(const QSize& Size, qreal Ratio);

// Moves and resizes Window, a top-level window, by BesideGeometry beside
// Main on Main's screen, clear of Main's other child windows that are shown;
// before the window has been shown, with FrameBeforeShown for its frame. The
// size it needs is its size, KeptWhole.
void PlaceBeside(QWidget& Window, const QWidget& Main);

} // namespace vorlane
