// SPDX-License-Identifier: MIT
// The Roll Shapes: its tables against the engine's distribution of the
// reading, the shares that are 0 by the rules read with their reasons, each
// cell heard with its row and what it is a share of, the charts' text, and
// the window's reasons in place of figures. As the main window opens and
// feeds it: ui/main/tests/FiguresWindowsTest.cpp.

#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "dice/ExactChance.h"
#include "dice/ReadingDistribution.h"
#include "ui/chances/ChanceCell.h"
#include "ui/common/LabelNumbers.h"
#include "ui/common/PictureColours.h"
#include "ui/common/PoolLimit.h"
#include "ui/common/Translations.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/ArrangeToFit.h"
#include "ui/controls/tests/LabelsApart.h"
#include "ui/controls/tests/PicturePixels.h"
#include "ui/shapes/RollShapeChart.h"
#include "ui/shapes/RollShapeModel.h"
#include "ui/shapes/RollShapesWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// A fixed locale, so that the literal numbers and texts expected below, "90.0%" or "Of successes",
// do not change with the machine the tests run on. The label test alone builds locales of its own.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Each share against the distribution's counts: of all rolls for the best
// set's width and the sets, of the successes for the heights, which are
// ExactChance's successes.
TEST(TRollShapeModel, EachShareIsTheDistributionsCountOverItsWhole)
{
    // Each row gives dice, hard dice, wiggle dice, width and difficulty. The first three add up to
    // ten at most, so a reading exists, and to no less than the width, so some roll succeeds: 2 +
    // 0 + 3 dice just reach width 5. A pool added here must keep both rules, as ShareAt is
    // dereferenced below without a check.
    const TPoolParameters Pools[] = {
        {6, 0, 0, 3, 6}, {4, 1, 1, 2, 8}, {10, 0, 0, 2, 1}, {3, 2, 0, 4, 5}, {2, 0, 3, 5, 10},
    };
    // The three models serve all the pools in turn, so a figure left over from the pool before
    // would show as a mismatch.
    TRollShapeModel Widths(TRollShapeModel::kBestWidth, kEnglish);
    TRollShapeModel Heights(TRollShapeModel::kSuccessHeight, kEnglish);
    TRollShapeModel Sets(TRollShapeModel::kSets, kEnglish);
    ASSERT_EQ(Widths.rowCount(), 10);
    ASSERT_EQ(Heights.rowCount(), 10);
    ASSERT_EQ(Sets.rowCount(), 2);
    for (const TPoolParameters& Pool : Pools)
    {
        SCOPED_TRACE(testing::Message()
                     << Pool.Dice << " dice " << Pool.Hard << " hard " << Pool.Wiggle
                     << " wiggle, width " << Pool.Width << " difficulty " << Pool.Difficulty);
        const TRollShape Shape = RollShapeOf(Pool);
        for (TRollShapeModel* Model : {&Widths, &Heights, &Sets})
            Model->Show(Shape);
        // Worked out here from the pool rather than taken from Shape, so that what RollShapeOf
        // passes on is checked too.
        const TReadingDistribution Reading = ReadingDistribution(Pool);
        const TExactChance Chance = ExactChance(Pool);
        for (int Row = 0; Row < 10; ++Row)
        {
            // Row 0 is no set and the rows after it start at width 2: row 1 reads width 2, row 9
            // width 10. Width 1 has no row, since a single die makes no set.
            const std::size_t Width = Row == 0 ? 0 : std::size_t(Row) + 1;
            const TExactChance OfRolls{Reading.ByBestWidth[Width], Reading.Outcomes};
            EXPECT_EQ(Widths.index(Row, 0).data().toString(), ChanceCellText(OfRolls, kEnglish));
            // Heights have no such gap: row 0 is height 1 and row 9 height 10, hence Row + 1. The
            // whole is the count of successes, not of all rolls.
            const TExactChance OfSuccesses{Reading.SuccessesByHeight[std::size_t(Row) + 1],
                                           Chance.Successes};
            EXPECT_EQ(Heights.index(Row, 0).data().toString(),
                      ChanceCellText(OfSuccesses, kEnglish));
            // The text cannot show a wrong whole where the share is 0, which reads "0%" of
            // anything, so the whole is compared by itself.
            EXPECT_EQ(Heights.ShareAt(Row)->Outcomes, Chance.Successes);
        }
        EXPECT_EQ(Sets.index(TRollShapeModel::kTwoOrMoreSetsRow, 0).data().toString(),
                  ChanceCellText({Reading.WithTwoOrMoreSets(), Reading.Outcomes}, kEnglish));
        // The average is a plain number with two decimals, not a share, and so is not written as a
        // chance.
        EXPECT_EQ(Sets.index(TRollShapeModel::kAverageSetsRow, 0).data().toString(),
                  DecimalText(Reading.ExpectedSets(), 2, kEnglish));
    }
}

TEST(TRollShapeModel, SharesThatAreZeroByTheRulesAreReadWithTheirReasons)
{
    TRollShapeModel Widths(TRollShapeModel::kBestWidth, kEnglish);
    TRollShapeModel Heights(TRollShapeModel::kSuccessHeight, kEnglish);
    // 4 dice and 1 hard die make a roll of 5, with difficulty 6. The rows read below lie on either
    // side of these two limits.
    const TRollShape Shape = RollShapeOf({4, 1, 0, 2, 6});
    Widths.Show(Shape);
    Heights.Show(Shape);
    EXPECT_EQ(Widths.NoteText(), QStringLiteral("A roll of 5 dice has no set wider than 5."));
    // Row 5 is width 6, the first that 5 dice cannot reach.
    EXPECT_EQ(Widths.index(5, 0).data().toString(), QStringLiteral("0%"));
    EXPECT_EQ(Widths.index(5, 0).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Best set of width 6: 0% of rolls, a roll of 5 dice has no set wider "
                             "than 5"));
    // A row that can occur has no reason after its share. The share is taken from the cell itself,
    // so this checks the sentence and not the figure.
    EXPECT_EQ(Widths.index(0, 0).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("No set: %1 of rolls").arg(Widths.index(0, 0).data().toString()));
    EXPECT_EQ(Heights.NoteText(), QStringLiteral("A success's set is never below difficulty 6."));
    // Row 4 is height 5, the last below the difficulty; row 5 is height 6, the first a success can
    // have.
    EXPECT_EQ(Heights.index(4, 0).data().toString(), QStringLiteral("0%"));
    EXPECT_EQ(Heights.index(4, 0).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Success at height 5: 0% of successes, below difficulty 6"));
    EXPECT_TRUE(Heights.index(5, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("Success at height 6: ")));
    // The sign tells the two kinds of row apart: it stands before a height and after a width.
    EXPECT_EQ(Heights.headerData(9, Qt::Vertical).toString(), QStringLiteral("×10"));
    EXPECT_EQ(Widths.headerData(2, Qt::Vertical).toString(), QStringLiteral("3×"));
    EXPECT_EQ(Heights.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Of successes"));

    // Ten dice can show any width: no note.
    Widths.Show(RollShapeOf({10, 0, 0, 2, 1}));
    // The same model had a note for 5 dice a moment ago, so this also shows that Show takes an old
    // note away.
    EXPECT_TRUE(Widths.NoteText().isEmpty());
}

// No roll of a pool narrower than its width succeeds: there are no heights
// to share out, rather than a row of 0%.
TEST(TRollShapeModel, WithoutASuccessTheHeightsHaveNoFigures)
{
    TRollShapeModel Heights(TRollShapeModel::kSuccessHeight, kEnglish);
    TRollShapeModel Widths(TRollShapeModel::kBestWidth, kEnglish);
    // Four dice against width 6: no roll can succeed, though the pool is well within ten dice and
    // its reading exists.
    const TRollShape Shape = RollShapeOf({4, 0, 0, 6, 3});
    Heights.Show(Shape);
    Widths.Show(Shape);
    EXPECT_FALSE(Heights.HasFigures());
    // An invalid value leaves the cell empty, which is not the same as a share of 0%.
    EXPECT_FALSE(Heights.index(5, 0).data().isValid());
    EXPECT_TRUE(Widths.HasFigures()) << "the rolls still have their sets";
    EXPECT_TRUE(RollShapeSummary(Heights, kEnglish).isEmpty());
}

TEST(TRollShapeChart, ItsTextGivesEveryShareARollCanHave)
{
    TRollShapeModel Widths(TRollShapeModel::kBestWidth, kEnglish);
    // Of the 100 rolls of two dice 10 are pairs. Widths 3 to 10 are not listed one by one but
    // covered by the closing words.
    Widths.Show(RollShapeOf({2, 0, 0, 2, 1}));
    // Two dice: a pair one roll in ten.
    EXPECT_EQ(RollShapeSummary(Widths, kEnglish),
              QStringLiteral("The best set of all rolls: no set 90.0%, 2× 10.0%; no other width."));
    TRollShapeModel Heights(TRollShapeModel::kSuccessHeight, kEnglish);
    // 19 + 1 = 20 rolls succeed, and they are the whole here: 19 / 20 is 95.0% and 1 / 20 is 5.0%.
    // Shares of all rolls would read 19% and 1%.
    Heights.Show(RollShapeOf({2, 1, 0, 2, 9}));
    // Two dice and a hard 10 succeed at 9 or above with a 10 among the dice
    // (19 rolls in 100) or two 9s (1 in 100).
    EXPECT_EQ(RollShapeSummary(Heights, kEnglish),
              QStringLiteral("The height of a success's set: ×9 5.0%, ×10 95.0%; no other "
                             "height."));
    // The action is run directly, where the window would run it through Guarded. Widths still
    // holds the two dice shown above and, declared first, outlives the chart.
    TRollShapeChart Chart(Widths, kEnglish, [](const std::function<void()>& Action) { Action(); });
    EXPECT_TRUE(Chart.HasPicture());
    EXPECT_EQ(Chart.Summary(), RollShapeSummary(Widths, kEnglish));
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(&Chart);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->role(), QAccessible::Chart);
    EXPECT_EQ(Read->text(QAccessible::Name), QStringLiteral("How wide the best set is"));
    EXPECT_EQ(Read->text(QAccessible::Description), Chart.Summary());
}

// Labels inside the chart, apart from each other and from the bars, at
// every size from its least up to a large screen's, in each language, in the
// desktop's text and at 14 points, with no text drawn that it does not
// report; at its usual size every bar's label and the axis's name.
TEST(TRollShapeChart, ItsLabelsStandApartAtEverySize)
{
    // Ten dice give every width a share, even no set at all (10! / 10^10, about 0.04%), while
    // difficulty 2 leaves height 1 at 0. The charts are thus tried both with and without an empty
    // bar.
    const TRollShape Shape = RollShapeOf({10, 0, 0, 3, 2});
    for (const QLocale::Language Language : uitest::kSpokenLanguages)
        for (const std::optional<double> Points : uitest::kDesktopTextSizes)
            for (const TRollShapeModel::TPart Part :
                 {TRollShapeModel::kBestWidth, TRollShapeModel::kSuccessHeight})
            {
                const QLocale Locale(Language);
                // Points is tested for holding a size at all; empty stands for the desktop's own
                // text.
                SCOPED_TRACE(Locale.name().toStdString() + (Points ? ", 14 points" : "") +
                             (Part == TRollShapeModel::kBestWidth ? ", widths" : ", heights"));
                // Language and text size are set before the model and the chart are built, so that
                // whatever these take up when made belongs to this case. Locals go in reverse
                // order, so the chart is gone before its model, the text size and the words.
                const TTranslations Words(Locale);
                Words.Install();
                const uitest::TDesktopText Text(Points);
                TRollShapeModel Model(Part, Locale);
                Model.Show(Shape);
                TRollShapeChart Chart(Model, Locale,
                                      [](const std::function<void()>& Action) { Action(); });
                Chart.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&Chart));
                const QSize Least = Chart.minimumSizeHint();
                for (const QSize& Size : uitest::SizesFrom(Least))
                {
                    Chart.resize(Size);
                    // A shown window may take its new size only after events have run; labels read
                    // earlier could belong to the size before.
                    ASSERT_TRUE(QTest::qWaitFor([&] { return Chart.size() == Size; }));
                    const std::string At = testing::PrintToString(Size);
                    const TPictureLabels Laid = Chart.Labels();
                    const std::vector<std::string> Faults =
                        uitest::LabelFaults(Laid, QRectF(Chart.rect()));
                    EXPECT_TRUE(Faults.empty()) << At << ": " << testing::PrintToString(Faults);
                    // The drawn pixels are compared at the least and the largest size only; the
                    // check of the reported boxes above runs at every size.
                    if (Size == Least || Size == uitest::SizesFrom(Least).back())
                    {
                        EXPECT_EQ(
                            uitest::UnreportedTextPixels(uitest::OnScreen(Chart), Laid,
                                                         PictureColours(Chart.palette()).Text),
                            0)
                            << At;
                    }
                }
                Chart.resize(Chart.sizeHint());
                ASSERT_TRUE(QTest::qWaitFor([&] { return Chart.size() == Chart.sizeHint(); }));
                const TPictureLabels Usual = Chart.Labels();
                // Downwards is the greater y, so this counts the labels that lie wholly below the
                // bars' area and leaves out those beside or above it.
                const auto Under = std::count_if(Usual.Labels.begin(), Usual.Labels.end(),
                                                 [&](const TPictureLabel& Label)
                                                 { return Label.Box.top() > Usual.Data.bottom(); });
                QStringList Texts;
                for (const TPictureLabel& Label : Usual.Labels)
                    Texts << Label.Text;
                // Ten rows and the axis's name make 11. A bar of share 0 must keep its label too,
                // as height 1 does here.
                EXPECT_EQ(Under, Model.rowCount() + 1)
                    << "every bar's label and the axis's name: "
                    << Texts.join(QStringLiteral(" | ")).toStdString();
            }
}

// Opens a real window on a pool with all its figures, six dice at width 3, afresh for each test.
// Tests reach the widgets by object name, so renaming one in the window breaks them here.
class TRollShapesWindow : public testing::Test
{
protected:
    TRollShapesWindow()
    {
        // Without an owner the window belongs to the unique_ptr alone. Error messages are dropped.
        Window = std::make_unique<TfrmRollShapes>(
            kEnglish, [](QWidget*, const QString&) {}, nullptr);
        Window->ShowPool({5, 1, 0, 3, 6});
        Window->show();
        Window->activateWindow();
        // ShowPool moves the focus only in an active window, which the test of the reasons relies
        // on. EXPECT is used because ASSERT returns from its function and cannot stand in a
        // constructor.
        EXPECT_TRUE(WaitActive(Window.get()));
    }
    // Null where no child has both this name and this type.
    template <typename T> T* Child(const char* Name) const
    {
        return Window->findChild<T*>(QString::fromLatin1(Name));
    }
    std::unique_ptr<TfrmRollShapes> Window;
};

TEST_F(TRollShapesWindow, EachTableIsHeardCellByCellWithItsHeaders)
{
    // A row's header and its spoken text differ on purpose: "×1" is seen where "height 1" is
    // heard.
    const struct
    {
        const char* Table;
        const char* Name;
        int Rows;
        const char* FirstRow;
        const char* FirstSpoken;
    } Tables[] = {
        {"grdBestWidth", "Best set", 10, "no set", "No set: "},
        {"grdSuccessHeight", "Height of a success", 10, "×1", "Success at height 1: "},
        {"grdSets", "Sets", 2, "Two or more sets", "Two or more sets: "},
    };
    for (const auto& Table : Tables)
    {
        SCOPED_TRACE(Table.Table);
        auto* View = Child<QTableView>(Table.Table);
        ASSERT_NE(View, nullptr);
        QAccessibleInterface* Grid = QAccessible::queryAccessibleInterface(View);
        ASSERT_NE(Grid, nullptr);
        EXPECT_EQ(Grid->text(QAccessible::Name), QString::fromUtf8(Table.Name));
        QAccessibleTableInterface* Cells = Grid->tableInterface();
        ASSERT_NE(Cells, nullptr);
        // Stops the test on a wrong count, since the loop below asks for a cell in each of these
        // rows.
        ASSERT_EQ(Cells->rowCount(), Table.Rows);
        EXPECT_EQ(Cells->rowDescription(0), QString::fromUtf8(Table.FirstRow));
        for (int Row = 0; Row < Table.Rows; ++Row)
        {
            const QString Spoken = Cells->cellAt(Row, 0)->text(QAccessible::Name);
            // What is heard must hold the figure that is seen. Qt falls back to the shown text
            // where a cell has no spoken one, so this alone would pass on a bare number; the first
            // row's opening words rule that out.
            EXPECT_TRUE(Spoken.contains(View->model()->index(Row, 0).data().toString()))
                << Spoken.toStdString();
            if (Row == 0)
            {
                EXPECT_TRUE(Spoken.startsWith(QString::fromUtf8(Table.FirstSpoken)))
                    << Spoken.toStdString();
            }
        }
    }
}

TEST_F(TRollShapesWindow, ReasonsStandInPlaceOfFiguresThatCannotBe)
{
    // Looked up once: ShowPool changes pages and texts but keeps the widgets, so the pointers hold
    // through every pool below.
    auto* NoChances = Child<QLabel>("lblNoChances");
    auto* NoSuccess = Child<QLabel>("lblNoSuccess");
    auto* Heights = Child<QTableView>("grdSuccessHeight");
    ASSERT_TRUE(NoChances && NoSuccess && Heights);
    EXPECT_TRUE(Heights->isVisible());
    // Six dice have no set wider than 6, so a note is due.
    EXPECT_FALSE(Child<QLabel>("lblBestWidthNote")->text().isEmpty());

    // 3 dice and 1 wiggle die are 4, one short of width 5. Only the heights give way to a reason;
    // the widths stay, as every roll still has a best set or none.
    Window->ShowPool({3, 0, 1, 5, 6});
    EXPECT_FALSE(Heights->isVisible());
    EXPECT_TRUE(NoSuccess->isVisible());
    EXPECT_EQ(NoSuccess->text(),
              QStringLiteral("No roll succeeds: width 5 needs at least 5 dice."));
    EXPECT_TRUE(Child<QTableView>("grdBestWidth")->isVisible());

    // 2 + 9 = 11 dice, one above the limit: now the whole page of figures gives way, not just the
    // heights.
    Window->ShowPool({2, 9, 0, 2, 6});
    EXPECT_TRUE(NoChances->isVisible());
    EXPECT_EQ(NoChances->text(), PoolLimitReason(11));
    EXPECT_FALSE(Child<QTableView>("grdBestWidth")->isVisible());

    Window->ShowPool({5, 1, 0, 3, 6});
    EXPECT_TRUE(Heights->isVisible());
    EXPECT_FALSE(NoChances->isVisible());
    // The table lost the keyboard when its page was hidden. ShowPool gives it back as the figures
    // return, which it does only when they were away and the window is active.
    EXPECT_EQ(QApplication::focusWidget(), Child<QTableView>("grdBestWidth"));
}

// A laptop's screen of 1366 by 768 at 1.5 times the scale, 910 by 512 to
// the windows (CMakeLists.txt): too short for the charts under the tables,
// the window sets them beside and shows all it holds without scrolling.
TEST_F(TRollShapesWindow, OnALaptopScreenItShowsAllItHoldsWithoutScrolling)
{
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 1366 / 1.5 is 910.67, rounded to 911, and 768 / 1.5 is 512. On another screen the window may
    // choose another arrangement, so the test stops here rather than judge it.
    ASSERT_EQ(Screen.size(), QSize(911, 512)) << "the screen the test is meant for";
    EXPECT_LE(Window->width(), RoomOnScreen(Window.get()).width());
    EXPECT_LE(Window->height(), RoomOnScreen(Window.get()).height());
    auto* Contents = Child<QScrollArea>("scrContents");
    ASSERT_NE(Contents, nullptr);
    EXPECT_FALSE(Contents->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Contents->horizontalScrollBar()->isVisible());
    auto* Chart = Child<TRollShapeChart>("chtBestWidth");
    auto* Heights = Child<QTableView>("grdSuccessHeight");
    // Both points are mapped to the window, as the two widgets have different parents: the chart's
    // left edge must not lie before the right edge of the heights table.
    EXPECT_GE(Chart->mapTo(Window.get(), QPoint(0, 0)).x(),
              Heights->mapTo(Window.get(), QPoint(Heights->width(), 0)).x())
        << "the charts beside the tables";
}

} // namespace
} // namespace vorlane
