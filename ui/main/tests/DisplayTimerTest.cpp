// SPDX-License-Identifier: MIT
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QEvent>
#include <QObject>
#include <QProperty>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

using TDisplayTimer = uitest::TWindowFixture;

// What happened to the timer, and when.
struct TTimerMoment
{
    bool Start; // the timer was set going; otherwise one of its ticks arrived
    TClock::time_point At;
};

// Notes the arrival of each of a timer's ticks, before the timer runs
// anything connected to it.
class TTickRecorder : public QObject
{
public:
    explicit TTickRecorder(std::vector<TTimerMoment>& Moments) : FMoments(Moments) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Timer)
            FMoments.push_back({false, TClock::now()});
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::vector<TTimerMoment>& FMoments;
};

// The timer is started at the show and again as the last step of each tick's
// action, so the start before a tick is also the end of the previous action.
// Only a lower bound is checked: a busy machine makes ticks late, never early.
TEST_F(TDisplayTimer, NoTickComesBeforeAFullIntervalAfterTheTimerStarted)
{
    constexpr std::size_t kTicks = 12;
    auto* Timer = Control<QTimer>("tmrDisplay");
    std::vector<TTimerMoment> Moments;
    // The notifier runs inside QTimer::start, right after the timer is set.
    const QPropertyNotifier Starts = Timer->bindableActive().addNotifier(
        [&]
        {
            if (Timer->isActive())
                Moments.push_back({true, TClock::now()});
        });
    TTickRecorder Ticks(Moments);
    Timer->installEventFilter(&Ticks);

    const auto TickCount = [&]
    { return std::count_if(Moments.begin(), Moments.end(), [](auto M) { return !M.Start; }); };
    Window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return TickCount() >= std::ptrdiff_t{kTicks}; }, 30'000));
    Timer->removeEventFilter(&Ticks);

    ASSERT_TRUE(Moments.front().Start) << "started at the show";
    std::optional<TClock::time_point> Started;
    std::vector<TClock::duration> Waits;
    std::size_t Checked = 0;
    for (const TTimerMoment& Moment : Moments)
    {
        if (Moment.Start)
        {
            Started = Moment.At;
            continue;
        }
        ASSERT_TRUE(Started) << "tick " << Checked << " without a start since the previous";
        const auto Waited = Moment.At - *Started;
        EXPECT_GE(Waited, 250ms) << "tick " << Checked << " after "
                                 << std::chrono::duration<double, std::milli>(Waited).count()
                                 << " ms";
        Waits.push_back(Waited);
        Started.reset();
        ++Checked;
    }
    EXPECT_GE(Checked, kTicks);
    const auto Microseconds = [](TClock::duration Wait)
    { return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(Wait).count()); };
    RecordProperty("FirstWaitMicroseconds", Microseconds(Waits.front()));
    RecordProperty("ShortestWaitMicroseconds",
                   Microseconds(*std::min_element(Waits.begin(), Waits.end())));
}

} // namespace
} // namespace vorlane
