// SPDX-License-Identifier: MIT
#pragma once
// The program's icon for its windows: the drawings the build carries, and
// the icon theme's own where the desktop's theme has one.

#include <QIcon>

class QWidget;

namespace vorlane
{

// The PNGs the build carries, one for each size it draws (16 to 64 px), read
// as PNGs: no image plugin is loaded for them.
QIcon ApplicationIcon();

// Gives Window the icon theme's icon of the desktop id, where the theme has
// one, once the event loop runs: looking it up reads the theme's whole index
// (some 6 ms), which need not hold up the window's first appearance.
void UseThemeIconOnceShown(QWidget& Window);

} // namespace vorlane
