// SPDX-License-Identifier: MIT
// The Chance by Dice's window on its own: each cell heard with its row and
// column, Enter and a double click asking for a cell's pool, the target's
// answer and the plot following it, and the reason in place of the figures
// of a pool above ten dice. As the main window opens and feeds it:
// ui/main/tests/FiguresWindowsTest.cpp.

#include <optional>

#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/bydice/ChanceByDiceModel.h"
#include "ui/bydice/ChanceByDicePlot.h"
#include "ui/bydice/ChanceByDiceText.h"
#include "ui/bydice/ChanceByDiceWindow.h"
#include "ui/common/PoolLimit.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/ArrangeToFit.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// Drives the window through ShowPool, the PoolChosen signal and its child widgets, which are found
// by object name. The fixture builds a fresh window for every test and feeds it kPool; tests that
// depend on visibility, focus or key presses then call Show. The answer and the plot's summary are
// compared with what FewestDiceText and ChanceByDiceSummary give for the same pool, so these tests
// check that the window passes on the right pool and target, not the arithmetic behind the
// sentences.
class TChanceByDiceWindow : public testing::Test
{
protected:
    TChanceByDiceWindow()
    {
        // With no owner, the unique_ptr alone deletes the window. The error display does nothing,
        // so an error the window reports through it would not fail a test by itself.
        Window = std::make_unique<TfrmChanceByDice>(
            QLocale(QLocale::English, QLocale::UnitedStates), [](QWidget*, const QString&) {},
            nullptr);
        Window->ShowPool(kPool);
    }

    // Gives null when no child has both this type and this object name, so renaming an object in
    // the window breaks the lookup here at run time, not at compile time.
    template <typename T> T* Child(const char* Name) const
    {
        return Window->findChild<T*>(QString::fromLatin1(Name));
    }
    QTableView* Table() const { return Child<QTableView>("grdDice"); }
    // Rows start at the lowest number of dice: 2 dice is row 0 and 7 dice is row 5. The index
    // comes from the table's own model, as the view needs for setCurrentIndex.
    QModelIndex Cell(std::int32_t Dice, int Column) const
    {
        return Table()->model()->index(Dice - kDiceRange.Lowest, Column);
    }
    // Key presses and focus checks need an active window. A failed ASSERT leaves only this helper,
    // so the calling test still runs on after it.
    void Show()
    {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    // Four rolled dice and one hard, width 3, difficulty 6. The hard die counts towards the limit
    // of ten: 9 rolled dice just fit, while 10, or 9 with one more die, make 11.
    static constexpr TPoolParameters kPool{4, 1, 0, 3, 6};
    std::unique_ptr<TfrmChanceByDice> Window;
};

TEST_F(TChanceByDiceWindow, EachCellIsHeardWithItsRowAndColumn)
{
    QAccessibleInterface* Grid = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(Grid, nullptr);
    QAccessibleTableInterface* Cells = Grid->tableInterface();
    ASSERT_NE(Cells, nullptr);
    ASSERT_EQ(Cells->rowCount(), 9);
    ASSERT_EQ(Cells->columnCount(), 3);
    const QString Columns[] = {QStringLiteral("Chance"), QStringLiteral("with one more hard die"),
                               QStringLiteral("with one more wiggle die")};
    for (int Row = 0; Row < 9; ++Row)
        for (int Column = 0; Column < 3; ++Column)
        {
            QAccessibleInterface* Read = Cells->cellAt(Row, Column);
            ASSERT_NE(Read, nullptr);
            const QString Name = Read->text(QAccessible::Name);
            SCOPED_TRACE(Name.toStdString());
            EXPECT_TRUE(Name.startsWith(
                QStringLiteral("%1 dice, %2: ").arg(QString::number(Row + 2), Columns[Column])));
            // The spoken name gives a reason in words where the cell shows a star, so the star is
            // taken off before the comparison.
            EXPECT_TRUE(Name.contains(Table()
                                          ->model()
                                          ->index(Row, Column)
                                          .data()
                                          .toString()
                                          .remove(QStringLiteral(" *"))));
        }
    EXPECT_EQ(Cells->rowDescription(8), QStringLiteral("10 dice"));
    EXPECT_EQ(Cells->columnDescription(2), QStringLiteral("+1 wiggle"));
    EXPECT_EQ(Grid->text(QAccessible::Name), QStringLiteral("Chance by Dice"));
}

TEST_F(TChanceByDiceWindow, EnterOrADoubleClickAsksForTheCellsPool)
{
    Show();
    QSignalSpy Chosen(Window.get(), &TfrmChanceByDice::PoolChosen);
    EXPECT_EQ(Table()->currentIndex(), Cell(4, 0)) << "on the main window's number of dice";
    Table()->setFocus();
    Table()->setCurrentIndex(Cell(7, 0));
    QTest::keyClick(Table(), Qt::Key_Return);
    Table()->setCurrentIndex(Cell(5, TChanceByDiceModel::kOneMoreHardColumn));
    // Qt reports the keypad's Enter as a key of its own, apart from Return, so both are tried.
    QTest::keyClick(Table(), Qt::Key_Enter, Qt::KeypadModifier);
    DoubleClick(Table(), Cell(8, TChanceByDiceModel::kOneMoreWiggleColumn));
    // No room for them: nothing to take.
    Table()->setCurrentIndex(Cell(9, TChanceByDiceModel::kOneMoreWiggleColumn));
    QTest::keyClick(Table(), Qt::Key_Return);
    // Even the plain column has no room here: 10 rolled dice and the hard one make 11.
    Table()->setCurrentIndex(Cell(10, TChanceByDiceModel::kChanceColumn));
    QTest::keyClick(Table(), Qt::Key_Return);
    // Still three after five requests, and asserted before the lambda below indexes the spy.
    ASSERT_EQ(Chosen.size(), 3);
    const auto Pool = [&](int Index) { return Chosen[Index][0].value<TPoolParameters>(); };
    EXPECT_EQ(Pool(0), (TPoolParameters{7, 1, 0, 3, 6}));
    // The column's extra die is part of the request: hard goes from 1 to 2, while width and
    // difficulty stay as they were.
    EXPECT_EQ(Pool(1), (TPoolParameters{5, 2, 0, 3, 6}));
    EXPECT_EQ(Pool(2), (TPoolParameters{8, 1, 1, 3, 6}));
}

TEST_F(TChanceByDiceWindow, TheTargetsAnswerAndThePlotFollowTheTarget)
{
    Show();
    auto* Target = Child<QSpinBox>("spnTarget");
    auto* Answer = Child<QLabel>("lblFewest");
    auto* Plot = Child<TChanceByDicePlot>("pltChanceByDice");
    ASSERT_TRUE(Target && Answer && Plot);
    const TChanceByDice Figures = ChanceByDice(kPool);
    const QLocale English(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(Target->value(), 75);
    EXPECT_EQ(Answer->text(), FewestDiceText(Figures, 75, English));
    Target->setFocus();
    // Selected first so that the typed 30 replaces the 75 instead of being inserted into it.
    // Neither Enter nor a change of focus follows, so the answer has to keep up with the typing.
    Target->selectAll();
    QTest::keyClicks(Target, QStringLiteral("30"));
    EXPECT_EQ(Target->value(), 30);
    EXPECT_EQ(Answer->text(), FewestDiceText(Figures, 30, English));
    EXPECT_EQ(Plot->Summary(), ChanceByDiceSummary(Figures, kPool, 30, English));
    EXPECT_TRUE(Plot->HasPicture());
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Plot);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->role(), QAccessible::Chart);
    EXPECT_EQ(Read->text(QAccessible::Description), Plot->Summary());
    bool Labelled = false;
    for (const QLabel* Label : Window->findChildren<QLabel*>())
        Labelled =
            Labelled || (Label->buddy() == Target && Label->text() == QStringLiteral("&Target:"));
    EXPECT_TRUE(Labelled) << "its label takes the keyboard to it with its Alt key";
}

TEST_F(TChanceByDiceWindow, APoolAboveTenDiceShowsTheReasonInPlaceOfTheFigures)
{
    Show();
    auto* Reason = Child<QLabel>("lblNoChances");
    ASSERT_NE(Reason, nullptr);
    // 2 rolled, 9 hard and 1 wiggle die make the 12 that the reason is asked for below.
    Window->ShowPool({2, 9, 1, 2, 1});
    EXPECT_TRUE(Reason->isVisible());
    EXPECT_EQ(Reason->text(), PoolLimitReason(12));
    EXPECT_FALSE(Table()->isVisible());
    EXPECT_TRUE(Child<QLabel>("lblFewest")->text().isEmpty());
    Window->ShowPool(kPool);
    EXPECT_FALSE(Reason->isVisible());
    EXPECT_TRUE(Table()->isVisible());
    // Nothing in this test sets the focus, so the window itself has to bring it to the table when
    // the figures return.
    EXPECT_EQ(QApplication::focusWidget(), Table()) << "the table back in the keyboard's reach";
}

TEST_F(TChanceByDiceWindow, TheWidthsReasonIsWrittenUnderTheTable)
{
    Show();
    auto* Note = Child<QLabel>("lblNote");
    ASSERT_NE(Note, nullptr);
    EXPECT_TRUE(Note->text().isEmpty()) << "2 rolled dice and a hard one hold a width of 3";
    // The note depends on the table's rows, not on the pool shown: this pool has 5 dice, enough
    // for width 4, but the row of 2 rolled dice has only 3 with the hard one.
    Window->ShowPool({4, 1, 0, 4, 6});
    EXPECT_TRUE(Note->isVisible()) << "width 4 is above a pool of 3 dice";
    EXPECT_EQ(Note->text(), QStringLiteral("* Width 4 needs at least 4 dice in the pool."));
    EXPECT_EQ(Cell(2, 0).data().toString(), QStringLiteral("0% *"));
    Window->ShowPool(kPool);
    EXPECT_TRUE(Note->text().isEmpty());
}

// A laptop's screen of 1366 by 768 at 1.5 times the scale, 910 by 512 to
// the windows (CMakeLists.txt): too short for the plot under the table, the
// window sets it beside and shows all it holds without scrolling.
TEST_F(TChanceByDiceWindow, OnALaptopScreenItShowsAllItHoldsWithoutScrolling)
{
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 1366 / 1.5 is 910.67, rounded to 911, and 768 / 1.5 is 512. On another screen the checks
    // below would say nothing about this layout, so the test stops here.
    ASSERT_EQ(Screen.size(), QSize(911, 512)) << "the screen the test is meant for";
    EXPECT_LE(Window->width(), RoomOnScreen(Window.get()).width());
    EXPECT_LE(Window->height(), RoomOnScreen(Window.get()).height());
    // Needed before the scroll bars are checked: isVisible is false for any child of a hidden
    // window, so those checks would pass without proving anything.
    Show();
    auto* Contents = Child<QScrollArea>("scrContents");
    ASSERT_NE(Contents, nullptr);
    EXPECT_FALSE(Contents->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Contents->horizontalScrollBar()->isVisible());
    auto* Plot = Child<TChanceByDicePlot>("pltChanceByDice");
    // Both edges are mapped to the window's coordinates, since each widget's own start at 0: the
    // plot's left edge must not lie before the table's right edge.
    EXPECT_GE(Plot->mapTo(Window.get(), QPoint(0, 0)).x(),
              Table()->mapTo(Window.get(), QPoint(Table()->width(), 0)).x())
        << "the plot beside the table";
    EXPECT_GE(Plot->height(), Plot->minimumSizeHint().height());
}

} // namespace
} // namespace vorlane
