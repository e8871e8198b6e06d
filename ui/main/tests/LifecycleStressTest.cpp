// SPDX-License-Identifier: MIT
#include "ui/main/unitVorlaneText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using TClock = std::chrono::steady_clock;
using TMilliseconds = std::chrono::duration<double, std::milli>;

using namespace uitest;

// Generous: the worker runs at idle priority and may wait long for a core
// on a loaded machine; a wait ends as soon as the state is reached.
constexpr int kWorkerWait = 30000;

// How a cycle ends its window.
enum class TCycle
{
    NeverShownClosed,
    NeverShownDestroyed,
    ClosedAtOnce,
    ClosedAfterAChange,
    ClosedWhileSleepingOnAnOversizePool,
    ShownTwiceClosedByTheCloseBox,
};

// Indexed by the value of TCycle, so a name stands at the place of its enumerator. The array's
// size also sets how many kinds the test goes through: a new kind needs its name here, in the same
// order, or it never runs.
constexpr std::array<const char*, 6> kCycleNames{
    "never shown, closed",
    "never shown, destroyed unclosed",
    "shown and closed at once",
    "closed mid-run right after a change",
    "closed while the worker sleeps on an oversize pool",
    "shown twice, closed by the close box",
};

// The times of one kind of cycle. Both lists grow together, one entry a cycle.
struct TFigures
{
    std::vector<double> Closes; // milliseconds
    std::vector<double> Cycles;
};

// Takes a copy, since it sorts. An even count gives the mean of the middle two: 4, 1, 3, 2 sorts
// to 1, 2, 3, 4 and gives 2.5. No values give 0.
double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0;
    std::sort(Values.begin(), Values.end());
    const std::size_t Middle = Values.size() / 2;
    return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}

class TWindowLifecycleStress : public TWindowFixture
{
protected:
    // A failed ASSERT leaves only this helper, not its caller: RunCycle asks HasFatalFailure after
    // its switch for that reason.
    void AwaitTrials()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return WorkerTrials() > 1; }, kWorkerWait))
            << "the worker counts trials once shown";
    }

    // Runs one cycle; returns how long its close (or destruction) took.
    TClock::duration RunCycle(TCycle Cycle, int Index)
    {
        MakeWindow();
        // The worker exists before the window is shown. Where threads cannot be counted, -1 is
        // expected instead of a count.
        EXPECT_EQ(IdleThreadsOnceSettled(1), Watching ? 1 : -1) << "the parked worker";
        // Each case only brings the window to the state it is to end in; the ending itself comes
        // after the switch, where it is timed.
        switch (Cycle)
        {
        case TCycle::NeverShownClosed:
        case TCycle::NeverShownDestroyed:
            EXPECT_EQ(WorkerTrials(), 0) << "no trial before the first show";
            break;
        case TCycle::ClosedAtOnce:
            Window->show();
            break;
        case TCycle::ClosedAfterAChange:
            Window->show();
            AwaitTrials();
            // This kind gets the indexes 3, 9, 15, 21 and so on, so the widths set are 6, 4, 10, 8
            // in turn. No wait follows: the close is to meet the worker at the changed pool.
            Set("edtWidth", 3 + Index % 8);
            break;
        case TCycle::ClosedWhileSleepingOnAnOversizePool:
            Window->show();
            AwaitTrials();
            Set("edtHard", 9);
            EXPECT_TRUE(QTest::qWaitFor([&] { return WorkerText().empty(); }, kWorkerWait))
                << "the worker drops the estimate of a pool it cannot roll";
            break;
        case TCycle::ShownTwiceClosedByTheCloseBox:
        {
            Window->show();
            AwaitTrials();
            Window->hide();
            Window->show();
            EXPECT_EQ(IdleThreadsOnceSettled(1), Watching ? 1 : -1)
                << "a second show starts no second worker";
            // Now and then the whole way round: worker, timer, label.
            if (Index % 12 == 5)
            {
                // Reached at 5, 17, 29 and so on: every second cycle of this kind, 20 of its 40.
                auto* Estimate = Window->findChild<QLabel*>(QStringLiteral("lblEstimate"));
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return !Estimate->text().isEmpty(); }, kWorkerWait))
                    << "an estimate is shown";
            }
            break;
        }
        }
        if (HasFatalFailure())
            return {};

        // The clock starts after the waits above, so that the figure holds the close alone.
        const TClock::time_point Started = TClock::now();
        if (Cycle == TCycle::NeverShownDestroyed)
        {
            // No close comes first, so the destructor alone has to end the worker.
            Window.reset();
            // Read before the threads are counted, as that may wait for them to settle.
            const TClock::duration Took = TClock::now() - Started;
            EXPECT_EQ(IdleThreadsOnceSettled(0), Watching ? 0 : -1)
                << "the worker ended with the window: " << IdleThreadStates();
            return Took;
        }
        bool Closed = false;
        // Closing the QWindow takes the path of a close asked for by the window system, rather
        // than calling the widget's own close. The handle is there because this kind has been
        // shown.
        if (Cycle == TCycle::ShownTwiceClosedByTheCloseBox)
            Closed = Window->windowHandle()->close();
        else
            Closed = Window->close();
        const TClock::duration Took = TClock::now() - Started;
        EXPECT_TRUE(Closed) << "nothing refuses the close";
        EXPECT_FALSE(Window->isVisible());
        // Checked while the window object still lives: the close itself must end the worker, not
        // the destructor that follows.
        EXPECT_EQ(IdleThreadsOnceSettled(0), Watching ? 0 : -1)
            << "no worker thread is left running: " << IdleThreadStates();
        Window.reset();
        return Took;
    }

    // Settled once for each test, before its first cycle: a negative count means that the threads
    // cannot be seen here.
    const bool Watching = IdleThreads() >= 0;
};

TEST_F(TWindowLifecycleStress, ManyCyclesEachCloseWithTheWorkerGone)
{
    // A multiple of the six kinds, so that each gets 40 cycles.
    constexpr int kCycles = 240;
    std::array<TFigures, kCycleNames.size()> Figures;
    const TClock::time_point Started = TClock::now();
    // The first failure of any sort ends the run, as later cycles could fail from what it left
    // behind.
    for (int Index = 0; Index < kCycles && !HasFailure(); ++Index)
    {
        // The kinds take turns: index 8 gives 2, a window shown and closed at once.
        const std::size_t Kind = static_cast<std::size_t>(Index) % kCycleNames.size();
        SCOPED_TRACE(testing::Message() << "cycle " << Index << ": " << kCycleNames[Kind]);
        const TClock::time_point CycleStarted = TClock::now();
        const TClock::duration Close = RunCycle(static_cast<TCycle>(Kind), Index);
        Figures[Kind].Closes.push_back(TMilliseconds(Close).count());
        Figures[Kind].Cycles.push_back(TMilliseconds(TClock::now() - CycleStarted).count());
    }
    EXPECT_TRUE(Shown.empty()) << testing::PrintToString(Shown);

    std::cout << "[ lifecycle] " << kCycles << " cycles in "
              << std::chrono::duration<double>(TClock::now() - Started).count() << " s"
              << (Watching ? "" : " (worker threads not visible here)") << '\n';
    for (std::size_t Kind = 0; Kind < Figures.size(); ++Kind)
    {
        const TFigures& Kept = Figures[Kind];
        std::cout << "[ lifecycle]   " << kCycleNames[Kind] << ": " << Kept.Closes.size()
                  << " cycles, close median " << Median(Kept.Closes) << " ms, max "
                  << *std::max_element(Kept.Closes.begin(), Kept.Closes.end())
                  << " ms; cycle median " << Median(Kept.Cycles) << " ms\n";
    }
    std::cout << std::flush;
}

} // namespace
} // namespace vorlane
