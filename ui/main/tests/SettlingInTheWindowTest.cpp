// SPDX-License-Identifier: MIT
// The Settling window as a window of the real main window: opened by F4 and
// the estimate's menu, showing the course of the estimate since the first
// tick, a new curve for a new pool, and no drawing while nobody sees it.

#include <optional>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/LabelNumbers.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/settling/SettlingSummary.h"
#include "ui/settling/SettlingWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;

class TSettlingInTheWindow : public TWindowFixture
{
protected:
    TfrmSettling* Settling() const { return Window->findChild<TfrmSettling*>(); }
    QString Summary() const
    {
        return Settling()->findChild<QLabel*>(QStringLiteral("lblSummary"))->text();
    }
    std::size_t Points() const { return Settling()->Curve().Points().size(); }

    // Shows the main window and presses F4 in it.
    void OpenByKey()
    {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
        QTest::keyClick(RollButton(), Qt::Key_F4);
        ASSERT_NE(Settling(), nullptr);
        ASSERT_TRUE(WaitActive(Settling()));
    }

    // Until the figure has been shown at least once.
    void AwaitFirstTick()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Label("lblEstimate")->text().isEmpty(); },
                                    kWorkerPatienceMs));
    }
};

// Made on first use, it shows every tick since the first, whether it was
// open then or not, and says where the estimate stands.
TEST_F(TSettlingInTheWindow, F4ShowsTheCourseSinceTheFirstTick)
{
    ShowActive();
    KeepCounting(); // a settled figure draws no new points
    AwaitFirstTick();
    EXPECT_EQ(Settling(), nullptr) << "nothing of it is made before F4";
    OpenByKey();
    EXPECT_GE(Points(), 1U) << "the ticks before it was opened are there";
    EXPECT_EQ(Settling()->Curve().Pool(), ParametersOf(Positions()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Points() >= 3; }, kWorkerPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Summary() == SettlingSummaryText(Settling()->Curve(), QLocale::system()); }));
    EXPECT_TRUE(Summary().startsWith(QStringLiteral("After ")));
    // The latest point is what the estimate label showed at that tick.
    const TSettlingPoint& Latest = Settling()->Curve().Points().back();
    EXPECT_GT(Latest.Trials, Settling()->Curve().Points().front().Trials);
    EXPECT_TRUE(Summary().contains(CountText(Latest.Trials, QLocale::system())));
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TSettlingInTheWindow, TheEstimatesMenuOffersIt)
{
    ShowActive();
    const std::optional<QStringList> Entries =
        TakeFromMenu(Label("lblEstimate"), QStringLiteral("&Settling"));
    ASSERT_TRUE(Entries) << "no menu";
    EXPECT_TRUE(Entries->contains(QStringLiteral("Chance &Table")));
    ASSERT_NE(Settling(), nullptr);
    EXPECT_TRUE(WaitActive(Settling()));
}

// The worker counts again for a changed pool; so does the curve.
TEST_F(TSettlingInTheWindow, AChangedPoolStartsANewCurve)
{
    OpenByKey();
    KeepCounting();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Points() >= 2; }, kWorkerPatienceMs));
    const TPoolParameters Changed{3, 0, 0, 2, 4};
    Set("edtDice", 3);
    Set("edtDifficulty", 4);
    ASSERT_EQ(ParametersOf(Positions()), Changed);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return Settling()->Curve().Pool() == Changed && !Settling()->Curve().Points().empty(); },
        kWorkerPatienceMs));
    EXPECT_DOUBLE_EQ(Settling()->Curve().Chance()->Value(), ExactChance(Changed).Value());
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return Summary().contains(ExactPercentText(ExactChance(Changed), QLocale::system())); }));
}

// Closed, it draws nothing, while the ticks go on feeding the curve; opened
// again, it shows where they have got to.
TEST_F(TSettlingInTheWindow, NothingIsDrawnWhileItIsClosed)
{
    OpenByKey();
    KeepCounting();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Summary().startsWith(QStringLiteral("After ")); },
                                kWorkerPatienceMs));
    Settling()->close();
    const QString Closed = Summary();
    const std::int64_t Counted = Settling()->Curve().Points().back().Trials;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Settling()->Curve().Points().back().Trials > Counted; }, kWorkerPatienceMs));
    EXPECT_EQ(Summary(), Closed) << "the ticks went on; the window did nothing with them";
    OpenByKey();
    EXPECT_EQ(Summary(), SettlingSummaryText(Settling()->Curve(), QLocale::system()));
    EXPECT_NE(Summary(), Closed);
}

} // namespace
} // namespace vorlane
