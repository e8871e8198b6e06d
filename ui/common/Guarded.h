// SPDX-License-Identifier: MIT
#pragma once
// The one place where an error that escapes an action is caught. Every
// action of every window runs inside RunGuarded: what escapes it is shown by
// the error display on behalf of that window, and the program goes on with
// the next event. Nothing unwinds through Qt's own frames.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include <QString>

#include "ui/common/ErrorDisplay.h"
#include "ui/common/Translations.h"

class QWidget;

namespace vorlane
{

// An error whose message is shown as it is, with the reason behind it, which
// the error display gives beside the message: an action that knows why the
// engine refused throws this in place of the engine's bare error.
class EExplainedError : public std::runtime_error
{
public:
    EExplainedError(const std::string& Message, QString Reason)
        : std::runtime_error(Message), FReason(std::move(Reason))
    {
    }
    const QString& Reason() const { return FReason; }

private:
    QString FReason;
};

// The message of the exception being handled: its what(), or a general
// sentence for an exception of no known kind. Call it in a catch block.
QString CurrentErrorMessage();
// The same, its general sentence in the language of Words: where there is no
// application (and so no catalogue installed) to say it.
QString CurrentErrorMessage(const TTranslations& Words);

// Runs Action. When it throws, the mouse lets go of whatever it held in
// Window (a pressed button would otherwise go on repeating behind the box),
// and Display shows the error's message (ErrorDisplayText), with the reason
// of an EExplainedError, on Window's behalf. Returns whether Action ended normally.
bool RunGuarded(QWidget& Window, const TErrorDisplay& Display, const std::function<void()>& Action);

} // namespace vorlane
