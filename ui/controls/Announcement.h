// SPDX-License-Identifier: MIT
#pragma once
// TAnnouncement, what the window says to a screen reader without moving the
// focus: the result of a roll, whichever control the user is on.
//
// Qt 6.4 has no announcement event, and the control with the focus cannot
// carry the message either: Qt's AT-SPI bridge sends a change of name or
// description with the object in place of the new text, which Orca cannot
// speak. What Orca does speak, wherever the focus is, is a notification that
// appears. So the announcement is an empty status bar holding one
// notification; both are of no size, draw nothing and take neither focus nor
// mouse. Announce hides the notification, gives it the text as its name and
// shows it again: a fresh appearance every time, so the same text twice is
// said twice, and never a text from before.
//
// Inside a status bar a notification is said as its text alone, without its
// role. Orca also says the ancestors of an unfocused object up to a dialog,
// but none above the nearest frame: in a frame, such as the result strip,
// the announcement is said as "3 / 9, Failure." and nothing else; directly in
// the window it would come after the window's title and unlabelled texts.

#include <QString>
#include <QWidget>

namespace vorlane
{

class TAnnouncement : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget* Parent);

    // Has assistive technology say Text now.
    void Announce(const QString& Text);

    // The notification: hidden before the first announcement, then named with
    // the latest text.
    QWidget* notice() const { return FNotice; }

private:
    QWidget* FNotice;
};

} // namespace vorlane
