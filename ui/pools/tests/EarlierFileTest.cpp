// SPDX-License-Identifier: MIT
// A file of saved pools that an earlier version wrote (data/pools.json, from
// the version before the pool's fields were described once) is read whole
// and written again byte for byte.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "ui/pools/PoolStore.h"
#include "ui/pools/SavedPool.h"

namespace vorlane
{
namespace
{

TEST(EarlierPoolsFile, IsReadWholeAndWrittenAgainByteForByte)
{
    const QString Path = QStringLiteral(VORLANE_POOLS_DATA "/pools.json");
    QFile Earlier(Path);
    ASSERT_TRUE(Earlier.open(QIODevice::ReadOnly)) << Path.toStdString();
    const QByteArray Written = Earlier.readAll();

    const TPoolsRead Read = TPoolStore(Path).Read();
    EXPECT_TRUE(Read.Problem.isEmpty()) << Read.Problem.toStdString();
    EXPECT_EQ(Read.Skipped, 0);
    const QList<TSavedPool> Kept{
        {QStringLiteral("Sword"), {6, 1, 0, 2, 4}},
        {QStringLiteral("Dodge"), {4, 0, 0, 2, 6}},
        {QStringLiteral("Spell"), {5, 0, 1, 3, 7}},
        {QString::fromUtf8("Grand \"Slam\" \u00e9 \U0001F3B2"), {2, 4, 4, 10, 10}},
        {QStringLiteral("All ten"), {10, 0, 0, 10, 1}},
    };
    ASSERT_EQ(Read.Pools.size(), Kept.size());
    for (qsizetype Index = 0; Index < Kept.size(); ++Index)
    {
        EXPECT_EQ(Read.Pools[Index].Name, Kept[Index].Name) << Index;
        EXPECT_TRUE(Read.Pools[Index].Pool == Kept[Index].Pool) << Index;
    }
    EXPECT_EQ(PoolsFileContents(Read.Pools), Written);
}

} // namespace
} // namespace vorlane
