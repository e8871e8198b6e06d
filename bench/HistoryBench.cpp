// SPDX-License-Identifier: MIT
// One roll appended to the roll history when it is full, so that each
// append also drops the oldest: the model with its item model signals (no
// view attached), and the ring under it alone. The record is made once,
// outside the loop, as the window makes it before the append: its line is
// shared, not copied. And one roll added to the counts of faces under the
// history's chart, read off the result line of a roll of ten dice.
//   build/bench/vorlane_bench --benchmark_filter='History|FaceCounts'

#include <cstddef>

#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>

#include "ui/history/BoundedRing.h"
#include "ui/history/FaceCounts.h"
#include "ui/history/RollHistoryModel.h"

namespace vorlane
{
namespace
{

TRollRecord Roll()
{
    return {QDateTime::currentDateTime(),
            {5, 2, 1, 3, 6},
            QStringLiteral("2 / 6 / 6 / 9 / 10 / 10 / 10 / W "),
            true};
}

void BM_HistoryAppend(benchmark::State& State)
{
    TRollHistoryModel Model;
    const TRollRecord Made = Roll();
    for (std::size_t Index = 0; Index < kHistoryCapacity; ++Index)
        Model.Append(Made);
    for (auto _ : State)
    {
        Model.Append(Made);
        benchmark::ClobberMemory();
    }
    if (Model.rowCount() != static_cast<int>(kHistoryCapacity))
        State.SkipWithError("the history is not at its bound");
    State.counters["rows"] = Model.rowCount();
}
BENCHMARK(BM_HistoryAppend);

void BM_HistoryRingPush(benchmark::State& State)
{
    TBoundedRing<TRollRecord> Ring(kHistoryCapacity);
    const TRollRecord Made = Roll();
    while (!Ring.Full())
        Ring.Push(Made);
    for (auto _ : State)
    {
        Ring.DropOldest();
        Ring.Push(Made);
        benchmark::ClobberMemory();
    }
    State.counters["rows"] = static_cast<double>(Ring.Size());
}
BENCHMARK(BM_HistoryRingPush);

void BM_FaceCountsAddRoll(benchmark::State& State)
{
    const TRollRecord Made{QDateTime::currentDateTime(),
                           {8, 2, 0, 2, 1},
                           QStringLiteral("1 / 3 / 3 / 6 / 7 / 9 / 10 / 10 / 10 / 10 "),
                           true};
    TFaceTally Faces;
    for (auto _ : State)
    {
        CountRollFaces(Faces, Made);
        benchmark::ClobberMemory();
    }
    if (Faces.Total() != 8 * static_cast<std::int64_t>(State.iterations()))
        State.SkipWithError("the roll's eight rolled dice were not counted");
}
BENCHMARK(BM_FaceCountsAddRoll);

} // namespace
} // namespace vorlane
