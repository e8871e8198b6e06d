// SPDX-License-Identifier: MIT
// A saved pool without its file: the rules of its name, the texts that name
// and speak it, and the changes made to the list.

#include <string>
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/SavedPool.h"
#include "ui/pools/tests/SamplePools.h"

namespace vorlane
{
namespace
{

using uitest::kThreePools;
using uitest::Names;

// Each typed text goes through TidyPoolName first, and PoolNameProblem then judges what came out,
// the two steps in the order a caller needs them. Tidying trims the ends and composes accents but
// repairs nothing else, so a refused text comes back as it was typed.
TEST(PoolName, IsTrimmedComposedAndOfOneToEightyCharactersWithoutControls)
{
    // Expected for a tab or line feed inside the name, for U+2028 and U+2029, and for half of a
    // surrogate pair, which is no character by itself.
    const QString Controls =
        QStringLiteral("A name cannot hold line breaks, tabs or other control characters.");
    const QString Direction =
        QStringLiteral("A name cannot hold the invisible marks that set the direction of text.");
    // Apart from the message for an empty name: a no-break space is trimmed away and leaves
    // nothing, while U+200B, U+3164 and U+2800 outlast the trimming and leave a text with nothing
    // to see in it.
    const QString Invisible = QStringLiteral("A name needs a character that can be seen: spaces, "
                                             "blanks and invisible characters alone are no name.");
    // This limit counts UTF-16 units, not characters. One letter with 319 accents is 320 units and
    // passes; with 320 accents it is 321 units and fails, though a reader sees one character both
    // times.
    const QString TooLong = QStringLiteral(
        "The name is too long: a name may take at most 320 units of text, and each accent, mark "
        "or part of an emoji takes units of its own.");
    // U+0315 has no composed form with any letter: NFC leaves every one.
    const auto Accented = [](int Accents) { return u'x' + QString(Accents, QChar(0x0315)); };
    // Both code points lie above U+FFFF and take a surrogate pair each, so one emoji is four
    // units. Eighty of them meet both limits exactly: 80 characters and 320 units.
    const QString Emoji = QStringLiteral("\U0001F9D9\U0001F3FD"); // a mage, a skin tone: one
    struct TCase
    {
        const char* Name;
        QString Typed;
        QString Kept;    // as tidied
        QString Problem; // empty: allowed
    };
    // The cases stand in pairs on either side of a rule: a tab at the end is trimmed but one
    // inside is refused, and a byte order mark is allowed before letters but not with blanks
    // alone. In the case of two kinds of accent, NFC would sort each U+0323 before the U+0315
    // marks, so getting the typed order back shows that a text far over the limit is left
    // uncomposed.
    const TCase Cases[] = {
        {"plain", QStringLiteral("Sword"), QStringLiteral("Sword"), {}},
        {"blanks around", QStringLiteral("  Sword arm \t"), QStringLiteral("Sword arm"), {}},
        {"empty", QString(), QString(), QStringLiteral("A pool needs a name.")},
        {"blanks only", QStringLiteral(" \u00a0 "), QString(),
         QStringLiteral("A pool needs a name.")},
        {"accent typed apart", QStringLiteral("Cafe\u0301"), QStringLiteral("Caf\u00e9"), {}},
        {"right to left",
         QStringLiteral("\u05d7\u05e8\u05d1"),
         QStringLiteral("\u05d7\u05e8\u05d1"),
         {}},
        {"eighty letters", QString(80, u'x'), QString(80, u'x'), {}},
        {"eighty-one letters", QString(81, u'x'), QString(81, u'x'),
         QStringLiteral("The name has 81 characters; a name may have at most 80.")},
        {"eighty emoji with their tones", Emoji.repeated(80), Emoji.repeated(80), {}},
        {"a tab inside", QStringLiteral("Sword\tarm"), QStringLiteral("Sword\tarm"), Controls},
        {"a line break inside", QStringLiteral("Sword\narm"), QStringLiteral("Sword\narm"),
         Controls},
        {"a line separator inside", QStringLiteral("Sword\u2028arm"),
         QStringLiteral("Sword\u2028arm"), Controls},
        {"a paragraph separator inside", QStringLiteral("Sword\u2029arm"),
         QStringLiteral("Sword\u2029arm"), Controls},
        {"a surrogate without its pair", QStringLiteral("Sword") + QChar(0xD83E),
         QStringLiteral("Sword") + QChar(0xD83E), Controls},
        {"HTML, as text",
         QStringLiteral("<b>Virus</b> <img src=\"/dev/zero\"> &lt;"),
         QStringLiteral("<b>Virus</b> <img src=\"/dev/zero\"> &lt;"),
         {}},
        {"one letter and 319 accents", Accented(319), Accented(319), {}},
        {"one letter and 320 accents", Accented(320), Accented(320), TooLong},
        {"a letter and 300,000 accents", Accented(300'000), Accented(300'000), TooLong},
        {"300,000 accents of two kinds, out of their order",
         u'x' + QStringLiteral("\u0315\u0323").repeated(150'000),
         u'x' + QStringLiteral("\u0315\u0323").repeated(150'000), TooLong},
        {"a right-to-left override", QStringLiteral("Sword \u202Edrows"),
         QStringLiteral("Sword \u202Edrows"), Direction},
        {"a right-to-left mark", QStringLiteral("\u05d7\u05e8\u05d1\u200F"),
         QStringLiteral("\u05d7\u05e8\u05d1\u200F"), Direction},
        {"an isolate", QStringLiteral("\u2067Sword\u2069"), QStringLiteral("\u2067Sword\u2069"),
         Direction},
        {"a zero width space alone", QStringLiteral("\u200B"), QStringLiteral("\u200B"), Invisible},
        {"a Hangul filler alone", QStringLiteral("\u3164"), QStringLiteral("\u3164"), Invisible},
        {"a blank Braille pattern alone", QStringLiteral("\u2800"), QStringLiteral("\u2800"),
         Invisible},
        {"invisible and blank together", QStringLiteral("\uFEFF\u2800\u200B \u2800\u00AD"),
         QStringLiteral("\uFEFF\u2800\u200B \u2800\u00AD"), Invisible},
        {"a byte order mark before a name",
         QStringLiteral("\uFEFFSword"),
         QStringLiteral("\uFEFFSword"),
         {}},
        {"a joined emoji",
         QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
         QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
         {}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The problem is asked of the tidied text, not the typed one: by then the tab that ends "
        // Sword arm \t" is gone and cannot count as a control character.
        const QString Kept = TidyPoolName(Case.Typed);
        EXPECT_EQ(Kept, Case.Kept);
        EXPECT_EQ(PoolNameProblem(Kept), Case.Problem);
    }
    // The text is 300,001 units long and still counts as one, so the limit of 80 characters alone
    // would let it through; the limit on units is what stops it.
    EXPECT_EQ(NameCharacters(Accented(300'000)), 1) << "one character as the reader counts";
    EXPECT_EQ(NameCharacters(Emoji.repeated(3)), 3);
    // Guards the sample itself: if the emoji took another number of units, the case of eighty
    // would no longer sit on the limit of 320.
    EXPECT_EQ(Emoji.repeated(80).size(), 320) << "four UTF-16 units each, one character";
}

// SameName gets the texts untidied here, so it has to level case, composed form and invisible
// characters by itself.
TEST(PoolName, NamesDifferingOnlyInCaseFormOrInvisibleCharactersAreOneName)
{
    struct TCase
    {
        QString First;
        QString Second;
        bool Same;
    };
    // Characters without width, such as U+200B, U+FEFF, U+00AD, U+2060 and the joiner U+200D, do
    // not tell names apart. Blanks that take up room do: a space or a U+2800 makes another name.
    // Dropping the joiner also makes a joined emoji equal to its parts set side by side.
    const TCase Cases[] = {
        {QStringLiteral("Sword"), QStringLiteral("SWORD"), true},
        {QStringLiteral("\u00c9p\u00e9e"), QStringLiteral("\u00e9P\u00c9E"), true},
        {QStringLiteral("\u03a3\u039f\u03a6\u0399\u0391"),
         QStringLiteral("\u03c3\u03bf\u03c6\u03b9\u03b1"), true},
        {QStringLiteral("Sword"), QStringLiteral("Swords"), false},
        {QStringLiteral("Sword 1"), QStringLiteral("Sword 2"), false},
        {QStringLiteral("Caf\u00e9"), QStringLiteral("CAFE\u0301"), true},
        {QStringLiteral("Sword"), QStringLiteral("Sw\u200Bord"), true},
        {QStringLiteral("Sword"), QStringLiteral("\uFEFFSword"), true},
        {QStringLiteral("Sword"), QStringLiteral("Sword\u00AD\u2060"), true},
        {QStringLiteral("\U0001F468\u200D\U0001F469"), QStringLiteral("\U0001F468\U0001F469"),
         true},
        {QStringLiteral("Sword"), QStringLiteral("Swo rd"), false},
        {QStringLiteral("Sword"), QStringLiteral("Sword\u2800"), false},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(SameName(Case.First, Case.Second), Case.Same)
            << Case.First.toStdString() << " / " << Case.Second.toStdString();
    // The pools have no numbers of their own, since the lookup goes by name.
    const QList<TSavedPool> Pools{{QStringLiteral("Dodge"), {}}, {QStringLiteral("Sword"), {}}};
    EXPECT_EQ(IndexOfPool(Pools, QStringLiteral("sWORD")), 1);
    // A name that is not in the list gives -1, which must be ruled out before the result is used
    // as an index.
    EXPECT_EQ(IndexOfPool(Pools, QStringLiteral("Spell")), -1);
}

TEST(PoolTexts, OfferAndSpeakThePoolsNumbers)
{
    struct TCase
    {
        // The values stand in the order dice, hard, wiggle, width, difficulty, here and in the
        // other tests.
        TPoolParameters Pool;
        const char* Offered;
        const char* Spoken;
    };
    // The four cases cover hard dice alone, neither kind, wiggle dice alone and both. The offered
    // name leaves out a kind with zero dice, while the spoken text says "0 hard" or "0 wiggle".
    const TCase Cases[] = {
        {{6, 1, 0, 2, 4},
         "6 dice, 1 hard, width 2, difficulty 4",
         "Pool 'Sword': 6 dice, 1 hard, 0 wiggle, width 2, difficulty 4"},
        {{2, 0, 0, 2, 1},
         "2 dice, width 2, difficulty 1",
         "Pool 'Sword': 2 dice, 0 hard, 0 wiggle, width 2, difficulty 1"},
        {{3, 0, 2, 3, 5},
         "3 dice, 2 wiggle, width 3, difficulty 5",
         "Pool 'Sword': 3 dice, 0 hard, 2 wiggle, width 3, difficulty 5"},
        {{4, 2, 1, 3, 6},
         "4 dice, 2 hard, 1 wiggle, width 3, difficulty 6",
         "Pool 'Sword': 4 dice, 2 hard, 1 wiggle, width 3, difficulty 6"},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(ProposedPoolName(Case.Pool), QString::fromUtf8(Case.Offered));
        EXPECT_EQ(SpokenSavedPool({QStringLiteral("Sword"), Case.Pool}),
                  QString::fromUtf8(Case.Spoken));
        // A player may accept the offered name unchanged, so it has to pass the same rules as a
        // typed one.
        EXPECT_TRUE(PoolNameProblem(ProposedPoolName(Case.Pool)).isEmpty())
            << "offered, so allowed";
    }
    // A name with a "%2" in it is spoken as it is.
    EXPECT_EQ(
        SpokenKeptPool({QStringLiteral("50%2 off"), {2, 0, 0, 2, 1}}),
        QStringLiteral("Kept pool '50%2 off': 2 dice, 0 hard, 0 wiggle, width 2, difficulty 1"));
}

TEST(PoolValues, APoolBeyondItsRangesOrOfMoreThanTenDiceCannotBeKept)
{
    struct TCase
    {
        TPoolParameters Pool;
        const char* Problem; // empty: it can be kept
    };
    // The total adds dice, hard and wiggle: 6 + 2 + 2 = 10 can be kept, 6 + 3 + 2 = 11 cannot.
    // Ranges are judged before the total: 2 dice with 11 wiggle come to 13, yet the message is the
    // one about the range.
    const TCase Cases[] = {
        {{2, 0, 0, 2, 1}, ""},
        {{6, 2, 2, 10, 10}, ""},
        {{6, 3, 2, 2, 1}, "The pool has 11 dice, more than the 10 a roll allows."},
        {{2, 9, 1, 2, 1}, "The pool has 12 dice, more than the 10 a roll allows."},
        {{1, 0, 0, 2, 1}, "A number of the pool is out of its range."},
        {{2, 0, 0, 1, 1}, "A number of the pool is out of its range."},
        {{2, 0, 0, 2, 11}, "A number of the pool is out of its range."},
        {{2, -1, 0, 2, 1}, "A number of the pool is out of its range."},
        {{2, 0, 11, 2, 1}, "A number of the pool is out of its range."},
    };
    // The cases have no names, so a failure prints the five numbers instead.
    for (const TCase& Case : Cases)
        EXPECT_EQ(PoolValuesProblem(Case.Pool), QString::fromUtf8(Case.Problem))
            << Case.Pool.Dice << " " << Case.Pool.Hard << " " << Case.Pool.Wiggle << " "
            << Case.Pool.Width << " " << Case.Pool.Difficulty;
}

TEST(PoolList, KeepAddsAtTheEndOrWhereAsked)
{
    struct TCase
    {
        const char* Name;
        TSavedPool Pool;
        bool Replace;
        // Where a new pool goes. A value past the end means the end, so the largest qsizetype
        // appends.
        qsizetype At;
        QStringList After;
    };
    // When a taken name is replaced, the position asked for has no effect: DODGE is kept with At 0
    // but stays second, where Dodge was, and takes the new spelling. " Shield " shows that
    // KeepPool tidies the name itself.
    const TCase Cases[] = {
        {"new, at the end",
         {QStringLiteral(" Shield "), {3, 0, 0, 2, 5}},
         false,
         std::numeric_limits<qsizetype>::max(),
         {"Sword", "Dodge", "Spell", "Shield"}},
        {"new, where it was",
         {QStringLiteral("Shield"), {3, 0, 0, 2, 5}},
         false,
         1,
         {"Sword", "Shield", "Dodge", "Spell"}},
        {"new, first",
         {QStringLiteral("Shield"), {3, 0, 0, 2, 5}},
         false,
         0,
         {"Shield", "Sword", "Dodge", "Spell"}},
        {"taken, replaced in its place",
         {QStringLiteral("DODGE"), {3, 0, 0, 2, 5}},
         true,
         0,
         {"Sword", "DODGE", "Spell"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        QList<TSavedPool> Pools = kThreePools;
        KeepPool(Pools, Case.Pool, Case.Replace, Case.At);
        EXPECT_EQ(Names(Pools), Case.After);
        // The pool is stored under its tidied name, so the lookup tidies the case's name as well.
        const qsizetype Kept = IndexOfPool(Pools, TidyPoolName(Case.Pool.Name));
        // Ends the test here if the pool is not found, as -1 would be no valid index on the next
        // line.
        ASSERT_GE(Kept, 0);
        // Names alone would not show that a replaced pool took the new numbers: Dodge had 4 dice
        // at difficulty 6 and must now have 3 at difficulty 5.
        EXPECT_EQ(Pools[Kept].Pool, Case.Pool.Pool);
    }
}

TEST(PoolList, ChangesThatCannotBeMadeLeaveTheListAsItWas)
{
    struct TCase
    {
        const char* Name;
        std::function<void(QList<TSavedPool>&)> Change;
        std::string Says;
        // Spelled as it is saved, not as it was typed: keeping "sword" reports "Sword". Empty when
        // the change fails for another reason.
        std::string Holder; // of a taken name
    };
    // Where a name or a number is at fault, the last argument is mostly true: leave to replace a
    // pool does not lift the other rules.
    const TCase Cases[] = {
        {"keep a taken name",
         [](auto& Pools) {
             KeepPool(Pools, {QStringLiteral("sword"), {2, 0, 0, 2, 1}}, false);
         },
         "A pool named 'Sword' is already saved.", "Sword"},
        {"keep a taken name with an invisible character in it",
         [](auto& Pools) {
             KeepPool(Pools, {QStringLiteral("Sw\u200Bord"), {2, 0, 0, 2, 1}}, false);
         },
         "A pool named 'Sword' is already saved.", "Sword"},
        {"keep an invisible name",
         [](auto& Pools) {
             KeepPool(Pools, {QStringLiteral("\u3164"), {2, 0, 0, 2, 1}}, true);
         },
         "A name needs a character that can be seen: spaces, blanks and invisible characters "
         "alone are no name.",
         ""},
        {"keep an empty name",
         [](auto& Pools) {
             KeepPool(Pools, {QStringLiteral("  "), {2, 0, 0, 2, 1}}, true);
         },
         "A pool needs a name.", ""},
        {"keep eleven dice",
         [](auto& Pools) {
             // 8 + 3 + 0 = 11, one die over.
             KeepPool(Pools, {QStringLiteral("Big"), {8, 3, 0, 2, 1}}, true);
         },
         "The pool has 11 dice, more than the 10 a roll allows.", ""},
        {"rename to a taken name",
         [](auto& Pools)
         { RenamePool(Pools, QStringLiteral("Sword"), QStringLiteral("spell"), false); },
         "A pool named 'Spell' is already saved.", "Spell"},
        {"rename a pool that is gone",
         [](auto& Pools)
         { RenamePool(Pools, QStringLiteral("Shield"), QStringLiteral("Wall"), true); },
         "The pool 'Shield' is no longer saved: another window has removed or renamed it.", ""},
        {"rename to a name with a direction mark",
         [](auto& Pools)
         { RenamePool(Pools, QStringLiteral("Sword"), QStringLiteral("\u202Edrows"), true); },
         "A name cannot hold the invisible marks that set the direction of text.", ""},
        {"rename to too long a name",
         [](auto& Pools) { RenamePool(Pools, QStringLiteral("Sword"), QString(81, u'x'), true); },
         "The name has 81 characters; a name may have at most 80.", ""},
        {"move a pool that is gone",
         [](auto& Pools) { MovePool(Pools, QStringLiteral("Shield"), 1); },
         "The pool 'Shield' is no longer saved: another window has removed or renamed it.", ""},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        QList<TSavedPool> Pools = kThreePools;
        // Stays empty if nothing is thrown. Each case expects a message, so a change that goes
        // through by mistake fails the comparison.
        std::string Said;
        std::string Holder;
        try
        {
            Case.Change(Pools);
        }
        catch (const TNameTaken& Taken)
        {
            // TNameTaken has a catch of its own because it also carries the pool that holds the
            // name.
            Said = Taken.what();
            Holder = Taken.Holder().Name.toStdString();
        }
        catch (const std::exception& Error)
        {
            Said = Error.what();
        }
        EXPECT_EQ(Said, Case.Says);
        EXPECT_EQ(Holder, Case.Holder);
        // Compares whole pools and their order, not just names, so a change must not have touched
        // the list by the time it throws.
        EXPECT_EQ(Pools, kThreePools);
    }
}

// The names given differ in case from the saved ones in several cases, and the pool is still
// found.
TEST(PoolList, RenameRemoveAndMoveGoByName)
{
    struct TCase
    {
        const char* Name;
        std::function<void(QList<TSavedPool>&)> Change;
        QStringList After;
    };
    // Renaming over another pool removes that one, and the renamed pool keeps its place among the
    // rest: Spell renamed to Sword moves from index 2 to 1 only because the old Sword before it is
    // gone. A change of case alone needs no leave to replace, since a pool does not stand in its
    // own way. RemovePool answers a missing name with an empty result, and MovePool returns false
    // at either end; neither throws there.
    const TCase Cases[] = {
        {"rename",
         [](auto& Pools)
         { RenamePool(Pools, QStringLiteral("dodge"), QStringLiteral(" Duck "), false); },
         {"Sword", "Duck", "Spell"}},
        {"rename in case alone",
         [](auto& Pools)
         { RenamePool(Pools, QStringLiteral("Dodge"), QStringLiteral("DODGE"), false); },
         {"Sword", "DODGE", "Spell"}},
        {"rename over another, below it",
         [](auto& Pools)
         { RenamePool(Pools, QStringLiteral("Spell"), QStringLiteral("Sword"), true); },
         {"Dodge", "Sword"}},
        {"rename over another, above it",
         [](auto& Pools)
         { RenamePool(Pools, QStringLiteral("Sword"), QStringLiteral("Spell"), true); },
         {"Spell", "Dodge"}},
        {"remove",
         [](auto& Pools) { EXPECT_EQ(RemovePool(Pools, QStringLiteral("DODGE"))->At, 1); },
         {"Sword", "Spell"}},
        {"remove one that is gone",
         [](auto& Pools) { EXPECT_FALSE(RemovePool(Pools, QStringLiteral("Shield"))); },
         {"Sword", "Dodge", "Spell"}},
        {"move up",
         [](auto& Pools) { EXPECT_TRUE(MovePool(Pools, QStringLiteral("Spell"), -1)); },
         {"Sword", "Spell", "Dodge"}},
        {"move down",
         [](auto& Pools) { EXPECT_TRUE(MovePool(Pools, QStringLiteral("Sword"), 1)); },
         {"Dodge", "Sword", "Spell"}},
        {"move the first up",
         [](auto& Pools) { EXPECT_FALSE(MovePool(Pools, QStringLiteral("Sword"), -1)); },
         {"Sword", "Dodge", "Spell"}},
        {"move the last down",
         [](auto& Pools) { EXPECT_FALSE(MovePool(Pools, QStringLiteral("Spell"), 1)); },
         {"Sword", "Dodge", "Spell"}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        QList<TSavedPool> Pools = kThreePools;
        // The change may hold expectations of its own on what the call returns; the trace above
        // names the case for those too.
        Case.Change(Pools);
        EXPECT_EQ(Names(Pools), Case.After);
    }
    // A removed pool comes back where it was, with its numbers.
    QList<TSavedPool> Pools = kThreePools;
    // The result carries both the pool and its index, here 1, which is what putting it back takes.
    const std::optional<TRemovedPool> Removed = RemovePool(Pools, QStringLiteral("Dodge"));
    ASSERT_TRUE(Removed);
    // Replacing is not needed, as the removal has freed the name. Inserting at 1 puts Dodge
    // between Sword and Spell again.
    KeepPool(Pools, Removed->Pool, false, Removed->At);
    EXPECT_EQ(Pools, kThreePools);
}

} // namespace
} // namespace vorlane
