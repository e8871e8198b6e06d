// SPDX-License-Identifier: MIT
// The pool's limit of ten dice as the window tells of it: the "Too Large."
// box says why, and when the dice give way to Hard or Wiggle, the window
// says so aloud and shows it at Number of Dice.

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/common/tests/Typing.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

using TPoolLimit = TWindowFixture;

// Through the program's own error display, the box itself.
TEST_F(TPoolLimit, TheTooLargeBoxSaysWhyBesideItsText)
{
    struct TCase
    {
        TFields Set;
        const char* Reason;
    };
    const TCase Cases[] = {
        {{2, 10, 1, 2, 1}, "The pool has 13 dice, more than the 10 a roll allows."},
        {{2, 9, 0, 2, 1}, "The pool has 11 dice, more than the 10 a roll allows."},
    };
    Window = std::make_unique<TfrmVorlaneText>();
    ShowActive();
    for (const TCase& Case : Cases)
    {
        SetAll(Case.Set);
        QString Text, Caption, Informative;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        WhileModal([&] { QTest::mouseClick(RollButton(), Qt::LeftButton); },
                   [&](QWidget* Modal)
                   {
                       auto* Box = qobject_cast<QMessageBox*>(Modal);
                       ASSERT_NE(Box, nullptr);
                       Text = Box->text();
                       Caption = Box->windowTitle();
                       Informative = Box->informativeText();
                       Icon = Box->icon();
                       Box->accept();
                   });
        EXPECT_EQ(Text, QStringLiteral("Too Large."));
        EXPECT_EQ(Caption, QStringLiteral("Vorlane Dice Roller"));
        EXPECT_EQ(Icon, QMessageBox::Critical);
        EXPECT_EQ(Informative, QString::fromLatin1(Case.Reason));
        EXPECT_TRUE(Label("lblRoll")->text().isEmpty()) << "no roll";
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
}

TEST_F(TPoolLimit, WhenTheDiceGiveWayTheWindowSaysSoAndMarksNumberOfDice)
{
    auto* Announcement = Window->findChild<TAnnouncement*>();
    ASSERT_NE(Announcement, nullptr);
    TAppearances Appearances(Announcement->notice());
    ShowActive();
    QLineEdit* Dice = Edit("edtDice");
    const QColor Plain = Dice->palette().color(QPalette::Base);
    SetAll({8, 0, 0, 2, 1});
    Focus(Edit("edtHard"));
    QTest::keyClick(Edit("edtHard"), Qt::Key_Up);
    EXPECT_TRUE(Appearances.Said.empty()) << "nine dice in all: nothing gave way";
    EXPECT_TRUE(Spin("udDice")->notice().isEmpty());

    // Page Up raises Hard by five: the dice give way from 8 to 4.
    QTest::keyClick(Edit("edtHard"), Qt::Key_PageUp);
    ASSERT_EQ(Positions(), (TFields{4, 6, 0, 2, 1}));
    const QString Note =
        QStringLiteral("Number of Dice lowered to 4: the pool holds at most 10 dice");
    EXPECT_EQ(Appearances.Said, std::vector<QString>{Note}) << "said once, with where it ended";
    EXPECT_EQ(Spin("udDice")->notice(), Note);
    EXPECT_TRUE(Dice->toolTip().startsWith(Note)) << Dice->toolTip().toStdString();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Dice)
                    ->text(QAccessible::Description)
                    .startsWith(Note));
    EXPECT_NE(Dice->palette().color(QPalette::Base), Plain) << "the field is marked";
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Note);
    EXPECT_TRUE(Edit("edtHard")->hasFocus()) << "the focus stays where the user is";

    // Wiggle too, by typing.
    QTest::keyClick(Edit("edtHard"), Qt::Key_Tab);
    TypeOver(Edit("edtWiggle"), "3");
    EXPECT_EQ(Positions(), (TFields{2, 6, 3, 2, 1}));
    EXPECT_EQ(Appearances.Said.back(),
              QStringLiteral("Number of Dice lowered to 2: the pool holds at most 10 dice"));

    // Brief: it goes by itself, and the field looks as before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Spin("udDice")->notice().isEmpty(); },
                                2 * static_cast<int>(TUpDown::kNoticeTime.count())));
    EXPECT_EQ(Dice->palette().color(QPalette::Base), Plain);
    EXPECT_FALSE(Dice->toolTip().contains(QStringLiteral("lowered")));
    EXPECT_TRUE(Shown.empty());
}

} // namespace
} // namespace vorlane
