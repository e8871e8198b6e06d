// SPDX-License-Identifier: MIT
#include "ui/controls/UpDown.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/common/tests/Typing.h"

namespace vorlane
{
namespace
{

TEST(PositionFromText, TakesWholeNumbersWithinTheRangeOnly)
{
    struct TCase
    {
        const char* Text;
        std::optional<int> Position;
    };
    const TCase Cases[] = {
        {"2", 2},
        {"10", 10},
        {"7", 7},
        {" 5 ", 5},
        {"05", 5},
        {"1", std::nullopt},
        {"11", std::nullopt},
        {"-3", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"x", std::nullopt},
        {"5x", std::nullopt},
        {"2.5", std::nullopt},
        {"+5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(PositionFromText(QString::fromLatin1(Case.Text), 2, 10), Case.Position)
            << '"' << Case.Text << '"';
}

// An edit with its spin control, and a button to take the focus away.
class TUpDownTest : public testing::Test
{
protected:
    TUpDownTest()
    {
        Window.resize(200, 60);
        Edit->setGeometry(8, 8, 25, 24);
        Spin->resize(15, 10);
        Other->setGeometry(100, 8, 60, 24);
        Spin->setRange(2, 10);
        Spin->setPosition(4);
        Spin->setBuddy(Edit);
    }

    void ShowWithFocusOnEdit()
    {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->hasFocus(); }));
    }

    QWidget Window;
    QLineEdit* Edit = new QLineEdit(&Window);
    TUpDown* Spin = new TUpDown(&Window);
    QPushButton* Other = new QPushButton(QStringLiteral("Other"), &Window);
};

TEST_F(TUpDownTest, BindingWritesThePositionAndSitsAtTheEditsRightEdge)
{
    EXPECT_EQ(Edit->text(), QStringLiteral("4"));
    EXPECT_EQ(Spin->geometry(), QRect(33, 8, 15, 24));
    EXPECT_EQ(Spin->upButton()->geometry(), QRect(0, 0, 15, 12));
    EXPECT_EQ(Spin->downButton()->geometry(), QRect(0, 12, 15, 12));
}

TEST_F(TUpDownTest, IsNoTabStop)
{
    for (QWidget* Part : {static_cast<QWidget*>(Spin), static_cast<QWidget*>(Spin->upButton()),
                          static_cast<QWidget*>(Spin->downButton())})
        EXPECT_EQ(Part->focusPolicy(), Qt::NoFocus);
}

TEST_F(TUpDownTest, StepsAtThePressAndGoesOnWhileHeld)
{
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QTest::mousePress(Spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->position(), 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spin->position() >= 7; }));
    QTest::mouseRelease(Spin->upButton(), Qt::LeftButton);
    EXPECT_FALSE(Spin->upButton()->isDown());
}

TEST_F(TUpDownTest, StepsByOneWithoutWrapping)
{
    struct TCase
    {
        int Start;
        QToolButton* (TUpDown::*Button)() const;
        int Clicks;
        int End;
    };
    const TCase Cases[] = {
        {4, &TUpDown::upButton, 1, 5},   {4, &TUpDown::downButton, 1, 3},
        {9, &TUpDown::upButton, 3, 10},  {3, &TUpDown::downButton, 3, 2},
        {10, &TUpDown::upButton, 1, 10}, {2, &TUpDown::downButton, 1, 2},
    };
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    for (const TCase& Case : Cases)
    {
        Spin->setPosition(Case.Start);
        // A step past an end changes no text, and so reaches no handler.
        QSignalSpy Passed(Spin, &TUpDown::buddyTextChanged);
        for (int Click = 0; Click < Case.Clicks; ++Click)
            QTest::mouseClick((Spin->*Case.Button)(), Qt::LeftButton);
        EXPECT_EQ(Spin->position(), Case.End) << "from " << Case.Start;
        EXPECT_EQ(Edit->text(), QString::number(Case.End));
        EXPECT_EQ(Passed.count(), std::abs(Case.End - Case.Start)) << "from " << Case.Start;
    }
}

TEST_F(TUpDownTest, ArrowKeysStepWhileTheEditHasTheFocus)
{
    ShowWithFocusOnEdit();
    QTest::keyClick(Edit, Qt::Key_Up);
    QTest::keyClick(Edit, Qt::Key_Up);
    EXPECT_EQ(Spin->position(), 6);
    QTest::keyClick(Edit, Qt::Key_Down);
    EXPECT_EQ(Spin->position(), 5);
    EXPECT_EQ(Edit->text(), QStringLiteral("5"));
    Spin->setPosition(10);
    QTest::keyClick(Edit, Qt::Key_Up);
    EXPECT_EQ(Spin->position(), 10);
}

// Page Up and Page Down take bigger steps, clamped to the range; other keys
// with a modifier are the edit's own.
TEST_F(TUpDownTest, PageKeysStepByFiveWithinTheRange)
{
    struct TCase
    {
        int Start;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int End;
    };
    const TCase Cases[] = {
        {4, Qt::Key_PageUp, Qt::NoModifier, 9},     {7, Qt::Key_PageUp, Qt::NoModifier, 10},
        {10, Qt::Key_PageUp, Qt::NoModifier, 10},   {9, Qt::Key_PageDown, Qt::NoModifier, 4},
        {5, Qt::Key_PageDown, Qt::NoModifier, 2},   {2, Qt::Key_PageDown, Qt::NoModifier, 2},
        {4, Qt::Key_PageUp, Qt::KeypadModifier, 9}, {4, Qt::Key_PageUp, Qt::ShiftModifier, 4},
    };
    ShowWithFocusOnEdit();
    for (const TCase& Case : Cases)
    {
        Spin->setPosition(Case.Start);
        QTest::keyClick(Edit, Case.Key, Case.Modifiers);
        EXPECT_EQ(Spin->position(), Case.End) << "from " << Case.Start << " by " << Case.Key;
        EXPECT_EQ(Edit->text(), QString::number(Case.End));
    }
}

// One step per notch of the wheel, over the edit or over the arrows, with or
// without the focus; a fine wheel's parts of a notch add up.
TEST_F(TUpDownTest, TheWheelStepsOnePerNotchWithinTheRange)
{
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    const auto Turn = [](QWidget* Over, int Angle)
    {
        const QPointF Inside(2, 2);
        QWheelEvent Wheel(Inside, Over->mapToGlobal(Inside), QPoint(), QPoint(0, Angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Over, &Wheel);
    };
    struct TCase
    {
        int Start;
        QWidget* Over;
        std::vector<int> Angles;
        int End;
    };
    const TCase Cases[] = {
        {4, Edit, {120}, 5},
        {4, Edit, {-120, -120}, 2},
        {4, Spin->upButton(), {240}, 6},
        {9, Spin->downButton(), {360}, 10},
        {4, Edit, {40, 40}, 4},
        {4, Edit, {40, 40, 40}, 5},
        {4, Edit, {60, -60, -60}, 3}, // turned back before a notch: counts afresh
    };
    for (const TCase& Case : Cases)
    {
        Spin->setPosition(Case.Start); // drops any part of a notch from the case before
        for (const int Angle : Case.Angles)
            Turn(Case.Over, Angle);
        EXPECT_EQ(Spin->position(), Case.End)
            << "from " << Case.Start << " over " << Case.Over->objectName().toStdString();
    }
}

TEST_F(TUpDownTest, TypedTextSetsThePositionBeforeTheChangeIsPassedOn)
{
    struct TCase
    {
        const char* Typed;
        int Position;
    };
    // Each row types over the whole text, starting from position 4.
    const TCase Cases[] = {
        {"7", 7}, {"10", 10}, {"2", 2}, {"11", 4}, {"1", 4}, {"x", 4}, {"", 4}, {"-4", 4},
    };
    ShowWithFocusOnEdit();
    for (const TCase& Case : Cases)
    {
        Spin->setPosition(4);
        std::vector<int> SeenByHandler;
        const auto Connection = QObject::connect(
            Spin, &TUpDown::buddyTextChanged, [&] { SeenByHandler.push_back(Spin->position()); });
        uitest::TypeOver(Edit, Case.Typed);
        QObject::disconnect(Connection);
        EXPECT_EQ(Spin->position(), Case.Position) << Case.Typed;
        ASSERT_FALSE(SeenByHandler.empty()) << Case.Typed;
        EXPECT_EQ(SeenByHandler.back(), Case.Position) << Case.Typed;
        EXPECT_EQ(Edit->text(), QString::fromLatin1(Case.Typed)) << "the edit keeps what was typed";
    }
}

TEST_F(TUpDownTest, LeavingTheEditShowsThePositionAgain)
{
    ShowWithFocusOnEdit();
    uitest::TypeOver(Edit, "abc");
    ASSERT_EQ(Edit->text(), QStringLiteral("abc"));
    Other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Other->hasFocus(); }));
    EXPECT_EQ(Edit->text(), QStringLiteral("4"));
    EXPECT_EQ(Spin->position(), 4);
}

// A focused edit loses the focus while it is being destroyed; by then it is
// no QLineEdit any more and must not be written to (the sanitizer build
// reports the bad cast a stored pointer would make).
TEST_F(TUpDownTest, AnEditDestroyedWithTheFocusIsLeftAlone)
{
    ShowWithFocusOnEdit();
    QSignalSpy Passed(Spin, &TUpDown::buddyTextChanged);
    delete Edit;
    Edit = nullptr;
    EXPECT_EQ(Passed.count(), 0);
    Spin->stepBy(1);
    EXPECT_EQ(Spin->position(), 5) << "the spin control outlives its edit";
}

TEST_F(TUpDownTest, EveryTextChangeIsPassedOnAndAnEqualTextIsNoChange)
{
    QSignalSpy Passed(Spin, &TUpDown::buddyTextChanged);
    struct TCase
    {
        std::function<void()> Write;
        int Reports;
    };
    const TCase Cases[] = {
        {[&] { Edit->setText(QStringLiteral("4")); }, 0},
        {[&] { Spin->setPosition(4); }, 0},
        {[&] { Spin->setPosition(12); }, 1}, // clamped to 10
        {[&] { Spin->setPosition(10); }, 0},
        {[&] { Edit->setText(QStringLiteral("6")); }, 1},
        {[&] { Edit->setText(QStringLiteral("six")); }, 1},
        {[&] { Spin->setPosition(6); }, 1}, // rewrites "six" as "6"
        {[&] { Spin->upButton()->click(); }, 1},
    };
    for (std::size_t Row = 0; Row < std::size(Cases); ++Row)
    {
        Passed.clear();
        Cases[Row].Write();
        EXPECT_EQ(Passed.count(), Cases[Row].Reports) << "row " << Row;
    }
}

// While the edit shows a text that is not the position's number, the edit
// says so in its background, its tooltip and its accessible description;
// once they agree again, only the field's explanation is left.
TEST_F(TUpDownTest, AnUnusedTextIsMarkedUntilTextAndPositionAgree)
{
    struct TCase
    {
        const char* Typed; // a key at a time, over the whole text
        bool Used;
        int InUse; // the first 9 of "99" is a number in range
    };
    const TCase Cases[] = {
        {"5", true, 5}, {"99", false, 9}, {"abc", false, 7}, {"-3", false, 7}, {"0x5", false, 7},
        {"", false, 7}, {" 5 ", true, 5}, {"05", true, 5},   {"11", false, 7},
    };
    const QString Explanation = QStringLiteral("What the number means, 2 to 10.");
    Spin->setField(QStringLiteral("Width"), Explanation);
    const QColor Unmarked = Edit->palette().color(QPalette::Base);
    ShowWithFocusOnEdit();
    for (const TCase& Case : Cases)
    {
        Spin->setPosition(7);
        ASSERT_TRUE(Spin->textIsUsed());
        uitest::TypeOver(Edit, Case.Typed);
        SCOPED_TRACE(Case.Typed);
        EXPECT_EQ(Spin->textIsUsed(), Case.Used);
        EXPECT_EQ(Spin->position(), Case.InUse);
        EXPECT_EQ(Edit->toolTip(), Edit->accessibleDescription());
        if (Case.Used)
        {
            EXPECT_EQ(Edit->toolTip(), Explanation);
            EXPECT_EQ(Edit->palette().color(QPalette::Base), Unmarked);
            continue;
        }
        EXPECT_EQ(Edit->toolTip(), QStringLiteral("Invalid entry: \"%1\" is not a whole number "
                                                  "from 2 to 10, so %2 is used.\n")
                                           .arg(QString::fromLatin1(Case.Typed))
                                           .arg(Case.InUse) +
                                       Explanation);
        EXPECT_NE(Edit->palette().color(QPalette::Base), Unmarked);
        Spin->setPosition(Spin->position()); // shows the position: the two agree again
        EXPECT_TRUE(Spin->textIsUsed());
        EXPECT_EQ(Edit->toolTip(), Explanation);
        EXPECT_EQ(Edit->palette().color(QPalette::Base), Unmarked);
    }
}

// The mark is a tint of whatever background the scheme gives the edit, so it
// follows a change of scheme while it is shown.
TEST_F(TUpDownTest, TheMarkFollowsTheColourScheme)
{
    ShowWithFocusOnEdit();
    Edit->selectAll();
    QTest::keyClicks(Edit, QStringLiteral("x"));
    const QColor LightMark = Edit->palette().color(QPalette::Base);
    QPalette Dark = Window.palette();
    Dark.setColor(QPalette::Base, QColor(30, 30, 30));
    Dark.setColor(QPalette::Text, QColor(230, 230, 230));
    Window.setPalette(Dark);
    const QColor DarkMark = Edit->palette().color(QPalette::Base);
    EXPECT_NE(DarkMark, LightMark);
    EXPECT_GT(DarkMark.red(), DarkMark.green()) << "still a red tint";
    EXPECT_LT(DarkMark.lightness(), 128) << "of the dark background";
    QTest::keyClick(Edit, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Spin->textIsUsed(); }));
    EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(30, 30, 30));
}

} // namespace
} // namespace vorlane
