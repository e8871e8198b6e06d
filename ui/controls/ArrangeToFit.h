// SPDX-License-Identifier: MIT
#pragma once
// A window's parts one under another where that fits the screen, else side
// by side where that fits (or in the next way a window offers), else in the
// way that scrolls the least (ScrollingContents.h): a laptop's screen at 1.5
// times the scale is wide and short, and a window that shows all it holds
// there beats one that stands in a narrow column and scrolls.

#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QSize>

class QWidget;

namespace vorlane
{

// The free area of Window's screen, or of the main screen while Window has
// none, less what a window manager may add around a window.
QSize RoomOnScreen(const QWidget* Window);

// The size Contents asks for: as wide as its layout asks, as high as its
// wrapped texts take at that width.
QSize AskedSize(const QWidget& Contents);

// The size a window that scrolls Contents as a whole (ScrollingContents.h)
// opens at, Contents asking Asked, on a screen with Room: Asked, and where
// that is higher than Room, a vertical scroll bar wider, so that the bar
// takes no width from what it holds (which would then scroll sideways too).
QSize OpeningSize(const QSize& Asked, const QWidget& Contents, const QSize& Room);

// A way to lay out a window's parts: the direction of each box named.
using TArrangement = std::vector<std::pair<QBoxLayout*, QBoxLayout::Direction>>;

// Lays Contents out by the first of Arrangements in which it asks for no
// more than Room; where none does, by the one that, with a scroll bar, is
// no wider than Room and asks the least height, which scrolls the least and
// only up and down; where none is that narrow, by the first. Returns the
// size to open at: what Contents then asks (AskedSize), by OpeningSize.
QSize ArrangeToFit(const std::vector<TArrangement>& Arrangements, const QWidget& Contents,
                   const QSize& Room);

// Sets Body's direction to top to bottom or left to right, as above, the
// first where either fits as well (Contents' layout holds Body).
QSize ArrangeToFit(QBoxLayout& Body, const QWidget& Contents, const QSize& Room);

} // namespace vorlane
