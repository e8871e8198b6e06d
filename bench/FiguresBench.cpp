// SPDX-License-Identifier: MIT
// What the windows of figures add to the engine after a change of the pool
// at ten dice: their models worked out again and every text they show or a
// screen reader reads, each cell's and the sentences beside the tables. The
// engine's own share is BM_PoolFiguresAfterAChange; the windows themselves,
// shown and painted, are in vorlane_pictures_bench.

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QLocale>

#include "ui/bydice/ChanceByDiceModel.h"
#include "ui/bydice/ChanceByDiceText.h"
#include "ui/compare/ComparisonModel.h"
#include "ui/shapes/RollShapeChart.h"
#include "ui/shapes/RollShapeModel.h"

namespace vorlane
{
namespace
{

// Two pools of ten dice, taken in turn, so that each step is a change.
constexpr TPoolParameters kPools[] = {{10, 0, 0, 3, 6}, {10, 0, 0, 3, 7}};

// Every cell's text and spoken text, as a view and a screen reader ask.
void ReadEveryCell(const QAbstractItemModel& Model)
{
    for (int Row = 0; Row < Model.rowCount(); ++Row)
        for (int Column = 0; Column < Model.columnCount(); ++Column)
        {
            const QModelIndex Cell = Model.index(Row, Column);
            benchmark::DoNotOptimize(Cell.data(Qt::DisplayRole));
            benchmark::DoNotOptimize(Cell.data(Qt::AccessibleTextRole));
            benchmark::DoNotOptimize(Cell.data(Qt::BackgroundRole));
        }
}

void BM_ChanceByDiceTexts(benchmark::State& State)
{
    const QLocale Locale = QLocale::system();
    TChanceByDiceModel Model(Locale);
    std::size_t Step = 0;
    for (auto _ : State)
    {
        const TPoolParameters& Pool = kPools[Step++ % 2];
        Model.ShowPool(Pool);
        ReadEveryCell(Model);
        benchmark::DoNotOptimize(Model.NoteText());
        benchmark::DoNotOptimize(FewestDiceText(Model.Figures(), kFirstTargetPercent, Locale));
        benchmark::DoNotOptimize(
            ChanceByDiceSummary(Model.Figures(), Pool, kFirstTargetPercent, Locale));
    }
}
BENCHMARK(BM_ChanceByDiceTexts)->Unit(benchmark::kMicrosecond);

void BM_RollShapeTexts(benchmark::State& State)
{
    const QLocale Locale = QLocale::system();
    TRollShapeModel Widths(TRollShapeModel::kBestWidth, Locale);
    TRollShapeModel Heights(TRollShapeModel::kSuccessHeight, Locale);
    TRollShapeModel Sets(TRollShapeModel::kSets, Locale);
    std::size_t Step = 0;
    for (auto _ : State)
    {
        const TRollShape Shape = RollShapeOf(kPools[Step++ % 2]);
        for (TRollShapeModel* Model : {&Widths, &Heights, &Sets})
        {
            Model->Show(Shape);
            ReadEveryCell(*Model);
            benchmark::DoNotOptimize(Model->NoteText());
        }
        benchmark::DoNotOptimize(RollShapeSummary(Widths, Locale));
        benchmark::DoNotOptimize(RollShapeSummary(Heights, Locale));
    }
}
BENCHMARK(BM_RollShapeTexts)->Unit(benchmark::kMicrosecond);

// This pool against one of eight dice, one hard and one wiggle.
void BM_ComparisonTexts(benchmark::State& State)
{
    const QLocale Locale = QLocale::system();
    TComparisonModel Difference(Locale);
    TSideBySideModel Beside(Locale);
    std::size_t Step = 0;
    for (auto _ : State)
    {
        const TComparedPools Pools{kPools[Step++ % 2], TPoolParameters{8, 1, 1, 3, 6},
                                   QStringLiteral("Other")};
        Difference.Show(Pools);
        Beside.Show(Pools);
        ReadEveryCell(Difference);
        ReadEveryCell(Beside);
    }
}
BENCHMARK(BM_ComparisonTexts)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorlane
