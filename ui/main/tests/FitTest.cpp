// SPDX-License-Identifier: MIT
// Every window on the screen: on a laptop's screen of 1366 by 768, with the
// desktop's text at its usual size, at 11 and at 14 points, each window the
// main window opens lies within the screen's free area, and a second window
// opens off the main window and off the other second windows where there is
// room for the size it opens at. Run at Qt's scale factors 1, 1.5 and 2 (CMakeLists.txt).
//
// The offscreen platform draws no frames: these are the windows' own places
// and sizes. The real program, with a window manager's frames, is measured
// the same way in app/tests/window_fit_test.py.

#include <algorithm>
#include <functional>
#include <optional>

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/ErrorDisplay.h"
#include "ui/common/HelpBox.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// Whether a window of Size has a place on Free that keeps the windows' gap
// to each of Covered. Any such place can be slid left and up until it meets
// an edge of Free or the gap to one of them: those are the places tried.
bool RoomFor(const QSize& Size, const QRect& Free, const QList<QRect>& Covered)
{
    QList<int> Lefts{Free.left()}, Tops{Free.top()};
    for (const QRect& Taken : Covered)
    {
        Lefts << Taken.right() + 1 + kWindowGap;
        Tops << Taken.bottom() + 1 + kWindowGap;
    }
    for (const int Left : Lefts)
        for (const int Top : Tops)
        {
            const QRect Place(QPoint(Left, Top), Size);
            const QRect WithGap = Place.adjusted(-kWindowGap, -kWindowGap, kWindowGap, kWindowGap);
            if (Free.contains(Place) &&
                std::none_of(Covered.begin(), Covered.end(),
                             [&](const QRect& Taken) { return WithGap.intersects(Taken); }))
                return true;
        }
    return false;
}

class TWindowsFit : public TWindowFixture
{
protected:
    ~TWindowsFit() override
    {
        Window.reset();
        QApplication::setFont(FDesktop);
    }

    QRect Free() const { return Window->screen()->availableGeometry(); }

    void ExpectOnScreen(const QWidget* Placed, const char* What) const
    {
        ASSERT_NE(Placed, nullptr) << What;
        EXPECT_TRUE(Free().contains(Placed->frameGeometry()))
            << What << " at " << testing::PrintToString(Placed->frameGeometry()) << " on "
            << testing::PrintToString(Free());
    }

    // The modal window or popup that Open brings up, measured and closed.
    void ExpectModalOnScreen(const std::function<void()>& Open, const char* What)
    {
        WhileModal(Open,
                   [&](QWidget* Modal)
                   {
                       QWidget* Opened = Modal ? Modal : QApplication::activePopupWidget();
                       ASSERT_NE(Opened, nullptr) << What;
                       ASSERT_TRUE(QTest::qWaitForWindowExposed(Opened));
                       ExpectOnScreen(Opened, What);
                       Opened->close();
                   });
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    // Ctrl+T's box, as it opens and once it says what is wrong with a text
    // that runs past the field.
    void ExpectTypedRollBoxOnScreen(const char* What)
    {
        WhileModal([&] { QTest::keyClick(RollButton(), Qt::Key_T, Qt::ControlModifier); },
                   [&](QWidget* Modal)
                   {
                       ASSERT_NE(Modal, nullptr) << What;
                       ASSERT_TRUE(QTest::qWaitForWindowExposed(Modal));
                       ExpectOnScreen(Modal, What);
                       auto* Faces = Modal->findChild<QLineEdit*>(QStringLiteral("edtFaces"));
                       ASSERT_NE(Faces, nullptr);
                       Faces->setText(QStringLiteral("10 10 10 10 10 10 10 10 10 10 10 10 10 x"));
                       QTest::keyClick(Faces, Qt::Key_Return);
                       ASSERT_TRUE(Modal->isVisible());
                       ExpectOnScreen(Modal, What);
                       Modal->close();
                   });
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    // A new main window, shown, under the desktop text of Points.
    void UseDesktopText(const QFont& Platform, std::optional<double> Points)
    {
        QFont Desktop = Platform;
        if (Points)
            Desktop.setPointSizeF(*Points);
        QApplication::setFont(Desktop);
        MakeWindow();
        ShowActive();
    }

    QWidget* OpenByKey(const QKeySequence& Key, const char* Name)
    {
        Window->activateWindow();
        EXPECT_TRUE(WaitActive(Window.get()));
        QTest::keySequence(Window.get(), Key);
        auto* Opened = Window->findChild<QWidget*>(QString::fromLatin1(Name));
        if (Opened)
        {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Opened)) << Name;
        }
        return Opened;
    }

private:
    QFont FDesktop = QApplication::font();
};

// The desktop's text at its usual size, at 11 and at 14 points.
struct TDesktopText
{
    const char* Name;
    std::optional<double> Points; // none: the platform's own
};
const TDesktopText kDesktopTexts[] = {
    {"the platform's text", std::nullopt}, {"11 point text", 11}, {"14 point text", 14}};

TEST_F(TWindowsFit, OnALaptopScreenTheMainWindowItsBoxesAndMenusLieOnIt)
{
    const QFont Platform = QApplication::font();
    for (const TDesktopText& Case : kDesktopTexts)
    {
        SCOPED_TRACE(Case.Name);
        UseDesktopText(Platform, Case.Points);
        ExpectOnScreen(Window.get(), "the main window");
        ExpectModalOnScreen([&] { QTest::keyClick(RollButton(), Qt::Key_F1); }, "the help box");
        ExpectModalOnScreen(
            [&]
            {
                ShowErrorBox(Window.get(),
                             {QStringLiteral("Too Large."),
                              QStringLiteral("The pool has 13 dice, more than the 10 a roll "
                                             "allows.")});
            },
            "the error box");
        ExpectModalOnScreen([&] { QTest::keyClick(RollButton(), Qt::Key_F10); }, "the main menu");
        ExpectTypedRollBoxOnScreen("the box of a typed roll");
        // As large as the zoom goes, or as the screen holds.
        for (int Press = 0; Press < 10; ++Press)
            QTest::keySequence(Window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        ExpectOnScreen(Window.get(), "the main window zoomed in");
        ExpectModalOnScreen([&] { QTest::keyClick(RollButton(), Qt::Key_F10); },
                            "the main menu of the window zoomed in");
        // Its longest text: a pool too large, said from the start.
        SetAll({2, 10, 1, 2, 1});
        ExpectTypedRollBoxOnScreen("the box of a typed roll, the pool too large");
        EXPECT_TRUE(Shown.empty());
    }
}

TEST_F(TWindowsFit, OnALaptopScreenTheSecondWindowsLieOnItBesideTheMainWindow)
{
    const QFont Platform = QApplication::font();
    for (const TDesktopText& Case : kDesktopTexts)
    {
        SCOPED_TRACE(Case.Name);
        UseDesktopText(Platform, Case.Points);
        QWidget* Chances = OpenByKey(QKeySequence(Qt::Key_F2), "frmChances");
        ExpectOnScreen(Chances, "the chance table");
        QWidget* History = OpenByKey(QKeySequence(Qt::CTRL | Qt::Key_H), "frmRollHistory");
        ExpectOnScreen(History, "the roll history");
        // Off the main window, and the history off the table, wherever the
        // screen has room for them at the size they open at: the size their
        // content needs, as far as the screen holds it (ContentFitTest.cpp).
        const QRect Main = Window->frameGeometry();
        for (QWidget* Second : {Chances, History})
        {
            if (!Second)
                continue;
            SCOPED_TRACE(Second->objectName().toStdString());
            const QRect Frame = Second->frameGeometry();
            if (RoomFor(Frame.size(), Free(), {Main}))
            {
                EXPECT_FALSE(Frame.intersects(Main))
                    << testing::PrintToString(Frame) << " over " << testing::PrintToString(Main);
            }
            if (Second == History && Chances &&
                RoomFor(Frame.size(), Free(), {Main, Chances->frameGeometry()}))
            {
                EXPECT_FALSE(Frame.intersects(Chances->frameGeometry()))
                    << testing::PrintToString(Frame) << " over the table at "
                    << testing::PrintToString(Chances->frameGeometry());
            }
        }

        EXPECT_TRUE(Shown.empty());
    }
}

} // namespace
} // namespace vorlane
