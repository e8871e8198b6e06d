// SPDX-License-Identifier: MIT
// The worker's rest once the figure shown is settled, in the real window
// with its real worker: it rests when the watch says so, shows the last
// figure it counted, counts again on a change and on "Keep counting", adds
// up with the rest while minimised, and says so in the tooltip, the
// estimate's description and the Settling window's summary.

#include <cstdint>
#include <string>

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/settling/SettlingSummary.h"
#include "ui/settling/SettlingWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// "Settled after 128,000 rolls: ...", the count grouped as the locale does.
const QRegularExpression kSettled(
    QStringLiteral("Settled after ([0-9][^ ]*) rolls: the background worker rests until the pool "
                   "changes\\."));

// A count as the window writes it, read back.
std::int64_t CountOf(QString Text)
{
    Text.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return Text.toLongLong();
}

class TSettledRest : public TWindowFixture
{
protected:
    // Until the worker rests with the figure settled, the window seen.
    void AwaitSettled()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Worker->Paused(); }, kWorkerPatienceMs))
            << EstimateTip().toStdString();
    }

    // The rolls the settled sentence names, or -1 without one.
    std::int64_t SettledAfter(const QString& Text) const
    {
        const QRegularExpressionMatch Match = kSettled.match(Text);
        return Match.hasMatch() ? CountOf(Match.captured(1)) : -1;
    }

    // The count the tooltip gives behind the figure, or -1.
    std::int64_t RollsSoFar() const
    {
        const QRegularExpressionMatch Match =
            QRegularExpression(QStringLiteral("Rolls so far: ([0-9][^\\n]*)")).match(EstimateTip());
        return Match.hasMatch() ? CountOf(Match.captured(1)) : -1;
    }

    // A tick has shown what the worker counted last, at rest.
    bool ShowsTheLastCount() const
    {
        return Label("lblEstimate")->text() == QString::fromStdString(WorkerText()) &&
               RollsSoFar() == WorkerTrials();
    }
};

// The starting pool, 10%, settles within its first looks; so does every
// pool the test sets, whose figures lie well inside their buckets.
TEST_F(TSettledRest, RestsOnceTheFigureIsSettledAndCountsAgainOnAChangeAndOnKeepCounting)
{
    ShowActive();
    AwaitSettled();
    auto* Timer = Control<QTimer>("tmrDisplay");
    const std::int64_t Settled = SettledAfter(EstimateTip());
    EXPECT_GE(Settled, 1000) << EstimateTip().toStdString();
    EXPECT_LE(Settled, WorkerTrials());
    // The ticks go on at rest and show the figure the worker counted last.
    EXPECT_TRUE(Timer->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsTheLastCount(); }, kWorkerPatienceMs))
        << Label("lblEstimate")->text().toStdString() << " against " << WorkerText();
    EXPECT_EQ(Label("lblEstimate")->text(), QStringLiteral("10%"));
    const std::int64_t AtRest = WorkerTrials();
    QTest::qWait(600); // two ticks and more, and the worker has counted nothing
    EXPECT_EQ(WorkerTrials(), AtRest);
    EXPECT_TRUE(Worker->Paused());
    EXPECT_EQ(SettledAfter(EstimateTip()), Settled) << "the look that settled it";

    // A change counts from the start, and settles on its own.
    Set("edtDifficulty", 6); // 5%
    EXPECT_FALSE(Worker->Paused()) << "at once, not at the next tick";
    EXPECT_EQ(SettledAfter(EstimateTip()), -1);
    AwaitSettled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsTheLastCount(); }, kWorkerPatienceMs));
    EXPECT_EQ(Label("lblEstimate")->text(), QStringLiteral(" 5%"));
    EXPECT_GE(SettledAfter(EstimateTip()), 1000);

    // Keep counting: the worker counts on past the settled figure, and the
    // tooltip no longer says it rests.
    const std::int64_t BeforeKeeping = WorkerTrials();
    KeepCounting();
    EXPECT_FALSE(Worker->Paused());
    EXPECT_EQ(SettledAfter(EstimateTip()), -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return WorkerTrials() > BeforeKeeping; }, kWorkerPatienceMs));
    QTest::qWait(600);
    EXPECT_FALSE(Worker->Paused()) << "ticks past the looks rest nothing";
    // Cleared, the next look settles it again.
    KeepCounting(false);
    AwaitSettled();
    EXPECT_GT(SettledAfter(EstimateTip()), BeforeKeeping);
    EXPECT_TRUE(Shown.empty());
}

// The two rests add up: minimised, the worker and the timer rest as ever;
// restored while the figure is settled, the worker rests on and the timer
// ticks again; a change made while minimised counts once it is restored.
TEST_F(TSettledRest, MinimisedAndRestoredWhileSettledTheWorkerRestsOn)
{
    ShowActive();
    AwaitSettled();
    auto* Timer = Control<QTimer>("tmrDisplay");
    const QString Tip = EstimateTip();

    Window->showMinimized();
    EXPECT_TRUE(Worker->Paused());
    EXPECT_FALSE(Timer->isActive());
    Window->showNormal();
    EXPECT_TRUE(Worker->Paused()) << "still settled";
    EXPECT_TRUE(Timer->isActive());
    EXPECT_EQ(EstimateTip(), Tip);

    Window->showMinimized();
    Set("edtWidth", 3); // 0% from two dice: settles after a few thousand rolls
    EXPECT_TRUE(Worker->Paused()) << "minimised, the change counts nothing yet";
    Window->showNormal();
    EXPECT_FALSE(Worker->Paused()) << "restored, the changed pool counts";
    AwaitSettled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsTheLastCount(); }, kWorkerPatienceMs));
    EXPECT_EQ(Label("lblEstimate")->text(), QStringLiteral(" 0%"));

    // Keep counting holds while shown, not while minimised.
    KeepCounting();
    EXPECT_FALSE(Worker->Paused());
    Window->showMinimized();
    EXPECT_TRUE(Worker->Paused());
    Window->showNormal();
    EXPECT_FALSE(Worker->Paused());
}

// The estimate says it is settled only when asked: in its tooltip, and in
// its description, which is what a screen reader reads of it on request.
TEST_F(TSettledRest, TheTooltipAndTheDescriptionSayAfterHowManyRollsItSettled)
{
    ShowActive();
    AwaitSettled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsTheLastCount(); }, kWorkerPatienceMs));
    const QString Tip = EstimateTip();
    const QStringList Lines = Tip.split(u'\n');
    ASSERT_EQ(Lines.size(), 4) << Tip.toStdString();
    EXPECT_TRUE(Lines[1].startsWith(QStringLiteral("Rolls so far: ")));
    EXPECT_TRUE(kSettled.match(Lines[2]).hasMatch()) << Lines[2].toStdString();
    EXPECT_EQ(Lines[3], QStringLiteral("Exact chance: 10%"));
    QLabel* Estimate = Label("lblEstimate");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Estimate)->text(QAccessible::Description), Tip);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Estimate)
                     ->text(QAccessible::Name)
                     .contains(u"Settled"))
        << "the name stays the estimate's";
}

// The Settling window's summary, which screen readers read as the plot's
// text, says so too, and no longer once the worker counts on.
TEST_F(TSettledRest, TheSettlingSummarySaysItRests)
{
    ShowActive();
    AwaitSettled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsTheLastCount(); }, kWorkerPatienceMs));
    QTest::keyClick(RollButton(), Qt::Key_F4);
    auto* Settling = Window->findChild<TfrmSettling*>();
    ASSERT_NE(Settling, nullptr);
    auto* Summary = Settling->findChild<QLabel*>(QStringLiteral("lblSummary"));
    const QString Curve = SettlingSummaryText(Settling->Curve(), QLocale::system());
    const QString Sentence = kSettled.match(EstimateTip()).captured(0);
    ASSERT_FALSE(Sentence.isEmpty());
    EXPECT_EQ(Summary->text(), Curve + u' ' + Sentence);
    auto* Plot = Settling->findChild<QWidget*>(QStringLiteral("pltSettling"));
    ASSERT_NE(Plot, nullptr);
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Plot);
    ASSERT_NE(Read, nullptr);
    ASSERT_NE(Read->textInterface(), nullptr);
    EXPECT_EQ(Read->textInterface()->text(0, Read->textInterface()->characterCount()),
              Summary->text());

    KeepCounting();
    EXPECT_FALSE(Summary->text().contains(u"Settled")) << Summary->text().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return Summary->text() == SettlingSummaryText(Settling->Curve(), QLocale::system()); },
        kWorkerPatienceMs));
}

} // namespace
} // namespace vorlane
