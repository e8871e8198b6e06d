// SPDX-License-Identifier: MIT
#pragma once
// A saved pool: the five numbers under a name the player gave them ("Sword",
// "Dodge"), and the rules for such a name. Qt's core only: the program's
// command line reads saved pools before there is a window.
//
// A name is taken as typed, trimmed and in Unicode's composed form (NFC), so
// that an "é" typed either way is one name. The same rules hold for a name
// typed, pasted, given in a rename, read from the file or given after
// --pool; a name comes from other people's files, so each is bounded and
// none can pass for another:
// - 1 to 80 characters, a character being what the reader sees as one (a
//   grapheme cluster: an emoji with its modifiers, a letter with its
//   accents), and at most 320 UTF-16 units in all, so that one "character"
//   cannot carry thousands of accents;
// - no control characters and no line or paragraph separators;
// - none of the marks that set the direction of the text (Unicode's
//   Bidi_Control: U+202E would turn round the rest of a sentence it is in);
// - at least one character that can be seen once the invisible ones
//   (Unicode's Default_Ignorable_Code_Point: U+200B, U+FEFF, the Hangul
//   fillers...) are set aside, and not blanks alone (U+2800).
// Two names are the same name when they differ only in case, in their
// Unicode normal form or by invisible characters: "Sword", "SWORD" and
// "Sword" with a U+200B inside name one pool.

#include <QList>
#include <QString>

#include "dice/PoolParameters.h"

namespace vorlane
{

inline constexpr int kPoolNameMaxCharacters = 80;
// Four UTF-16 units a character: an emoji with its skin tone, a letter with
// three accents.
inline constexpr int kPoolNameMaxUnits = 4 * kPoolNameMaxCharacters;

struct TSavedPool
{
    QString Name;
    TPoolParameters Pool;

    friend bool operator==(const TSavedPool&, const TSavedPool&) = default;
};

// Name trimmed and composed (NFC), as it is kept. One far beyond
// kPoolNameMaxUnits is only trimmed: the rules refuse it anyway, and putting
// a long run of accents in order takes time that grows with its square.
QString TidyPoolName(const QString& Name);

// Characters as the reader counts them (grapheme clusters).
int NameCharacters(const QString& Name);

// Why Tidy (a tidied name) cannot name a pool, as a sentence; empty when it
// can.
QString PoolNameProblem(const QString& Tidy);

// What names a pool, for comparing names: Tidy without its invisible
// characters, decomposed and case-folded. Names with equal keys are one name.
QString PoolNameKey(const QString& Tidy);

// Whether two tidied names name the same pool: equal keys.
bool SameName(const QString& First, const QString& Second);

// The index in Pools of the pool named Name (SameName), or -1.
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
