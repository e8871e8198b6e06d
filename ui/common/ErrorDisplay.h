// SPDX-License-Identifier: MIT
#pragma once
// The application's error display: how an error that escapes one of the
// window's actions is shown to the user.

#include <functional>
#include <memory>
#include <utility>

#include <QMessageBox>
#include <QString>

class QWidget;

namespace vorlane
{

// What the error display shows: the error's Text and, where the program
// knows one, the Reason behind it in a sentence ("The pool has 13 dice, more
// than the 10 a roll allows."). It stands in for its Text wherever a text is
// taken, so a display that reads the text alone takes a report as it is.
struct TErrorReport
{
    TErrorReport(QString What, QString Why = QString())
        : Text(std::move(What)), Reason(std::move(Why))
    {
    }
    operator const QString&() const { return Text; }

    QString Text;
    QString Reason;
};

// Shows Report to the user on behalf of Parent and returns once the user has
// read it. The window takes one at construction, so tests can record what
// would have been shown instead of stopping at a modal box.
using TErrorDisplay = std::function<void(QWidget* Parent, const TErrorReport& Report)>;

// The message as shown: with a "." appended when it is not empty and its last
// character's code is above that of "." (so "Too Large" becomes "Too Large."
// and "Done!" or "Done." stay as they are).
QString ErrorDisplayText(const QString& Message);

// The modal critical box captioned kApplicationTitle with a single OK: the
// report's text, and its reason, if any, as the box's informative text.
void ShowErrorBox(QWidget* Parent, const TErrorReport& Report);

// Its text and informative text are plain text, whatever they hold.
//
// A window manager draws a box's title in a bar as wide as the box, with its
// buttons and icon beside it, and cuts a title that does not fit: a box for
// "Too Large." alone is too narrow for "Vorlane Dice Roller". The width a
// box needs for the whole of Title (in a bold title font with room for the
// bar's buttons), and a message box captioned kApplicationTitle that is at
// least that wide.
int TitleRoom(const QString& Title);
// Informative, if any, is the box's informative text.
std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon Icon, const QString& Text,
                                            QWidget* Parent,
                                            const QString& Informative = QString());

} // namespace vorlane
