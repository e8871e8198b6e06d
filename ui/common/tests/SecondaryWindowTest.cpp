// SPDX-License-Identifier: MIT
// What every second window does when it is closed: the keyboard goes back to
// the control that had it in the main window, and the window leaves the
// accessibility tree until it is shown again, in the same place.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "ui/common/SecondaryWindow.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// The windows a screen reader finds under the application.
QObjectList WindowsOnTheTree()
{
    QObjectList Windows;
    QAccessibleInterface* Application = QAccessible::queryAccessibleInterface(qApp);
    for (int Index = 0; Index < Application->childCount(); ++Index)
        Windows << Application->child(Index)->object();
    return Windows;
}

// A main window with two fields, the second with the keyboard, and a second
// window of it.
class TSecondaryWindowTest : public testing::Test
{
protected:
    TSecondaryWindowTest()
    {
        auto* Layout = new QVBoxLayout(&Main);
        Layout->addWidget(First);
        Layout->addWidget(Second);
        Main.show();
        Main.activateWindow();
        EXPECT_TRUE(WaitActive(&Main));
        Second->setFocus();
    }

    QWidget Main;
    QLineEdit* First = new QLineEdit;
    QLineEdit* Second = new QLineEdit;
    TSecondaryWindow* Window = new TSecondaryWindow(
        QStringLiteral("frmTest"), QStringLiteral("Test"), [](QWidget*, const QString&) {}, &Main);
};

TEST_F(TSecondaryWindowTest, ClosedItGivesTheKeyboardBackAndLeavesTheTree)
{
    ASSERT_EQ(QApplication::focusWidget(), Second);
    EXPECT_FALSE(WindowsOnTheTree().contains(Window)) << "not made until shown";
    for (const char* Key : {"Escape", "Ctrl+W"})
    {
        SCOPED_TRACE(Key);
        Window->Open(Main);
        ASSERT_TRUE(WaitActive(Window));
        EXPECT_TRUE(WindowsOnTheTree().contains(Window));
        const QPoint Place = Window->pos();

        QTest::keySequence(Window, QKeySequence(QString::fromLatin1(Key)));
        EXPECT_FALSE(Window->isVisible());
        EXPECT_TRUE(WaitActive(&Main)) << "the keyboard back in the main window";
        EXPECT_EQ(QApplication::focusWidget(), Second) << "on the field that had it";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !WindowsOnTheTree().contains(Window); }))
            << "a hidden window is no longer on the tree";
        EXPECT_TRUE(WindowsOnTheTree().contains(&Main));

        Window->Open(Main);
        ASSERT_TRUE(WaitActive(Window));
        EXPECT_TRUE(WindowsOnTheTree().contains(Window)) << "back with the window";
        EXPECT_EQ(Window->pos(), Place) << "where it was";
        Window->close();
        ASSERT_TRUE(WaitActive(&Main));
    }
}

// Closed while the main window has the keyboard, it leaves the keyboard
// where it is.
TEST_F(TSecondaryWindowTest, ClosedFromBehindItLeavesTheKeyboardAlone)
{
    Window->Open(Main);
    ASSERT_TRUE(WaitActive(Window));
    Main.activateWindow();
    ASSERT_TRUE(WaitActive(&Main));
    First->setFocus();
    Window->close();
    EXPECT_EQ(QApplication::activeWindow(), &Main);
    EXPECT_EQ(QApplication::focusWidget(), First);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !WindowsOnTheTree().contains(Window); }));
}

} // namespace
} // namespace vorlane
