// SPDX-License-Identifier: MIT
#pragma once
// The application's error display: how an error that escapes one of the
// window's actions is shown to the user.

#include <functional>

#include <QString>

class QWidget;

namespace vorlane
{

// Shown in the taskbar, in the window's caption and on the error display.
inline constexpr char kApplicationTitle[] = "Vorlane Dice Roller";

// Shows Text to the user on behalf of Parent and returns once the user has
// read it. The window takes one at construction, so tests can record what
// would have been shown instead of stopping at a modal box.
using TErrorDisplay = std::function<void(QWidget* Parent, const QString& Text)>;

// The message as shown: with a "." appended when it is not empty and its last
// character's code is above that of "." (so "Too Large" becomes "Too Large."
// and "Done!" or "Done." stay as they are).
QString ErrorDisplayText(const QString& Message);

// The modal critical box captioned kApplicationTitle with a single OK.
void ShowErrorBox(QWidget* Parent, const QString& Text);

} // namespace vorlane
