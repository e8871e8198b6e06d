// SPDX-License-Identifier: MIT
// What --pool costs the start: reading the file of saved pools, whole, as
// the command line does before the window is made, with 100 pools in it
// (about 17 KiB), and finding the last of them by name. The file is written
// once, outside the loop, in a folder of its own.
//   build/bench/vorlane_bench --benchmark_filter=Pools

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"

namespace vorlane
{
namespace
{

void BM_ReadHundredPools(benchmark::State& State)
{
    const QTemporaryDir Folder;
    const TPoolStore Store(Folder.filePath(QStringLiteral("pools.json")));
    Store.Change(
        [](QList<TSavedPool>& Pools)
        {
            for (int Serial = 0; Serial < 100; ++Serial)
                KeepPool(Pools, {QStringLiteral("Pool %1").arg(Serial), {6, 1, 0, 2, 4}}, false);
        });
    for (auto _ : State)
    {
        const TPoolsRead Read = Store.Read();
        benchmark::DoNotOptimize(IndexOfPool(Read.Pools, QStringLiteral("pool 99")));
    }
}
BENCHMARK(BM_ReadHundredPools)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorlane
