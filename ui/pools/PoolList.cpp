// SPDX-License-Identifier: MIT
#include "ui/pools/PoolList.h"

#include <algorithm>

#include <QCoreApplication>

namespace vorlane
{

namespace
{

// Edits a list of saved pools in memory, finding pools by name through IndexOfPool, where a
// negative index means none. Refusals are exceptions with translated text, thrown before the list
// is touched, so a failed edit leaves it as it was.
std::string Text(const QString& Sentence)
{
    return Sentence.toStdString();
}

} // namespace

// The base is built first, so Holder.Name is read before Holder is moved from. The whole pool
// travels along for the caller to show.
TNameTaken::TNameTaken(TSavedPool Holder)
    : std::runtime_error(
          Text(QCoreApplication::translate("PoolList", "A pool named '%1' is already "
                                                       "saved.")
                   .arg(Holder.Name))),
      FHolder(std::move(Holder))
{
}

TPoolGone::TPoolGone(const QString& Name)
    : std::runtime_error(
          Text(QCoreApplication::translate("PoolList", "The pool '%1' is no longer saved: "
                                                       "another window has removed or renamed "
                                                       "it.")
                   .arg(Name)))
{
}

void KeepPool(QList<TSavedPool>& Pools, TSavedPool Pool, bool Replace, qsizetype At)
{
    Pool.Name = TidyPoolName(Pool.Name);
    if (const QString Problem = PoolNameProblem(Pool.Name); !Problem.isEmpty())
        throw std::invalid_argument(Text(Problem));
    if (const QString Problem = PoolValuesProblem(Pool.Pool); !Problem.isEmpty())
        throw std::invalid_argument(Text(Problem));
    if (const qsizetype Taken = IndexOfPool(Pools, Pool.Name); Taken >= 0)
    {
        if (!Replace)
            throw TNameTaken(Pools[Taken]);
        // The new pool takes over the old one's position; At counts only for a new name.
        Pools[Taken] = std::move(Pool);
        return;
    }
    // The size itself is a valid position and appends: with 3 pools, At 10 becomes 3 and At -2
    // becomes 0.
    Pools.insert(std::clamp<qsizetype>(At, 0, Pools.size()), std::move(Pool));
}

void RenamePool(QList<TSavedPool>& Pools, const QString& From, const QString& To, bool Replace)
{
    const QString Name = TidyPoolName(To);
    if (const QString Problem = PoolNameProblem(Name); !Problem.isEmpty())
        throw std::invalid_argument(Text(Problem));
    qsizetype Renamed = IndexOfPool(Pools, From);
    if (Renamed < 0)
        throw TPoolGone(From);
    // A pool that meets its own name is no clash; without the second test it would be removed
    // here.
    if (const qsizetype Taken = IndexOfPool(Pools, Name); Taken >= 0 && Taken != Renamed)
    {
        if (!Replace)
            throw TNameTaken(Pools[Taken]);
        Pools.removeAt(Taken);
        // Removing an earlier pool shifts the later ones down: with Taken 1 and Renamed 3, the
        // pool to rename is now at 2.
        if (Taken < Renamed)
            --Renamed;
    }
    Pools[Renamed].Name = Name;
}

std::optional<TRemovedPool> RemovePool(QList<TSavedPool>& Pools, const QString& Name)
{
    const qsizetype At = IndexOfPool(Pools, Name);
    if (At < 0)
        return std::nullopt;
    TRemovedPool Removed{Pools.takeAt(At), At};
    return Removed;
}

bool MovePool(QList<TSavedPool>& Pools, const QString& Name, int Steps)
{
    const qsizetype From = IndexOfPool(Pools, Name);
    if (From < 0)
        throw TPoolGone(Name);
    // From was found, so the list has at least one pool and the upper bound is never below 0. With
    // 5 pools, 1 moved by -3 lands at 0, while 4 moved by 1 stays and gives false.
    const qsizetype To = std::clamp<qsizetype>(From + Steps, 0, Pools.size() - 1);
    if (To == From)
        return false;
    Pools.move(From, To);
    return true;
}

} // namespace vorlane
