// SPDX-License-Identifier: MIT
// The file of saved pools, read from any bytes as the program reads it:
// every pool read keeps the rules of a name and of its numbers, no two have
// one name, a file read whole says nothing wrong and one that is not says
// what, naming the file; and what was read, written again and read back, is
// the same pools, byte for byte, read whole.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QSet>
#include <QString>

#include "fuzz/FuzzCheck.h"
#include "ui/pools/PoolStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using namespace vorlane;
    const QString Path = QStringLiteral("/fuzz/pools.json");
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const TPoolsRead Read = ReadPoolsFileContents(Path, Bytes);

    VORLANE_REQUIRE((Read.Fault == TPoolsRead::TFault::None) == Read.Problem.isEmpty());
    VORLANE_REQUIRE(Read.Skipped >= 0);
    VORLANE_REQUIRE(Read.Skipped == 0 || Read.Fault != TPoolsRead::TFault::None);
    if (!Read.Problem.isEmpty())
        VORLANE_REQUIRE(Read.Problem.contains(u'"' + Path + u'"'));
    QSet<QString> Keys;
    for (const TSavedPool& Saved : Read.Pools)
    {
        VORLANE_REQUIRE(PoolNameProblem(Saved.Name).isEmpty());
        VORLANE_REQUIRE(TidyPoolName(Saved.Name) == Saved.Name);
        VORLANE_REQUIRE(PoolValuesProblem(Saved.Pool).isEmpty());
        const QString Key = PoolNameKey(Saved.Name);
        VORLANE_REQUIRE(!Keys.contains(Key));
        Keys.insert(Key);
    }

    const QByteArray Written = PoolsFileContents(Read.Pools);
    const TPoolsRead Again = ReadPoolsFileContents(Path, Written);
    VORLANE_REQUIRE(Again.Pools == Read.Pools);
    VORLANE_REQUIRE(Again.Problem.isEmpty());
    VORLANE_REQUIRE(Again.Skipped == 0);
    VORLANE_REQUIRE(PoolsFileContents(Again.Pools) == Written);
    return 0;
}
