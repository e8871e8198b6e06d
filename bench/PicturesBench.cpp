// SPDX-License-Identifier: MIT
// What the pictures cost the window: the display tick with the Settling
// window open against the tick without it, on the real main window and its
// worker, and what the tick adds to the curve and the window alone, without
// the worker's lock; and one paint of a full settling plot at 1000 by 600
// pixels. Then the windows of figures after a change of the pool at ten
// dice, shown, with and without their repaint, and one paint of each of
// their pictures.
// Widgets need an application, so these run in a program of their own, on
// Qt's offscreen platform:
//   build/bench/vorlane_pictures_bench

#include <cstdint>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "dice/ExactChance.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"
#include "stats/SettlingCurve.h"
#include "ui/bydice/ChanceByDicePlot.h"
#include "ui/bydice/ChanceByDiceWindow.h"
#include "ui/common/NoSettings.h"
#include "ui/compare/ComparePoolsWindow.h"
#include "ui/main/unitVorlaneText.h"
#include "ui/settling/SettlingPlot.h"
#include "ui/settling/SettlingWindow.h"
#include "ui/shapes/RollShapeChart.h"
#include "ui/shapes/RollShapeModel.h"
#include "ui/shapes/RollShapesWindow.h"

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

// Two pools of ten dice, taken in turn, so that each step is a change.
constexpr TPoolParameters kTenDice[] = {{10, 0, 0, 3, 6}, {10, 0, 0, 3, 7}};

// Argument: 1 with each window painted whole at once after the change, as
// the event loop paints it next, 0 without. The three windows of figures
// shown at the size they open at, each change handed to each as the main
// window hands it, Compare Pools against the pool held before it.
void BM_FiguresWindowsAfterAChange(benchmark::State& State)
{
    const QTemporaryDir Data; // no saved pools: none of the user's are read
    const auto Ignore = [](QWidget*, const QString&) {};
    TfrmChanceByDice ByDice(QLocale::system(), Ignore, nullptr);
    TfrmRollShapes Shapes(QLocale::system(), Ignore, nullptr);
    TfrmComparePools Compare(Data.filePath(QStringLiteral("pools.json")), QLocale::system(), Ignore,
                             nullptr);
    const QList<QWidget*> Windows{&ByDice, &Shapes, &Compare};
    for (QWidget* Window : Windows)
    {
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window))
        {
            State.SkipWithError("a window did not come up");
            return;
        }
    }
    std::size_t Step = 0;
    for (auto _ : State)
    {
        const TPoolParameters& Pool = kTenDice[Step % 2];
        const TPoolParameters& Before = kTenDice[(Step + 1) % 2];
        ++Step;
        ByDice.ShowPool(Pool);
        Shapes.ShowPool(Pool);
        Compare.ShowPools(Pool, Before);
        if (State.range(0) != 0)
            for (QWidget* Window : Windows)
                Window->repaint();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_FiguresWindowsAfterAChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Renders Picture, at the size its window gives it, into an image.
template <typename TPicture> void PaintPicture(benchmark::State& State, TPicture& Picture)
{
    Picture.resize(Picture.sizeHint());
    QImage Image(Picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State)
    {
        Picture.render(&Image);
        benchmark::DoNotOptimize(Image.constBits());
    }
}

void BM_ChanceByDicePlotPaint(benchmark::State& State)
{
    TChanceByDicePlot Plot(QLocale::system(),
                           [](const std::function<void()>& Action) { Action(); });
    Plot.Show(ChanceByDice(kTenDice[0]), kTenDice[0], 75);
    PaintPicture(State, Plot);
}
BENCHMARK(BM_ChanceByDicePlotPaint)->Unit(benchmark::kMicrosecond);

void BM_RollShapeChartPaint(benchmark::State& State)
{
    TRollShapeModel Widths(TRollShapeModel::kBestWidth, QLocale::system());
    Widths.Show(RollShapeOf(kTenDice[0]));
    TRollShapeChart Chart(Widths, QLocale::system(),
                          [](const std::function<void()>& Action) { Action(); });
    PaintPicture(State, Chart);
}
BENCHMARK(BM_RollShapeChartPaint)->Unit(benchmark::kMicrosecond);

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
