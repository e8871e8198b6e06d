// SPDX-License-Identifier: MIT
#pragma once
// The changes a player makes to the list of saved pools, each on the list as
// the file holds it at that moment (TPoolStore::Change reads it afresh under
// its lock): they name a pool by its name, never by a row, so that a change
// made meanwhile by another window cannot make one hit the wrong pool.
// Qt's core only.

#include <limits>
#include <optional>
#include <stdexcept>

#include <QList>
#include <QString>

#include "ui/pools/SavedPool.h"

namespace vorlane
{

// The name is taken by another pool, Holder, and the change was not allowed
// to replace it.
class TNameTaken : public std::runtime_error
{
public:
    explicit TNameTaken(TSavedPool Holder);
    const TSavedPool& Holder() const { return FHolder; }

private:
    TSavedPool FHolder;
};

// The pool named Name is no longer in the list: another window removed or
// renamed it.
class TPoolGone : public std::runtime_error
{
public:
    explicit TPoolGone(const QString& Name);
};

// Adds Pool (its name tidied, its numbers checked) at At, or at the end when
// At is beyond it. A pool of the same name is replaced in its place when
// Replace is set; otherwise it throws TNameTaken. A name or numbers that
// cannot be kept throw std::invalid_argument with the reason.
void KeepPool(QList<TSavedPool>& Pools, TSavedPool Pool, bool Replace,
              qsizetype At = std::numeric_limits<qsizetype>::max());

// Gives the pool named From the name To. Another pool already named To is
// removed when Replace is set; otherwise it throws TNameTaken. A change of
// case alone is a rename of the pool itself. Throws TPoolGone when From is
// no longer there.
void RenamePool(QList<TSavedPool>& Pools, const QString& From, const QString& To, bool Replace);

// Takes out the pool named Name; it and where it stood, or nothing when it
// is already gone.
struct TRemovedPool
{
    TSavedPool Pool;
    qsizetype At = 0;
};
std::optional<TRemovedPool> RemovePool(QList<TSavedPool>& Pools, const QString& Name);

// Moves the pool named Name by Steps places (negative: up), no further than
// either end; whether it moved. Throws TPoolGone when it is no longer there.
bool MovePool(QList<TSavedPool>& Pools, const QString& Name, int Steps);

} // namespace vorlane
