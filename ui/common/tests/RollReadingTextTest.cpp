// SPDX-License-Identifier: MIT
// A roll's reading in words, in English as the program speaks it: with the
// English catalogue's plural forms installed, as the program installs them.

#include <string>
#include <vector>

#include <QLocale>

#include <gtest/gtest.h>

#include "dice/PoolRoll.h"
#include "dice/RollText.h"
#include "ui/common/RollReadingText.h"
#include "ui/common/Translations.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

// Draws the rolled faces given, one by one.
struct TFaceDraws
{
    // Faces as a die shows them, from 1 up. At least one is needed for each draw, as the index is
    // not checked against the size.
    std::vector<std::int32_t> Faces;
    // Index of the next face. It is not set back, so a second roll from the same object goes on
    // where the first stopped.
    std::size_t Taken = 0;

    // Ignores the bound and returns the face less one, since a draw below a bound counts from 0: a
    // 10 in Faces is handed out as 9, a 1 as 0.
    std::int32_t RandomBelow(std::int32_t) { return Faces[Taken++] - 1; }
};

// GoogleTest makes a new fixture for each test, so the catalogue is loaded and installed anew
// before the test's body asks for a text.
class TRollReadingText : public ::testing::Test
{
protected:
    // English is declared further down but is a member, so it is fully built before this body runs
    // and can be installed here.
    TRollReadingText() { English.Install(); }

    const TTranslations English{QLocale(QLocale::English, QLocale::UnitedStates)};
};

// Every kind of reading, each said in every form it takes.
TEST_F(TRollReadingText, SaysEachReadingInEveryForm)
{
    struct TCase
    {
        const char* Name;
        // In order: rolled dice, hard dice, wiggle dice, width, difficulty. {6, 1, 1, 3, 6} is
        // copied as "6 dice + 1 hard + 1 wiggle, width 3, difficulty 6".
        TPoolParameters Pool;
        // One face for each rolled die, in the order drawn. Hard and wiggle dice take none: the
        // first case lists 6 faces for a roll of 8 dice.
        std::vector<std::int32_t> Rolled;
        const char16_t* Sets;
        // The set that decides the outcome. A failure adds the width and difficulty that were
        // needed, or reads "no set".
        const char16_t* Summary;
        // The line without its trailing blank, then the outcome and its reason in words; counts of
        // sets are spelled out ("four 10s").
        const char16_t* Spoken;
        // The pool comes first, without the kinds of dice it has none of, then the line and the
        // summary after a dash.
        const char16_t* Copied;
    };
    const TCase Cases[] = {
        {"the issue's roll: four 10s with the hard and the wiggle die",
         {6, 1, 1, 3, 6},
         {10, 4, 9, 6, 4, 10},
         u"4\u00d710, 2\u00d74",
         u"4\u00d710",
         u"4 / 4 / 6 / 9 / 10 / 10 / 10 / W, Success: four 10s, the wiggle die as 10.",
         u"6 dice + 1 hard + 1 wiggle, width 3, difficulty 6: 4 / 4 / 6 / 9 / 10 / 10 / 10 / W "
         u"\u2014 Success, 4\u00d710"},
        {"two winning sets: the widest, the wiggle die among them",
         {9, 0, 1, 3, 6},
         {9, 1, 10, 4, 9, 6, 8, 9, 10},
         u"4\u00d79, 2\u00d710",
         u"4\u00d79",
         u"1 / 4 / 6 / 8 / 9 / 9 / 9 / 10 / 10 / W, Success: four 9s, the wiggle die as 9.",
         u"9 dice + 1 wiggle, width 3, difficulty 6: 1 / 4 / 6 / 8 / 9 / 9 / 9 / 10 / 10 / W "
         u"\u2014 Success, 4\u00d79"},
        {"wiggle dice alone make 10s",
         {2, 0, 3, 3, 10},
         {1, 2},
         u"3\u00d710",
         u"3\u00d710",
         u"1 / 2 / W / W / W, Success: three 10s, the 3 wiggle dice as 10.",
         u"2 dice + 3 wiggle, width 3, difficulty 10: 1 / 2 / W / W / W \u2014 Success, "
         u"3\u00d710"},
        {"a hard die pairs with a rolled 10",
         {3, 1, 0, 2, 10},
         {4, 10, 6},
         u"2\u00d710",
         u"2\u00d710",
         u"4 / 6 / 10 / 10, Success: two 10s.",
         u"3 dice + 1 hard, width 2, difficulty 10: 4 / 6 / 10 / 10 \u2014 Success, 2\u00d710"},
        {"ten of a kind",
         {10, 0, 0, 10, 10},
         {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
         u"10\u00d710",
         u"10\u00d710",
         u"10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10, Success: ten 10s.",
         u"10 dice, width 10, difficulty 10: 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 "
         u"\u2014 Success, 10\u00d710"},
        {"no set",
         {4, 0, 0, 2, 1},
         {7, 1, 5, 3},
         u"",
         u"no set",
         u"1 / 3 / 5 / 7, Failure: no set, as no two dice show the same face.",
         u"4 dice, width 2, difficulty 1: 1 / 3 / 5 / 7 \u2014 Failure, no set"},
        {"a set too low",
         {3, 0, 0, 2, 5},
         {4, 9, 4},
         u"2\u00d74",
         u"2\u00d74, needs 2\u00d75",
         u"4 / 4 / 9, Failure: the widest set, two 4s, is below difficulty 5.",
         u"3 dice, width 2, difficulty 5: 4 / 4 / 9 \u2014 Failure, 2\u00d74, needs 2\u00d75"},
        {"a set too narrow",
         {6, 0, 0, 4, 5},
         {2, 7, 2, 9, 7, 2},
         u"3\u00d72, 2\u00d77",
         u"2\u00d77, needs 4\u00d75",
         u"2 / 2 / 2 / 7 / 7 / 9, Failure: the widest set at 5 or above, two 7s, is narrower "
         u"than width 4.",
         u"6 dice, width 4, difficulty 5: 2 / 2 / 2 / 7 / 7 / 9 \u2014 Failure, 2\u00d77, needs "
         u"4\u00d75"},
        {"every set too low and too narrow, the wiggle die in the widest",
         {4, 0, 1, 4, 5},
         {3, 2, 2, 3},
         u"3\u00d73, 2\u00d72",
         u"3\u00d73, needs 4\u00d75",
         u"2 / 2 / 3 / 3 / W, Failure: every set is below difficulty 5 and narrower than width 4; "
         u"the widest is three 3s; the wiggle die as 3.",
         u"4 dice + 1 wiggle, width 4, difficulty 5: 2 / 2 / 3 / 3 / W \u2014 Failure, 3\u00d73, "
         u"needs 4\u00d75"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Made anew for each case, so that drawing starts at the case's first face.
        TFaceDraws Draws{Case.Rolled};
        const TPoolRoll Roll = RollPool(Case.Pool, Draws);
        const QString Line = QString::fromStdString(FormatRollText(Roll.Faces));
        // Line and Reading both come from the same Roll.Faces, so the dice listed and the sets
        // named in one text belong to one roll.
        const TRollReading Reading = ReadRoll(Case.Pool, Roll.Faces);
        EXPECT_EQ(SetsText(Reading), QString::fromUtf16(Case.Sets));
        EXPECT_EQ(ReadingSummary(Reading), QString::fromUtf16(Case.Summary));
        EXPECT_EQ(SpokenReadRoll(Line, Reading), QString::fromUtf16(Case.Spoken));
        EXPECT_EQ(ReadRollCopyText(Case.Pool, Line, Reading), QString::fromUtf16(Case.Copied));
        // The file's form is the same numbers, whatever the language.
        EXPECT_EQ(EnglishSetsText(Reading), QString::fromUtf16(Case.Sets));
    }
}

// The tooltip: the outcome and the reading, every set, the loose dice, what
// a success needs, and W, the boxes and the bar where the roll has them.
TEST_F(TRollReadingText, TheTipListsEverySetAndSaysWhatTheMarksMean)
{
    const TPoolParameters Pool{6, 1, 1, 3, 6};
    TFaceDraws Draws{{10, 4, 9, 6, 4, 10}};
    const TPoolRoll Roll = RollPool(Pool, Draws);
    EXPECT_EQ(ReadingTip(Pool, ReadRoll(Pool, Roll.Faces)),
              QString::fromUtf16(u"Success: four 10s, the wiggle die as 10.\n"
                                 u"Sets, the best first: 4\u00d710, 2\u00d74.\n"
                                 u"Loose dice: 6, 9.\n"
                                 u"A success needs a set of 3 or more dice at 6 or higher: "
                                 u"3\u00d76 or better.\n"
                                 u"W is a wiggle die: it counts as whichever face serves best, "
                                 u"here 10.\n"
                                 u"A boxed 10 is a hard die, which always counts as 10.\n"
                                 u"The underlined dice are the best set."));

    // Two rolled dice with different faces and nothing else: no set, no hard die, no wiggle die.
    const TPoolParameters Plain{2, 0, 0, 2, 1};
    TFaceDraws Apart{{3, 8}};
    const TPoolRoll NoSet = RollPool(Plain, Apart);
    // The whole text is compared, not searched for parts, so a line about something this roll
    // lacks would fail the test.
    EXPECT_EQ(ReadingTip(Plain, ReadRoll(Plain, NoSet.Faces)),
              QString::fromUtf16(u"Failure: no set, as no two dice show the same face.\n"
                                 u"Loose dice: 3, 8.\n"
                                 u"A success needs a set of 2 or more dice at 1 or higher: "
                                 u"2\u00d71 or better."))
        << "no word of sets, W, boxes or bars that the roll does not have";
}

// The help reads its example with the same words as a roll's tooltip.
TEST_F(TRollReadingText, TheHelpExplainsSetsWAndTheHardDiceWithAnExample)
{
    // Joined by line breaks, so a phrase below is found when it stands within one help line, not
    // when it runs over two.
    const QString Help = ReadingHelpLines().join(u'\n');
    // The example is the roll of the tooltip test above, so a change to the wording of a reading
    // shows up here too. The phrases may stand in any order.
    for (const char16_t* Said :
         {u"3\u00d77 is three 7s", u"W is a wiggle die", u"A hard die always shows 10",
          u"underlines the best set and boxes each hard die's 10",
          u"For example, 4 / 4 / 6 / 9 / 10 / 10 / 10 / W with one hard die, at width 3 and "
          u"difficulty 6, holds the sets 4\u00d710, 2\u00d74 and the loose dice 6, 9. Success: "
          u"four 10s, the wiggle die as 10."})
        EXPECT_TRUE(Help.contains(QString::fromUtf16(Said)))
            << QString::fromUtf16(Said).toStdString();
}

} // namespace
} // namespace vorlane
