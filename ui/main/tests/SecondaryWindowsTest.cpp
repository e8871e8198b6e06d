// SPDX-License-Identifier: MIT
// The second windows as the main window opens them: each made on first use,
// placed beside the main window on the screen, brought back from minimised
// by its key, and each reporting its errors through the error display.

#include <functional>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QKeySequence>
#include <QLocale>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/bydice/ChanceByDiceWindow.h"
#include "ui/chances/ChancesWindow.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/compare/ComparePoolsWindow.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistoryWindow.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/pools/SavedPoolsWindow.h"
#include "ui/settling/SettlingWindow.h"
#include "ui/shapes/RollShapesWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;

struct TSecondary
{
    const char* Name; // the window's object name
    QKeySequence Key; // that opens it in the main window
};

const TSecondary kSecondaries[] = {
    {"frmChances", QKeySequence(Qt::Key_F2)},
    {"frmChanceByDice", QKeySequence(Qt::Key_F6)},
    {"frmRollShapes", QKeySequence(Qt::Key_F7)},
    {"frmComparePools", QKeySequence(Qt::Key_F8)},
    {"frmRollHistory", QKeySequence(Qt::CTRL | Qt::Key_H)},
    {"frmSavedPools", QKeySequence(Qt::Key_F3)},
    {"frmSettling", QKeySequence(Qt::Key_F4)},
};

class TSecondaryWindows : public TWindowFixture
{
protected:
    QWidget* Secondary(const TSecondary& Which) const
    {
        return Window->findChild<QWidget*>(QString::fromLatin1(Which.Name));
    }

    // Presses the window's key in the main window, as a user would.
    QWidget* OpenByKey(const TSecondary& Which)
    {
        Window->activateWindow();
        EXPECT_TRUE(WaitActive(Window.get()));
        QTest::keySequence(Window.get(), Which.Key);
        QWidget* Opened = Secondary(Which);
        EXPECT_NE(Opened, nullptr) << Which.Name;
        if (Opened)
        {
            EXPECT_TRUE(WaitActive(Opened)) << Which.Name;
        }
        return Opened;
    }

    QRect Screen() const { return Window->screen()->availableGeometry(); }
};

TEST_F(TSecondaryWindows, EachIsMadeOnFirstUseAndItsKeyBringsItBackFromMinimised)
{
    ShowActive();
    for (const TSecondary& Which : kSecondaries)
    {
        SCOPED_TRACE(Which.Name);
        EXPECT_EQ(Secondary(Which), nullptr) << "nothing of it is made at the start";
        QWidget* Opened = OpenByKey(Which);
        ASSERT_NE(Opened, nullptr);
        EXPECT_TRUE(Opened->isWindow());
        EXPECT_NE(qobject_cast<TSecondaryWindow*>(Opened), nullptr) << "built on the one base";

        Opened->showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Opened->isMinimized(); }));
        EXPECT_EQ(OpenByKey(Which), Opened) << "the same window";
        EXPECT_FALSE(Opened->isMinimized());
        EXPECT_TRUE(Opened->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), Opened);
    }
    EXPECT_TRUE(Shown.empty());
}

// With the main window against the screen's right edge there is no room to
// its right: each window opens on the screen, beside or below it, and covers
// none of it. Run on a laptop's screen of 1366 by 768 (CMakeLists.txt).
TEST_F(TSecondaryWindows, OnALaptopScreenNextToAMainWindowAtItsRightEdgeEachStaysOnIt)
{
    ShowActive();
    const QRect Room = Screen();
    Window->move(Room.right() + 1 - Window->frameGeometry().width() - 2, Room.top() + 40);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Window->frameGeometry().right() >= Room.right() - 2; }));
    for (const TSecondary& Which : kSecondaries)
    {
        SCOPED_TRACE(Which.Name);
        QWidget* Opened = OpenByKey(Which);
        ASSERT_NE(Opened, nullptr);
        const QRect Frame = Opened->frameGeometry();
        EXPECT_TRUE(Room.contains(Frame))
            << testing::PrintToString(Frame) << " on " << testing::PrintToString(Room);
        EXPECT_FALSE(Frame.intersects(Window->frameGeometry()))
            << testing::PrintToString(Frame) << " over "
            << testing::PrintToString(Window->frameGeometry());
        Opened->close();
    }
}

// An error inside any of them is shown by the error display the main
// window hands it, on that window's behalf.
template <typename TWindow> class TFailing : public TWindow
{
public:
    using TWindow::TWindow;
    void Fail(const std::function<void()>& Action) { this->Guarded(Action); }
};

TEST(TSecondaryWindowErrors, EachWindowShowsWhatEscapesItsActions)
{
    struct TCase
    {
        std::function<void()> Action;
        const char* Shown;
    };
    const TCase Cases[] = {
        {[] { throw std::runtime_error("The file is gone"); }, "The file is gone."},
        {[] { throw 42; }, "Unexpected error."},
        {[] {}, nullptr},
    };
    TRollHistoryModel History;
    const QLocale Locale = QLocale::c();
    std::vector<std::pair<QWidget*, QString>> Reported;
    const TErrorDisplay Record = [&](QWidget* Parent, const QString& Text)
    { Reported.emplace_back(Parent, Text); };
    TFailing<TfrmChances> Chances(Locale, Record, nullptr);
    TFailing<TfrmRollHistory> RollHistory(History, Locale, Record, nullptr);
    TFailing<TfrmSavedPools> SavedPools(TPoolStore::DefaultPath(), Record, nullptr);
    const TSettlingCurve Curve;
    TFailing<TfrmSettling> Settling(Curve, Locale, Record, nullptr);
    TFailing<TfrmChanceByDice> ChanceByDice(Locale, Record, nullptr);
    TFailing<TfrmRollShapes> RollShapes(Locale, Record, nullptr);
    TFailing<TfrmComparePools> ComparePools(TPoolStore::DefaultPath(), Locale, Record, nullptr);
    const std::pair<QWidget*, std::function<void(const std::function<void()>&)>> Windows[] = {
        {&Chances, [&](const std::function<void()>& Action) { Chances.Fail(Action); }},
        {&RollHistory, [&](const std::function<void()>& Action) { RollHistory.Fail(Action); }},
        {&SavedPools, [&](const std::function<void()>& Action) { SavedPools.Fail(Action); }},
        {&Settling, [&](const std::function<void()>& Action) { Settling.Fail(Action); }},
        {&ChanceByDice, [&](const std::function<void()>& Action) { ChanceByDice.Fail(Action); }},
        {&RollShapes, [&](const std::function<void()>& Action) { RollShapes.Fail(Action); }},
        {&ComparePools, [&](const std::function<void()>& Action) { ComparePools.Fail(Action); }},
    };
    for (const auto& [Widget, Fail] : Windows)
        for (const TCase& Case : Cases)
        {
            SCOPED_TRACE(Widget->objectName().toStdString());
            Reported.clear();
            Fail(Case.Action);
            if (!Case.Shown)
            {
                EXPECT_TRUE(Reported.empty());
                continue;
            }
            ASSERT_EQ(Reported.size(), 1u);
            EXPECT_EQ(Reported[0].first, Widget);
            EXPECT_EQ(Reported[0].second, QString::fromLatin1(Case.Shown));
        }
}

} // namespace
} // namespace vorlane
