// SPDX-License-Identifier: MIT
// The chance table's window on its own: each cell read with its place,
// headers on one line, and a window that shrinks to a laptop's screen with
// the grid and the legend scrolling. As the main window opens and feeds it:
// ui/main/tests/ChanceWindowTest.cpp.

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/chances/ChancesWindow.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// What a desktop at twice the scale takes of a laptop's screen besides the
// window's client area: a panel and the window's title bar and borders.
constexpr int kDesktopTakesHigh = 64;
constexpr int kDesktopTakesWide = 16;

class TChancesWindow : public testing::Test
{
protected:
    explicit TChancesWindow(const QFont& Font = QApplication::font())
    {
        // The desktop's font is the application's before its windows are made.
        QApplication::setFont(Font);
        Window = std::make_unique<TfrmChances>(
            QLocale(QLocale::English, QLocale::UnitedStates), [](QWidget*, const QString&) {},
            nullptr);
        Window->ShowPool({.Dice = 4, .Hard = 1, .Wiggle = 0, .Width = 3, .Difficulty = 6});
    }
    ~TChancesWindow() override
    {
        Window.reset();
        QApplication::setFont(FFont);
    }

    QTableView* Grid() const
    {
        return Window->findChild<QTableView*>(QStringLiteral("grdChances"));
    }
    QScrollArea* Legend() const
    {
        return Window->findChild<QScrollArea*>(QStringLiteral("scrChancesLegend"));
    }
    QModelIndex Cell(int Width, int Difficulty) const
    {
        return Grid()->model()->index(Width - kWidthRange.Lowest,
                                      Difficulty - kDifficultyRange.Lowest);
    }
    bool InSight(const QModelIndex& Index) const
    {
        return Grid()->viewport()->rect().contains(Grid()->visualRect(Index));
    }
    void Show()
    {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    const QFont FFont = QApplication::font();
    std::unique_ptr<TfrmChances> Window;
};

// A reader that reads a whole row at once leaves the headers out, so each
// cell carries its place; the headers and the current set read as before.
TEST_F(TChancesWindow, EachCellIsReadWithItsPlace)
{
    QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Grid());
    ASSERT_NE(Table, nullptr);
    QAccessibleTableInterface* Cells = Table->tableInterface();
    ASSERT_NE(Cells, nullptr);
    ASSERT_EQ(Cells->rowCount(), 9);
    ASSERT_EQ(Cells->columnCount(), 10);
    for (int Row = 0; Row < Cells->rowCount(); ++Row)
        for (int Column = 0; Column < Cells->columnCount(); ++Column)
        {
            const int Width = Row + kWidthRange.Lowest;
            const int Difficulty = Column + kDifficultyRange.Lowest;
            SCOPED_TRACE(testing::Message() << "Width " << Width << ", Difficulty " << Difficulty);
            QAccessibleInterface* Read = Cells->cellAt(Row, Column);
            ASSERT_NE(Read, nullptr);
            EXPECT_EQ(Read->text(QAccessible::Name),
                      QStringLiteral("Width %1, Difficulty %2: %3")
                          .arg(Width)
                          .arg(Difficulty)
                          .arg(Cell(Width, Difficulty).data().toString()));
            EXPECT_EQ(Read->text(QAccessible::Description),
                      Width == 3 && Difficulty == 6 ? QStringLiteral("Current set") : QString());
        }
    // The columns show the number alone; a reader hears the whole name.
    QStringList Headers;
    for (int Child = 0; Child < Table->childCount(); ++Child)
        if (QAccessibleInterface* Header = Table->child(Child);
            Header && Header->role() == QAccessible::ColumnHeader)
            Headers << Header->text(QAccessible::Name);
    ASSERT_EQ(Headers.size(), 10);
    EXPECT_EQ(Headers.front(), QStringLiteral("Difficulty 1"));
    EXPECT_EQ(Headers.back(), QStringLiteral("Difficulty 10"));
    EXPECT_EQ(Cells->rowDescription(8), QStringLiteral("Width 10"));
}

TEST_F(TChancesWindow, HeadersKeepToOneLine)
{
    const QHeaderView& Columns = *Grid()->horizontalHeader();
    QFont Bold = Columns.font();
    Bold.setBold(true);
    const QFontMetrics Metrics(Bold);
    EXPECT_LT(Columns.sizeHint().height(), 2 * Metrics.lineSpacing()) << "one line high";
    for (int Column = 0; Column < Columns.count(); ++Column)
    {
        const QString Text = Grid()->model()->headerData(Column, Qt::Horizontal).toString();
        EXPECT_GT(Columns.sectionSize(Column), Metrics.horizontalAdvance(Text))
            << Text.toStdString();
        EXPECT_EQ(Columns.sectionSize(Column), Columns.sectionSize(0)) << "columns alike";
    }
    EXPECT_FALSE(Grid()->horizontalHeader()->defaultAlignment() & Qt::TextWordWrap);
}

// Where there is room the window opens on every cell and the whole legend.
TEST_F(TChancesWindow, WhereThereIsRoomEverythingIsInSight)
{
    Show();
    EXPECT_FALSE(Grid()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Grid()->verticalScrollBar()->isVisible());
    for (const QModelIndex& Corner : {Cell(2, 1), Cell(10, 10)})
        EXPECT_TRUE(InSight(Corner)) << "all 90 cells in sight";
    const QRect Last = Grid()->visualRect(Cell(10, 10));
    const QRect View = Grid()->viewport()->rect();
    EXPECT_LE(View.bottom() - Last.bottom(), 1) << "and no empty band under them";
    EXPECT_LE(View.right() - Last.right(), 1) << "nor beside them";
    EXPECT_FALSE(Legend()->verticalScrollBar()->isVisible()) << "the whole legend";
    const QLabel& Text = *Window->findChild<QLabel*>(QStringLiteral("lblChancesLegend"));
    EXPECT_EQ(Legend()->height(), Text.heightForWidth(Legend()->width()))
        << "and no more room than it fills";
}

// Made as small as it goes, the grid keeps its headers and two cells each
// way, scrolls to any cell the keyboard goes to, and the legend scrolls.
TEST_F(TChancesWindow, MadeSmallTheGridAndTheLegendScroll)
{
    Window->resize(Window->minimumSizeHint());
    Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->size() == Window->minimumSizeHint(); }));
    EXPECT_TRUE(Grid()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Grid()->verticalScrollBar()->isVisible());
    const QRect View = Grid()->viewport()->rect();
    EXPECT_GE(View.width(), 2 * Grid()->columnWidth(0));
    EXPECT_GE(View.height(), 2 * Grid()->rowHeight(0));
    EXPECT_FALSE(InSight(Cell(10, 10)));
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid()->currentIndex(), Cell(10, 10));
    EXPECT_TRUE(InSight(Cell(10, 10))) << "scrolled to the keyboard's cell";

    QScrollBar& Lines = *Legend()->verticalScrollBar();
    EXPECT_TRUE(Lines.isVisible());
    EXPECT_GE(Legend()->viewport()->height(), 2 * QFontMetrics(Legend()->font()).lineSpacing())
        << "two lines of the legend in sight";
    // By keyboard: Tab from the grid, then the arrows.
    QTest::keyClick(Grid(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Legend());
    QTest::keyClick(Legend(), Qt::Key_Down);
    EXPECT_GT(Lines.value(), 0);
    Lines.setValue(Lines.maximum());
    const QLabel& Text = *Window->findChild<QLabel*>(QStringLiteral("lblChancesLegend"));
    EXPECT_EQ(Text.mapTo(Legend()->viewport(), QPoint(0, Text.height())).y(),
              Legend()->viewport()->height())
        << "its last line reached";
}

// A laptop's screen of 1366 by 768 at twice the scale, 683 by 384 to the
// windows, and the desktop's font at 14 points (CMakeLists.txt).
class TChancesWindowOnALaptopScreen : public TChancesWindow
{
protected:
    TChancesWindowOnALaptopScreen() : TChancesWindow(QFont(QApplication::font().family(), 14)) {}
};

TEST_F(TChancesWindowOnALaptopScreen, ItCanBeMadeSmallEnoughToFit)
{
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(Screen.size(), QSize(683, 384)) << "the screen the test is meant for";
    const QSize Least = Window->minimumSizeHint();
    EXPECT_LE(Least.width(), Screen.width() - kDesktopTakesWide) << testing::PrintToString(Least);
    EXPECT_LE(Least.height(), Screen.height() - kDesktopTakesHigh) << testing::PrintToString(Least);

    Window->resize(Screen.size() - QSize(kDesktopTakesWide, kDesktopTakesHigh));
    Show();
    EXPECT_TRUE(Grid()->horizontalScrollBar()->isVisible()) << "the grid scrolls";
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(InSight(Cell(10, 10)));
}

} // namespace
} // namespace vorlane
