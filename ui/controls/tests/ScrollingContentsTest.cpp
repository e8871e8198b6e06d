// SPDX-License-Identifier: MIT
// A second window's contents that scroll as a whole (ScrollingContents.h)
// and are laid out to fit the screen (ArrangeToFit.h).
#include "ui/controls/ScrollingContents.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/ArrangeToFit.h"
#include "ui/controls/NoteLabel.h"

namespace vorlane
{
namespace
{

// A text of many short words, which takes a line more at a few pixels less.
const QString kWords = QStringLiteral("one two three four five six seven eight nine ten eleven "
                                      "twelve thirteen fourteen fifteen sixteen seventeen");

// A longer note that makes the window scroll for a while, then the short
// one again: the bar goes with it, though at the narrower width the bar
// left, the text would take a line more.
TEST(TScrollingContents, DropsItsScrollBarOnceTheContentsFitAgain)
{
    auto* Contents = new QWidget;
    auto* Layout = new QVBoxLayout(Contents);
    QLabel* Note = NoteLabel(QStringLiteral("lblNote"));
    Note->setText(kWords);
    Layout->addWidget(Note);
    Layout->addStretch(1);
    QScrollArea* Area = ScrollingContents(Contents);
    Area->ensurePolished();
    const int Bar = Area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Area);
    // A width at which the bar's room costs the text a line.
    int Width = 120;
    while (Contents->heightForWidth(Width - Bar) <= Contents->heightForWidth(Width) && Width < 800)
        ++Width;
    ASSERT_LT(Width, 800);
    Area->resize(Width, Contents->heightForWidth(Width));
    Area->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Area));
    QApplication::processEvents();
    ASSERT_FALSE(Area->verticalScrollBar()->isVisible());

    Note->setText(kWords + QLatin1Char(' ') + kWords);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Area->verticalScrollBar()->isVisible(); }, 1000));
    Note->setText(kWords);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Area->verticalScrollBar()->isVisible(); }, 1000));
    EXPECT_EQ(Contents->size(), Area->viewport()->size());
    delete Area;
}

// Boxes within boxes within boxes: each arrangement is weighed with the sizes it gives,
// not those the one before it left in the boxes around.
TEST(ArrangeToFit, TakesTheFirstArrangementThatFitsWithBoxesWithinBoxes)
{
    const auto Block = []
    {
        auto* Fixed = new QWidget;
        Fixed->setFixedSize(100, 100);
        return Fixed;
    };
    QWidget Contents;
    auto* Layout = new QVBoxLayout(&Contents);
    Layout->setContentsMargins({});
    Layout->setSpacing(0);
    auto* Figures = new QWidget;
    auto* Body = new QBoxLayout(QBoxLayout::TopToBottom, Figures);
    Body->setContentsMargins({});
    Body->setSpacing(0);
    Body->addWidget(Block());
    auto* Inner = new QBoxLayout(QBoxLayout::LeftToRight);
    Inner->setSpacing(0);
    Inner->addWidget(Block());
    Inner->addWidget(Block());
    auto* Middle = new QVBoxLayout;
    Middle->setSpacing(0);
    Middle->addLayout(Inner);
    Body->addLayout(Middle);
    Layout->addWidget(Figures);

    const std::vector<TArrangement> Arrangements{
        {{Body, QBoxLayout::TopToBottom}, {Inner, QBoxLayout::LeftToRight}},
        {{Body, QBoxLayout::LeftToRight}, {Inner, QBoxLayout::LeftToRight}},
        {{Body, QBoxLayout::LeftToRight}, {Inner, QBoxLayout::TopToBottom}},
    };
    // 200 by 200, 300 by 100, 200 by 200 again.
    EXPECT_EQ(ArrangeToFit(Arrangements, Contents, {250, 250}), QSize(200, 200));
    EXPECT_EQ(Body->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(ArrangeToFit(Arrangements, Contents, {350, 150}), QSize(300, 100));
    EXPECT_EQ(Body->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(Inner->direction(), QBoxLayout::LeftToRight);
    // With a block more, 200 by 300, 400 by 100 and 300 by 200: only the
    // last fits 350 by 250.
    Body->insertWidget(0, Block());
    EXPECT_EQ(ArrangeToFit(Arrangements, Contents, {350, 250}), QSize(300, 200));
    EXPECT_EQ(Body->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(Inner->direction(), QBoxLayout::TopToBottom);
    // Where none fits, of those as narrow as the room with a scroll bar the
    // least high, a scroll bar wider; where none is as narrow, the first.
    const int Bar = Contents.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Contents);
    ASSERT_GT(Bar, 0);
    EXPECT_EQ(ArrangeToFit(Arrangements, Contents, {300 + Bar, 150}), QSize(300 + Bar, 200));
    EXPECT_EQ(Inner->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(ArrangeToFit(Arrangements, Contents, {300 + Bar - 1, 150}), QSize(200 + Bar, 300));
    EXPECT_EQ(Body->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(ArrangeToFit(Arrangements, Contents, {50, 50}), QSize(200 + Bar, 300));
    EXPECT_EQ(Body->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(Inner->direction(), QBoxLayout::LeftToRight);
}

} // namespace
} // namespace vorlane
