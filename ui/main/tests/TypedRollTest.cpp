// SPDX-License-Identifier: MIT
// A roll made with real dice at the table, typed in through Ctrl+T's box:
// shown, said, copied and kept as a roll of the program's is, marked as
// typed; a text that is not a roll of the pool stays in the box, its wrong
// part selected, with what is wrong said, and nothing is kept.

#include <optional>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/HelpBox.h"
#include "ui/common/Outcome.h"
#include "ui/common/RollReadingText.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
#include "ui/history/DiceChoice.h"
#include "ui/history/FairDiceText.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/main/TypedRollBox.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

class TTypedRollInTheWindow : public TWindowFixture
{
protected:
    TRollHistoryModel& History() const
    {
        auto* Found = Window->findChild<TRollHistoryModel*>(QStringLiteral("RollHistory"));
        EXPECT_NE(Found, nullptr);
        return *Found;
    }
    // What the main window says of each roll.
    TAppearances& Said()
    {
        if (!FSaid)
            FSaid.emplace(Window->findChild<TAnnouncement*>()->notice());
        return *FSaid;
    }

    // Ctrl+T from From, and in the box that comes up, Inside; returns once
    // the box has closed.
    void TypeRoll(QWidget* From, const std::function<void(TTypedRollBox&)>& Inside)
    {
        ASSERT_TRUE(WaitActive(From->window()));
        WhileModal([&] { QTest::keyClick(From, Qt::Key_T, Qt::ControlModifier); },
                   [&](QWidget* Modal)
                   {
                       auto* Box = qobject_cast<TTypedRollBox*>(Modal);
                       ASSERT_NE(Box, nullptr) << "no box for the roll came up";
                       ASSERT_TRUE(WaitActive(Box));
                       EXPECT_TRUE(QTest::qWaitFor([&] { return Faces(*Box)->hasFocus(); }))
                           << "the keyboard is in the field";
                       Inside(*Box);
                       if (Box->isVisible())
                           Box->reject();
                   });
    }
    static QLineEdit* Faces(TTypedRollBox& Box)
    {
        return Box.findChild<QLineEdit*>(QStringLiteral("edtFaces"));
    }
    static QLabel* Problem(TTypedRollBox& Box)
    {
        return Box.findChild<QLabel*>(QStringLiteral("lblProblem"));
    }
    // Types Text over the box's field, as a user would, and presses Enter. A
    // character beyond ASCII comes as a key with text alone, as a keyboard
    // layout or an input method sends it.
    static void Enter(TTypedRollBox& Box, const QString& Text)
    {
        QLineEdit* Field = Faces(Box);
        Field->selectAll();
        QTest::keyClick(Field, Qt::Key_Backspace);
        for (const QChar Character : Text)
            if (Character.unicode() >= 0x20 && Character.unicode() < 0x7f)
                QTest::keyClick(Field, Character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Field, Qt::Key_unknown, QString(Character),
                                    Qt::NoModifier);
        ASSERT_EQ(Field->text(), Text);
        QTest::keyClick(Field, Qt::Key_Return);
    }

    std::optional<TAppearances> FSaid;
};

// Each roll typed in is the roll the program shows for those faces: the
// result line, its colour and the reading said, a row of the history marked
// as typed, a copy that says the dice were rolled by hand; and the keyboard
// is back on the control that had it.
TEST_F(TTypedRollInTheWindow, EnterShowsItAsARollAndTheHistoryKeepsItMarkedAsTyped)
{
    struct TCase
    {
        TFields Pool;
        const char16_t* Typed;
        const char* Line; // as the result line shows it
        bool Success;
        const char* From; // the control with the keyboard
    };
    const TCase Cases[] = {
        {{2, 0, 0, 2, 1}, u"3 3", "3 / 3 ", true, "btnRoll"},
        // 0 for a 10; the hard tens and the wiggle die join as in a roll.
        {{4, 2, 1, 3, 6}, u"6,6, 8 0", "6 / 6 / 8 / 10 / 10 / 10 / W ", true, "edtWidth"},
        // Fullwidth digits; the wiggle dice make three 3s, a width of four
        // is not reached.
        {{3, 0, 2, 4, 5}, u"\uff11 \uff12\u3000\uff13", "1 / 2 / 3 / W / W ", false, "edtHard"},
        {{2, 8, 0, 10, 1},
         u" 0,0 ",
         "10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ",
         true,
         "edtDice"},
        // Two 9s and two 10s at width 3, difficulty 9.
        {{5, 1, 0, 3, 9}, u"9,9,2,4,0", "2 / 4 / 9 / 9 / 10 / 10 ", false, "btnRoll"},
    };
    ShowActive();
    Said();
    int Rows = 0;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(QString::fromUtf16(Case.Typed).toStdString());
        SetAll(Case.Pool);
        QWidget* From = Control(Case.From);
        Focus(From);
        TypeRoll(From,
                 [&](TTypedRollBox& Box)
                 {
                     Enter(Box, QString::fromUtf16(Case.Typed));
                     EXPECT_FALSE(Box.isVisible()) << Problem(Box)->text().toStdString();
                 });
        EXPECT_TRUE(WaitActive(Window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return From->hasFocus(); }))
            << "the keyboard is on " << testing::PrintToString(QApplication::focusWidget());
        // Shown once the keyboard is back, so that it is said after the move.
        ASSERT_TRUE(QTest::qWaitFor([&] { return History().rowCount() == Rows + 1; }));

        const QString Line = QString::fromLatin1(Case.Line);
        EXPECT_EQ(Label("lblRoll")->text(), Line);
        EXPECT_EQ(Label("lblRoll")->palette().color(QPalette::WindowText),
                  QColor(Case.Success ? kSuccessColour : kFailureColour));
        ASSERT_EQ(History().rowCount(), ++Rows);
        const TRollRecord& Kept = History().Roll(0);
        EXPECT_TRUE(Kept.Typed);
        EXPECT_EQ(Kept.Line, Line);
        EXPECT_EQ(Kept.Success, Case.Success);
        EXPECT_EQ(FieldsOf(Kept.Pool), Case.Pool);
        EXPECT_EQ(History().index(0, TRollHistoryModel::kTypedColumn).data().toString(),
                  QStringLiteral("yes"));
        const std::optional<TRollReading> Reading = TRollHistoryModel::ReadingOf(Kept);
        ASSERT_TRUE(Reading);
        ASSERT_FALSE(Said().Said.empty());
        EXPECT_EQ(Said().Said.back(), SpokenReadRoll(Line, *Reading)) << "said as a roll is";

        QTest::keySequence(Window.get(), QKeySequence::Copy);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  ReadRollCopyText(ParametersOf(Case.Pool), Line, *Reading, true));
        EXPECT_TRUE(
            QApplication::clipboard()->text().contains(QStringLiteral(", rolled by hand: ")))
            << QApplication::clipboard()->text().toStdString();
    }
    // A roll of the program's after them is no typed one.
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    ASSERT_EQ(History().rowCount(), Rows + 1);
    EXPECT_FALSE(History().Roll(0).Typed);
    EXPECT_EQ(History().index(0, TRollHistoryModel::kTypedColumn).data().toString(),
              QStringLiteral("no"));
    QTest::keySequence(Window.get(), QKeySequence::Copy);
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("by hand")));
    EXPECT_TRUE(Shown.empty());
}

// The box says what the field expects, and a screen reader hears it with
// the field's name.
TEST_F(TTypedRollInTheWindow, TheFieldIsNamedAndSaysWhatItExpects)
{
    struct TCase
    {
        TFields Pool;
        const char* Expected;
    };
    const TCase Cases[] = {
        {{6, 0, 0, 2, 1}, "6 faces, 1 to 10, 0 for 10, separated by spaces or commas."},
        {{4, 2, 1, 3, 6},
         "4 faces, 1 to 10, 0 for 10, separated by spaces or commas. Hard and wiggle dice are "
         "not typed: they join the roll as they join the program's rolls."},
        {{2, 0, 3, 2, 1},
         "2 faces, 1 to 10, 0 for 10, separated by spaces or commas. Hard and wiggle dice are "
         "not typed: they join the roll as they join the program's rolls."},
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Pool));
        SetAll(Case.Pool);
        TypeRoll(RollButton(),
                 [&](TTypedRollBox& Box)
                 {
                     QAccessibleInterface* Field =
                         QAccessible::queryAccessibleInterface(Faces(Box));
                     ASSERT_NE(Field, nullptr);
                     EXPECT_EQ(Field->text(QAccessible::Name), QStringLiteral("Faces rolled"));
                     EXPECT_EQ(Field->text(QAccessible::Description),
                               QString::fromLatin1(Case.Expected));
                     EXPECT_TRUE(Box.windowTitle().startsWith(QStringLiteral("Type a Roll")));
                     EXPECT_FALSE(Problem(Box)->isVisible()) << "nothing is wrong yet";
                 });
    }
    EXPECT_EQ(History().rowCount(), 0) << "a box closed with Escape keeps nothing";
}

// A text that is no roll of the pool: the box stays with the text as typed,
// the wrong part selected (or the cursor where the missing faces go), says
// what is wrong and has it said; nothing joins the history, no error box
// comes up. Mended, it is taken.
TEST_F(TTypedRollInTheWindow, ARefusedEntryKeepsTheTextSaysWhatIsWrongAndKeepsNothing)
{
    struct TCase
    {
        const char16_t* Typed;
        const char* Problem;
        const char16_t* Selected; // none: the cursor at Cursor
        int Cursor;
    };
    // A pool of three rolled dice, with a hard and a wiggle die.
    const TCase Cases[] = {
        {u"", "Nothing typed: type the faces of the 3 dice rolled.", nullptr, 0},
        {u" , ", "Nothing typed: type the faces of the 3 dice rolled.", u" , ", 0},
        {u"3 x 4",
         "\u201cx\u201d is not a number: type each face as a number from 1 to 10, or 0 for a 10.",
         u"x", 0},
        {u"3 3.5 4",
         "\u201c3.5\u201d is not a number: type each face as a number from 1 to 10, or 0 for a "
         "10.",
         u"3.5", 0},
        {u"\u0663 4 5",
         "\u201c\u0663\u201d is not a number: type each face as a number from 1 to 10, or 0 for "
         "a 10.",
         u"\u0663", 0},
        {u"3, 11, 4", "11 is not a face of a ten-sided die: each face is 1 to 10, or 0 for a 10.",
         u"11", 0},
        {u"-2 4 5", "-2 is not a face of a ten-sided die: each face is 1 to 10, or 0 for a 10.",
         u"-2", 0},
        {u"4 5 99999999999999999999",
         "99999999999999999999 is not a face of a ten-sided die: each face is 1 to 10, or 0 for "
         "a 10.",
         u"99999999999999999999", 0},
        {u"3 4", "Too few faces: 2 typed for the 3 dice rolled.", nullptr, 3},
        {u"3 4 5 6, 7 ", "Too many faces: 5 typed for the 3 dice rolled.", u"6, 7", 0},
    };
    ShowActive();
    SetAll({3, 1, 1, 2, 1});
    Focus(Edit("edtDifficulty"));
    TypeRoll(Edit("edtDifficulty"),
             [&](TTypedRollBox& Box)
             {
                 auto* Announcement = Box.findChild<TAnnouncement*>();
                 ASSERT_NE(Announcement, nullptr);
                 TAppearances BoxSaid(Announcement->notice());
                 for (const TCase& Case : Cases)
                 {
                     const QString Typed = QString::fromUtf16(Case.Typed);
                     SCOPED_TRACE(Typed.toStdString());
                     Enter(Box, Typed);
                     ASSERT_TRUE(Box.isVisible()) << "the box stays";
                     EXPECT_EQ(Faces(Box)->text(), Typed) << "the text as typed";
                     EXPECT_TRUE(Faces(Box)->hasFocus());
                     if (Case.Selected)
                     {
                         EXPECT_EQ(Faces(Box)->selectedText(), QString::fromUtf16(Case.Selected));
                     }
                     else
                     {
                         EXPECT_FALSE(Faces(Box)->hasSelectedText());
                         EXPECT_EQ(Faces(Box)->cursorPosition(), Case.Cursor);
                     }
                     const QString Wrong = QString::fromUtf8(Case.Problem);
                     EXPECT_TRUE(Problem(Box)->isVisible());
                     EXPECT_EQ(Problem(Box)->text(), Wrong);
                     EXPECT_EQ(TTypedRollBox::ProblemText(std::get<TTypedRollError>(ReadTypedFaces(
                                                              std::u16string_view(Case.Typed), 3)),
                                                          Typed),
                               Wrong);
                     ASSERT_FALSE(BoxSaid.Said.empty());
                     EXPECT_EQ(BoxSaid.Said.back(), Wrong) << "said at once";
                     EXPECT_TRUE(QAccessible::queryAccessibleInterface(Faces(Box))
                                     ->text(QAccessible::Description)
                                     .startsWith(Wrong))
                         << "and told with the field";
                     EXPECT_EQ(History().rowCount(), 0);
                     EXPECT_TRUE(Shown.empty()) << "no error box";
                 }
                 // Mending the text takes the problem away; Enter takes the roll.
                 QTest::keyClick(Faces(Box), Qt::Key_Backspace);
                 EXPECT_FALSE(Problem(Box)->isVisible());
                 Enter(Box, QStringLiteral("3 4 5"));
                 EXPECT_FALSE(Box.isVisible());
             });
    ASSERT_TRUE(QTest::qWaitFor([&] { return History().rowCount() == 1; }));
    EXPECT_EQ(History().Roll(0).Line, QStringLiteral("3 / 4 / 5 / 10 / W "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Edit("edtDifficulty")->hasFocus(); }));
    EXPECT_TRUE(Shown.empty());
}

// A pool above ten dice is said in the box as it opens, and no roll is made
// of it; a typing error is still said as one, and no "Too Large" box comes
// up over the box.
TEST_F(TTypedRollInTheWindow, APoolTooLargeIsSaidInTheBoxAndMakesNoRoll)
{
    ShowActive();
    SetAll({2, 5, 4, 2, 1});
    ASSERT_EQ(PoolSize(ParametersOf(Positions())), 11);
    const QString TooLarge = QStringLiteral("The pool has 11 dice, more than the 10 a roll allows. "
                                            "No roll is made of it: lower Hard or Wiggle first.");
    TypeRoll(RollButton(),
             [&](TTypedRollBox& Box)
             {
                 EXPECT_TRUE(Problem(Box)->isVisible());
                 EXPECT_EQ(Problem(Box)->text(), TooLarge);
                 EXPECT_TRUE(QAccessible::queryAccessibleInterface(Faces(Box))
                                 ->text(QAccessible::Description)
                                 .startsWith(TooLarge));
                 TAppearances BoxSaid(Box.findChild<TAnnouncement*>()->notice());
                 Enter(Box, QStringLiteral("3 x"));
                 EXPECT_EQ(Problem(Box)->text(),
                           QStringLiteral("\u201cx\u201d is not a number: type each face as a "
                                          "number from 1 to 10, or 0 for a 10."))
                     << "a typing error is one";
                 Enter(Box, QStringLiteral("3 0"));
                 ASSERT_TRUE(Box.isVisible());
                 EXPECT_EQ(Problem(Box)->text(), TooLarge);
                 EXPECT_EQ(Faces(Box)->selectedText(), QStringLiteral("3 0"));
                 ASSERT_EQ(BoxSaid.Said.size(), 2U);
                 EXPECT_EQ(BoxSaid.Said.back(), TooLarge);
                 QTest::keyClick(Faces(Box), Qt::Key_Backspace);
                 EXPECT_TRUE(Problem(Box)->isVisible()) << "the pool is still too large";
             });
    EXPECT_EQ(History().rowCount(), 0);
    EXPECT_TRUE(Label("lblRoll")->text().isEmpty());
    EXPECT_TRUE(Shown.empty()) << "no error box";
    EXPECT_TRUE(QTest::qWaitFor([&] { return RollButton()->hasFocus(); }));
}

// The help lists the key, with what it does.
TEST_F(TTypedRollInTheWindow, TheHelpListsTheKey)
{
    ShowActive();
    QString Help;
    WhileModal([&] { QTest::keyClick(RollButton(), Qt::Key_F1); },
               [&](QWidget* Modal)
               {
                   auto* Box = qobject_cast<THelpBox*>(Modal);
                   ASSERT_NE(Box, nullptr);
                   Help = Box->text();
                   Box->accept();
               });
    EXPECT_TRUE(Help.contains(QStringLiteral("\nCtrl+T: type in a roll made with real dice at the "
                                             "table: the faces of the dice rolled, as numbers "
                                             "separated by spaces or commas (0 for a 10), then "
                                             "Enter.")))
        << Help.toStdString();
}

// Escape closes the box, keeps nothing and gives the keyboard back.
TEST_F(TTypedRollInTheWindow, EscapeKeepsNothingAndGivesTheKeyboardBack)
{
    ShowActive();
    Focus(Edit("edtWiggle"));
    TypeRoll(Edit("edtWiggle"),
             [&](TTypedRollBox& Box)
             {
                 QTest::keyClicks(Faces(Box), QStringLiteral("4 4"));
                 QTest::keyClick(Faces(Box), Qt::Key_Escape);
                 EXPECT_FALSE(Box.isVisible());
             });
    EXPECT_EQ(History().rowCount(), 0);
    EXPECT_TRUE(Label("lblRoll")->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Edit("edtWiggle")->hasFocus(); }));
}

// Ctrl+T is one of the main window's keys that work from every window: from
// the open Roll History the roll joins its table marked as typed, and its
// chart turns to the typed-in dice.
TEST_F(TTypedRollInTheWindow, CtrlTFromTheRollHistoryAddsTheRollToIt)
{
    ShowActive();
    SetAll({2, 0, 0, 2, 1});
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    QTest::keySequence(Window.get(), QKeySequence(Qt::CTRL | Qt::Key_H));
    auto* Opened = Window->findChild<QWidget*>(QStringLiteral("frmRollHistory"));
    ASSERT_NE(Opened, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Opened));
    Opened->activateWindow();
    ASSERT_TRUE(WaitActive(Opened));
    auto* Table = Opened->findChild<QTableView*>(QStringLiteral("grdRolls"));
    auto* Chooser = Opened->findChild<QComboBox*>(QStringLiteral("cmbDice"));
    ASSERT_TRUE(Table && Chooser);
    EXPECT_EQ(Chooser->currentText(), DiceChoiceText(TDiceChoice::kProgram));
    Table->setFocus();

    TypeRoll(Table,
             [&](TTypedRollBox& Box)
             {
                 Enter(Box, QStringLiteral("4 0"));
                 EXPECT_FALSE(Box.isVisible()) << Problem(Box)->text().toStdString();
             });
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table->model()->rowCount() == 2; }));
    EXPECT_EQ(History().Roll(0).Line, QStringLiteral("4 / 10 "));
    EXPECT_EQ(Table->model()->index(0, TRollHistoryModel::kTypedColumn).data().toString(),
              QStringLiteral("yes"));
    EXPECT_EQ(Table->model()->index(1, TRollHistoryModel::kTypedColumn).data().toString(),
              QStringLiteral("no"));
    EXPECT_EQ(Chooser->currentText(), DiceChoiceText(TDiceChoice::kTyped));
    EXPECT_TRUE(Shown.empty());
}

} // namespace
} // namespace vorlane
