// SPDX-License-Identifier: MIT
// The help box on the screen: a short text shows whole, a text too long for
// the screen (a large desktop text) scrolls inside a box that fits.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/common/HelpBox.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

// Shows a THelpBox on the screen with generated text and drives it by keyboard. One test uses five
// lines, which fit without scrolling, and the other eighty in a larger font, which do not. Both
// wait for the window to become active before sending keys, since the focus widget is read from
// the application. The fixture supplies the text and puts the application's font back.
class THelpBoxTest : public ::testing::Test
{
protected:
    // The font is application-wide, so a change would reach later tests; the destructor runs even
    // when an ASSERT ends the test early.
    ~THelpBoxTest() override { QApplication::setFont(FDesktop); }

    // Count lines joined by Count - 1 line breaks, with none at the end, so that Lines(5) compares
    // equal to the box's text as it is.
    static QString Lines(int Count)
    {
        QStringList Text;
        for (int Line = 1; Line <= Count; ++Line)
            Text << QStringLiteral("Line %1 of the help, which says what one key does.").arg(Line);
        return Text.join(u'\n');
    }

private:
    // Read as the fixture is constructed, before the test body can change the font.
    QFont FDesktop = QApplication::font();
};

TEST_F(THelpBoxTest, AShortTextShowsWholeAndEnterClosesTheBox)
{
    QWidget Owner;
    Owner.show();
    THelpBox Box(Lines(5), &Owner);
    Box.show();
    // The frame and the scroll range are checked once the window is on the screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
    EXPECT_EQ(Box.text(), Lines(5));
    EXPECT_EQ(Box.windowTitle(), QStringLiteral("Vorlane Dice Roller"));
    EXPECT_TRUE(Box.isModal());
    EXPECT_EQ(Box.textArea()->verticalScrollBar()->maximum(), 0) << "nothing to scroll";
    EXPECT_TRUE(Box.screen()->availableGeometry().contains(Box.frameGeometry()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Box));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Box.isVisible());
    // Accepted tells closing by Enter from a dismissal, which would leave Rejected.
    EXPECT_EQ(Box.result(), QDialog::Accepted);
}

TEST_F(THelpBoxTest, ALongTextInALargeDesktopFontScrollsInABoxThatFitsTheScreen)
{
    QFont Large = QApplication::font();
    Large.setPointSizeF(14);
    // Set before the box is made, so that the box is built and sized with the larger font.
    QApplication::setFont(Large);
    QWidget Owner;
    Owner.show();
    THelpBox Box(Lines(80), &Owner);
    Box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Box));
    const QRect Free = Box.screen()->availableGeometry();
    EXPECT_TRUE(Free.contains(Box.frameGeometry()))
        << testing::PrintToString(Box.frameGeometry()) << " on " << testing::PrintToString(Free);
    QScrollBar* Bar = Box.textArea()->verticalScrollBar();
    // The maximum is above zero when the text is taller than the area that shows it.
    EXPECT_GT(Bar->maximum(), 0) << "the text scrolls";
    EXPECT_TRUE(Bar->isVisible());
    // The OK button first; Tab to the text, whose keys scroll it.
    EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Box.textArea()->hasFocus());
    QTest::keyClick(Box.textArea(), Qt::Key_PageDown);
    EXPECT_GT(Bar->value(), 0);
    // The bound of 100 pages ends the loop even if the keys stop moving the bar; the check after
    // it then fails.
    for (int Page = 0; Page < 100 && Bar->value() < Bar->maximum(); ++Page)
        QTest::keyClick(Box.textArea(), Qt::Key_PageDown);
    EXPECT_EQ(Bar->value(), Bar->maximum()) << "to the last line";
    // The focus is in the text area by now, so this also shows that Escape closes the box from
    // there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Box.isVisible());
}

// Where pools can be kept, the help names the file, the rules for a name and
// what becomes of a file that cannot be read whole; where none can, none.
TEST(HelpText, NamesThePoolsFileWithTheRulesForANameAndWhereADamagedFileGoes)
{
    const QString With = HelpText({}, {}, QStringLiteral("/home/p/pools.json"));
    for (const char* Part : {"The saved pools are kept in \"/home/p/pools.json\"",
                             "A pool's name has 1 to 80 characters, at least one of them visible",
                             "names that differ only in case or by invisible characters are one",
                             "as pools.damaged-....json"})
        EXPECT_TRUE(With.contains(QString::fromUtf8(Part))) << Part << "\n" << With.toStdString();
    const QString Without = HelpText({}, {});
    EXPECT_FALSE(Without.contains(QStringLiteral("pools")));
}

} // namespace
} // namespace vorlane
