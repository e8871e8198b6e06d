// SPDX-License-Identifier: MIT
#pragma once
// The keys and the menu a desktop user expects of the window: Copy of the
// latest result (the Copy keys, and the result strip's context menu), Help
// (F1), Chance Table (F2, and the result strip's context menu), the roll
// history (Ctrl+H, and the strip's menu), and Quit and Close (Ctrl+Q,
// Ctrl+W), which close the window as its close box does. The
// actions carry the keys and the texts; the window connects each to what it
// does and enables Copy once there is a result.

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace vorlane
{

struct TDesktopActions
{
    QAction* Copy = nullptr; // disabled until there is a result to copy
    QAction* Help = nullptr;
    QAction* ChanceTable = nullptr; // opens or raises the table of chances
    QAction* Quit = nullptr;
    QAction* Close = nullptr;
    QAction* History = nullptr;
};

// Makes the actions as children of Window with their keys active anywhere in
// it, and puts Copy and Chance Table on ResultStrip's context menu.
TDesktopActions MakeDesktopActions(QWidget& Window, QWidget& ResultStrip);

// The platform's keys for Key, and Usual among them: Quit has no key on some
// platforms (Qt's Windows and plain X11 schemes, and so offscreen), where
// Ctrl+Q is still what a user tries first.
QList<QKeySequence> KeysWith(QKeySequence::StandardKey Key, const QKeySequence& Usual);

// What Copy puts on the clipboard for a result line: the line without its
// trailing blank, then " (Success)" or " (Failure)".
QString ResultCopyText(const QString& Line, bool Success);

} // namespace vorlane
