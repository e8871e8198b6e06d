// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader is told through a TAnnouncement: each show event of
// its notification, named by then, is one utterance.
//
// Qt hands a widget that appears to its accessibility bridge right after the
// widget's show event ("showing" on AT-SPI), and Orca speaks a notification
// as it appears. The offscreen platform has no bridge to listen to; the real
// program is heard through Orca itself in app/tests/orca_speech_test.py.

#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace vorlane::uitest
{

// The name the notification had at each of its appearances.
class TAppearances : public QObject
{
public:
    explicit TAppearances(QWidget* Notice) { Notice->installEventFilter(this); }

    std::vector<QString> Said;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show)
            Said.push_back(QAccessible::queryAccessibleInterface(Watched)->text(QAccessible::Name));
        return false;
    }
};

inline int VisibleWindows()
{
    int Count = 0;
    for (const QWidget* Widget : QApplication::topLevelWidgets())
        Count += Widget->isVisible() ? 1 : 0;
    return Count;
}

} // namespace vorlane::uitest
