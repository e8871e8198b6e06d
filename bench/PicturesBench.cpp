// SPDX-License-Identifier: MIT
// What the pictures cost the window: the display tick with the Settling
// window open against the tick without it, on the real main window and its
// worker, and what the tick adds to the curve and the window alone, without
// the worker's lock; and one paint of a full settling plot at 1000 by 600
// pixels.
// Widgets need an application, so these run in a program of their own, on
// Qt's offscreen platform:
//   build/bench/vorlane_pictures_bench

#include <cstdint>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "dice/ExactChance.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"
#include "stats/SettlingCurve.h"
#include "ui/common/NoSettings.h"
#include "ui/main/unitVorlaneText.h"
#include "ui/settling/SettlingPlot.h"
#include "ui/settling/SettlingWindow.h"

namespace vorlane
{
namespace
{

// Argument: 1 with the Settling window open, 0 without it (never made).
// Each iteration runs the tick's action as the timer does, on the window
// shown with its worker rolling; what the tick asks to be repainted is
// painted later by the event loop, outside the measurement.
void BM_DisplayTick(benchmark::State& State)
{
    TfrmVorlaneText Window([](QWidget*, const QString&) {});
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window))
    {
        State.SkipWithError("the window did not come up");
        return;
    }
    auto* Timer = Window.findChild<QTimer*>(QStringLiteral("tmrDisplay"));
    auto* Estimate = Window.findChild<QLabel*>(QStringLiteral("lblEstimate"));
    // Counting on past a settled figure, as the menu's Keep Counting does:
    // at rest a tick reads the same counts and redraws nothing.
    auto* KeepCounting = Window.findChild<QAction*>(QStringLiteral("actKeepCounting"));
    if (!KeepCounting)
    {
        State.SkipWithError("no Keep Counting");
        return;
    }
    KeepCounting->trigger();
    if (!QTest::qWaitFor([&] { return !Estimate->text().isEmpty(); }, 30'000))
    {
        State.SkipWithError("no estimate");
        return;
    }
    if (State.range(0) != 0)
    {
        QTest::keyClick(&Window, Qt::Key_F4);
        auto* Settling = Window.findChild<TfrmSettling*>();
        if (!Settling || !QTest::qWaitForWindowExposed(Settling))
        {
            State.SkipWithError("the Settling window did not come up");
            return;
        }
    }
    for (auto _ : State)
        QMetaObject::invokeMethod(Timer, "timeout", Qt::DirectConnection);
    QApplication::processEvents();
    Window.close();
}
BENCHMARK(BM_DisplayTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A curve at its bound, as after a long run: ticks a quarter of a second
// apart at 50 million trials a second, the worker's own roll deciding the
// hits of the last stretch before each.
TSettlingCurve FullCurve()
{
    const TPoolParameters Pool{5, 0, 0, 2, 6};
    const double Chance = ExactChance(Pool).Value();
    TSettlingCurve Curve;
    TRandomSource Random(20261215);
    std::int64_t Trials = 0, Hits = 0;
    while (Curve.Points().size() + 1 < Curve.Capacity())
    {
        // The hits of a tick's worth of trials, near enough: the exact share
        // and the last thousand rolled.
        constexpr std::int64_t kPerTick = 12'500'000;
        for (int Roll = 0; Roll < 1000; ++Roll)
            Hits += RollPool(Pool, Random).Success;
        Hits += static_cast<std::int64_t>(Chance * (kPerTick - 1000));
        Trials += kPerTick;
        Curve.Follow(Pool, Trials, Hits);
    }
    return Curve;
}

// Argument: 1 with the Settling window shown, 0 without it. What the tick
// does past the lock: a point added to a curve of 2,000 points (the curve
// is fed whether the window is open or not), and the window's summary and
// plot brought up to date when it is.
void BM_SettlingTick(benchmark::State& State)
{
    const TPoolParameters Pool{5, 0, 0, 2, 6};
    const double Chance = ExactChance(Pool).Value();
    TSettlingCurve Curve;
    std::int64_t Trials = 0;
    const auto Tick = [&]
    {
        Trials += 12'500'000;
        Curve.Follow(Pool, Trials, static_cast<std::int64_t>(Chance * static_cast<double>(Trials)));
    };
    while (Curve.Points().size() < 2000)
        Tick();
    TfrmSettling Window(Curve, QLocale::system(), [](QWidget*, const QString&) {});
    if (State.range(0) != 0)
    {
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window))
        {
            State.SkipWithError("the Settling window did not come up");
            return;
        }
    }
    for (auto _ : State)
    {
        Tick();
        if (State.range(0) != 0)
            Window.CurveChanged();
    }
}
BENCHMARK(BM_SettlingTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SettlingPaint(benchmark::State& State)
{
    const TSettlingCurve Curve = FullCurve();
    TSettlingPlot Plot(Curve, QLocale::system(),
                       [](const std::function<void()>& Action) { Action(); });
    Plot.resize(1000, 600);
    QImage Image(Plot.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State)
    {
        Plot.render(&Image);
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.counters["points"] = static_cast<double>(Curve.Points().size());
}
BENCHMARK(BM_SettlingPaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorlane

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vorlane::KeepNoSettings(); // as the program does
    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
