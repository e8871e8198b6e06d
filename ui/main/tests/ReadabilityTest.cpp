// SPDX-License-Identifier: MIT
// The window as every reader meets it: the whole result line in the strip,
// outcome colours that stand out on any colour scheme, the outcome in words,
// and number fields that say what they hold.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QDateTime>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QToolButton>

#include <gtest/gtest.h>

#include "dice/PoolRoll.h"
#include "dice/RollReading.h"
#include "dice/RollText.h"
#include "ui/common/Contrast.h"
#include "ui/common/Outcome.h"
#include "ui/common/RollReadingText.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/common/tests/Typing.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/NumberEdit.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/main/DesignScale.h"
#include "ui/main/ResultStrip.h"
#include "ui/main/tests/ReadingMarks.h"
#include "ui/main/tests/ResultLine.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

constexpr int kDesignedPixels = 19;
constexpr int kStripMargin = 8;

class TResultLineFit : public TWindowFixture
{
protected:
    TResultLine* Line() const { return Control<TResultLine>("lblRoll"); }
};

// The longest line there is, ten tens, and lines of two dice with eight hard
// ones, shown at both the designed face and a fallback of other metrics. Run
// again under QT_SCALE_FACTOR 1.5 and 2 (see CMakeLists.txt).
TEST_F(TResultLineFit, EveryLineShowsWholeWithinTheStripsMargins)
{
    const QString Tens = QStringLiteral("10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ");
    ASSERT_EQ(Tens.size(), 48);
    const QString Lines[] = {
        Tens,
        QStringLiteral("1 / 8 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 "),
        QStringLiteral("9 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 "),
        QStringLiteral("1 / 5 "),
        QStringLiteral("3 / 3 / 7 / 10 / W "),
    };
    ShowActive();
    // The face the window draws the line in (the designed one or its
    // installed stand-in), never a face the font system puts in the place of
    // one that is missing.
    const QString Faces[] = {Line()->font().family(), QStringLiteral("DejaVu Sans Mono")};
    const QWidget* Strip = Control("Panel1");
    const int Room = Strip->width() - 2 * kStripMargin;
    for (const QString& Face : Faces)
    {
        QFont Designed{Face};
        Designed.setStyleHint(QFont::Monospace);
        Designed.setPixelSize(kDesignedPixels);
        Designed.setBold(true);
        Line()->setDesignedFont(Designed);
        for (const QString& Text : Lines)
        {
            SCOPED_TRACE(testing::Message()
                         << Face.toStdString() << ": \"" << Text.toStdString() << '"');
            Line()->ShowRoll(Text, true);
            EXPECT_EQ(Line()->text(), Text) << "never elided";
            EXPECT_EQ(Line()->size(), Line()->sizeHint()) << "never cut";
            EXPECT_EQ(Line()->x(), kStripMargin);
            EXPECT_LE(Line()->geometry().right() + 1, Strip->width() - kStripMargin);
            EXPECT_GE(Line()->y(), 0);
            EXPECT_LE(Line()->geometry().bottom() + 1, Strip->height());
            const QFont Drawn = Line()->font();
            EXPECT_EQ(Drawn.family(), Designed.family());
            EXPECT_TRUE(Drawn.bold());
            EXPECT_LE(Drawn.pixelSize(), kDesignedPixels);
            EXPECT_FALSE(Line()->mark().isEmpty()) << "the outcome's mark beside the dice";
            if (Drawn.pixelSize() < kDesignedPixels)
            {
                // With the bare mark, which follows the line's closing blank.
                QFont Larger = Drawn;
                Larger.setPixelSize(Drawn.pixelSize() + 1);
                const QFontMetrics Metrics(Larger);
                EXPECT_GT(Metrics.horizontalAdvance(Text) +
                              Metrics.horizontalAdvance(Line()->mark()),
                          Room)
                    << "shown at " << Drawn.pixelSize() << " px, the largest size that fits";
            }
        }
        EXPECT_EQ(Line()->font().pixelSize(), kDesignedPixels)
            << "a short line is shown as designed";
    }
    EXPECT_EQ(Window->size(), QSize(521, 148)) << "the window keeps its size";
    EXPECT_EQ(Strip->width(), 521);
}

// A roll of two dice and eight hard ones through the Roll button.
TEST_F(TResultLineFit, ARollOfManyTensFits)
{
    SetAll({2, 8, 0, 2, 1});
    ShowActive();
    const QWidget* Strip = Control("Panel1");
    for (int Press = 0; Press < 10; ++Press)
    {
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        ASSERT_EQ(FacesOf(Line()->text()).size(), 10) << Line()->text().toStdString();
        EXPECT_LE(Line()->geometry().right() + 1, Strip->width() - kStripMargin);
        EXPECT_EQ(Line()->size(), Line()->sizeHint());
    }
}

using TOutcomeMark = TResultLineFit;

// The outcome on the screen without its colour: a tick or a cross after the
// dice, in their colour, with the word where the strip has room for it at
// the designed size. Run again under QT_SCALE_FACTOR 1.5 and 2.
TEST_F(TOutcomeMark, FollowsTheDiceWithTheWordWhereThereIsRoom)
{
    struct TCase
    {
        const char16_t* Line;
        bool Success;
        const char16_t* Mark;
    };
    const TCase Cases[] = {
        {u"1 / 5 ", true, u"\u2713 Success"},
        {u"3 / 3 / 7 / 10 / W ", false, u"\u2717 Failure"},
        {u"1 / 2 / 3 / 4 / 5 / 6 ", false, u"\u2717 Failure"},
        {u"1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9 / 10 ", false, u"\u2717"},
        {u"10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ", true, u"\u2713"},
        {u"1 / 8 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ", false, u"\u2717"},
    };
    ShowActive();
    EXPECT_TRUE(Line()->mark().isEmpty()) << "no mark before the first roll";
    const QWidget* Strip = Control("Panel1");
    for (const TCase& Case : Cases)
    {
        const QString Text = QString::fromUtf16(Case.Line);
        SCOPED_TRACE(Text.toStdString());
        Line()->ShowRoll(Text, Case.Success);
        EXPECT_EQ(Line()->mark(), QString::fromUtf16(Case.Mark));
        EXPECT_EQ(Line()->text(), Text) << "the line's text stays the dice alone";
        const QRect Mark = Line()->markRect();
        EXPECT_GE(Mark.left(), QFontMetrics(Line()->font()).horizontalAdvance(Text))
            << "after the dice";
        EXPECT_LE(Mark.right(), Line()->width() - 1) << "inside the line";
        EXPECT_LE(Line()->geometry().right() + 1, Strip->width() - kStripMargin);
        // Drawn, in the outcome's colour.
        const QImage Picture = Line()->grab().toImage();
        const double Scale = Picture.devicePixelRatio();
        const QColor Colour(Case.Success ? kSuccessColour : kFailureColour);
        const QColor Ground = Picture.pixelColor(0, 0);
        int Inked = 0, InTheColour = 0;
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = qRound(Mark.left() * Scale); X < qRound((Mark.right() + 1) * Scale); ++X)
            {
                Inked += Picture.pixelColor(X, Y) != Ground;
                InTheColour += Picture.pixelColor(X, Y) == Colour;
            }
        EXPECT_GT(Inked, 10) << "the mark is drawn";
        EXPECT_GT(InTheColour, 0) << "in " << Colour.name().toStdString();
    }
}

using TReadingMarks = TResultLineFit;

// Draws the rolled faces given, one by one.
struct TFaceDraws
{
    std::vector<std::int32_t> Faces;
    std::size_t Taken = 0;

    std::int32_t RandomBelow(std::int32_t) { return Faces[Taken++] - 1; }
};

// The reading on the screen, by more than colour: a bar under the best set's
// dice, a box round each hard die's 10 and the best set or why the roll
// failed after the outcome's mark, where there is room for it; a line too
// long for the summary keeps its marks and gives the summary to the tooltip.
// Run again under QT_SCALE_FACTOR 1.5 and 2.
TEST_F(TReadingMarks, UnderlineTheBestSetBoxTheHardDiceAndFollowTheMarkWithTheSummary)
{
    struct TCase
    {
        const char* Name;
        TPoolParameters Pool;
        std::vector<std::int32_t> Rolled;
        bool SummaryShown;
    };
    const TCase Cases[] = {
        {"the best set at the end with its wiggle die",
         {6, 1, 1, 3, 6},
         {10, 4, 9, 6, 4, 10},
         true},
        {"the wiggle die apart from its set", {5, 0, 1, 2, 5}, {2, 8, 2, 7, 2}, true},
        {"the best set first", {3, 0, 0, 2, 1}, {1, 1, 5}, true},
        {"two hard dice", {2, 2, 0, 2, 1}, {3, 5}, true},
        {"no set", {4, 0, 0, 2, 1}, {7, 1, 5, 3}, true},
        {"a failure too low", {3, 0, 0, 2, 5}, {4, 9, 4}, true},
        {"ten dice", {8, 1, 1, 3, 6}, {1, 3, 5, 6, 8, 8, 10, 10}, false},
        {"ten tens", {2, 8, 0, 2, 1}, {10, 10}, false},
    };
    ShowActive();
    QWidget* Strip = Control("Panel1");
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TFaceDraws Draws{Case.Rolled};
        const TPoolRoll Roll = RollPool(Case.Pool, Draws);
        const QString Text = QString::fromStdString(FormatRollText(Roll.Faces));
        const TRollReading Reading = ReadRoll(Case.Pool, Roll.Faces);
        const QString Summary = ReadingSummary(Reading);
        const QString Tip = ReadingTip(Case.Pool, Reading);
        Line()->ShowRoll(Text, Roll.Success, {Reading.Line, Summary, Tip});
        EXPECT_EQ(Line()->text(), Text) << "the line's text stays the dice alone";
        EXPECT_EQ(Line()->toolTip(), Tip);
        ExpectReadingDrawnWhole(*Line(), *Strip, Reading, Summary, Case.SummaryShown);
        if (!Case.SummaryShown)
        {
            EXPECT_TRUE(Line()->summary().isEmpty()) << "no room beside ten dice";
            EXPECT_TRUE(Tip.contains(ReadingPhrase(Reading))) << "the reading in the tooltip";
        }
    }
    // The same line without a reading is shown as before: no marks, no summary.
    Line()->ShowRoll(QStringLiteral("3 / 5 / 10 / 10 "), true);
    EXPECT_TRUE(Line()->dieMarks().isEmpty());
    EXPECT_TRUE(Line()->summary().isEmpty());
    EXPECT_EQ(Line()->mark(), QStringLiteral("\u2713 Success"));
    EXPECT_EQ(Window->size(), QSize(521, 148)) << "the window keeps its size";
}

// Through Roll: every roll is shown with its reading, its tooltip the
// reading's.
TEST_F(TReadingMarks, EveryRollIsShownWithItsReading)
{
    SetAll({2, 2, 1, 3, 1}); // two hard dice and the wiggle die make three 10s at least
    ShowActive();
    for (int Press = 0; Press < 5; ++Press)
    {
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        const std::optional<TRollReading> Reading =
            TRollHistoryModel::ReadingOf({QDateTime(), {2, 2, 1, 3, 1}, Line()->text(), true});
        ASSERT_TRUE(Reading) << Line()->text().toStdString();
        EXPECT_EQ(Reading->Best->Height, 10);
        EXPECT_EQ(Line()->toolTip(), ReadingTip({2, 2, 1, 3, 1}, *Reading));
        ExpectReadingDrawnWhole(*Line(), *Control("Panel1"), *Reading, ReadingSummary(*Reading),
                                true);
    }
}

TEST(ContrastRatio, MatchesKnownPairs)
{
    struct TCase
    {
        QColor First, Second;
        double Ratio;
    };
    const TCase Cases[] = {
        {Qt::black, Qt::white, 21.0},          {Qt::white, Qt::white, 1.0},
        {QColor(0, 0, 128), Qt::white, 16.01}, {QColor(255, 0, 0), Qt::white, 4.00},
        {Qt::white, QColor(255, 0, 0), 4.00},
    };
    for (const TCase& Case : Cases)
        EXPECT_NEAR(ContrastRatio(Case.First, Case.Second), Case.Ratio, 0.01)
            << Case.First.name().toStdString() << " on " << Case.Second.name().toStdString();
}

QPalette DarkPalette()
{
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(49, 49, 49));
    Dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    Dark.setColor(QPalette::Base, QColor(35, 35, 35));
    Dark.setColor(QPalette::Text, QColor(220, 220, 220));
    Dark.setColor(QPalette::Button, QColor(60, 60, 60));
    Dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    return Dark;
}

QPalette LightPalette()
{
    QPalette Light;
    Light.setColor(QPalette::Window, QColor(239, 239, 239));
    Light.setColor(QPalette::WindowText, Qt::black);
    return Light;
}

using TOutcomeColours = TWindowFixture;

// Measured on the strip as it is drawn: the background taken from the
// rendered pixels, the line's colour from the colour it is drawn in.
TEST_F(TOutcomeColours, StandOutOnALightAndADarkScheme)
{
    struct TCase
    {
        const char* Scheme;
        QPalette Palette;
        TFields Set; // certain to succeed or to fail
        bool Success;
    };
    const TCase Cases[] = {
        {"light", LightPalette(), {2, 2, 0, 2, 1}, true},
        {"light", LightPalette(), {2, 0, 0, 10, 1}, false},
        {"dark", DarkPalette(), {2, 2, 0, 2, 1}, true},
        {"dark", DarkPalette(), {2, 0, 0, 10, 1}, false},
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Scheme << (Case.Success ? " success" : " failure"));
        Window->setPalette(Case.Palette);
        SetAll(Case.Set);
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        const QLabel* Line = Label("lblRoll");
        const QColor Drawn = Line->palette().color(QPalette::WindowText);
        EXPECT_EQ(Drawn, QColor(Case.Success ? kSuccessColour : kFailureColour))
            << "the designed colours stay";
        QWidget* Strip = Control("Panel1");
        const QImage Picture = Strip->grab().toImage();
        // Inside the frame, in the right margin, which the line never reaches;
        // the picture counts device pixels.
        const auto Inset = static_cast<int>(std::ceil(3 * Picture.devicePixelRatio()));
        const QColor Background =
            Picture.pixelColor(Picture.width() - 1 - Inset, Picture.height() / 2);
        EXPECT_GE(ContrastRatio(Drawn, Background), kLeastOutcomeContrast)
            << Drawn.name().toStdString() << " on " << Background.name().toStdString();
        if (Case.Palette.color(QPalette::Window) == LightPalette().color(QPalette::Window))
        {
            EXPECT_EQ(Background, Case.Palette.color(QPalette::Window))
                << "a light scheme's strip is left as it is";
        }
    }
    EXPECT_EQ(Control("edtDice")->palette().color(QPalette::Base), QColor(35, 35, 35))
        << "the rest of the window follows the scheme";
}

using TFocusRing = TWindowFixture;

// Measured on the window as drawn. The ring is the change between the
// picture with the focus on the control and the picture with it elsewhere,
// all round the control's edge; its colour stands out by 3:1 from the window
// beside the control and from the control's own inside next to the ring.
// The figures are recorded as test properties (--gtest_output=xml).
TEST_F(TFocusRing, ShowsOnRollAndEveryEditUnderALightAndADarkScheme)
{
    struct TScheme
    {
        const char* Name;
        QPalette Palette;
    };
    const TScheme Schemes[] = {{"light", LightPalette()}, {"dark", DarkPalette()}};
    const char* const Controls[] = {"btnRoll",  "edtDice",       "edtHard", "edtWiggle",
                                    "edtWidth", "edtDifficulty", "btnMenu"};
    ShowActive();
    // As designed, then drawn half as large again (Ctrl+Plus five times),
    // where the ring is wider in proportion.
    for (const int Zoom : {100, 150})
    {
        for (int Press = Window->zoom(); Press < Zoom; Press += kZoomStep)
            QTest::keySequence(Window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        ASSERT_EQ(Window->zoom(), Zoom);
        for (const TScheme& Scheme : Schemes)
        {
            Window->setPalette(Scheme.Palette);
            double Least = 21;
            for (const char* Name : Controls)
            {
                SCOPED_TRACE(testing::Message() << Zoom << "% " << Scheme.Name << ' ' << Name);
                QWidget* Focused = Control(Name);
                Focus(Name == std::string("btnRoll") ? Control("edtDice") : RollButton());
                const QImage Without = Window->grab().toImage();
                Focus(Focused);
                const QImage With = Window->grab().toImage();
                const double Scale = With.devicePixelRatio();
                const QRect Edge(
                    QPoint(qRound(Focused->x() * Scale), qRound(Focused->y() * Scale)),
                    QSize(qRound(Focused->width() * Scale), qRound(Focused->height() * Scale)));
                const int Designed = Zoom == 100 ? kFocusRingWidth : 3;
                const int Width = qRound(Designed * Scale);
                const QColor Ring = FocusRingColour(Focused->palette());

                int Unchanged = 0, Elsewhere = 0;
                for (int Y = Edge.top(); Y <= Edge.bottom(); ++Y)
                    for (int X = Edge.left(); X <= Edge.right(); ++X)
                    {
                        const int FromEdge = std::min(
                            {X - Edge.left(), Edge.right() - X, Y - Edge.top(), Edge.bottom() - Y});
                        if (FromEdge >= Width)
                            continue;
                        Unchanged += With.pixel(X, Y) == Without.pixel(X, Y);
                        Elsewhere += With.pixelColor(X, Y) != Ring;
                    }
                EXPECT_EQ(Unchanged, 0) << "the ring goes all round";
                EXPECT_EQ(Elsewhere, 0) << "in " << Ring.name().toStdString();

                const int Middle = Edge.center().y();
                const QColor Outside = With.pixelColor(Edge.left() - 1, Middle);
                const QColor Inside = With.pixelColor(Edge.left() + Width, Middle);
                EXPECT_GE(ContrastRatio(Ring, Outside), kLeastFocusContrast)
                    << Ring.name().toStdString() << " beside " << Outside.name().toStdString();
                EXPECT_GE(ContrastRatio(Ring, Inside), kLeastFocusContrast)
                    << Ring.name().toStdString() << " around " << Inside.name().toStdString();
                Least =
                    std::min({Least, ContrastRatio(Ring, Outside), ContrastRatio(Ring, Inside)});
            }
            RecordProperty(std::string(Scheme.Name) + "_least_focus_contrast_at_" +
                               std::to_string(Zoom),
                           QString::number(Least, 'f', 2).toStdString());
        }
    }
}

using TOutcomeWords = TWindowFixture;

TEST_F(TOutcomeWords, TheLineSaysSuccessOrFailureAfterEveryRoll)
{
    struct TCase
    {
        TFields Set;
        const char* Word;
    };
    const TCase Cases[] = {
        {{2, 2, 0, 2, 1}, "Success"}, {{2, 2, 0, 2, 1}, "Success"},  {{2, 0, 0, 10, 1}, "Failure"},
        {{3, 0, 4, 4, 1}, "Success"}, {{2, 0, 0, 10, 1}, "Failure"},
    };
    ShowActive();
    QLabel* Line = Label("lblRoll");
    QAccessibleInterface* Announced = QAccessible::queryAccessibleInterface(Line);
    for (const TCase& Case : Cases)
    {
        SetAll(Case.Set);
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        const QString Word = QString::fromLatin1(Case.Word);
        EXPECT_EQ(Announced->text(QAccessible::Description), Word);
        // The tooltip opens with the word, the reading after it.
        EXPECT_TRUE(Line->toolTip().startsWith(Word + QStringLiteral(": ")))
            << Line->toolTip().toStdString();
        EXPECT_FALSE(FacesOf(Line->text()).isEmpty()) << "the line itself stays the dice";
    }
}

using TNumberFields = TWindowFixture;

// Each field is announced as a spin button with its value and range, under
// its label's name; its arrows say what they do to which field; the field, its
// label and its description explain the number with its range.
TEST_F(TNumberFields, AnnounceTheirValueRangeAndMeaning)
{
    const auto& Labels = kLabelNames;
    SetAll({4, 2, 1, 3, 5});
    for (std::size_t Index = 0; Index < kEditNames.size(); ++Index)
    {
        SCOPED_TRACE(kEditNames[Index]);
        TNumberEdit* Field = Control<TNumberEdit>(kEditNames[Index]);
        const TUpDown* UpDown = Spin(kSpinNames[Index]);
        QAccessibleInterface* Announced = QAccessible::queryAccessibleInterface(Field);
        ASSERT_NE(Announced, nullptr);
        EXPECT_EQ(Announced->role(), QAccessible::SpinBox);
        const QString Name = Announced->text(QAccessible::Name);
        EXPECT_FALSE(Name.isEmpty());
        QAccessibleValueInterface* Value = Announced->valueInterface();
        ASSERT_NE(Value, nullptr);
        EXPECT_EQ(Value->currentValue().toInt(), UpDown->position());
        EXPECT_EQ(Value->minimumValue().toInt(), UpDown->minimum());
        EXPECT_EQ(Value->maximumValue().toInt(), UpDown->maximum());
        ASSERT_NE(Announced->textInterface(), nullptr);
        EXPECT_EQ(Announced->textInterface()->text(0, 2), Field->text());

        EXPECT_EQ(UpDown->upButton()->accessibleName(), QStringLiteral("Increase ") + Name);
        EXPECT_EQ(UpDown->downButton()->accessibleName(), QStringLiteral("Decrease ") + Name);

        const QString Explanation = Announced->text(QAccessible::Description);
        EXPECT_TRUE(Explanation.contains(
            QStringLiteral("%1 to %2").arg(UpDown->minimum()).arg(UpDown->maximum())))
            << Explanation.toStdString();
        EXPECT_TRUE(Explanation.endsWith(u'.'));
        EXPECT_EQ(Field->toolTip(), Explanation);
        EXPECT_EQ(Label(Labels[Index])->toolTip(), Explanation);
    }
    // The value can be set as a screen reader sets it.
    QAccessibleInterface* Width = QAccessible::queryAccessibleInterface(Edit("edtWidth"));
    Width->valueInterface()->setCurrentValue(7);
    EXPECT_EQ(Spin("udWidth")->position(), 7);
    EXPECT_EQ(Edit("edtWidth")->text(), QStringLiteral("7"));
    EXPECT_EQ(HandedOver()[3], 7);
}

// Typed into the real window: the field is marked while its text is not in
// use and says which number is; leaving the field shows the number again.
// Every field carries the mark of a typed text that is not used, before its
// own explanation, and loses it as the focus leaves (the texts that earn it
// are TUpDown's, tested there). Hard typed as 99 puts 9 in use, which
// overfills the pool: that note comes first and stays.
TEST_F(TNumberFields, MarkATypedTextThatIsNotUsed)
{
    struct TCase
    {
        const char* Edit;
        const char* Typed;
        int InUse;
        const char* PoolNote; // the position in use overfills the pool
    };
    const TCase Cases[] = {
        {"edtDice", "abc", 2, nullptr},
        {"edtHard", "abc", 0, nullptr},
        {"edtWiggle", "abc", 0, nullptr},
        {"edtWidth", "abc", 2, nullptr},
        {"edtDifficulty", "abc", 1, nullptr},
        {"edtHard", "99", 9, "The pool has 11 dice, more than the 10 a roll allows."},
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Edit << " \"" << Case.Typed << '"');
        SetAll({2, 0, 0, 2, 1});
        QLineEdit* Field = Edit(Case.Edit);
        const QString Explanation = Field->toolTip();
        const QColor Unmarked = Field->palette().color(QPalette::Base);
        const QString PoolNote =
            Case.PoolNote ? QString::fromLatin1(Case.PoolNote) + u'\n' : QString();
        Focus(Field);
        TypeOver(Field, Case.Typed);
        EXPECT_NE(Field->palette().color(QPalette::Base), Unmarked);
        const QString Told =
            QAccessible::queryAccessibleInterface(Field)->text(QAccessible::Description);
        EXPECT_TRUE(Told.startsWith(
            PoolNote +
            QStringLiteral("Invalid entry: \"%1\"").arg(QString::fromLatin1(Case.Typed))))
            << Told.toStdString();
        EXPECT_TRUE(Told.contains(QStringLiteral("so %1 is used").arg(Case.InUse)))
            << Told.toStdString();
        EXPECT_TRUE(Told.endsWith(u'\n' + Explanation)) << Told.toStdString();
        EXPECT_EQ(Field->toolTip(), Told);

        QTest::keyClick(Field, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Field->hasFocus(); }));
        EXPECT_EQ(Field->text(), QString::number(Case.InUse));
        EXPECT_EQ(Field->palette().color(QPalette::Base) == Unmarked, !Case.PoolNote);
        EXPECT_EQ(Field->toolTip(), PoolNote + Explanation);
    }
}

// The dice give way to hard and wiggle dice only down to 2; beyond that the
// pool cannot be rolled, and Hard and Wiggle say so as the pool is formed,
// not only once Roll refuses it.
TEST_F(TNumberFields, HardAndWiggleAreMarkedWhileThePoolIsAboveTenDice)
{
    ShowActive();
    const auto Told = [&](const char* Name)
    { return QAccessible::queryAccessibleInterface(Edit(Name))->text(QAccessible::Description); };
    std::map<std::string, std::pair<QString, QColor>> Unmarked;
    for (const char* Name : kEditNames)
        Unmarked[Name] = {Told(Name), Edit(Name)->palette().color(QPalette::Base)};

    Set("edtHard", 5);
    Set("edtWiggle", 8);
    ASSERT_EQ(Positions(), (TFields{2, 5, 8, 2, 1}));
    for (const char* Name : kEditNames)
    {
        SCOPED_TRACE(Name);
        const bool Holds = Name == std::string("edtHard") || Name == std::string("edtWiggle");
        if (!Holds)
        {
            EXPECT_EQ(Told(Name), Unmarked[Name].first);
            EXPECT_EQ(Edit(Name)->palette().color(QPalette::Base), Unmarked[Name].second);
            continue;
        }
        EXPECT_EQ(Told(Name),
                  QStringLiteral("The pool has 15 dice, more than the 10 a roll allows.\n") +
                      Unmarked[Name].first);
        EXPECT_EQ(Edit(Name)->toolTip(), Told(Name));
        EXPECT_NE(Edit(Name)->palette().color(QPalette::Base), Unmarked[Name].second);
    }
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    EXPECT_EQ(Shown, std::vector<QString>{QStringLiteral("Too Large.")}) << "Roll still refuses";

    Set("edtWiggle", 3); // ten dice: the pool fits again
    for (const char* Name : kEditNames)
    {
        SCOPED_TRACE(Name);
        EXPECT_EQ(Told(Name), Unmarked[Name].first);
        EXPECT_EQ(Edit(Name)->palette().color(QPalette::Base), Unmarked[Name].second);
    }
}

} // namespace
} // namespace vorlane
