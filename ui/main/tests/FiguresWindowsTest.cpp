// SPDX-License-Identifier: MIT
// The windows of figures beside the Chance Table as windows of the real main
// window: opened by their keys and the menu, following every change at
// once, taking a number of dice or a set back, and comparing with the pool
// held a moment ago, which the main window keeps, or a saved pool.

#include <functional>
#include <optional>

#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "dice/ChanceByDice.h"
#include "dice/ChanceGrid.h"
#include "ui/bydice/ChanceByDiceModel.h"
#include "ui/bydice/ChanceByDiceWindow.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/compare/ComparePoolsWindow.h"
#include "ui/compare/ComparisonModel.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"
#include "ui/shapes/RollShapeModel.h"
#include "ui/shapes/RollShapesWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// The window made anew over a data folder of the test's own, which holds
// the pools Compare Pools offers.
class TFiguresWindows : public TWindowFixture
{
protected:
    TFiguresWindows() : FormerData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(Home.filePath(QStringLiteral("data"))));
        MakeWindow();
    }
    ~TFiguresWindows() override
    {
        Window.reset();
        qputenv("XDG_DATA_HOME", FormerData);
    }

    // Presses Key in the main window and waits for Name to have the keyboard.
    QWidget* OpenByKey(Qt::Key Key, const char* Name)
    {
        Window->show();
        Window->activateWindow();
        EXPECT_TRUE(WaitActive(Window.get()));
        QTest::keyClick(RollButton(), Key);
        auto* Opened = Window->findChild<QWidget*>(QString::fromLatin1(Name));
        EXPECT_NE(Opened, nullptr) << Name;
        if (Opened)
        {
            EXPECT_TRUE(WaitActive(Opened)) << Name;
        }
        return Opened;
    }
    template <typename T> T* ModelOf(const char* Table) const
    {
        auto* View = Window->findChild<QTableView*>(QString::fromLatin1(Table));
        EXPECT_NE(View, nullptr) << Table;
        return View ? qobject_cast<T*>(View->model()) : nullptr;
    }

    QTemporaryDir Home;
    const QByteArray FormerData;
};

// Typed, stepped, the dice giving way to the limit, a pool above ten dice
// and a set taken from the Chance Table: each window has the new pool as
// soon as the change returns, and Compare Pools the one held before it.
TEST_F(TFiguresWindows, EachFollowsEveryChangeAtOnce)
{
    SetAll({4, 0, 0, 2, 1});
    ASSERT_NE(OpenByKey(Qt::Key_F6, "frmChanceByDice"), nullptr);
    ASSERT_NE(OpenByKey(Qt::Key_F7, "frmRollShapes"), nullptr);
    ASSERT_NE(OpenByKey(Qt::Key_F8, "frmComparePools"), nullptr);
    auto* ByDice = ModelOf<TChanceByDiceModel>("grdDice");
    auto* Widths = ModelOf<TRollShapeModel>("grdBestWidth");
    auto* Sets = ModelOf<TRollShapeModel>("grdSets");
    auto* Difference = ModelOf<TComparisonModel>("grdComparison");
    auto* Beside = ModelOf<TSideBySideModel>("grdSideBySide");
    ASSERT_TRUE(ByDice && Widths && Sets && Difference && Beside);

    const std::function<void()> Changes[] = {
        [&] { Set("edtDice", 6); },
        [&] { Set("edtHard", 1); },
        [&] { Spin("udWiggle")->stepBy(2); },
        [&] { Set("edtWidth", 3); },
        [&] { Spin("udDifficulty")->stepBy(5); },
        [&] { Set("edtHard", 4); }, // 6 + 4 + 2: the dice give way to 4
        [&] { Set("edtHard", 9); }, // above ten dice, however far they give way
        [&] { Set("edtHard", 0); },
    };
    TFields Before = Positions();
    for (const std::function<void()>& Change : Changes)
    {
        Change();
        const TFields Now = Positions();
        const TPoolParameters Pool = ParametersOf(Now);
        SCOPED_TRACE(testing::Message() << Now[0] << " dice " << Now[1] << " hard " << Now[2]
                                        << " wiggle, width " << Now[3] << " difficulty " << Now[4]);
        ASSERT_EQ(HandedOver(), Now);
        EXPECT_EQ(ByDice->Pool(), Pool);
        const TRollShape Shape = RollShapeOf(Pool);
        TRollShapeModel Expected(TRollShapeModel::kSets, QLocale());
        Expected.Show(Shape);
        EXPECT_EQ(Sets->index(0, 0).data().toString(), Expected.index(0, 0).data().toString());
        EXPECT_EQ(Widths->HasFigures(), PoolSize(Pool) <= kMaxPoolSize);
        TSideBySideModel Pair{QLocale()};
        Pair.Show({Pool, ParametersOf(Before), QString()});
        for (int Row = 0; Row < Beside->rowCount(); ++Row)
            for (int Column = 0; Column < Beside->columnCount(); ++Column)
                EXPECT_EQ(Beside->index(Row, Column).data().toString(),
                          Pair.index(Row, Column).data().toString())
                    << "this pool beside the one held before the change";
        EXPECT_EQ(Difference->HasFigures(),
                  PoolSize(Pool) <= kMaxPoolSize && PoolSize(ParametersOf(Before)) <= kMaxPoolSize);
        Before = Now;
    }
    EXPECT_TRUE(Shown.empty());
}

// Enter on a row of the Chance by Dice sets its number of dice, in the
// fields and for the worker, and the windows follow what it set.
TEST_F(TFiguresWindows, EnterInTheChanceByDiceTakesTheNumberOfDice)
{
    SetAll({4, 1, 0, 3, 6});
    auto* ByDiceWindow = OpenByKey(Qt::Key_F6, "frmChanceByDice");
    ASSERT_NE(ByDiceWindow, nullptr);
    auto* Table = ByDiceWindow->findChild<QTableView*>(QStringLiteral("grdDice"));
    ASSERT_NE(Table, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Table) << "ready for the arrow keys";
    EXPECT_EQ(Table->currentIndex().row(), 2) << "on the main window's 4 dice";
    QTest::keyClick(Table, Qt::Key_Down);
    QTest::keyClick(Table, Qt::Key_Down);
    QTest::keyClick(Table, Qt::Key_Down);
    QTest::keyClick(Table, Qt::Key_Return);
    EXPECT_EQ(Positions(), (TFields{7, 1, 0, 3, 6}));
    EXPECT_EQ(Edit("edtDice")->text(), QStringLiteral("7"));
    EXPECT_EQ(HandedOver(), (TFields{7, 1, 0, 3, 6}));
    EXPECT_EQ(Table->currentIndex().row(), 5) << "the taken number is the current one";

    // One more hard die, from the column beside.
    QTest::keyClick(Table, Qt::Key_Right);
    QTest::keyClick(Table, Qt::Key_Return);
    EXPECT_EQ(Positions(), (TFields{7, 2, 0, 3, 6}));
    EXPECT_TRUE(Shown.empty());
}

// The pool held a moment ago is the one before the last change: a saved
// pool set with Ctrl+1 is one change, however many fields it writes.
TEST_F(TFiguresWindows, ComparePoolsSetsThePoolHeldAMomentAgoBesideThisOne)
{
    const TSavedPool Sword{QStringLiteral("Sword"), {6, 1, 0, 2, 4}};
    TPoolStore(TPoolStore::DefaultPath())
        .Change([&](QList<TSavedPool>& Pools) { KeepPool(Pools, Sword, false); });
    SetAll({3, 0, 2, 3, 8});
    auto* Compare = OpenByKey(Qt::Key_F8, "frmComparePools");
    ASSERT_NE(Compare, nullptr);
    auto* Other = Compare->findChild<QComboBox*>(QStringLiteral("cboOther"));
    auto* Beside = ModelOf<TSideBySideModel>("grdSideBySide");
    ASSERT_TRUE(Other && Beside);
    EXPECT_EQ(Other->itemText(1), QStringLiteral("Sword: 6 dice, 1 hard, width 2, difficulty 4"));
    const auto OtherNumbers = [&]
    { return Beside->index(TSideBySideModel::kNumbersRow, 1).data().toString(); };
    EXPECT_EQ(OtherNumbers(), QStringLiteral("3 dice, 2 wiggle, width 3, difficulty 1"))
        << "the difficulty was written last";

    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    QTest::keyClick(RollButton(), Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(Positions(), FieldsOf(Sword.Pool));
    EXPECT_EQ(OtherNumbers(), QStringLiteral("3 dice, 2 wiggle, width 3, difficulty 8"))
        << "the pool before the saved one, not one of the steps on the way";

    // Sword against itself: nothing to tell them apart.
    Other->setCurrentIndex(1);
    auto* Difference = ModelOf<TComparisonModel>("grdComparison");
    ASSERT_TRUE(Difference->HasFigures());
    for (int Row = 0; Row < Difference->rowCount(); ++Row)
        for (int Column = 0; Column < Difference->columnCount(); ++Column)
            EXPECT_EQ(Difference->DifferenceAt(Difference->index(Row, Column))->Sign, 0);
    EXPECT_TRUE(Shown.empty());
}

} // namespace
} // namespace vorlane
