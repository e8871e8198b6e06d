// SPDX-License-Identifier: MIT
#include "ui/main/unitVorlaneText.h"

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include "estimate/tests/LockHolder.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/common/tests/Typing.h"
#include "ui/controls/UpDown.h"
#include "ui/main/tests/ResultLine.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// One window per test, shown only where a test needs it.
class TWindowTest : public TWindowFixture
{
protected:
    // A QLabel paints plain text in its palette's WindowText colour, so this reads the colour of
    // the roll line without grabbing pixels. The value is compared whole with kNavy or kRed.
    QColor RollColour() const { return Label("lblRoll")->palette().color(QPalette::WindowText); }
};

using TWindowLayout = TWindowTest;
using TWindowKeyboard = TWindowTest;
using TWindowRoll = TWindowTest;
using TWindowParameters = TWindowTest;
using TWindowEstimate = TWindowTest;
using TWindowLifecycle = TWindowTest;

// The two colours of a roll line: navy for a success, red for a failure. They are compared for
// equality, so a shade that is merely close fails the roll tests.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// Looks at the window as it stands after construction, before it is shown, so a window manager has
// had no chance to move or resize it.
TEST_F(TWindowLayout, IsAFixedDialogAtItsDesignedPlace)
{
    EXPECT_EQ(Window->objectName(), QStringLiteral("frmVorlaneText"));
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Vorlane Dice Roller"));
    EXPECT_EQ(Window->size(), QSize(521, 148));
    // Minimum and maximum both equal the size, which is what stops the user from resizing the
    // window. Changing the designed size means changing all three values together.
    EXPECT_EQ(Window->minimumSize(), QSize(521, 148));
    EXPECT_EQ(Window->maximumSize(), QSize(521, 148));
    EXPECT_EQ(Window->pos(), QPoint(190, 103));
    EXPECT_FALSE(Window->windowIcon().pixmap(32, 32).isNull()) << "the die icon draws";
    // A QIcon can scale a larger picture down to a requested size, so asking for a pixmap alone
    // would not show that a size was drawn. The list of available sizes does.
    for (const int Side : {16, 22, 24, 32, 48})
        EXPECT_TRUE(Window->windowIcon().availableSizes().contains(QSize(Side, Side)))
            << "no drawing of the icon made for " << Side << " px";
    const Qt::WindowFlags Flags = Window->windowFlags();
    // windowType() masks out the hints and leaves the kind of window: a plain top-level window,
    // although the test's name calls it a dialog.
    EXPECT_EQ(Window->windowType(), Qt::Window);
    // With CustomizeWindowHint set, Qt adds no default title bar buttons, so each wanted hint has
    // to be named and the unwanted ones stay off.
    EXPECT_TRUE(Flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(Flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(Flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(Flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowContextHelpButtonHint));
}

// Positions are relative to the control's parent, so btnRoll and lblRoll can both stand at 8, 8:
// one lies in the window, the other in Panel1.
TEST_F(TWindowLayout, ControlsSitAtTheirDesignedPlaces)
{
    struct TPlace
    {
        const char* Name;
        // For the labels only the top left corner is compared. Their width and height are given as
        // zero because the text and font decide them.
        QRect Geometry;
    };
    const TPlace Places[] = {
        {"btnRoll", {8, 8, 75, 25}},         {"edtDice", {8, 40, 25, 24}},
        {"udDice", {33, 40, 15, 24}},        {"edtWidth", {176, 40, 25, 24}},
        {"udWidth", {201, 40, 15, 24}},      {"edtHard", {24, 64, 25, 24}},
        {"udHard", {49, 64, 15, 24}},        {"edtDifficulty", {176, 64, 25, 24}},
        {"udDifficulty", {201, 64, 15, 24}}, {"edtWiggle", {24, 88, 25, 24}},
        {"udWiggle", {49, 88, 15, 24}},      {"Panel1", {0, 117, 521, 31}},
    };
    for (const TPlace& Place : Places)
        EXPECT_EQ(Control(Place.Name)->geometry(), Place.Geometry) << Place.Name;

    // Labels keep their left and top edges and size themselves to the text.
    const TPlace Labels[] = {
        {"Label1", {53, 43, 0, 0}},  {"Label2", {221, 43, 0, 0}}, {"Label3", {69, 67, 0, 0}},
        {"Label5", {221, 67, 0, 0}}, {"Label4", {69, 91, 0, 0}},  {"lblEstimate", {88, 11, 0, 0}},
        {"lblRoll", {8, 8, 0, 0}},
    };
    for (const TPlace& Place : Labels)
    {
        QLabel* Found = Label(Place.Name);
        EXPECT_EQ(Found->pos(), Place.Geometry.topLeft()) << Place.Name;
        // A label that was moved but not sized to its text would cut it off or cover its
        // neighbours. Comparing with sizeHint() checks this without depending on the installed
        // font.
        EXPECT_EQ(Found->size(), Found->sizeHint()) << Place.Name;
    }
    // The place 8, 8 checked above for lblRoll means the designed spot only if Panel1 is its
    // parent, so the parent is checked too.
    EXPECT_EQ(Label("lblRoll")->parentWidget(), Control("Panel1"));
    auto* Panel = Control<QFrame>("Panel1");
    EXPECT_EQ(Panel->frameShape(), QFrame::Panel);
    EXPECT_EQ(Panel->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(Panel->lineWidth(), 1);
}

TEST_F(TWindowLayout, FontsAreTheDesignedOnesOrTheirStandIns)
{
    struct TFontCase
    {
        const char* Name;
        const char* Family;
        int PixelSize;
        bool Monospaced;
    };
    const TFontCase Cases[] = {
        {"frmVorlaneText", "Arial", 13, false},
        {"btnRoll", "Arial", 21, false},
        {"edtDice", "Arial", 13, false},
        {"Label1", "Arial", 13, false},
        {"lblEstimate", "Lucida Console", 19, true},
        {"lblRoll", "Lucida Console", 19, true},
    };
    // The designed face where it is installed, else the stand-in that is.
    const std::map<QString, QStringList> StandIns{
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Lucida Console"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    };
    for (const TFontCase& Case : Cases)
    {
        // Control() searches the window's descendants and would never find the window itself, so
        // the form's own name is handled apart.
        const QWidget* Widget = QString::fromLatin1(Case.Name) == Window->objectName()
                                    ? static_cast<QWidget*>(Window.get())
                                    : Control(Case.Name);
        const QFont Font = Widget->font();
        const QString Designed = QString::fromLatin1(Case.Family);
        if (QFontDatabase::hasFamily(Designed))
        {
            EXPECT_EQ(Font.family(), Designed) << Case.Name;
        }
        else
        {
            EXPECT_TRUE(StandIns.at(Designed).contains(Font.family()))
                << Case.Name << " asks for " << Font.family().toStdString();
        }
        EXPECT_EQ(Font.pixelSize(), Case.PixelSize) << Case.Name;
        EXPECT_TRUE(Font.bold()) << Case.Name;
        // A QFont is only a request. QFontInfo tells what was matched to it, so a family or size
        // that could not be met shows up here even when the request above was right.
        const QFontInfo Resolved(Font);
        EXPECT_EQ(Resolved.pixelSize(), Case.PixelSize) << Case.Name;
        EXPECT_TRUE(Resolved.bold()) << Case.Name;
        // The two result lines need a fixed pitch, whichever family provides it. The other
        // controls must resolve to one of two named families.
        if (Case.Monospaced)
            EXPECT_TRUE(Resolved.fixedPitch())
                << Case.Name << " resolved to " << Resolved.family().toStdString();
        else
            EXPECT_TRUE(Resolved.family() == QStringLiteral("Arial") ||
                        Resolved.family() == QStringLiteral("Liberation Sans"))
                << Case.Name << " resolved to " << Resolved.family().toStdString();
    }
}

// Ties the parts of each field together: label, edit and spin control must belong to the same
// field, start at the same number and go by the same accessible name.
TEST_F(TWindowLayout, NumberFieldsHaveTheirLabelsRangesAndStartingValues)
{
    struct TField
    {
        const char* Label;
        const char* Text;
        const char* Edit;
        const char* Spin;
        // The starting value equals the lowest one in all five rows: 2, 0, 0, 2 and 1. The
        // starting pool therefore has 2 + 0 + 0 = 2 dice, well within ten.
        int Lowest, Highest, Start;
        const char* AccessibleName;
    };
    const TField Fields[] = {
        {"Label1", "&Number of Dice", "edtDice", "udDice", 2, 10, 2, "Number of Dice"},
        {"Label3", "&Hard", "edtHard", "udHard", 0, 10, 0, "Hard"},
        {"Label4", "&Wiggle", "edtWiggle", "udWiggle", 0, 10, 0, "Wiggle"},
        {"Label2", "&Required Width", "edtWidth", "udWidth", 2, 10, 2, "Required Width"},
        {"Label5", "&Difficulty", "edtDifficulty", "udDifficulty", 1, 10, 1, "Difficulty"},
    };
    for (const TField& Field : Fields)
    {
        QLineEdit* FieldEdit = Edit(Field.Edit);
        EXPECT_EQ(Label(Field.Label)->text(), QString::fromLatin1(Field.Text));
        // The buddy is where the label's mnemonic sends the focus, so a wrong one would make Alt
        // and a letter open another field. The spin control's buddy is the edit it steps.
        EXPECT_EQ(Label(Field.Label)->buddy(), FieldEdit) << Field.Label;
        EXPECT_EQ(Spin(Field.Spin)->buddy(), FieldEdit) << Field.Spin;
        EXPECT_EQ(Spin(Field.Spin)->minimum(), Field.Lowest) << Field.Spin;
        EXPECT_EQ(Spin(Field.Spin)->maximum(), Field.Highest) << Field.Spin;
        EXPECT_EQ(Spin(Field.Spin)->position(), Field.Start) << Field.Spin;
        EXPECT_EQ(FieldEdit->text(), QString::number(Field.Start)) << Field.Edit;
        const QString Name = QString::fromLatin1(Field.AccessibleName);
        // The accessible name is the label's text without the ampersand, which only marks the
        // mnemonic. Edit and label must both report it in this form.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(FieldEdit)->text(QAccessible::Name), Name);
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(Label(Field.Label))->text(QAccessible::Name),
            Name);
    }
    EXPECT_EQ(RollButton()->text(), QStringLiteral("Roll"));
    EXPECT_TRUE(RollButton()->isDefault());
}

// Checks the state before the window is shown and again after. Showing it is what starts the
// display timer, and the result labels stay empty through it.
TEST_F(TWindowLifecycle, OpensWithEmptyResultsAndTheFocusOnRoll)
{
    EXPECT_TRUE(Label("lblRoll")->text().isEmpty());
    EXPECT_TRUE(Label("lblEstimate")->text().isEmpty());
    // The order is Dice, Hard, Wiggle, Width, Difficulty. The starting set is already handed over
    // at construction, before any field has been touched.
    EXPECT_EQ(HandedOver(), (TFields{2, 0, 0, 2, 1}));
    EXPECT_EQ(WorkerTrials(), 0);
    EXPECT_FALSE(Control<QTimer>("tmrDisplay")->isActive());
    ShowActive();
    EXPECT_TRUE(Label("lblRoll")->text().isEmpty());
    EXPECT_TRUE(Label("lblEstimate")->text().isEmpty()) << "no tick before the first interval";
    EXPECT_EQ(QApplication::focusWidget(), RollButton());
    EXPECT_TRUE(Control<QTimer>("tmrDisplay")->isActive());
    // 250 ms makes four ticks a second, the rate the estimate's tooltip states in words. The two
    // have to change together.
    EXPECT_EQ(Control<QTimer>("tmrDisplay")->interval(), 250);
}

// Walks the whole tab ring once forwards from Roll and then backwards, so the order is checked in
// both directions and the ring is seen to close at btnRoll.
TEST_F(TWindowKeyboard, TabVisitsRollAndTheFieldsInOrder)
{
    ShowActive();
    // The estimate beside Roll, the designed controls as designed, then the
    // menu button.
    const char* const Order[] = {"lblEstimate", "edtDice",       "edtHard", "edtWiggle",
                                 "edtWidth",    "edtDifficulty", "btnMenu", "btnRoll"};
    for (const char* Expected : Order)
    {
        // The key goes to whichever widget has the focus now, so each step depends on the one
        // before it. After one wrong stop, the later failures may only follow from the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == Control(Expected); }))
            << "Tab to " << Expected;
        // Entering an edit by Tab selects its text, so that typing replaces the number. For the
        // stops that are not line edits the cast gives null and there is nothing to check.
        if (auto* Entered = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        {
            EXPECT_EQ(Entered->selectedText(), Entered->text()) << Expected;
        }
    }
    // The forward walk ended on btnRoll, the last entry, so the way back begins one before it, at
    // btnMenu, and ends on lblEstimate.
    for (auto Back = std::rbegin(Order) + 1; Back != std::rend(Order); ++Back)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Control(*Back); }))
            << "Shift+Tab to " << *Back;
    }
}

// With Alt a mnemonic works from anywhere. The rows without Alt all start at btnRoll, because in
// an edit a bare letter is text, which the next test covers.
TEST_F(TWindowKeyboard, AcceleratorsFocusAFieldAndSelectItsText)
{
    struct TCase
    {
        const char* From;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* To;
    };
    const TCase Cases[] = {
        {"btnRoll", Qt::Key_H, Qt::AltModifier, "edtHard"},
        {"edtDice", Qt::Key_W, Qt::AltModifier, "edtWiggle"},
        {"edtHard", Qt::Key_D, Qt::AltModifier, "edtDifficulty"},
        {"edtWiggle", Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, "edtDice"},
        {"btnRoll", Qt::Key_R, Qt::NoModifier, "edtWidth"},
        {"btnRoll", Qt::Key_D, Qt::ShiftModifier, "edtDifficulty"},
        {"btnRoll", Qt::Key_N, Qt::NoModifier, "edtDice"},
        {"edtHard", Qt::Key_H, Qt::AltModifier, "edtHard"},
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        Focus(Control(Case.From));
        QLineEdit* Target = Edit(Case.To);
        // An earlier row may have left this field selected. Clearing the selection first means
        // that what is found afterwards comes from this key press, also in the last row, where the
        // field already has the focus.
        Target->deselect();
        QTest::keyClick(Control(Case.From), Case.Key, Case.Modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Target->hasFocus(); }))
            << Case.From << " -> " << Case.To;
        EXPECT_EQ(Target->selectedText(), Target->text()) << Case.To;
    }
}

// The counterpart of the bare letters on btnRoll: there H moves to edtHard, here it must stay in
// the edit as a character.
TEST_F(TWindowKeyboard, ABareLetterInAFieldIsTyped)
{
    ShowActive();
    Focus(Edit("edtWidth"));
    // With the old number selected the typed letter replaces it, so the expected text is "h" alone
    // and not "2h".
    Edit("edtWidth")->selectAll();
    QTest::keyClick(Edit("edtWidth"), Qt::Key_H);
    EXPECT_TRUE(Edit("edtWidth")->hasFocus());
    EXPECT_EQ(Edit("edtWidth")->text(), QStringLiteral("h"));
}

// Enter rolls from an edit as well as from the button, but only without Shift, Control or Alt. The
// keypad's Enter arrives with KeypadModifier, which must not count as one of these.
TEST_F(TWindowKeyboard, EnterWithoutModifiersAndSpaceOnRollRoll)
{
    struct TCase
    {
        const char* From;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        bool Rolls;
    };
    const TCase Cases[] = {
        {"edtDice", Qt::Key_Return, Qt::NoModifier, true},
        {"edtDifficulty", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"btnRoll", Qt::Key_Return, Qt::NoModifier, true},
        {"btnRoll", Qt::Key_Space, Qt::NoModifier, true},
        {"edtHard", Qt::Key_Return, Qt::ShiftModifier, false},
        {"edtHard", Qt::Key_Return, Qt::ControlModifier, false},
        {"edtWiggle", Qt::Key_Return, Qt::AltModifier, false},
        {"edtWidth", Qt::Key_Space, Qt::NoModifier, false},
        {"btnRoll", Qt::Key_Return, Qt::ShiftModifier, false},
        {"btnRoll", Qt::Key_Return, Qt::ControlModifier, false},
        {"btnRoll", Qt::Key_Return, Qt::AltModifier, false},
        {"btnRoll", Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, false},
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        // The label keeps its last line until the next roll. Emptied here, any text found after
        // the key press must come from a roll that this key caused.
        Label("lblRoll")->clear();
        Focus(Control(Case.From));
        QTest::keyClick(Control(Case.From), Case.Key, Case.Modifiers);
        EXPECT_EQ(!Label("lblRoll")->text().isEmpty(), Case.Rolls)
            << Case.From << " key " << Case.Key << " modifiers " << Case.Modifiers.toInt();
    }
}

// Escape closes a QDialog by default. This window must stay open for it, whether the focus is on
// the button or in an edit.
TEST_F(TWindowKeyboard, EscapeLeavesTheWindowOpen)
{
    ShowActive();
    for (const char* From : {"btnRoll", "edtDice"})
    {
        Focus(Control(From));
        QTest::keyClick(Control(From), Qt::Key_Escape);
        EXPECT_TRUE(Window->isVisible()) << From;
    }
}

using uitest::FacesOf;

// Each row fixes how many faces and wiggle dice the line must show. Apart from the first row the
// outcome is certain whatever the dice show, so random rolls can be checked without a seed.
TEST_F(TWindowRoll, ShowsTheSortedDiceInNavyOnSuccessAndRedOnFailure)
{
    struct TCase
    {
        const char* Name;
        TFields Set; // Dice, Hard, Wiggle, Width, Difficulty
        int Faces;
        int Wiggles;
        // Examples of certain outcomes: two hard dice are two tens, enough for width 2 at
        // difficulty 10, while two dice in all can never reach width 10.
        std::optional<bool> Success; // none: the two dice decide it
    };
    const TCase Cases[] = {
        {"the starting set", {2, 0, 0, 2, 1}, 2, 0, std::nullopt},
        {"wiggle dice reach the width", {2, 0, 2, 2, 1}, 4, 2, true},
        {"hard dice count as ten", {3, 2, 0, 2, 10}, 5, 0, true},
        {"width above the pool", {2, 0, 0, 10, 1}, 2, 0, false},
        {"a full pool", {6, 2, 2, 4, 10}, 10, 2, true}, // two tens and two wiggles make four
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        SetAll(Case.Set);
        // SetAll writes through the edits, where a pool above ten would make the dice give way.
        // This makes sure that the roll is of the set in the table and not of an altered one.
        ASSERT_EQ(Positions(), Case.Set) << Case.Name;
        // The starting set succeeds once in ten rolls on average. Twenty presses show at least one
        // success in about 88% of runs (1 - .9^20), so both colours usually get checked.
        for (int Press = 0; Press < 20; ++Press)
        {
            QTest::mouseClick(RollButton(), Qt::LeftButton);
            const QString Line = Label("lblRoll")->text();
            const QStringList Faces = FacesOf(Line);
            // An ASSERT, because the lines below index Faces. The first two faces are read in
            // every row, even where Success is given, as value_or evaluates its argument first.
            ASSERT_EQ(Faces.size(), Case.Faces) << Case.Name << ": \"" << Line.toStdString() << '"';
            EXPECT_EQ(Faces.count(QStringLiteral("W")), Case.Wiggles) << Case.Name;
            // Wiggle dice stand at the end of the line. For the full pool the loop starts at 10 -
            // 2 = 8 and checks the last two faces.
            for (qsizetype Index = Faces.size() - Case.Wiggles; Index < Faces.size(); ++Index)
                EXPECT_EQ(Faces[Index], QStringLiteral("W")) << Line.toStdString();
            // The numbered faces before the wiggle dice must ascend, equal ones allowed. They are
            // compared as numbers, because as text a 10 would come before a 2.
            for (qsizetype Index = 1; Index < Faces.size() - Case.Wiggles; ++Index)
                EXPECT_LE(Faces[Index - 1].toInt(), Faces[Index].toInt()) << Line.toStdString();
            // The starting set's two dice succeed exactly when they match.
            const bool Success = Case.Success.value_or(Faces[0] == Faces[1]);
            EXPECT_EQ(RollColour(), Success ? kNavy : kRed)
                << Case.Name << ": " << Line.toStdString();
            EXPECT_EQ(Label("lblRoll")->size(), Label("lblRoll")->sizeHint());
        }
    }
    EXPECT_TRUE(Shown.empty());
    EXPECT_EQ(Window->size(), QSize(521, 148)) << "a long line is cut, the window keeps its size";
}

// With the dice at their minimum of two, the rows give pools of 11, 12, 11 and 12. The roll is
// refused with one message, and the last valid result stays in view.
TEST_F(TWindowRoll, AnOversizePoolShowsTooLargeAndTheWindowGoesOn)
{
    struct TCase
    {
        int Hard;
        int Wiggle;
    };
    const TCase Cases[] = {{9, 0}, {5, 5}, {0, 9}, {10, 0}};
    ShowActive();
    for (const TCase& Case : Cases)
    {
        Shown.clear();
        // Both fields go back to zero first, so that each row starts from a valid pool of two dice
        // and can make the roll it later compares with.
        Set("edtHard", 0);
        Set("edtWiggle", 0);
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        const QString Before = Label("lblRoll")->text();
        const QColor ColourBefore = RollColour();
        ASSERT_FALSE(Before.isEmpty());

        Set("edtHard", Case.Hard);
        Set("edtWiggle", Case.Wiggle);
        ASSERT_EQ(Spin("udDice")->position(), 2) << "the dice give way as far as they can";
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        // Comparing the whole vector checks the text and also that the message came exactly once
        // for one press.
        EXPECT_EQ(Shown, std::vector<QString>{QStringLiteral("Too Large.")})
            << Case.Hard << '+' << Case.Wiggle;
        // The refused roll must leave both the old line and its colour. A new colour on old dice
        // would pass them off as another outcome.
        EXPECT_EQ(Label("lblRoll")->text(), Before);
        EXPECT_EQ(RollColour(), ColourBefore);

        // 2 + 1 + 1 = 4 dice, a valid pool again. The label is emptied below, so that the four
        // faces can only come from the Enter that follows.
        Set("edtHard", 1);
        Set("edtWiggle", 1);
        Label("lblRoll")->clear();
        Focus(Edit("edtHard"));
        QTest::keyClick(Edit("edtHard"), Qt::Key_Return);
        EXPECT_EQ(FacesOf(Label("lblRoll")->text()).size(), 4) << "a valid roll works again";
        // The message is still the one from the refused roll: neither going back to a valid pool
        // nor rolling it may add another.
        EXPECT_EQ(Shown.size(), 1u);
    }
}

// The error display here only records its text and opens no box that could take the mouse or the
// focus. The spin button must therefore be let go by the window itself.
TEST_F(TWindowRoll, AnErrorLetsGoOfAHeldSpinButton)
{
    ShowActive();
    // 2 + 9 = 11 dice, so the Enter below runs into the error while the mouse is still down on
    // another control.
    Set("edtHard", 9);
    Focus(Edit("edtDice"));
    QToolButton* Held = Spin("udWidth")->upButton();
    QTest::mousePress(Held, Qt::LeftButton);
    ASSERT_TRUE(Held->isDown());
    QTest::keyClick(Edit("edtDice"), Qt::Key_Return);
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_FALSE(Held->isDown());
    // Ends the simulated press, so that the test does not leave a mouse button held for whatever
    // follows.
    QTest::mouseRelease(Held, Qt::LeftButton);
}

// Starts at 8 dice and types Hard 5, which makes 13. Three dice too many have to go, one at a
// time, down to 5 + 5 = 10.
TEST_F(TWindowParameters, TypedHardLowersDiceOneStepAtATime)
{
    ShowActive();
    Set("edtDice", 8);
    std::vector<QString> DiceTexts;
    // Connected only after edtDice was set to 8, so the recording holds just the steps caused by
    // the typed Hard.
    QObject::connect(Edit("edtDice"), &QLineEdit::textChanged,
                     [&](const QString& Text) { DiceTexts.push_back(Text); });
    Focus(Edit("edtHard"));
    // With the old 0 selected the typed digit replaces it. Otherwise the key would be added to the
    // text already there.
    Edit("edtHard")->selectAll();
    QTest::keyClicks(Edit("edtHard"), QStringLiteral("5"));
    // The dice give way one at a time, each step shown in edtDice.
    EXPECT_EQ(DiceTexts, (std::vector<QString>{"7", "6", "5"}));
    EXPECT_EQ(Positions(), (TFields{5, 5, 0, 2, 1}));
    EXPECT_EQ(Edit("edtDice")->text(), QStringLiteral("5"));
    EXPECT_EQ(HandedOver(), (TFields{5, 5, 0, 2, 1})) << "the last hand-over";
}

// One click on a spin control per row. Raising Hard or Wiggle in a full pool takes a die, raising
// the dice themselves is undone, and Width and Difficulty leave the pool as it is.
TEST_F(TWindowParameters, SteppingKeepsThePoolWithinTenDice)
{
    struct TCase
    {
        const char* Name;
        TFields Start;
        // Only the control named here is clicked. Start must hold at most ten dice, or SetAll
        // would already make the dice give way and the check of the starting positions would stop
        // the test.
        const char* Spin;
        bool Up;
        TFields End;
        // What edtDice shows; a step of udDice that is undone is heard
        // after its undoing, which runs nested inside its own change.
        std::vector<QString> DiceTexts;
    };
    const TCase Cases[] = {
        {"dice up at the limit is undone",
         {6, 4, 0, 2, 1},
         "udDice",
         true,
         {6, 4, 0, 2, 1},
         {"6", "7"}},
        {"hard up takes a die", {6, 4, 0, 2, 1}, "udHard", true, {5, 5, 0, 2, 1}, {"5"}},
        {"wiggle up takes a die", {6, 2, 2, 2, 1}, "udWiggle", true, {5, 2, 3, 2, 1}, {"5"}},
        {"dice up over hard and wiggle",
         {2, 3, 5, 2, 1},
         "udDice",
         true,
         {2, 3, 5, 2, 1},
         {"2", "3"}},
        {"hard up from one", {9, 1, 0, 2, 1}, "udHard", true, {8, 2, 0, 2, 1}, {"8"}},
        {"dice stop at two", {2, 8, 0, 2, 1}, "udHard", true, {2, 9, 0, 2, 1}, {}},
        {"width leaves the dice", {8, 2, 0, 2, 1}, "udWidth", true, {8, 2, 0, 3, 1}, {}},
        {"difficulty leaves the dice", {8, 2, 0, 2, 1}, "udDifficulty", true, {8, 2, 0, 2, 2}, {}},
        {"hard down frees room", {5, 5, 0, 2, 1}, "udHard", false, {5, 4, 0, 2, 1}, {}},
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        SetAll(Case.Start);
        ASSERT_EQ(Positions(), Case.Start) << Case.Name;
        std::vector<QString> DiceTexts;
        // With 6 dice and 4 hard, a step to 7 makes 11 and is set back to 6 inside the handling of
        // that change. This late connection hears the inner "6" first and the outer "7" after it,
        // though the edit ends at 6.
        const auto Recording =
            QObject::connect(Edit("edtDice"), &QLineEdit::textChanged,
                             [&](const QString& Text) { DiceTexts.push_back(Text); });
        TUpDown* Stepped = Spin(Case.Spin);
        QTest::mouseClick(Case.Up ? Stepped->upButton() : Stepped->downButton(), Qt::LeftButton);
        // The recorder writes to a vector that ends with this pass, while the edit lives on into
        // the next row. Left connected, the next SetAll would write to a vector that is gone.
        QObject::disconnect(Recording);
        EXPECT_EQ(Positions(), Case.End) << Case.Name;
        EXPECT_EQ(DiceTexts, Case.DiceTexts) << Case.Name;
        // When a change sets off further changes, several hand-overs may follow one another. What
        // counts is that the last one carries the final positions.
        EXPECT_EQ(HandedOver(), Case.End) << Case.Name << ": the last hand-over";
    }
}

// The window hands over the spin controls' positions: a typed text that
// stands for no number in range changes nothing that the worker gets. (What
// the field then shows and does is TUpDown's, tested there.)
TEST_F(TWindowParameters, AHandOverCarriesThePositionsNeverATypedText)
{
    ShowActive();
    // Width 3 differs from the starting 2, so the check below also tells a kept position from one
    // that fell back to the start.
    Set("edtWidth", 3);
    Focus(Edit("edtWidth"));
    // Every prefix of each text is also no number in range, or 3.
    for (const char* Typed : {"x", "", "11", "1", ".5", "-3", "3 3", "3x"})
    {
        TypeOver(Edit("edtWidth"), Typed);
        // Makes sure the text really stands in the edit as typed. Had it been refused or altered
        // on the way, an unchanged hand-over would prove nothing.
        ASSERT_EQ(Edit("edtWidth")->text(), QString::fromLatin1(Typed));
        EXPECT_EQ(HandedOver(), (TFields{2, 0, 0, 3, 1})) << '"' << Typed << '"';
    }
}

// A marker set handed to the worker directly stays the latest hand-over
// until the window's change action hands over a set of its own.
TEST_F(TWindowParameters, WritingTheShownTextRunsNoChangeAction)
{
    // A set that differs from the window's own 2, 0, 0, 2, 1, so that any hand-over by the window
    // would be seen to replace it.
    const TFields Marker{9, 1, 0, 9, 9};
    Worker->SetParameters(ParametersOf(Marker));
    // Each of these three writes repeats the value already there, through an edit, a spin control
    // and another edit. None of them may count as a change.
    Set("edtDice", 2);
    Spin("udDice")->setPosition(2);
    Set("edtDifficulty", 1);
    EXPECT_EQ(HandedOver(), Marker);
    Set("edtDice", 3);
    // The window hands over all five positions and not just the changed one, so nothing of the
    // marker remains.
    EXPECT_EQ(HandedOver(), (TFields{3, 0, 0, 2, 1})) << "a real change hands the set over";
}

TEST_F(TWindowParameters, EditsTakeNoMoreThanAShortLine)
{
    QLineEdit* Dice = Edit("edtDice");
    Dice->selectAll();
    // Inserting over the selection replaces the old text in one step, as a paste does, without
    // going through single key presses.
    Dice->insert(QString(1 << 20, u'7')); // a pasted megabyte
    EXPECT_LE(Dice->text().size(), 32);
    // What is left of the text is a row of sevens that stands for no number from 2 to 10, so the
    // position stays at its last valid value.
    EXPECT_EQ(Spin("udDice")->position(), 2);
}

// Follows a figure from the worker to the label, first for a set whose figure settles and then for
// a changed set that is written with a decimal.
TEST_F(TWindowEstimate, EachTickCopiesTheWorkersText)
{
    Set("edtWidth", 10); // two dice never show ten of a kind: the estimate settles at " 0%"
    Window->show();
    // show() alone has not run the event loop yet, so no tick can have come in between and the
    // label must still be empty.
    EXPECT_TRUE(Label("lblEstimate")->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Label("lblEstimate")->text().isEmpty(); }));
    EXPECT_EQ(Label("lblEstimate")->text(), QStringLiteral(" 0%"));
    EXPECT_EQ(WorkerText(), " 0%");
    EXPECT_EQ(Label("lblEstimate")->size(), Label("lblEstimate")->sizeHint());
    EXPECT_TRUE(Control<QTimer>("tmrDisplay")->isActive()) << "on again after the tick";

    Set("edtDice", 8);
    // The figure for eight dice has one decimal, written with the system's separator: "0.0%" or
    // "0,0%". The expected text is put together from the same locale.
    const QString EightDice =
        QStringLiteral("0") + QLocale::system().decimalPoint() + QStringLiteral("0%");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Label("lblEstimate")->text() == EightDice; }))
        << Label("lblEstimate")->text().toStdString();
}

// Goes from a valid pool to one above ten dice and back. The figure must vanish in between and
// return without the window being shown anew.
TEST_F(TWindowEstimate, FollowsThePoolAgainOnceItIsBackWithinTenDice)
{
    Set("edtWidth", 10);
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Label("lblEstimate")->text() == u" 0%"; }));
    // 2 + 9 = 11 dice: there is no chance to estimate, so the label goes blank and does not keep
    // the last figure.
    Set("edtHard", 9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Label("lblEstimate")->text().isEmpty(); }));
    Set("edtHard", 7); // nine dice cannot show ten of a kind
    EXPECT_TRUE(QTest::qWaitFor([&] { return Label("lblEstimate")->text() == u" 0%"; }));
}

// The worker, preempted at idle priority while it holds the lock, is played
// here by a thread that holds it. The window never waits for it. While the
// set stays, the label keeps the last figure; once the set has changed, the
// worker has not taken it up, and what it counted is the old pool's: the
// label shows no figure, its accessible text neither, until the worker
// catches up once the lock is free.
TEST_F(TWindowEstimate, ALockedOutTickShowsNoOtherPoolsFigureAndTheWindowGoesOn)
{
    struct TCase
    {
        const char* Name;
        // Runs while the lock is held by the other thread, so it may only do what needs no lock.
        // It looks up the controls when called and so reaches the window made for its own row.
        std::function<void()> Change;
        const char* Held; // the label while the worker is held
        TFields After;
    };
    const QString EightDice =
        QStringLiteral("0") + QLocale::system().decimalPoint() + QStringLiteral("0%");
    const TCase Cases[] = {
        {"the same set", [] {}, " 0%", {2, 0, 0, 10, 1}},
        {"a changed set", [&] { Set("edtDice", 8); }, "", {8, 0, 0, 10, 1}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A fresh window per row, so that neither the figure nor the counts of the row before can
        // be mistaken for this one's.
        MakeWindow();
        Set("edtWidth", 10); // the figure settles at " 0%", and stays 0 for eight dice
        ShowActive();
        QLabel* Estimate = Label("lblEstimate");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Estimate->text() == u" 0%"; }, kWorkerPatienceMs));
        // An optional, so that the lock can be given back in the middle of the test by reset().
        // Being local to the loop, it is also gone before the next MakeWindow destroys this window
        // and its worker.
        std::optional<testing::TLockHolder<TRollerThread::TLock>> Holder(std::in_place,
                                                                         Worker->Lock);
        Case.Change(); // hands over without the lock
        // HandedOver() works while the lock is held elsewhere. WorkerTrials(), WorkerText() and
        // ReadWorker() take the lock and would block the test here, so they must not be called
        // before the holder is reset.
        EXPECT_EQ(HandedOver(), Case.After);
        QSignalSpy Ticks(Control<QTimer>("tmrDisplay"), &QTimer::timeout);
        // Several ticks and not one: a tick that finds the lock taken must set up the next, or the
        // label would never catch up afterwards.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks.count() >= 3; }));
        EXPECT_EQ(Estimate->text(), QString::fromLatin1(Case.Held));
        QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Estimate);
        EXPECT_EQ(Read->textInterface()->text(0, Read->textInterface()->characterCount()),
                  QString::fromLatin1(Case.Held))
            << "a screen reader reads what the label shows";
        EXPECT_TRUE(Control<QTimer>("tmrDisplay")->isActive()) << "the ticks go on";
        // Gives the lock back. From here the worker can take up the changed set, and a later tick
        // can copy its figure.
        Holder.reset();
        const QString Caught = Case.After[0] == 8 ? EightDice : QStringLiteral(" 0%");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Estimate->text() == Caught; }, kWorkerPatienceMs))
            << Estimate->text().toStdString();
    }
}

// The tooltip says what the figure is and pairs it with the number of rolls
// behind it, counted at the same tick as the text, and the pool's exact
// chance; above ten dice it says why the figure is blank. Its numbers are
// written as the label writes its own. The suite runs this test once more
// under LC_ALL=ar_EG.UTF-8, whose own digits are not ASCII.
TEST_F(TWindowEstimate, TooltipGivesTheExactChanceAndTheRollsBehindTheEstimate)
{
    // The expected parts of the tooltip for one pool. A null Exact stands for a pool above ten
    // dice, which has neither a chance nor a count of rolls, and the checks below branch on it.
    struct TCase
    {
        const char* Name;
        TFields Set;
        const char* Exact; // with "." for the decimal separator; none above ten dice
        bool LabelDecimals;
    };
    const TCase Cases[] = {
        {"the starting set", {2, 0, 0, 2, 1}, "10%", false},
        {"a ten pairs up", {2, 1, 0, 2, 1}, "28%", false},                 // 1 - 9 * 8 / 100
        {"two tens among eight dice", {8, 0, 0, 2, 10}, "18.6895%", true}, // 1 - .9^8 - .8 * .9^7
        {"eleven dice", {2, 9, 0, 2, 1}, nullptr, false},
    };
    const QLocale Locale = QLocale::system(); // read by the window at its construction
    // LC_ALL=ar_EG.UTF-8 gives "ar_EG" before the dot, which must be the name of the system
    // locale. Without this the special run could pass in some other locale and check nothing new.
    // An empty or plain C setting is left out.
    if (const QString Run = qEnvironmentVariable("LC_ALL").section(u'.', 0, 0);
        !Run.isEmpty() && Run != u"C")
    {
        ASSERT_EQ(Locale.name(), Run) << "the run's locale reaches the window";
    }
    const QString Separator = Locale.decimalPoint();
    // The table writes its numbers with a point. This puts in the locale's separator and leaves
    // the digits ASCII, as the window is expected to do.
    const auto InLabelDigits = [&](const char* Text)
    { return QString::fromLatin1(Text).replace(u'.', Separator); };
    const QString Running =
        QStringLiteral("Running estimate of the chance of success, refreshed four times a second.");
    // The window has not been shown, so nothing has been counted and the line with the rolls is
    // absent. The exact chance needs no worker: two dice match in one roll of ten, 10%.
    EXPECT_EQ(EstimateTip(), Running + QStringLiteral("\nExact chance: 10%"))
        << "before the first tick";
    for (const TCase& Case : Cases)
    {
        // A window per set: the worker takes the set up before its first
        // count, so every count it shows is of this set.
        MakeWindow();
        SetAll(Case.Set);
        ShowActive();
        QLabel* Estimate = Label("lblEstimate");
        const QString Last = Case.Exact
                                 ? QStringLiteral("Exact chance: ") + InLabelDigits(Case.Exact)
                                 : QStringLiteral("No estimate: the pool has 11 dice, "
                                                  "more than the 10 a roll allows.");
        // Waits until tooltip and label agree on the same state: three lines and a figure for a
        // valid pool, two lines and a blank label above ten dice.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                const QStringList Lines = EstimateTip().split(u'\n');
                return Lines.back() == Last && Lines.size() == (Case.Exact ? 3 : 2) &&
                       Estimate->text().isEmpty() == !Case.Exact;
            },
            kWorkerPatienceMs))
            << Case.Name << ": " << EstimateTip().toStdString();
        // Read once and kept. No events are processed between here and the reads of the label
        // below, so no tick can change the one while the other is checked.
        const QString Tip = EstimateTip();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Estimate)->text(QAccessible::Description),
                  Tip)
            << Case.Name;
        EXPECT_TRUE(Tip.startsWith(Running + u'\n')) << Case.Name;
        // isDigit() is also true for the digits of other scripts, so each digit found is checked
        // to be in the ASCII range as well.
        for (const QChar Character : Tip)
            EXPECT_TRUE(!Character.isDigit() || Character.unicode() < 0x80)
                << Case.Name << ": " << Tip.toStdString();
        if (!Case.Exact)
            continue;

        const QString RollsLine = Tip.split(u'\n')[1];
        ASSERT_TRUE(RollsLine.startsWith(QStringLiteral("Rolls so far: "))) << Case.Name;
        QString Rolls = RollsLine.mid(QStringLiteral("Rolls so far: ").size());
        bool IsNumber = false;
        // The count may be grouped, as in 12,345. Without the locale's separators it becomes
        // 12345, which toLongLong() reads; any other stray character clears IsNumber.
        const qlonglong Counted = Rolls.remove(Locale.groupSeparator()).toLongLong(&IsNumber);
        EXPECT_TRUE(IsNumber) << Case.Name << ": " << Rolls.toStdString();
        EXPECT_GE(Counted, 1) << Case.Name;
        // The tooltip's count was taken at a tick, and the worker has gone on counting since. The
        // worker's own number is read later and so can be equal or larger, never smaller.
        EXPECT_LE(Counted, WorkerTrials()) << Case.Name;
        // The label: ASCII digits and, with decimals, the same separator.
        const QRegularExpression LabelShape(
            Case.LabelDecimals
                ? QStringLiteral("^[0-9]+%1[0-9]%$").arg(QRegularExpression::escape(Separator))
                : QStringLiteral("^ ?[0-9]+%$"));
        EXPECT_TRUE(LabelShape.match(Estimate->text()).hasMatch())
            << Case.Name << ": " << Estimate->text().toStdString();
    }

    // The last window, above ten dice, follows changes both ways.
    const auto TipEnds = [&](const QString& Last)
    { return QTest::qWaitFor([&] { return EstimateTip().endsWith(Last); }, kWorkerPatienceMs); };
    // The last row left a pool of 2 + 9 dice. With Hard at 1 it has three, and the chance is the
    // 28% of the second row.
    Set("edtHard", 1);
    EXPECT_TRUE(TipEnds(QStringLiteral("\nExact chance: 28%"))) << EstimateTip().toStdString();
    // The exact chance can stand without a line for the rolls, as the check before the first tick
    // shows, so that line is waited for on its own.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return EstimateTip().contains(QStringLiteral("Rolls so far: ")); },
                        kWorkerPatienceMs));
    Set("edtHard", 9);
    EXPECT_TRUE(TipEnds(QStringLiteral("\nNo estimate: the pool has 11 dice, "
                                       "more than the 10 a roll allows.")))
        << EstimateTip().toStdString();
}

// A screen reader finds the estimate by what it is, with the figure as its
// text. The tooltip is put together only when asked for, so a tick that
// leaves the figure alone tells assistive technology of nothing.
TEST_F(TWindowEstimate, IsNamedAndATickThatChangesNothingIsNotAnnounced)
{
    Set("edtWidth", 10); // two dice never show ten of a kind: the figure settles at " 0%"
    ShowActive();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Label("lblEstimate")->text() == u" 0%"; }, kWorkerPatienceMs));
    QLabel* Estimate = Label("lblEstimate");
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Estimate);
    // Its name says the figure too: a reader that comes to it hears it.
    EXPECT_EQ(Read->text(QAccessible::Name), QStringLiteral("Estimated chance of success: 0%"));
    // An ASSERT, since the next check calls through this pointer.
    ASSERT_NE(Read->textInterface(), nullptr);
    EXPECT_EQ(Read->textInterface()->text(0, Read->textInterface()->characterCount()),
              QStringLiteral(" 0%"));
    EXPECT_EQ(Read->text(QAccessible::Description), EstimateTip());

    // The update handler is a plain function pointer, so the lambda below can capture nothing. It
    // reaches the test's vector through this static pointer instead.
    static std::vector<QAccessible::Event>* Heard = nullptr;
    std::vector<QAccessible::Event> Events;
    Heard = &Events;
    const bool WasActive = QAccessible::isActive();
    // Qt drops accessibility updates while accessibility is inactive. Without this line the list
    // would stay empty whatever the label did, and the test would prove nothing.
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(
        [](QAccessibleEvent* Event)
        {
            // Other controls may send events of their own meanwhile, and an event need not carry
            // an object. Only those of the estimate's label are kept.
            if (Heard && Event->object() && Event->object()->objectName() == u"lblEstimate")
                Heard->push_back(Event->type());
        });
    QSignalSpy Ticks(Control<QTimer>("tmrDisplay"), &QTimer::timeout);
    // Waits for four ticks after the figure has settled, each of which writes nothing new. A label
    // that announced itself at every tick would have been heard by then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks.count() >= 4; }));
    EXPECT_EQ(Estimate->text(), QStringLiteral(" 0%"));
    EXPECT_TRUE(Events.empty()) << Events.size() << " events, the first of type "
                                << (Events.empty() ? 0 : int(Events.front()));
    // The handler goes before the vector it writes to does, and the earlier active state is put
    // back for the tests that follow. The checks since its installation are EXPECTs, because a
    // failed ASSERT would return early and skip this.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(WasActive);
    Heard = nullptr;
}

// The figure may stay the old pool's until the worker takes the new one up,
// but the tooltip never gives the old pool's count beside the new pool's
// exact chance. The worker is held here by a thread that keeps its lock, as
// the scheduler holds an idle worker preempted while it counts.
TEST_F(TWindowEstimate, TooltipNeverPairsOnePoolsCountWithAnothersChance)
{
    ShowActive();
    // The tooltip must first hold a real count of the starting pool. Only then is there an old
    // count that could wrongly stand beside the new chance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return EstimateTip().contains(u"Rolls so far: "); },
                                kWorkerPatienceMs));
    std::optional<testing::TLockHolder<TRollerThread::TLock>> Holder(std::in_place, Worker->Lock);
    Set("edtHard", 1);
    ASSERT_EQ(HandedOver(), (TFields{2, 1, 0, 2, 1}));
    // No events have been processed since the change, so no tick has run and the label still shows
    // the old pool's figure. The tooltip, put together when asked for, must already tell the two
    // pools apart.
    EXPECT_FALSE(Label("lblEstimate")->text().isEmpty()) << "until the next tick";
    const QString Running =
        QStringLiteral("Running estimate of the chance of success, refreshed four times a second.");
    EXPECT_EQ(EstimateTip(),
              Running + QStringLiteral("\nRolls so far: counting again for the changed pool"
                                       "\nExact chance: 28%"));
    Holder.reset();

    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QStringList Lines = EstimateTip().split(u'\n');
            // The notice about counting again starts with the same words as a real count. The
            // digit at the end of the line is what tells that the worker has caught up.
            return Lines.size() == 3 && Lines[1].startsWith(u"Rolls so far: ") &&
                   Lines[1].back().isDigit() && Lines[2] == u"Exact chance: 28%";
        },
        kWorkerPatienceMs))
        << EstimateTip().toStdString();
}

// While nobody can see the window, nobody reads the estimate: the worker and
// the display timer rest, and go on where they were once it is back.
TEST_F(TWindowLifecycle, RestsWhileMinimisedAndGoesOnWhereItWas)
{
    ShowActive();
    // The worker must have counted something first, or the later comparison with the resting count
    // would hold even after a restart from zero.
    ASSERT_TRUE(QTest::qWaitFor([&] { return WorkerTrials() > 1; }, kWorkerPatienceMs));
    auto* Timer = Control<QTimer>("tmrDisplay");

    Window->showMinimized();
    // Checked right after the call without any waiting: the worker is paused and the timer stopped
    // by the time showMinimized() returns.
    EXPECT_TRUE(Worker->Paused());
    EXPECT_FALSE(Timer->isActive());
    const std::int64_t Resting = WorkerTrials();
    Window->showNormal();
    EXPECT_FALSE(Worker->Paused());
    EXPECT_TRUE(Timer->isActive());
    // At least and not exactly the resting count, since the worker may already have counted
    // further by the time it is read.
    EXPECT_GE(WorkerTrials(), Resting) << "the same pool: the counts go on, they do not restart";

    // A change made while minimised is handed over at once and taken up on
    // the return, with the usual restart.
    Window->showMinimized();
    Set("edtWidth", 3);
    // Shows only that the set was handed over. Whether the worker has taken it up is a separate
    // question, answered below through Parameters(), which is read under the lock.
    EXPECT_EQ(HandedOver(), (TFields{2, 0, 0, 3, 1}));
    Window->showNormal();
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            return FieldsOf(
                       ReadWorker([](const TRollerThread& Read, const TRollerThread::TGuard& Held)
                                  { return Read.Parameters(Held); })) == TFields{2, 0, 0, 3, 1};
        },
        kWorkerPatienceMs));

    // Hiding takes another way than minimising but has to lead to the same rest.
    Window->hide();
    EXPECT_TRUE(Worker->Paused()) << "hidden rests as well";
    EXPECT_FALSE(Timer->isActive());
}

// Shown minimised from the start, the window makes no estimate until it is
// restored.
TEST_F(TWindowLifecycle, ShownMinimisedItEstimatesNothingUntilRestored)
{
    // The first show is already minimised, so the worker must not get a start between being shown
    // and being paused.
    Window->showMinimized();
    EXPECT_TRUE(Worker->Paused());
    EXPECT_FALSE(Control<QTimer>("tmrDisplay")->isActive());
    Window->showNormal();
    EXPECT_FALSE(Worker->Paused());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Label("lblEstimate")->text().isEmpty(); },
                                kWorkerPatienceMs));
}

TEST_F(TWindowLifecycle, ClosingStopsAndFreesTheRunningWorker)
{
    // Two ways to the same end: closing the widget, and closing its native window as the title
    // bar's close box does. Lambdas without captures convert to the plain function pointer.
    struct TWay
    {
        const char* Name;
        void (*Close)(TfrmVorlaneText&);
    };
    const TWay Ways[] = {
        {"QWidget::close", [](TfrmVorlaneText& Closed) { Closed.close(); }},
        {"the close box", [](TfrmVorlaneText& Closed) { Closed.windowHandle()->close(); }},
    };
    for (const TWay& Way : Ways)
    {
        // Closing frees the worker for good, so the second way needs a window of its own. The
        // window is also shown first, because windowHandle() is null until a native window exists.
        MakeWindow();
        ShowActive();
        ASSERT_TRUE(QTest::qWaitFor([&] { return WorkerTrials() > 0; })) << "worker running";
        // Exactly one idle thread before the close, so that the zero after it means this worker
        // has ended and was not just never seen.
        ASSERT_EQ(IdleThreadsOnceSettled(1), 1) << IdleThreadStates();
        Way.Close(*Window);
        // From the close on, the fixture's Worker points to a freed object. The check therefore
        // counts the threads of the process and asks the worker nothing.
        EXPECT_EQ(IdleThreadsOnceSettled(0), 0)
            << Way.Name << ": the worker has ended: " << IdleThreadStates();
        EXPECT_FALSE(Window->isVisible()) << Way.Name;
    }
    EXPECT_TRUE(Shown.empty());
}

// A queued call waits in the event queue until the event loop runs. Both are posted before the
// close and delivered after it, when the window must no longer act on them.
TEST_F(TWindowLifecycle, EventsPendingAtTheCloseRunNoAction)
{
    ShowActive();
    Set("edtDice", 8);
    QMetaObject::invokeMethod(RollButton(), &QPushButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        Edit("edtHard"), [this] { Edit("edtHard")->setText(QStringLiteral("5")); },
        Qt::QueuedConnection);
    Window->close();
    // Delivers the queued click and the queued text, now that the window is closed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Label("lblRoll")->text().isEmpty()) << "no roll";
    EXPECT_EQ(Spin("udHard")->position(), 5) << "the edit took the text";
    // 8 + 5 = 13 dice: had the change action run, the dice would have given way to 5, as they do
    // when Hard is typed into an open window.
    EXPECT_EQ(Edit("edtDice")->text(), QStringLiteral("8")) << "but no change action ran";
    EXPECT_TRUE(Shown.empty());
}

// The worker's thread exists from construction and waits, with no trials counted, until the window
// is shown. Closing has to end it from that waiting state too.
TEST_F(TWindowLifecycle, AWindowNeverShownClosesWithoutStartingTheWorker)
{
    ASSERT_EQ(WorkerTrials(), 0);
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(IdleThreadsOnceSettled(0), 0)
        << "the parked worker has ended: " << IdleThreadStates();
    EXPECT_TRUE(Shown.empty());
}

// A second show must wake the resting worker and not make another, which would start its counts
// from zero.
TEST_F(TWindowLifecycle, ShowingAgainStartsNoSecondWorker)
{
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return WorkerTrials() > 0; }));
    Window->hide();
    const std::int64_t TrialsBefore = WorkerTrials();
    ShowActive();
    // A second worker would keep the number of idle threads at two until the patience runs out,
    // and the check would then fail with 2.
    EXPECT_EQ(IdleThreadsOnceSettled(1), 1) << "one worker";
    EXPECT_GE(WorkerTrials(), TrialsBefore) << "the counts go on, they do not start again";
    // The check above also holds for a worker that still rests. Only a rising count shows that it
    // runs again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return WorkerTrials() > TrialsBefore; }));
}

// Without a worker the window still rolls; the error display says which part
// is missing and why.
TEST_F(TWindowLifecycle, AWorkerThatCannotBeMadeIsNamedAndTheWindowGoesOn)
{
    // This factory throws, so the fixture never gets to set Worker and it stays null. Nothing in
    // this test may call HandedOver(), WorkerTrials() or WorkerText().
    MakeWindow(
        [](TRollerThread::TLock&, TPoolParameters, std::string) -> std::unique_ptr<TRollerThread> {
            // The same error code that std::thread throws when the system has no resources for
            // another thread. The message expected below carries the system's text for it.
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        });
    // The message comes while the window is still being constructed, so it is already recorded
    // when MakeWindow returns.
    EXPECT_EQ(Shown, std::vector<QString>{QStringLiteral(
                         "The estimator could not be started: Resource temporarily unavailable.")});
    ShowActive();
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    EXPECT_EQ(FacesOf(Label("lblRoll")->text()).size(), 2);
    // Longer than the 250 ms between ticks, so a tick that tried to copy an estimate without a
    // worker would have come by now.
    QTest::qWait(300);
    EXPECT_TRUE(Label("lblEstimate")->text().isEmpty());
    EXPECT_TRUE(Window->close());
    // Still only the message from the start: rolling, waiting and closing without a worker report
    // nothing further.
    EXPECT_EQ(Shown.size(), 1u);
}

} // namespace
} // namespace vorlane
