// SPDX-License-Identifier: MIT
#pragma once
// A saved pool: the five numbers under a name the player gave them ("Sword",
// "Dodge"), and the rules for such a name. Qt's core only: the program's
// command line reads saved pools before there is a window.
//
// A name is taken as typed, trimmed and in Unicode's composed form (NFC), so
// that an "é" typed either way is one name; it has 1 to 80 characters, a
// character being what the reader sees as one (a grapheme cluster: an
// emoji with its modifiers, a letter with its accents), and no control
// characters. Two names are the same name when they differ only in case.

#include <QList>
#include <QString>

#include "dice/PoolParameters.h"

namespace vorlane
{

inline constexpr int kPoolNameMaxCharacters = 80;

struct TSavedPool
{
    QString Name;
    TPoolParameters Pool;

    friend bool operator==(const TSavedPool&, const TSavedPool&) = default;
};

// Name trimmed and composed (NFC), as it is kept.
QString TidyPoolName(const QString& Name);

// Characters as the reader counts them (grapheme clusters).
int NameCharacters(const QString& Name);

// Why Tidy (a tidied name) cannot name a pool, as a sentence; empty when it
// can.
QString PoolNameProblem(const QString& Tidy);

// Whether two tidied names name the same pool: equal but for case.
bool SameName(const QString& First, const QString& Second);

// The index in Pools of the pool named Name (in any case), or -1.
qsizetype IndexOfPool(const QList<TSavedPool>& Pools, const QString& Name);

// Why Pool cannot be kept (a number out of its range, more than ten dice),
// as a sentence; empty when it can.
QString PoolValuesProblem(const TPoolParameters& Pool);

// The name offered for a pool: its numbers, the hard and wiggle dice only
// where there are some, e.g. "6 dice, 1 hard, width 2, difficulty 4".
QString ProposedPoolName(const TPoolParameters& Pool);

// All five numbers, e.g. "6 dice, 1 hard, 0 wiggle, width 2, difficulty 4".
QString PoolValuesText(const TPoolParameters& Pool);

// What a screen reader says when a saved pool is set, e.g.
// "Pool 'Sword': 6 dice, 1 hard, 0 wiggle, width 2, difficulty 4".
QString SpokenSavedPool(const TSavedPool& Saved);

// What a screen reader says once a pool is kept, e.g.
// "Kept pool 'Sword': 6 dice, 1 hard, 0 wiggle, width 2, difficulty 4".
QString SpokenKeptPool(const TSavedPool& Saved);

} // namespace vorlane
