// SPDX-License-Identifier: MIT
#pragma once
// A window's parts one under another where that fits the screen, else side
// by side where that fits (or in the next way a window offers), else one
// under another again, to scroll (ScrollingContents.h): a laptop's screen at
// 1.5 times the scale is wide and short, and a window that shows all it
// holds there beats one that stands in a narrow column and scrolls.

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

// A way to lay out a window's parts: the direction of each box named.
using TArrangement = std::vector<std::pair<QBoxLayout*, QBoxLayout::Direction>>;

// Lays Contents out by the first of Arrangements in which it asks for no
// more than Room; by the first where none fits. Returns the size Contents
// then asks (AskedSize).
QSize ArrangeToFit(const std::vector<TArrangement>& Arrangements, const QWidget& Contents,
                   const QSize& Room);

// Sets Body's direction to the first of top to bottom and left to right in
// which Contents, whose layout holds Body, asks for no more than Room; top
// to bottom where neither fits.
QSize ArrangeToFit(QBoxLayout& Body, const QWidget& Contents, const QSize& Room);

} // namespace vorlane
