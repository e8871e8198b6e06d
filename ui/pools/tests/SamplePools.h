// SPDX-License-Identifier: MIT
#pragma once
// Saved pools for the tests of every folder, and a list of them by name.

#include <QList>
#include <QStringList>

#include "ui/pools/SavedPool.h"

namespace vorlane::uitest
{

// Three pools of a player's, in the order they were kept.
inline const QList<TSavedPool> kThreePools{{QStringLiteral("Sword"), {6, 1, 0, 2, 4}},
                                           {QStringLiteral("Dodge"), {4, 0, 0, 2, 6}},
                                           {QStringLiteral("Spell"), {5, 0, 1, 3, 7}}};

// Pools' names in their order, for comparing lists.
inline QStringList Names(const QList<TSavedPool>& Pools)
{
    QStringList Listed;
    for (const TSavedPool& Saved : Pools)
        Listed << Saved.Name;
    return Listed;
}

} // namespace vorlane::uitest
