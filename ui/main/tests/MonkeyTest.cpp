// SPDX-License-Identifier: MIT
#include "ui/common/Outcome.h"
#include "ui/main/unitVorlaneText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "dice/SuccessRule.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/UpDown.h"
#include "ui/main/ResultStrip.h"
#include "ui/main/tests/ResultLine.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;
using TClock = std::chrono::steady_clock;

// The same events on every run unless VORLANE_MONKEY_SEED names other ones;
// VORLANE_MONKEY_EVENTS makes a longer (or shorter) run.
constexpr std::uint64_t kDefaultSeed = 0x5eedd1ce;
constexpr std::uint64_t kDefaultEvents = 10000;

// Within this the window answers a focus change or a held button repeats,
// however loaded the machine; waits end as soon as the state is reached.
constexpr int kStateWait = 5000;

// One row of the table that drives the whole test: the object names of a field's two controls, the
// range its position must keep and the key that leads to its edit. The names serve both SetUp's
// findChild lookups and the failure messages.
struct TField
{
    const char* Edit;
    const char* Spin;
    TParameterRange Range;
    Qt::Key Accelerator;
};

// The key of the letter after the "&" of an English label.
constexpr Qt::Key AcceleratorOf(std::string_view Label)
{
    // Qt's key codes for letters are the upper-case ASCII codes, so a lower-case letter is raised
    // first: 'h' - 'a' + 'A' gives 'H', which is Qt::Key_H. The label is expected to hold an "&"
    // with a character after it; without one, npos + 1 wraps to 0 and the first character is
    // taken.
    const char Letter = Label[Label.find('&') + 1];
    return static_cast<Qt::Key>(Letter >= 'a' && Letter <= 'z' ? Letter - 'a' + 'A' : Letter);
}

// In the order that Tab visits the edits, after btnRoll: the fields' order.
constexpr std::array<TField, kPoolFieldCount> kFields = []
{
    // Built at compile time from two tables read with the same index, so kFieldControls and
    // kPoolFields must list the fields in the same order. A mismatch would pair an edit with
    // another field's range and accelerator.
    std::array<TField, kPoolFieldCount> Fields{};
    for (std::size_t Index = 0; Index < kPoolFieldCount; ++Index)
        Fields[Index] = {kFieldControls[Index].Edit, kFieldControls[Index].Spin,
                         kPoolFields[Index].Range, AcceleratorOf(kPoolFields[Index].Label)};
    return Fields;
}();

// Applies the dice limit to a set of positions by a round trip: positions to pool parameters,
// through LimitDice, and back. Stepped and Followed both end here, so every expected set they give
// already respects the limit.
TFields Limited(const TFields& Fields)
{
    return FieldsOf(LimitDice(ParametersOf(Fields)));
}

// What the positions become when field Index moves by Steps: clamped to the
// range, then the dice give way to the limit.
TFields Stepped(TFields Fields, std::size_t Index, int Steps)
{
    // Fields came in by value, so the caller's Before stays as it was. At Highest a step of 1 is
    // clamped back to Highest, which makes a click at the end of the range an event that must
    // change nothing in that field.
    const TParameterRange& Range = kFields[Index].Range;
    Fields[Index] = std::clamp(Fields[Index] + Steps, Range.Lowest, Range.Highest);
    return Limited(Fields);
}

// The number a text stands for, read here without the spin control: a whole
// decimal number within the range, blanks around it allowed.
std::optional<int> TypedNumber(const QString& Text, const TParameterRange& Range)
{
    // 0* takes the leading zeros and gives one back if no digit is left: "007" captures "7" and
    // "00" captures "0". At most nine digits may follow them, so "2147483648" with its ten is no
    // number. The Unicode option widens \s to blanks such as U+00A0 and U+3000, while [0-9] still
    // refuses a fullwidth digit.
    static const QRegularExpression Number(QStringLiteral("^\\s*(-?)0*([0-9]{1,9})\\s*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch Match = Number.match(Text);
    if (!Match.hasMatch())
        return std::nullopt;
    // Nine digits reach 999999999 at most, which fits an int, so neither this conversion nor the
    // negation below can overflow. "-0" comes out as plain 0.
    const int Magnitude = Match.captured(2).toInt();
    const int Value = Match.capturedLength(1) > 0 ? -Magnitude : Magnitude;
    if (Value < Range.Lowest || Value > Range.Highest)
        return std::nullopt;
    return Value;
}

// What the positions become after field Index's edit has come to show Text.
TFields Followed(TFields Fields, std::size_t Index, const QString& Text)
{
    // A text that is no number within the range leaves the field at its former position: after
    // "12" becomes "12x" the position stays 12, if 12 is in the range. The limit is applied in
    // either case.
    if (const std::optional<int> Number = TypedNumber(Text, kFields[Index].Range))
        Fields[Index] = *Number;
    return Limited(Fields);
}

using uitest::FacesOf;

// The plain rule's verdict on the faces a line shows. The line shows the
// hard dice among its 10s, so they are counted there and not again.
bool ShowsSuccess(const QStringList& Faces, TPoolParameters Parameters)
{
    // Faces 10, 10, 7 and W with Hard 2 and Wiggle 1 add 10, 10 and 7 here. Hard then drops to 0,
    // since both hard dice are among the 10s, while Parameters.Wiggle stays 1 and still tells
    // Succeeds about the W, which has no number to add.
    TFaceCounts Shown;
    for (const QString& Face : Faces)
        if (Face != QStringLiteral("W"))
            Shown.Add(Face.toInt());
    Parameters.Hard = 0;
    return Shown.Succeeds(Parameters);
}

// Keeps failure messages readable when the text is one of the long ones: a text of 5000 units
// prints its first 40 and then its size, while one of 40 or fewer prints whole.
std::string Quoted(const QString& Text)
{
    constexpr qsizetype kShown = 40;
    if (Text.size() <= kShown)
        return '"' + Text.toStdString() + '"';
    return '"' + Text.left(kShown).toStdString() + "...\" (" + std::to_string(Text.size()) +
           " UTF-16 units)";
}

// QKeySequence writes its portable form by default, so a description such as "Ctrl+A" reads the
// same whatever language the test runs in.
std::string KeyName(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    return QKeySequence(QKeyCombination(Modifiers, Key)).toString().toStdString();
}

// The engine's output is fixed by the standard, unlike its distributions, so
// a seed replays the same events wherever the test is built.
class TRandom
{
public:
    explicit TRandom(std::uint64_t Seed) : FEngine(Seed) {}

    // A number from 0 to Count - 1, by remainder. Count must be above 0, since it divides, and
    // small enough for the result to fit an int.
    int Below(std::size_t Count)
    {
        return static_cast<int>(FEngine() % static_cast<std::uint64_t>(Count));
    }
    bool OneIn(std::size_t Count) { return Below(Count) == 0; }
    // Takes the table's length from its type, so a table can grow without a change here. An entry
    // listed twice is drawn twice as often, which is how the tables below give weight to common
    // cases: "0", "1", "5" and "9" each stand twice among the 33 entries of kPieces.
    template <typename T, std::size_t N> const T& Pick(const T (&Items)[N])
    {
        return Items[Below(N)];
    }
    template <typename T, std::size_t N> const T& Pick(const std::array<T, N>& Items)
    {
        return Items[Below(N)];
    }

private:
    // The one source of chance in a run. Events draw from it both when they are made and while
    // they run, so a draw that is added, dropped or moved changes what every later event gets from
    // the same seed.
    std::mt19937_64 FEngine;
};

// What typed texts are made of: digits and blanks that form numbers, signs,
// separators, letters and characters beyond ASCII (a fullwidth and an
// Arabic-Indic digit, a minus sign, a combining accent, a character outside
// the Basic Multilingual Plane).
const char16_t* const kPieces[] = {
    u"0",      u"1",      u"2",      u"3",      u"4",          u"5",      u"6",
    u"7",      u"8",      u"9",      u"0",      u"1",          u"5",      u"9",
    u" ",      u"-",      u"+",      u".",      u",",          u"e",      u"x",
    u"N",      u"h",      u"\u00e9", u"\u00df", u"\uff15",     u"\u0663", u"\u2212",
    u"\u4e94", u"\u00a0", u"\u3000", u"\u0301", u"\U0001F3B2",
};

// Texts at the edge of being a number. "4294967298" is 2^32 + 2 and "18446744073709551618" is 2^64
// + 2: a conversion that wrapped would read either as 2, while TypedNumber refuses both for their
// length. " 7 ", "007" and the 9 between no-break spaces do read as numbers, "+5", "1e1" and "5.0"
// do not.
const char16_t* const kOddNumbers[] = {
    u"",
    u"-",
    u"+",
    u"+5",
    u"-0",
    u"-3",
    u"00",
    u"007",
    u"010",
    u" 7 ",
    u"\u00a09\u00a0",
    u"\u30008",
    u"2147483647",
    u"2147483648",
    u"-2147483648",
    u"-2147483649",
    u"4294967298",
    u"18446744073709551618",
    u"99999999999999999999999999999999",
    u"1e1",
    u"0x5",
    u"5.0",
    u"\uff15",
    u"\u0665",
    u"\u22125",
    u"5\u0301",
};

// The real window, shown and active, its error display replaced by a list of
// what it would have shown. Each event is drawn from the seed with a model of
// the positions it must leave (Expected) and the roll it must make, if any;
// after it, timers and posted events run and every check below is made.
class TMonkeyTest : public TWindowFixture
{
protected:
    using TEvent = std::function<void()>;

    // The events use these pointers without a check of their own. A control that isn't found
    // therefore ends SetUp with a fatal failure, and GoogleTest then doesn't run the test body.
    void SetUp() override
    {
        for (std::size_t Index = 0; Index < kFields.size(); ++Index)
        {
            Edits[Index] = Window->findChild<QLineEdit*>(QString::fromLatin1(kFields[Index].Edit));
            Spins[Index] = Window->findChild<TUpDown*>(QString::fromLatin1(kFields[Index].Spin));
            ASSERT_NE(Edits[Index], nullptr) << kFields[Index].Edit;
            ASSERT_NE(Spins[Index], nullptr) << kFields[Index].Spin;
        }
        RollButton = Window->findChild<QPushButton*>(QStringLiteral("btnRoll"));
        MenuButton = Window->findChild<QPushButton*>(QStringLiteral("btnMenu"));
        RollLine = Window->findChild<QLabel*>(QStringLiteral("lblRoll"));
        Estimate = Window->findChild<QLabel*>(QStringLiteral("lblEstimate"));
        Display = Window->findChild<QTimer*>(QStringLiteral("tmrDisplay"));
        ASSERT_TRUE(RollButton && MenuButton && RollLine && Estimate && Display);
        // Connected before the window is shown, so that no tick after that goes uncounted.
        // TickEvent compares this count before and after its wait.
        QObject::connect(Display, &QTimer::timeout, [this] { ++Ticks; });
        Window->show();
        // hasFocus() is true only for a widget in the active window, so the focus waits below
        // would all run out if events began before the window was active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // Falls back to the window itself when no widget has the focus, so a key press still has a
    // target. The window is no tab stop, so TabIndexOf gives -1 for it and CheckState reports the
    // lost focus.
    QWidget* Focused() const
    {
        QWidget* Widget = QApplication::focusWidget();
        return Widget ? Widget : Window.get();
    }

    // Gives the index into Edits, and so into kFields, or nothing for any widget that isn't one of
    // the edits, such as btnRoll or the estimate.
    std::optional<std::size_t> FieldOf(const QWidget* Widget) const
    {
        const auto Found = std::find(Edits.begin(), Edits.end(), Widget);
        if (Found == Edits.end())
            return std::nullopt;
        return static_cast<std::size_t>(Found - Edits.begin());
    }

    // Tab order: btnRoll, the estimate beside it, then the edits in the order
    // of kFields, then the menu button.
    QWidget* TabStop(int Index) const
    {
        // The three stops besides the edits are btnRoll, the estimate and the menu button. In C++
        // a negative operand gives a negative remainder, hence the second one: with five fields
        // kStops would be 8, and Index -1 becomes (-1 + 8) % 8 = 7, the menu button, while 8
        // becomes 0, btnRoll.
        constexpr int kStops = static_cast<int>(kFields.size()) + 3;
        Index = ((Index % kStops) + kStops) % kStops;
        if (Index == kStops - 1)
            return MenuButton;
        if (Index == 0)
            return RollButton;
        // The first edit stands at index 2. The cast gives both branches one type, since a QLabel
        // pointer and a QLineEdit pointer have no conversion to each other.
        return Index == 1 ? static_cast<QWidget*>(Estimate) : Edits[Index - 2];
    }
    // The inverse of TabStop for an index already in range. Any widget outside the tab order gives
    // -1, which TabEvent and CheckState both treat as a failure. The two functions must change
    // together when a stop is added.
    int TabIndexOf(const QWidget* Widget) const
    {
        if (Widget == RollButton)
            return 0;
        if (Widget == Estimate)
            return 1;
        if (Widget == MenuButton)
            return static_cast<int>(kFields.size()) + 2;
        const std::optional<std::size_t> Field = FieldOf(Widget);
        return Field ? static_cast<int>(*Field) + 2 : -1;
    }

    std::string NameOf(const QWidget* Widget) const
    {
        return Widget ? Widget->objectName().toStdString() : std::string("nothing");
    }

    // A key pressed and let go where the keyboard goes: the focused control.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Focused(), Key, Modifiers);
    }

    void FocusByMouse(std::size_t Field)
    {
        QLineEdit* Edit = Edits[Field];
        // Any point from the top left corner to width - 1 and height - 1, so the click stays
        // inside the edit while the cursor lands in different places of the text. The edit must
        // have been laid out by then, as a size of 0 would leave Below nothing to divide by.
        QTest::mouseClick(Edit, Qt::LeftButton, {},
                          QPoint(Random.Below(Edit->width()), Random.Below(Edit->height())));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Edit->hasFocus(); }, kStateWait))
            << "a click on " << kFields[Field].Edit << " gives it the focus";
    }

    // Gives a random edit the focus unless one has it already (then only
    // sometimes another); returns the field.
    std::size_t EnsureEditFocus()
    {
        // An edit that has the focus keeps it in two of three cases. The second draw is made only
        // when there is such an edit, and the field picked below may turn out to be the same one
        // again.
        if (const std::optional<std::size_t> Field = FieldOf(Focused()); Field && !Random.OneIn(3))
            return *Field;
        const auto Field = static_cast<std::size_t>(Random.Below(kFields.size()));
        if (Random.OneIn(2))
        {
            FocusByMouse(Field);
        }
        else
        {
            Edits[Field]->setFocus(Qt::OtherFocusReason);
            EXPECT_TRUE(QTest::qWaitFor([&] { return Edits[Field]->hasFocus(); }, kStateWait));
        }
        return Field;
    }

    // Sent as a key where it has one (so accelerators and shortcuts see it),
    // as a key with text alone otherwise, as a keyboard layout would.
    void TypeCharacter(QWidget* Target, char32_t Character)
    {
        // The printable ASCII characters, space to tilde, go as keys of their own. Any other goes
        // as one event that carries its text: U+1F3B2 becomes a QString of two UTF-16 units, sent
        // together and not as two halves.
        if (Character >= 0x20 && Character < 0x7f)
            QTest::keyClick(Target, static_cast<char>(Character));
        else
            QTest::sendKeyEvent(QTest::Click, Target, Qt::Key_unknown,
                                QString::fromUcs4(&Character, 1), Qt::NoModifier);
    }

    // One change of an edit's text: the positions must follow what it shows.
    void ExpectFollowed(const TFields& Before, std::size_t Field, const char* What)
    {
        // The text is read back from the edit, so what the cursor, a selection or the edit itself
        // made of the input needs no model here. Before must be taken right before the change. The
        // positions are compared at once, and CheckState compares them again after the posted
        // events have run.
        Expected = Followed(Before, Field, Edits[Field]->text());
        EXPECT_EQ(Positions(), Expected) << What << " into " << kFields[Field].Edit
                                         << ", which shows " << Quoted(Edits[Field]->text());
    }

    QString RandomText()
    {
        // Of ten draws, two give a number within some field's range, one a number just outside it,
        // three an odd number and four a mix of pieces. The range belongs to a randomly picked
        // field, not to the edit that will get the text, so a number valid for one may be out of
        // range for the other.
        switch (Random.Below(10))
        {
        case 0:
        case 1:
        {
            // Low values more often, so that most pools stay small enough to roll.
            const TParameterRange& Range = Random.Pick(kFields).Range;
            const int Span = Range.Highest - Range.Lowest + 1;
            // The inner draw M runs from 0 to Span - 1 and the outer one from 0 to M, so small
            // offsets come up most and Highest is still reachable. For a range of 0 to 9 an inner
            // 3 allows only 0 to 3, and an inner 0 gives Lowest.
            return QString::number(Range.Lowest + Random.Below(1 + Random.Below(Span)));
        }
        case 2:
        {
            const TParameterRange& Range = Random.Pick(kFields).Range;
            return QString::number(Random.OneIn(2) ? Range.Lowest - 1 : Range.Highest + 1);
        }
        case 3:
        case 4:
        case 5:
            return QString::fromUtf16(Random.Pick(kOddNumbers));
        default:
        {
            // One to eight pieces, so that a mix is sometimes a plain number such as "15" and
            // mostly something an edit has to cope with.
            QString Text;
            for (int Count = 1 + Random.Below(8); Count > 0; --Count)
                Text += QString::fromUtf16(Random.Pick(kPieces));
            return Text;
        }
        }
    }

    // A run of one digit, or of random pieces; typed runs keep to ASCII,
    // since QTest types only Latin-1 characters as keys.
    QString LongText(int Length, bool Ascii = false)
    {
        // A run of zeros still counts as a number, since TypedNumber skips leading zeros and reads
        // 0. A run of ten or more of any other digit is none.
        if (Random.OneIn(2))
            return QString(Length, QChar(u'0' + Random.Below(10)));
        QString Text;
        while (Text.size() < Length)
        {
            // Pieces beyond ASCII are drawn and dropped when Ascii is set, so the loop goes on
            // until enough others have come. Without it the text may end one unit past Length,
            // when the last piece is a surrogate pair.
            const QString Piece = QString::fromUtf16(Random.Pick(kPieces));
            if (!Ascii || Piece.front().unicode() < 0x80)
                Text += Piece;
        }
        return Text;
    }

    // The coming key or click must roll: remember the set it rolls and
    // empty the result line so the new one shows.
    void ExpectRoll()
    {
        // Has to run before the key or click, while the positions are still those to be rolled.
        // Only a pool that fits has its line emptied: without that, a roll that wrote nothing
        // would leave the old faces to be taken for new ones. For an oversize pool LineBefore
        // keeps the old line, which CheckRoll wants to find unchanged.
        RolledSet = Positions();
        if (PoolSize(ParametersOf(*RolledSet)) <= kMaxPoolSize)
        {
            RollLine->clear();
            LineBefore.clear();
        }
    }

    bool RollsOn(Qt::Key Key, Qt::KeyboardModifiers Modifiers) const
    {
        // The Enter of the numeric keypad comes with KeypadModifier, so that pair counts as plain.
        // Enter rolls wherever the focus is, Space only on btnRoll. With Shift, Ctrl or Alt the
        // answer is false, and CheckRoll then demands that nothing was rolled.
        const bool Enter = (Key == Qt::Key_Return || Key == Qt::Key_Enter) &&
                           (Modifiers == Qt::NoModifier ||
                            (Key == Qt::Key_Enter && Modifiers == Qt::KeypadModifier));
        return Enter || (Key == Qt::Key_Space && Modifiers == Qt::NoModifier &&
                         QApplication::focusWidget() == RollButton);
    }

    // Any key but a plain Up or Down in an edit: an edit that has the focus
    // may take it as typing, so the positions follow what the edit shows
    // afterwards (its position again when the key took the focus away).
    void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
    {
        // Everything is noted before the press, because the key may roll, change the text or move
        // the focus. The field is the one that had the focus then, and its text is read
        // afterwards. When no edit had the focus, Expected stays as RunEvent set it: no change.
        if (RollsOn(Key, Modifiers))
            ExpectRoll();
        const TFields Before = Positions();
        const std::optional<std::size_t> Field = FieldOf(Focused());
        Press(Key, Modifiers);
        if (Field)
            Expected = Followed(Before, *Field, Edits[*Field]->text());
    }

    TEvent TypeEvent()
    {
        // The draws and the description are made now, and the returned function only acts.
        // RunEvent needs the description before the event starts, so that a failure inside it is
        // reported with its name. The other makers work the same way.
        const QString Text = RandomText();
        const bool Over = Random.OneIn(2);
        Description = "type " + Quoted(Text) + (Over ? " over the text" : " at the cursor");
        return [this, Text, Over]
        {
            const std::size_t Field = EnsureEditFocus();
            if (Over)
                Edits[Field]->selectAll();
            // toUcs4 gives whole characters, so a surrogate pair is typed as one. Each character
            // is checked on its own, and the first failure ends the event before later typing can
            // change the state that failed.
            for (const char32_t Character : Text.toUcs4())
            {
                const TFields Before = Positions();
                TypeCharacter(Edits[Field], Character);
                ExpectFollowed(Before, Field, "a typed character");
                if (HasFailure())
                    return;
            }
        };
    }

    TEvent ComposeEvent()
    {
        const QString Text = RandomText();
        const bool Over = Random.OneIn(2);
        Description = "compose " + Quoted(Text) + (Over ? " over the text" : " at the cursor");
        return [this, Text, Over]
        {
            const std::size_t Field = EnsureEditFocus();
            if (Over)
                Edits[Field]->selectAll();
            const TFields Before = Positions();
            // The whole text arrives as one change, unlike typing, where each prefix moves the
            // position. sendEvent delivers at once and doesn't take ownership, so the event can
            // live on the stack and the result can be read on the next line.
            QInputMethodEvent Composed;
            Composed.setCommitString(Text);
            QCoreApplication::sendEvent(Edits[Field], &Composed);
            ExpectFollowed(Before, Field, "a composed text");
        };
    }

    TEvent PasteEvent()
    {
        // One paste in four is long, from 100 to 5099 units. The text goes through the
        // application's real clipboard and replaces what was there.
        const QString Text = Random.OneIn(4) ? LongText(100 + Random.Below(5000)) : RandomText();
        const bool Over = Random.OneIn(2);
        Description = "paste " + Quoted(Text) + (Over ? " over the text" : " at the cursor");
        return [this, Text, Over]
        {
            const std::size_t Field = EnsureEditFocus();
            QGuiApplication::clipboard()->setText(Text);
            if (Over)
                Press(Qt::Key_A, Qt::ControlModifier);
            // Taken after Ctrl+A and right before Ctrl+V, so that only the paste itself is
            // measured.
            const TFields Before = Positions();
            Press(Qt::Key_V, Qt::ControlModifier);
            ExpectFollowed(Before, Field, "a pasted text");
        };
    }

    // A long text written by the program, or typed key by key over the whole
    // text (typed onto a long text, each key would only time its layout).
    TEvent LongTextEvent()
    {
        const bool Typed = Random.OneIn(2);
        // Typed texts have 100 to 499 units and keep to ASCII; written ones start at 1000 units,
        // as they cost one change and not one for each key.
        const QString Text =
            Typed ? LongText(100 + Random.Below(400), true) : LongText(1000 + Random.Below(20000));
        Description = (Typed ? "type " : "write ") + Quoted(Text) + " over the focused edit's text";
        return [this, Text, Typed]
        {
            const std::size_t Field = EnsureEditFocus();
            const TFields Before = Positions();
            if (!Typed)
            {
                // setText sends textChanged but not textEdited, so this also asks that the
                // positions follow a text the user didn't type.
                Edits[Field]->setText(Text);
                ExpectFollowed(Before, Field, "a written text");
                return;
            }
            // With the whole text selected, the first key replaces it. Since Expected is then
            // taken from the window, CheckState's comparison only shows that the positions stay
            // put once posted events have run; its checks of ranges, limit and texts still apply
            // in full.
            Edits[Field]->selectAll();
            QTest::keyClicks(Edits[Field], Text);
            // Each prefix was a change of its own; only the end state is known.
            Expected = Positions();
        };
    }

    TEvent EditKeyEvent()
    {
        struct TEditKey
        {
            Qt::Key Key;
            Qt::KeyboardModifiers Modifiers;
        };
        // Backspace is listed twice, so it comes up in 2 of 11 draws. The cursor and selection
        // keys change no text themselves but decide where the next typed or pasted text goes.
        static const TEditKey Keys[] = {
            {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier},
            {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        };
        const TEditKey& Key = Random.Pick(Keys);
        Description = "edit key " + KeyName(Key.Key, Key.Modifiers);
        return [this, Key]
        {
            // The field returned isn't needed, since PressKey finds the focused edit itself.
            EnsureEditFocus();
            PressKey(Key.Key, Key.Modifiers);
        };
    }

    TEvent ArrowEvent()
    {
        const bool Up = Random.OneIn(2);
        // One arrow in four carries a modifier, half of them the keypad's and half Shift.
        const Qt::KeyboardModifiers Modifiers =
            Random.OneIn(4) ? (Random.OneIn(2) ? Qt::KeypadModifier : Qt::ShiftModifier)
                            : Qt::NoModifier;
        const bool InEdit = !Random.OneIn(4);
        const Qt::Key Key = Up ? Qt::Key_Up : Qt::Key_Down;
        Description = KeyName(Key, Modifiers) + (InEdit ? " in an edit" : " wherever the focus is");
        return [this, Key, Up, Modifiers, InEdit]
        {
            if (InEdit)
                EnsureEditFocus();
            const TFields Before = Positions();
            const std::optional<std::size_t> Field = FieldOf(Focused());
            // KeypadModifier only says where the key sits, so it's masked out and a keypad arrow
            // must step like any other. With Shift, or outside the edits, no step is expected and
            // PressKey's rule applies.
            const bool Plain = (Modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (!Field || !Plain)
                return PressKey(Key, Modifiers);
            Press(Key, Modifiers);
            // Counted from the position and not from the text, so an edit that shows something
            // like "12x" must still step from the number it last stood for.
            Expected = Stepped(Before, *Field, Up ? 1 : -1);
        };
    }

    TEvent SpinClickEvent()
    {
        const auto Field = static_cast<std::size_t>(Random.Below(kFields.size()));
        const bool Up = Random.OneIn(2);
        Description = std::string("click ") + (Up ? "up" : "down") + " on " + kFields[Field].Spin;
        return [this, Field, Up]
        {
            // The click needs no focus first: the step is modelled from the position alone,
            // whichever control has the keyboard.
            const TFields Before = Positions();
            QToolButton* Button = Up ? Spins[Field]->upButton() : Spins[Field]->downButton();
            QTest::mouseClick(Button, Qt::LeftButton);
            Expected = Stepped(Before, Field, Up ? 1 : -1);
        };
    }

    // Held until the button has repeated, sometimes with Enter pressed while
    // it is down: a roll, or for an oversize pool an error, which lets go of
    // the button.
    TEvent SpinHoldEvent()
    {
        const auto Field = static_cast<std::size_t>(Random.Below(kFields.size()));
        const bool Up = Random.OneIn(2);
        const int Presses = 2 + Random.Below(2);
        const bool Enter = Random.OneIn(3);
        Description = std::string("hold ") + (Up ? "up" : "down") + " on " + kFields[Field].Spin +
                      " for " + std::to_string(Presses) + " steps" +
                      (Enter ? ", pressing Enter while held" : "");
        return [this, Field, Up, Presses, Enter]
        {
            QToolButton* Button = Up ? Spins[Field]->upButton() : Spins[Field]->downButton();
            // A button that repeats sends pressed again each time, so this counts the first press
            // as well as the repeats. The connection is made before the mouse goes down; otherwise
            // the first press would be missed and the model would end one step short.
            int Counted = 0;
            const auto Counting =
                QObject::connect(Button, &QToolButton::pressed, [&Counted] { ++Counted; });
            const TFields Before = Positions();
            QTest::mousePress(Button, Qt::LeftButton);
            // A failed expectation here doesn't leave the function, so the button is still
            // released and the counter disconnected below.
            EXPECT_TRUE(QTest::qWaitFor([&] { return Counted >= Presses; }, kStateWait))
                << "the held button repeats";
            if (Enter)
            {
                // PressKey sets Expected as for a key on its own; the count of steps below
                // replaces it. Whether the roll was refused is read from Shown, which grows by an
                // entry for an error.
                PressKey(Qt::Key_Return, Qt::NoModifier);
                const bool Refused = Shown.size() > ShownBefore;
                EXPECT_EQ(Button->isDown(), !Refused) << "an error lets go of the button";
            }
            QTest::mouseRelease(Button, Qt::LeftButton);
            // Counted is a local that the connection refers to, so it must be cut before this
            // function returns.
            QObject::disconnect(Counting);
            Expected = Before;
            // Counted may exceed Presses when the machine is slow, so the steps really made are
            // replayed. They go one at a time, so that the clamping and the dice limit act after
            // each step as they do in the window.
            for (int Step = 0; Step < Counted; ++Step)
                Expected = Stepped(Expected, Field, Up ? 1 : -1);
        };
    }

    TEvent TabEvent()
    {
        const bool Back = Random.OneIn(2);
        Description = Back ? "Shift+Tab" : "Tab";
        return [this, Back]
        {
            // Read before the key moves the focus. A widget that is no stop gives -1, from which
            // no next stop could be told, so the event ends there.
            const int From = TabIndexOf(Focused());
            ASSERT_GE(From, 0) << NameOf(Focused()) << " is no tab stop";
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
            if (Back)
                PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            else
                PressKey(Qt::Key_Tab, Qt::NoModifier);
            QWidget* Next = TabStop(From + (Back ? -1 : 1));
            EXPECT_TRUE(QTest::qWaitFor([&] { return Next->hasFocus(); }, kStateWait))
                << "from " << NameOf(TabStop(From)) << " to " << NameOf(Next) << ", not to "
                << NameOf(Focused());
            if (Next == MenuButton)
            {
                // On past the menu button, whose keys open a menu, which
                // these events leave alone.
                if (Back)
                    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    PressKey(Qt::Key_Tab, Qt::NoModifier);
                // Counted from the first stop again, two steps on. With five fields the last edit
                // is 6 and the menu button 7, so Tab from 6 goes to 7 and then to 8, which TabStop
                // wraps to 0, btnRoll. Back from 0 passes 7 and ends at 6.
                Next = TabStop(From + (Back ? -2 : 2));
                EXPECT_TRUE(QTest::qWaitFor([&] { return Next->hasFocus(); }, kStateWait))
                    << "from the menu button to " << NameOf(Next) << ", not to "
                    << NameOf(Focused());
            }
            if (const std::optional<std::size_t> Field = FieldOf(Next))
            {
                EXPECT_EQ(Edits[*Field]->selectedText(), Edits[*Field]->text())
                    << "Tab selects the whole text";
            }
        };
    }

    // Alt with a field's letter in either case, or a letter that is none.
    TEvent AcceleratorEvent()
    {
        const bool Known = !Random.OneIn(5);
        // Drawn even when Known is false, so both cases use the same draws up to here.
        const auto Field = static_cast<std::size_t>(Random.Below(kFields.size()));
        // None of these is expected to lead anywhere. Alt+F4 reaches the window as a mere key
        // event, and CheckState asserts afterwards that the window is still visible and active.
        static const Qt::Key Others[] = {Qt::Key_A, Qt::Key_X, Qt::Key_Q, Qt::Key_F4, Qt::Key_5};
        const Qt::Key Key = Known ? kFields[Field].Accelerator : Random.Pick(Others);
        const Qt::KeyboardModifiers Modifiers =
            Random.OneIn(2) ? Qt::AltModifier : Qt::AltModifier | Qt::ShiftModifier;
        Description = KeyName(Key, Modifiers);
        return [this, Known, Field, Key, Modifiers]
        {
            PressKey(Key, Modifiers);
            if (Known)
                ExpectAcceleratorFocus(Field);
        };
    }

    void ExpectAcceleratorFocus(std::size_t Field)
    {
        // If the edit had the focus already, the wait ends at once, and the selected text alone
        // shows that the accelerator acted.
        QLineEdit* Edit = Edits[Field];
        EXPECT_TRUE(QTest::qWaitFor([&] { return Edit->hasFocus(); }, kStateWait))
            << "the accelerator leads to " << kFields[Field].Edit << ", not to "
            << NameOf(Focused());
        EXPECT_EQ(Edit->selectedText(), Edit->text()) << "and selects its text";
    }

    // A bare letter: an accelerator while btnRoll has the focus, typing in
    // an edit.
    TEvent BareKeyEvent()
    {
        const bool Known = !Random.OneIn(4);
        const auto Field = static_cast<std::size_t>(Random.Below(kFields.size()));
        const Qt::Key Key = Known ? kFields[Field].Accelerator : Qt::Key_K;
        const bool Upper = Random.OneIn(2);
        Description = std::string("bare key ") + (Upper ? "Shift+" : "") + KeyName(Key, {});
        return [this, Known, Field, Key, Upper]
        {
            // Asked before the press, since the key itself may move the focus away. From any other
            // place the letter must lead nowhere in particular, and only the general checks apply.
            const bool OnRoll = Focused() == RollButton;
            PressKey(Key, Upper ? Qt::ShiftModifier : Qt::NoModifier);
            if (OnRoll && Known)
                ExpectAcceleratorFocus(Field);
        };
    }

    TEvent RollKeyEvent()
    {
        struct TRollKey
        {
            Qt::Key Key;
            Qt::KeyboardModifiers Modifiers;
        };
        // The last four of the ten must not roll: RollsOn is false for them, so no set is
        // remembered and CheckRoll wants the old line and colour. Plain Return and Space stand
        // twice to come up more often.
        static const TRollKey Keys[] = {
            {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Enter, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Return, Qt::ControlModifier},
            {Qt::Key_Return, Qt::AltModifier},   {Qt::Key_Escape, Qt::NoModifier},
        };
        const TRollKey& Key = Random.Pick(Keys);
        // Space rolls only on btnRoll, so two times in three the button is given the focus first.
        // Otherwise Space goes wherever the focus is, and in an edit it counts as a typed blank.
        const bool FromRoll = Key.Key == Qt::Key_Space && !Random.OneIn(3);
        Description = KeyName(Key.Key, Key.Modifiers) + (FromRoll ? " on btnRoll" : "");
        return [this, Key, FromRoll]
        {
            if (FromRoll && Focused() != RollButton)
            {
                RollButton->setFocus(Qt::OtherFocusReason);
                EXPECT_TRUE(QTest::qWaitFor([&] { return RollButton->hasFocus(); }, kStateWait));
            }
            PressKey(Key.Key, Key.Modifiers);
        };
    }

    TEvent RollClickEvent()
    {
        Description = "click btnRoll";
        return [this]
        {
            // The set must be remembered and the line emptied before the click, because the click
            // may already write the new faces.
            ExpectRoll();
            QTest::mouseClick(RollButton, Qt::LeftButton);
        };
    }

    TEvent FocusClickEvent()
    {
        const auto Field = static_cast<std::size_t>(Random.Below(kFields.size()));
        Description = std::string("click into ") + kFields[Field].Edit;
        return [this, Field] { FocusByMouse(Field); };
    }

    TEvent TickEvent()
    {
        Description = "wait for the display timer to tick";
        return [this]
        {
            // qWaitFor runs the event loop, which lets the timer fire and the lambda from SetUp
            // raise Ticks.
            const std::uint64_t Before = Ticks;
            EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks > Before; }, kStateWait))
                << "the display timer goes on ticking";
        };
    }

    TEvent NextEvent()
    {
        // A kind of event: its name for the closing figures, its share of the draws and the method
        // that makes it.
        struct TKind
        {
            const char* Name;
            int Weight; // per mille
            TEvent (TMonkeyTest::*Make)();
        };
        static const TKind Kinds[] = {
            {"type", 240, &TMonkeyTest::TypeEvent},
            {"compose", 50, &TMonkeyTest::ComposeEvent},
            {"paste", 40, &TMonkeyTest::PasteEvent},
            {"long text", 8, &TMonkeyTest::LongTextEvent},
            {"edit key", 80, &TMonkeyTest::EditKeyEvent},
            {"up/down key", 120, &TMonkeyTest::ArrowEvent},
            {"spin click", 150, &TMonkeyTest::SpinClickEvent},
            {"spin hold", 2, &TMonkeyTest::SpinHoldEvent},
            {"tab", 80, &TMonkeyTest::TabEvent},
            {"alt+letter", 60, &TMonkeyTest::AcceleratorEvent},
            {"bare letter", 30, &TMonkeyTest::BareKeyEvent},
            {"enter/space", 90, &TMonkeyTest::RollKeyEvent},
            {"roll click", 20, &TMonkeyTest::RollClickEvent},
            {"focus click", 28, &TMonkeyTest::FocusClickEvent},
            {"tick", 2, &TMonkeyTest::TickEvent},
        };
        // The weights add up to 1000 now, but the sum is taken here, so a weight can be changed
        // without adjusting the others.
        int Total = 0;
        for (const TKind& Made : Kinds)
            Total += Made.Weight;
        int Drawn = Random.Below(static_cast<std::size_t>(Total));
        for (const TKind& Made : Kinds)
        {
            // Walks the table and takes each weight off until the rest falls within one. A draw of
            // 300 loses 240 for "type" and 50 for "compose", and the 10 left is below 40, so it
            // makes a "paste".
            if (Drawn < Made.Weight)
            {
                Kind = Made.Name;
                return (this->*Made.Make)();
            }
            Drawn -= Made.Weight;
        }
        // Drawn starts below Total, so the loop has returned by now as long as the weights are
        // what was summed; this only gives the function an end.
        return {};
    }

    void CheckRoll()
    {
        const QColor Colour = RollLine->palette().color(QPalette::WindowText);
        // An event that asked for no roll must leave the errors, the line and its colour as
        // RunEvent noted them.
        if (!RolledSet)
        {
            EXPECT_EQ(Shown.size(), ShownBefore) << "an error without a roll";
            EXPECT_EQ(RollLine->text(), LineBefore) << "a roll without a roll request";
            EXPECT_EQ(Colour, ColourBefore);
            return;
        }
        const TPoolParameters Rolled = ParametersOf(*RolledSet);
        // The one case in which an error is wanted: exactly one new message, with the line and the
        // colour of the last roll kept.
        if (PoolSize(Rolled) > kMaxPoolSize)
        {
            ++Refusals;
            ASSERT_EQ(Shown.size(), ShownBefore + 1) << "an oversize pool is refused";
            EXPECT_EQ(Shown.back(), QStringLiteral("Too Large."));
            EXPECT_EQ(RollLine->text(), LineBefore) << "a refused roll leaves the line";
            EXPECT_EQ(Colour, ColourBefore);
            return;
        }
        ++Rolls;
        EXPECT_EQ(Shown.size(), ShownBefore) << "a pool within the limit rolls without error";
        const QString Line = RollLine->text();
        const QStringList Faces = FacesOf(Line);
        // Fatal, because the checks below index the faces and rely on their number.
        ASSERT_EQ(Faces.size(), PoolSize(Rolled))
            << "rolled " << testing::PrintToString(*RolledSet) << " shows " << Quoted(Line);
        EXPECT_EQ(Faces.count(QStringLiteral("W")), Rolled.Wiggle) << Quoted(Line);
        // Hard dice show as 10, but an ordinary die may show 10 too, so this is a lower bound,
        // while the number of W must match exactly.
        EXPECT_GE(Faces.count(QStringLiteral("10")), Rolled.Hard) << Quoted(Line);
        // The numbers must rise and the wiggle dice stand after them, so the last Wiggle entries
        // are left out; "W" would convert to 0. With five faces and one W, Index runs from 1 to 3
        // and compares the four numbers in pairs.
        for (qsizetype Index = 1; Index < Faces.size() - Rolled.Wiggle; ++Index)
            EXPECT_LE(Faces[Index - 1].toInt(), Faces[Index].toInt()) << Quoted(Line);
        // The verdict is worked out from the faces shown, not from anything the window kept, so
        // the colour must agree with what a user can read.
        const bool Success = ShowsSuccess(Faces, Rolled);
        EXPECT_EQ(Colour, QColor(Success ? kSuccessColour : kFailureColour))
            << Quoted(Line) << " for " << testing::PrintToString(*RolledSet);
    }

    void CheckState()
    {
        const TFields Now = Positions();
        EXPECT_EQ(Now, Expected) << "the positions";
        for (std::size_t Index = 0; Index < kFields.size(); ++Index)
        {
            const TField& Field = kFields[Index];
            EXPECT_EQ(Spins[Index]->minimum(), Field.Range.Lowest) << Field.Spin;
            EXPECT_EQ(Spins[Index]->maximum(), Field.Range.Highest) << Field.Spin;
            EXPECT_GE(Now[Index], Field.Range.Lowest) << Field.Spin;
            EXPECT_LE(Now[Index], Field.Range.Highest) << Field.Spin;
            // An edit shows its position once it has lost the focus; while
            // it has it, a number that it shows is the position.
            const QString Text = Edits[Index]->text();
            // The focused edit may hold something unfinished, such as "-", which says nothing
            // about the position and isn't compared. The others must show their position in its
            // plain form, so "007" may not remain once the focus has gone.
            if (Window->focusWidget() != Edits[Index])
            {
                EXPECT_EQ(Text, QString::number(Now[Index])) << Field.Edit;
            }
            else if (const std::optional<int> Typed = TypedNumber(Text, Field.Range))
            {
                EXPECT_EQ(*Typed, Now[Index]) << Field.Edit << " shows " << Quoted(Text);
            }
        }
        const TPoolParameters Set = ParametersOf(Now);
        // The dice can shrink only to their lowest value. If the limit were 50 and that value 1,
        // Hard and Wiggle of 49 together would leave room for one die and the pool must fit; at 50
        // it can't, and such a pool is left to be refused when rolled.
        if (Set.Hard + Set.Wiggle <= kMaxPoolSize - kDiceRange.Lowest)
        {
            EXPECT_LE(PoolSize(Set), kMaxPoolSize) << testing::PrintToString(Now);
        }
        // Limiting a set that is already limited must change nothing.
        EXPECT_EQ(LimitDice(Set), Set) << "the dice gave way as far as they can";

        ASSERT_TRUE(Window->isVisible());
        ASSERT_TRUE(Window->isActiveWindow());
        EXPECT_GE(TabIndexOf(Focused()), 0) << NameOf(Focused()) << " has the focus";
        EXPECT_EQ(HandedOver(), Now) << "the worker's latest set";
        {
            // Both counts are read under one hold of the lock, so they belong to the same moment
            // and Hits can't be compared with an older Trials. The inner block lets go of the lock
            // before the checks go on.
            std::unique_lock Held(Worker->Lock);
            const std::int64_t Trials = Worker->Trials(Held);
            const std::int64_t Hits = Worker->Hits(Held);
            EXPECT_TRUE(0 <= Hits && Hits <= Trials) << Hits << " hits in " << Trials;
        }
        // Three shapes pass: nothing at all, a whole percentage padded to two places such as "
        // 5%", "42%" or "100%", and one with one to three decimals and no padding, such as
        // "5.25%". The system's decimal separator is put in for %1, escaped because a bare point
        // would match any character.
        static const QRegularExpression EstimateShape(
            QStringLiteral(
                "^(?:(?: [0-9]|[1-9][0-9]|100)%|(?:[0-9]|[1-9][0-9]|100)%1[0-9]{1,3}%)?$")
                .arg(QRegularExpression::escape(QLocale::system().decimalPoint())));
        EXPECT_TRUE(EstimateShape.match(Estimate->text()).hasMatch()) << Quoted(Estimate->text());
        CheckRoll();
    }

    void RunEvent(std::uint64_t Seed, std::uint64_t Index, std::uint64_t Count)
    {
        // The starting assumption is that nothing changes and nothing is rolled; events overwrite
        // only what they affect. All of this is noted before the event runs, since the events and
        // CheckRoll compare against it.
        Expected = Positions();
        RolledSet.reset();
        ShownBefore = Shown.size();
        LineBefore = RollLine->text();
        ColourBefore = RollLine->palette().color(QPalette::WindowText);
        // Sets Kind and Description as well, so it has to come before the trace below is put
        // together.
        const TEvent Event = NextEvent();
        const TClock::time_point Started = TClock::now();
        SCOPED_TRACE(testing::Message()
                     << "seed " << Seed << ", event " << Index << " of " << Count << ": "
                     << Description << " (VORLANE_MONKEY_SEED=" << Seed << " replays it)");
        Event();
        // Once an event has failed, the state checks would only add failures that follow from it.
        if (HasFailure())
            return;
        QCoreApplication::processEvents(); // timers and posted events, the estimate among them
        CheckState();
        TKindFigures& Figures = KindFigures[Kind];
        ++Figures.Events;
        Figures.Took += TClock::now() - Started;
    }

    // These pointers own nothing: the controls belong to the window, and SetUp fills them in.
    std::array<QLineEdit*, kPoolFieldCount> Edits{};
    std::array<TUpDown*, kPoolFieldCount> Spins{};
    QPushButton* RollButton = nullptr;
    QPushButton* MenuButton = nullptr;
    QLabel* RollLine = nullptr;
    QLabel* Estimate = nullptr;
    QTimer* Display = nullptr;

    // A stand-alone default; the test body puts in an engine with the chosen seed before the first
    // event is drawn.
    TRandom Random{kDefaultSeed};
    struct TKindFigures
    {
        int Events = 0;
        std::chrono::duration<double> Took{};
    };
    std::string Description;
    const char* Kind = "";
    // Filled after an event's checks and sorted by name, as the closing figures list them.
    std::map<std::string, TKindFigures> KindFigures;
    TFields Expected{};
    // Holds a set only while an event that must roll is under way. Empty means that any new face,
    // colour or error is a failure.
    std::optional<TFields> RolledSet;
    std::size_t ShownBefore = 0;
    QString LineBefore;
    QColor ColourBefore;
    std::uint64_t Ticks = 0;
    int Rolls = 0;
    int Refusals = 0;
};

// Gives Default when the variable isn't set, and nothing when it's set but can't be read as a
// number, so that a mistyped seed fails the test and doesn't quietly run the default one. Base 0
// takes the notation from the prefix: "0x10" is 16, "010" is 8 and "10" is 10.
std::optional<std::uint64_t> FromEnvironment(const char* Name, std::uint64_t Default)
{
    if (!qEnvironmentVariableIsSet(Name))
        return Default;
    bool Converted = false;
    const qulonglong Value = qgetenv(Name).trimmed().toULongLong(&Converted, 0);
    if (!Converted)
        return std::nullopt;
    return Value;
}

TEST_F(TMonkeyTest, RandomInputKeepsTheWindowConsistent)
{
    const std::optional<std::uint64_t> Seed = FromEnvironment("VORLANE_MONKEY_SEED", kDefaultSeed);
    const std::optional<std::uint64_t> Count =
        FromEnvironment("VORLANE_MONKEY_EVENTS", kDefaultEvents);
    ASSERT_TRUE(Seed) << "VORLANE_MONKEY_SEED is no number";
    ASSERT_TRUE(Count) << "VORLANE_MONKEY_EVENTS is no number";
    // SetUp draws nothing, so the sequence starts here with the first event.
    Random = TRandom(*Seed);
    // Written and flushed before the first event, so the seed is known even if the run ends in a
    // crash.
    std::cout << "[  monkey  ] seed " << *Seed << ", " << *Count << " events" << std::endl;
    RecordProperty("seed", std::to_string(*Seed));

    const TClock::time_point Started = TClock::now();
    std::uint64_t Index = 0;
    // Stops after the first event that fails, since later ones would start from a state already
    // known to be wrong. Index then counts the failed event too, while the trace numbers events
    // from 0.
    for (; Index < *Count && !HasFailure(); ++Index)
        RunEvent(*Seed, Index, *Count);
    const std::chrono::duration<double> Took = TClock::now() - Started;

    std::cout << "[  monkey  ] " << Index << " events in " << Took.count() << " s: " << Rolls
              << " rolls, " << Refusals << " oversize refused, " << Ticks << " display ticks\n";
    // The figures for each kind leave out an event that failed while it ran, so their sum can be
    // one less than the number of events printed above.
    for (const auto& [Name, Figures] : KindFigures)
        std::cout << "[  monkey  ]   " << Name << ": " << Figures.Events << " events, "
                  << Figures.Took.count() << " s\n";
    std::cout << std::flush;
}

} // namespace
} // namespace vorlane
