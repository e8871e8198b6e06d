// SPDX-License-Identifier: MIT
#include "ui/pools/SavedPool.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include "ui/common/PoolFields.h"
#include "ui/common/PoolLimit.h"

namespace vorlane
{

namespace
{

bool InRange(std::int32_t Value, const TParameterRange& Range)
{
    return Value >= Range.Lowest && Value <= Range.Highest;
}

} // namespace

QString TidyPoolName(const QString& Name)
{
    return Name.trimmed().normalized(QString::NormalizationForm_C);
}

int NameCharacters(const QString& Name)
{
    QTextBoundaryFinder Boundaries(QTextBoundaryFinder::Grapheme, Name);
    int Count = 0;
    while (Boundaries.toNextBoundary() > 0)
        ++Count;
    return Count;
}

QString PoolNameProblem(const QString& Tidy)
{
    if (Tidy.isEmpty())
        return QCoreApplication::translate("SavedPool", "A pool needs a name.");
    for (const QChar Character : Tidy)
        if (Character.category() == QChar::Other_Control)
            return QCoreApplication::translate(
                "SavedPool", "A name cannot hold line breaks, tabs or other control characters.");
    if (const int Characters = NameCharacters(Tidy); Characters > kPoolNameMaxCharacters)
        //: %1 is the most characters a name may have (80).
        return QCoreApplication::translate("SavedPool",
                                           "The name has %n characters; a name may have at most "
                                           "%1.",
                                           nullptr, Characters)
            .arg(kPoolNameMaxCharacters);
    return QString();
}

bool SameName(const QString& First, const QString& Second)
{
    return First.compare(Second, Qt::CaseInsensitive) == 0;
}

qsizetype IndexOfPool(const QList<TSavedPool>& Pools, const QString& Name)
{
    for (qsizetype Index = 0; Index < Pools.size(); ++Index)
        if (SameName(Pools[Index].Name, Name))
            return Index;
    return -1;
}

QString PoolValuesProblem(const TPoolParameters& Pool)
{
    for (const TPoolField& Field : kPoolFields)
        if (!InRange(Field.Of(Pool), Field.Range))
            return QCoreApplication::translate("SavedPool",
                                               "A number of the pool is out of its range.");
    if (const std::int64_t Size = PoolSize(Pool); Size > kMaxPoolSize)
        return PoolLimitReason(Size);
    return QString();
}

QString ProposedPoolName(const TPoolParameters& Pool)
{
    //: The name a pool is offered under, e.g. "6 dice, width 2,
    //: difficulty 4": how many dice are rolled, the Required Width (how many
    //: dice must show one value) and the Difficulty (the lowest value that
    //: counts).
    if (Pool.Hard == 0 && Pool.Wiggle == 0)
        return QCoreApplication::translate("SavedPool", "%1 dice, width %2, difficulty %3", nullptr,
                                           Pool.Dice)
            .arg(Pool.Dice)
            .arg(Pool.Width)
            .arg(Pool.Difficulty);
    //: The name a pool is offered under: %1 the dice rolled, %2 the hard
    //: dice (dice that always show 10), %3 the Required Width, %4 the
    //: Difficulty.
    if (Pool.Wiggle == 0)
        return QCoreApplication::translate("SavedPool", "%1 dice, %2 hard, width %3, difficulty %4",
                                           nullptr, Pool.Dice)
            .arg(Pool.Dice)
            .arg(Pool.Hard)
            .arg(Pool.Width)
            .arg(Pool.Difficulty);
    //: The name a pool is offered under: %1 the dice rolled, %2 the wiggle
    //: dice (dice that match any value), %3 the Required Width, %4 the
    //: Difficulty.
    if (Pool.Hard == 0)
        return QCoreApplication::translate(
                   "SavedPool", "%1 dice, %2 wiggle, width %3, difficulty %4", nullptr, Pool.Dice)
            .arg(Pool.Dice)
            .arg(Pool.Wiggle)
            .arg(Pool.Width)
            .arg(Pool.Difficulty);
    return PoolValuesText(Pool);
}

QString PoolValuesText(const TPoolParameters& Pool)
{
    //: A pool's five numbers: %1 the dice rolled, %2 the hard dice (dice
    //: that always show 10), %3 the wiggle dice (dice that match any value),
    //: %4 the Required Width (how many dice must show one value), %5 the
    //: Difficulty (the lowest value that counts).
    return QCoreApplication::translate("SavedPool",
                                       "%1 dice, %2 hard, %3 wiggle, width %4, difficulty %5",
                                       nullptr, Pool.Dice)
        .arg(Pool.Dice)
        .arg(Pool.Hard)
        .arg(Pool.Wiggle)
        .arg(Pool.Width)
        .arg(Pool.Difficulty);
}

QString SpokenSavedPool(const TSavedPool& Saved)
{
    //: Said when a saved pool is set: %1 its name, %2 its five numbers.
    return QCoreApplication::translate("SavedPool", "Pool '%1': %2")
        .arg(Saved.Name, PoolValuesText(Saved.Pool));
}

QString SpokenKeptPool(const TSavedPool& Saved)
{
    //: Said when the pool was kept: %1 the name, %2 its five numbers.
    return QCoreApplication::translate("SavedPool", "Kept pool '%1': %2")
        .arg(Saved.Name, PoolValuesText(Saved.Pool));
}

} // namespace vorlane
