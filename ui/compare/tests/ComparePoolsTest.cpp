// SPDX-License-Identifier: MIT
// Compare Pools: the difference of two chances written and coloured, the
// grid against ExactChance of each pool, a pool against itself 0 in every
// cell, the two side by side, each cell heard with its place, and the
// window picking a saved pool or the pool held a moment ago. As the main
// window opens and feeds it: ui/main/tests/FiguresWindowsTest.cpp.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "dice/ExactChance.h"
#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/common/Contrast.h"
#include "ui/common/PoolLimit.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/compare/ComparePoolsWindow.h"
#include "ui/compare/ComparisonModel.h"
#include "ui/compare/DifferenceCell.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"
#include "ui/pools/tests/SamplePools.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// A fixed locale, so that the expected signs, decimal points and digits don't depend on the
// machine that runs the tests.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TEST(DifferenceCellText, TheSignThenTheSizeAsAChanceCellWritesIt)
{
    struct TCase
    {
        TExactChance This, Other;
        const char* Text;
    };
    // Each pair is successes and outcomes. The two numbers of outcomes mostly differ, so that the
    // scaling is tried on either side: 1/1000 against 10/100 is 1 - 100 over 1000, written -9.9%.
    const TCase Cases[] = {
        {{24, 100}, {24, 100}, "0%"},
        {{10, 100}, {0, 100}, "+10.0%"},
        {{0, 100}, {10, 100}, "-10.0%"},
        {{1, 100}, {1, 1000}, "+0.9%"}, // over the larger number of outcomes
        {{1, 1000}, {10, 100}, "-9.9%"},
        {{1, 100'000}, {0, 10}, "+<0.1%"}, // not zero, but rounds to it
        {{100, 100}, {0, 1000}, "+100%"},
        {{0, 1000}, {1, 1}, "-100%"},
        {{9999, 10'000}, {0, 10}, "+99.9%"}, // never 100 short of it
    };
    for (const TCase& Case : Cases)
    {
        const TChanceDifference Difference = ChanceDifference(Case.This, Case.Other);
        EXPECT_EQ(DifferenceCellText(Difference, kEnglish), QString::fromUtf8(Case.Text))
            << Case.This.Successes << "/" << Case.This.Outcomes << " against "
            << Case.Other.Successes << "/" << Case.Other.Outcomes;
        // The text is rounded, so the value is checked as well; it must keep its sign and agree
        // with the plain subtraction to within a few units in the last place.
        EXPECT_DOUBLE_EQ(Difference.Value(), Case.This.Value() - Case.Other.Value());
    }
    // The locale supplies the decimal comma. Sevenths are no power of ten but work here because
    // both sides have the same outcomes, which makes each scaling factor 1.
    EXPECT_EQ(DifferenceCellText(ChanceDifference({1, 7}, {0, 7}), QLocale(QLocale::German)),
              QStringLiteral("+14,3%"));
}

// The ends and the pale middle of the published scale, and text that reads
// on every colour of it.
TEST(DifferenceColour, BothWaysFromAPaleMiddleWithTextThatReads)
{
    EXPECT_EQ(DifferenceColour(0), QColor(0xf7, 0xf7, 0xf7));
    EXPECT_EQ(DifferenceColour(1), QColor(0x2d, 0x00, 0x4b));
    EXPECT_EQ(DifferenceColour(-1), QColor(0x7f, 0x3b, 0x08));
    // Values outside -1 to 1 take the colour of the nearer end.
    EXPECT_EQ(DifferenceColour(3), DifferenceColour(1));
    EXPECT_EQ(DifferenceColour(std::nan("")), DifferenceColour(0));
    // Above the greatest relative luminance, 1, so that the first step passes whatever its colour.
    double Darker = 2;
    // Dividing a whole step by 200 reaches 0 and 1 exactly, where adding 0.005 each time could
    // drift past the end.
    for (int Step = 0; Step <= 200; ++Step)
    {
        const double Value = Step / 200.0;
        const QColor Colour = DifferenceColour(Value);
        EXPECT_GE(ContrastRatio(TextColourOn(Colour), Colour), kLeastCellContrast) << Value;
        EXPECT_GE(ContrastRatio(TextColourOn(DifferenceColour(-Value)), DifferenceColour(-Value)),
                  kLeastCellContrast)
            << -Value;
        // Farther from none, darker, each way.
        EXPECT_LE(RelativeLuminance(Colour), Darker + 1e-9) << Value;
        // Each colour is held against the one just before it, so a single lighter step in the
        // middle of the scale fails.
        Darker = RelativeLuminance(Colour);
    }
    // The square root puts 0.05 more than a whole entry away from the middle; a linear scale would
    // move it only a quarter of one.
    EXPECT_NE(DifferenceColour(0.05), DifferenceColour(0)) << "a few points stand out";
}

TEST(TComparisonModel, EachCellIsTheDifferenceOfTheTwoPoolsChances)
{
    // Dice, hard, wiggle, Width and Difficulty, in that order: 6 + 1 makes seven dice here and 4 +
    // 2 six below, so the two run out of reachable widths at different rows.
    const TPoolParameters This{6, 1, 0, 3, 6};
    const TPoolParameters Other{4, 0, 2, 2, 4};
    TComparisonModel Model(kEnglish);
    Model.Show({This, Other, QStringLiteral("Dodge")});
    // Stops the test here if there are no figures, since the loop dereferences DifferenceAt
    // without asking.
    ASSERT_TRUE(Model.HasFigures());
    ASSERT_EQ(Model.rowCount(), 9);
    ASSERT_EQ(Model.columnCount(), 10);
    for (int Row = 0; Row < 9; ++Row)
        for (int Column = 0; Column < 10; ++Column)
        {
            const QModelIndex Cell = Model.index(Row, Column);
            TPoolParameters Mine = This, Theirs = Other;
            // Both pools take the cell's set in place of their own; rows start at Width 2 and
            // columns at Difficulty 1, so row 1, column 5 is Width 3, Difficulty 6.
            Mine.Width = Theirs.Width = Row + 2;
            Mine.Difficulty = Theirs.Difficulty = Column + 1;
            // ExactChance is asked for one set at a time, whereas the model reads its cells from
            // the whole grid that ChanceGrid gave it.
            const TExactChance A = ExactChance(Mine), B = ExactChance(Theirs);
            SCOPED_TRACE(testing::Message() << "Width " << Row + 2 << " Difficulty " << Column + 1);
            EXPECT_DOUBLE_EQ(Model.DifferenceAt(Cell)->Value(), A.Value() - B.Value());
            // A 0% of the width is heard with its reason.
            const auto Heard = [](const TPoolParameters& Pool, const TExactChance& Chance)
            {
                const QString Text = ChanceCellText(Chance, kEnglish);
                // The reason belongs to widths above the pool's dice, 8 to 10 for this pool and 7
                // to 10 for the other. One arg call fills both places marked %2.
                return Pool.Width > PoolSize(Pool)
                           ? QStringLiteral("%1 (width %2 needs at least %2 dice)")
                                 .arg(Text)
                                 .arg(Pool.Width)
                           : Text;
            };
            // The last three texts go in by a single arg call, which doesn't search the inserted
            // texts, with their percent signs, for further markers.
            EXPECT_EQ(Cell.data(Qt::AccessibleTextRole).toString(),
                      QStringLiteral("Width %1, Difficulty %2: %3, this pool %4, the other %5")
                          .arg(Row + 2)
                          .arg(Column + 1)
                          .arg(Cell.data().toString(), Heard(Mine, A), Heard(Theirs, B)));
            // Exactly one cell is current, that of this pool's own set; the other pool's Width 2,
            // Difficulty 4 marks nothing.
            EXPECT_EQ(Cell.data(kCurrentCellRole).toBool(), Row == 1 && Column == 5);
        }
    EXPECT_EQ(Model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Width 2"));
    // The columns show the number under the caption "Difficulty", and are
    // heard with it, as the Chance Table's.
    EXPECT_EQ(Model.headerData(9, Qt::Horizontal).toString(), QStringLiteral("10"));
    EXPECT_EQ(Model.headerData(9, Qt::Horizontal, TChanceTableModel::kHeaderNameRole).toString(),
              QStringLiteral("Difficulty 10"));
    EXPECT_EQ(Model.NoteText(), QStringLiteral("A width above a pool's dice gives that pool 0%: "
                                               "this pool holds 7 dice, the other 6."));
    // Ten dice made up in two ways, 10 and 8 + 1 + 1: the note goes by the total, not by the plain
    // dice.
    Model.Show({{10, 0, 0, 2, 1}, TPoolParameters{8, 1, 1, 2, 1}, QStringLiteral("Full")});
    EXPECT_TRUE(Model.NoteText().isEmpty()) << "ten dice each: no width is out of reach";
}

// Whatever the pool, against itself every cell is 0%, in the pale middle.
TEST(TComparisonModel, APoolAgainstItselfIsZeroEverywhere)
{
    // Each holds ten dice or fewer, so there are figures for all five. The pool of two dice is 0%
    // on both sides from Width 3 up, which must also come out as no difference.
    const TPoolParameters Pools[] = {
        {2, 0, 0, 2, 1}, {10, 0, 0, 3, 6}, {5, 2, 3, 4, 8}, {2, 0, 8, 10, 10}, {4, 6, 0, 2, 1},
    };
    // One model takes the pools in turn, so each Show has to replace both grids of the one before.
    TComparisonModel Model(kEnglish);
    for (const TPoolParameters& Pool : Pools)
    {
        Model.Show({Pool, Pool, QStringLiteral("Same")});
        for (int Row = 0; Row < Model.rowCount(); ++Row)
            for (int Column = 0; Column < Model.columnCount(); ++Column)
            {
                const QModelIndex Cell = Model.index(Row, Column);
                // Sign is 0 only when the scaled counts are equal, so this tests exact equality
                // and not a difference that rounds away.
                EXPECT_EQ(Model.DifferenceAt(Cell)->Sign, 0);
                EXPECT_EQ(Cell.data().toString(), QStringLiteral("0%"));
                EXPECT_EQ(Cell.data(Qt::BackgroundRole).value<QBrush>().color(),
                          DifferenceColour(0));
            }
    }
}

TEST(TComparisonModel, WithoutBothPoolsThereAreNoFigures)
{
    TComparisonModel Model(kEnglish);
    Model.Show({{4, 0, 0, 2, 6}, std::nullopt, QStringLiteral("A moment ago")});
    EXPECT_FALSE(Model.HasFigures());
    // An empty cell gives an invalid QVariant, not "0%", which would read as two equal pools.
    EXPECT_FALSE(Model.index(0, 0).data().isValid());
    // This pool is too large, 2 + 9 = 11 dice, which is enough to withhold the figures whatever
    // the other holds.
    Model.Show({{2, 9, 0, 2, 6}, TPoolParameters{}, QStringLiteral("Other")});
    EXPECT_FALSE(Model.HasFigures());
    // Now the other is too large, at twelve dice. Show must empty its grid again, not leave one
    // from an earlier call.
    Model.Show({{4, 0, 0, 2, 6}, TPoolParameters{2, 10, 0, 2, 6}, QStringLiteral("Other")});
    EXPECT_FALSE(Model.HasFigures());
}

TEST(TSideBySideModel, TheTwoPoolsNumbersAndChancesWithTheirReasons)
{
    TSideBySideModel Model(kEnglish);
    // Six dice at Width 6 just reach it, while the other's four can't: the row at this pool's set
    // has one plain chance and one with a reason.
    const TPoolParameters This{5, 1, 0, 6, 6};
    const TPoolParameters Other{3, 0, 1, 2, 4};
    Model.Show({This, Other, QStringLiteral("Dodge")});
    EXPECT_EQ(Model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("This pool"));
    EXPECT_EQ(Model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dodge"));
    EXPECT_EQ(Model.headerData(TSideBySideModel::kAtThisSetRow, Qt::Vertical).toString(),
              QStringLiteral("At width 6, difficulty 6"));
    const auto Text = [&](int Row, int Column)
    { return Model.index(Row, Column).data().toString(); };
    EXPECT_EQ(Text(TSideBySideModel::kNumbersRow, 0),
              QStringLiteral("5 dice, 1 hard, width 6, difficulty 6"));
    EXPECT_EQ(Text(TSideBySideModel::kNumbersRow, 1),
              QStringLiteral("3 dice, 1 wiggle, width 2, difficulty 4"));
    EXPECT_EQ(Text(TSideBySideModel::kAtThisSetRow, 0),
              ChanceCellText(ExactChance(This), kEnglish));
    EXPECT_EQ(Text(TSideBySideModel::kAtThisSetRow, 1),
              QStringLiteral("0% (width 6 needs at least 6 dice)"));
    // At its own Width 2 the same four dice are enough, so the reason must be gone.
    EXPECT_EQ(Text(TSideBySideModel::kAtOwnSetRow, 1),
              ChanceCellText(ExactChance(Other), kEnglish));
    // The spoken text is put together from the row's header, the column's header and the cell, so
    // the reason has to come through it too.
    EXPECT_EQ(Model.index(TSideBySideModel::kAtThisSetRow, 1).data(Qt::AccessibleTextRole),
              QStringLiteral("At width 6, difficulty 6, Dodge: 0% (width 6 needs at least 6 "
                             "dice)"));
}

// A window on a pool file in a temporary folder. The members are built in the order they are
// declared, Folder, Path, Store, and each needs the one before; the window goes first at the end,
// while the file's folder still stands.
class TComparePoolsWindow : public testing::Test
{
protected:
    TComparePoolsWindow()
    {
        // The file is filled before the window is made, so that its first reading already finds
        // the three pools.
        Store.Change(
            [](QList<TSavedPool>& Pools)
            {
                for (const TSavedPool& Saved : kThreePools)
                    KeepPool(Pools, Saved, false);
            });
        // Errors are swallowed by an empty function, and with no Owner the window belongs to the
        // unique_ptr alone.
        Window = std::make_unique<TfrmComparePools>(
            Path, kEnglish, [](QWidget*, const QString&) {}, nullptr);
        Window->ShowPools(kThis, std::nullopt);
        Window->show();
        Window->activateWindow();
        // EXPECT, because the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(WaitActive(Window.get()));
    }
    // Finds a widget by its object name and gives null if the name or the type doesn't match, so
    // renaming one in the window breaks the tests that use it.
    template <typename T> T* Child(const char* Name) const
    {
        return Window->findChild<T*>(QString::fromLatin1(Name));
    }
    QComboBox* Other() const { return Child<QComboBox>("cboOther"); }
    QTableView* Grid() const { return Child<QTableView>("grdComparison"); }
    QStringList Choices() const
    {
        QStringList Texts;
        for (int Index = 0; Index < Other()->count(); ++Index)
            Texts << Other()->itemText(Index);
        return Texts;
    }

    // The same numbers as the saved pool "Sword"; its set, Width 2 and Difficulty 4, is row 0,
    // column 3 of the grid.
    static constexpr TPoolParameters kThis{6, 1, 0, 2, 4};
    QTemporaryDir Folder;
    QString Path = Folder.filePath(QStringLiteral("pools.json"));
    TPoolStore Store{Path};
    std::unique_ptr<TfrmComparePools> Window;
};

TEST_F(TComparePoolsWindow, OffersThePoolHeldAMomentAgoThenTheSavedPools)
{
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Compare Pools - Vorlane Dice Roller"));
    EXPECT_EQ(Choices(),
              (QStringList{"A moment ago: none yet", "Sword: 6 dice, 1 hard, width 2, difficulty 4",
                           "Dodge: 4 dice, width 2, difficulty 6",
                           "Spell: 5 dice, 1 wiggle, width 3, difficulty 7"}));
    auto* Reason = Child<QLabel>("lblNoComparison");
    // isVisible also asks that the parents are shown, so these checks depend on the fixture having
    // shown the window.
    EXPECT_TRUE(Reason->isVisible());
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_EQ(Reason->text(), QStringLiteral("No pool held before yet: change a number in the "
                                             "main window, or pick a saved pool."));

    // The first entry is still chosen, so the new earlier pool must change its text and bring up
    // the grid without a new choice.
    Window->ShowPools(kThis, TPoolParameters{5, 1, 0, 2, 4});
    EXPECT_EQ(Other()->itemText(0), QStringLiteral("A moment ago: 5 dice, 1 hard, width 2, "
                                                   "difficulty 4"));
    EXPECT_TRUE(Grid()->isVisible());
    const QModelIndex Current = Grid()->model()->index(0, 3);
    EXPECT_EQ(Grid()->currentIndex(), Current) << "the main window's set";
    TPoolParameters Fewer = kThis;
    Fewer.Dice = 5;
    EXPECT_EQ(
        Current.data().toString(),
        DifferenceCellText(ChanceDifference(ExactChance(kThis), ExactChance(Fewer)), kEnglish));
}

// "Sword" holds the very numbers of this pool: every cell is 0%. The
// choice stays with its pool when the file changes under it.
TEST_F(TComparePoolsWindow, ASavedPoolPickedStaysPickedAndAgainstItselfIsZero)
{
    // Entry 0 is the pool held a moment ago, so the saved pools start at 1.
    Other()->setCurrentIndex(1);
    ASSERT_TRUE(Grid()->isVisible());
    for (int Row = 0; Row < Grid()->model()->rowCount(); ++Row)
        for (int Column = 0; Column < Grid()->model()->columnCount(); ++Column)
            EXPECT_EQ(Grid()->model()->index(Row, Column).data().toString(), QStringLiteral("0%"));
    EXPECT_EQ(Child<QTableView>("grdSideBySide")->model()->headerData(1, Qt::Horizontal),
              QStringLiteral("Sword"));

    // Moving the first pool to the end gives Dodge, Spell, Sword. Sword goes from entry 1 to 3, so
    // a choice kept by position would now show Dodge.
    Store.Change([](QList<TSavedPool>& Pools) { Pools.move(0, 2); });
    Window->ReloadSavedPools();
    EXPECT_EQ(Other()->currentText(),
              QStringLiteral("Sword: 6 dice, 1 hard, width 2, difficulty 4"));
    EXPECT_EQ(Other()->currentIndex(), 3);

    // Entry 2 was Dodge before the move and is Spell now, so the header shows that choices follow
    // the list as reloaded.
    Other()->setCurrentIndex(2);
    EXPECT_EQ(Child<QTableView>("grdSideBySide")->model()->headerData(1, Qt::Horizontal),
              QStringLiteral("Spell"));
    EXPECT_NE(Grid()->model()->index(0, 0).data().toString(), QStringLiteral("0%"));
}

TEST_F(TComparePoolsWindow, EnterOnACellAsksForThisPoolWithItsSet)
{
    // An earlier pool is needed for the grid to be on show and take the keyboard.
    Window->ShowPools(kThis, TPoolParameters{5, 1, 0, 2, 4});
    QSignalSpy Chosen(Window.get(), &TfrmComparePools::PoolChosen);
    Grid()->setFocus();
    // Row 3, column 7 is Width 5, Difficulty 8, away from the current set, so the answer can't be
    // this pool unchanged.
    Grid()->setCurrentIndex(Grid()->model()->index(3, 7));
    QTest::keyClick(Grid(), Qt::Key_Return);
    // Stops the test before Chosen[0] is read if no signal came.
    ASSERT_EQ(Chosen.size(), 1);
    EXPECT_EQ(Chosen[0][0].value<TPoolParameters>(), (TPoolParameters{6, 1, 0, 5, 8}));
}

TEST_F(TComparePoolsWindow, APoolAboveTenDiceShowsTheReasonInPlaceOfTheGrid)
{
    // First this pool is the one of 2 + 9 = 11 dice, then the other; for the other the reason is
    // led by the name of its entry, to tell which pool is meant.
    Window->ShowPools({2, 9, 0, 2, 4}, kThis);
    auto* Reason = Child<QLabel>("lblNoComparison");
    EXPECT_TRUE(Reason->isVisible());
    EXPECT_EQ(Reason->text(), PoolLimitReason(11));
    Window->ShowPools(kThis, TPoolParameters{2, 9, 0, 2, 4});
    EXPECT_EQ(Reason->text(), QStringLiteral("A moment ago: %1").arg(PoolLimitReason(11)));
    // With both pools within ten dice again the grid must come back, so the sentence doesn't
    // stick.
    Window->ShowPools(kThis, TPoolParameters{5, 1, 0, 2, 4});
    EXPECT_TRUE(Grid()->isVisible());
}

} // namespace
} // namespace vorlane
