// SPDX-License-Identifier: MIT
#pragma once
// The one place where an error that escapes an action is caught. Every
// action of every window runs inside RunGuarded: what escapes it is shown by
// the error display on behalf of that window, and the program goes on with
// the next event. Nothing unwinds through Qt's own frames.

#include <exception>
#include <functional>

#include <QString>

#include "ui/common/ErrorDisplay.h"

class QWidget;

namespace vorlane
{

// The message of the exception being handled: its what(), or a general
// sentence for an exception of no known kind. Call it in a catch block.
QString CurrentErrorMessage();

// Runs Action. When it throws, the mouse lets go of whatever it held in
// Window (a pressed button would otherwise go on repeating behind the box),
// and Display shows the error's message (ErrorDisplayText) on Window's
// behalf. Returns whether Action ended normally.
bool RunGuarded(QWidget& Window, const TErrorDisplay& Display, const std::function<void()>& Action);

} // namespace vorlane
