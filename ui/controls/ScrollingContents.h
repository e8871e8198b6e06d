// SPDX-License-Identifier: MIT
#pragma once
// A second window's contents in a scroll area without a frame of its own:
// made smaller than what it holds needs (a laptop's screen at twice the
// scale), the window scrolls as a whole rather than squeezing its tables,
// texts and pictures below the least they take, where a text would be cut
// or drawn over another. Where there is room, nothing scrolls and the area
// shows as the window's own ground.

class QScrollArea;
class QWidget;

namespace vorlane
{

// Contents, given to a new scroll area, which is returned.
QScrollArea* ScrollingContents(QWidget* Contents);

} // namespace vorlane
