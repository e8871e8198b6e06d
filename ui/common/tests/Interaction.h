// SPDX-License-Identifier: MIT
#pragma once
// Waiting for and driving windows as a user's platform would.

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace vorlane::uitest
{

// QTest::qWaitForWindowActive can take a second window for active while the
// main window still is, and the other way round, before the platform's
// activation has arrived: this waits until the application names Window.
inline bool WaitActive(QWidget* Window)
{
    return QTest::qWaitFor([Window] { return QApplication::activeWindow() == Window; });
}

// As the platform delivers one: a click, then a second press that doubles it.
inline void DoubleClick(QAbstractItemView* View, const QModelIndex& Index)
{
    const QPoint Centre = View->visualRect(Index).center();
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, Centre);
    QTest::mouseDClick(View->viewport(), Qt::LeftButton, {}, Centre);
}

} // namespace vorlane::uitest
