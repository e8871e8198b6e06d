// SPDX-License-Identifier: MIT
// The Chance by Dice's table and sentences without their window: each cell
// against the engine's figure of its pool, the ends of the scale and the
// reasons in place of figures, and the fewest dice for a target.

#include <QBrush>
#include <QFont>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "dice/ChanceByDice.h"
#include "dice/ExactChance.h"
#include "ui/bydice/ChanceByDiceModel.h"
#include "ui/bydice/ChanceByDicePlot.h"
#include "ui/bydice/ChanceByDiceText.h"
#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/common/PictureColours.h"
#include "ui/common/Translations.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/tests/LabelsApart.h"
#include "ui/controls/tests/PicturePixels.h"

namespace vorlane
{
namespace
{

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

QModelIndex CellOf(const TChanceByDiceModel& Model, std::int32_t Dice, int Column)
{
    return Model.index(Dice - kDiceRange.Lowest, Column);
}

// Every cell is the exact chance of the pool it stands for, worked out
// here from ExactChance: that many dice rolled, one more hard or wiggle
// die in the columns beside.
TEST(TChanceByDiceModel, EachCellIsTheChanceOfItsPool)
{
    const TPoolParameters Pools[] = {
        {6, 0, 0, 3, 6}, {4, 1, 0, 2, 8}, {3, 2, 2, 4, 5}, {2, 0, 3, 5, 10}, {2, 8, 0, 2, 1},
    };
    TChanceByDiceModel Model(kEnglish);
    ASSERT_EQ(Model.rowCount(), 9);
    ASSERT_EQ(Model.columnCount(), 3);
    for (const TPoolParameters& Pool : Pools)
    {
        Model.ShowPool(Pool);
        for (std::int32_t Dice = 2; Dice <= 10; ++Dice)
            for (int Column = 0; Column < 3; ++Column)
            {
                TPoolParameters Expected = Pool;
                Expected.Dice = Dice;
                Expected.Hard += Column == TChanceByDiceModel::kOneMoreHardColumn;
                Expected.Wiggle += Column == TChanceByDiceModel::kOneMoreWiggleColumn;
                SCOPED_TRACE(testing::Message()
                             << Expected.Dice << " dice " << Expected.Hard << " hard "
                             << Expected.Wiggle << " wiggle, width " << Expected.Width
                             << " difficulty " << Expected.Difficulty);
                const QModelIndex Cell = CellOf(Model, Dice, Column);
                const TPoolChance* Figure = Model.FigureAt(Cell);
                ASSERT_NE(Figure, nullptr);
                EXPECT_EQ(Figure->Pool, Expected);
                EXPECT_EQ(DiceOf(Cell), Dice);
                if (PoolSize(Expected) > kMaxPoolSize)
                {
                    EXPECT_FALSE(Figure->Chance);
                    EXPECT_EQ(Cell.data().toString(), QStringLiteral("over 10 dice"));
                    EXPECT_FALSE(Cell.data(Qt::BackgroundRole).isValid()) << "no chance, no colour";
                    continue;
                }
                ASSERT_TRUE(Figure->Chance);
                EXPECT_EQ(Figure->Chance->Successes, ExactChance(Expected).Successes);
                const QString Text = ChanceCellText(*Figure->Chance, kEnglish);
                if (Expected.Width > PoolSize(Expected))
                {
                    EXPECT_EQ(Text, QStringLiteral("0%"));
                    EXPECT_EQ(Cell.data().toString(), QStringLiteral("0% *"));
                }
                else
                    EXPECT_EQ(Cell.data().toString(), Text);
                EXPECT_EQ(Cell.data(Qt::BackgroundRole).value<QBrush>().color(),
                          ChanceColour(Figure->Chance->Value()));
            }
        EXPECT_EQ(Model.CurrentCell(), CellOf(Model, Pool.Dice, 0));
    }
}

TEST(TChanceByDiceModel, TheEndsOfTheScaleReadApartFromWhatRoundsToThem)
{
    TChanceByDiceModel Model(kEnglish);
    // Ten 10s of ten dice: one roll in 10^10.
    Model.ShowPool({2, 0, 0, 10, 10});
    EXPECT_EQ(CellOf(Model, 10, 0).data().toString(), QStringLiteral("<0.1%"));
    EXPECT_EQ(CellOf(Model, 9, 0).data().toString(), QStringLiteral("0% *"));
    // Two hard dice are a pair of 10s in every roll.
    Model.ShowPool({2, 2, 0, 2, 1});
    for (std::int32_t Dice = 2; Dice <= 8; ++Dice)
        EXPECT_EQ(CellOf(Model, Dice, 0).data().toString(), QStringLiteral("100%")) << Dice;
    EXPECT_EQ(CellOf(Model, 9, 0).data().toString(), QStringLiteral("over 10 dice"));
    EXPECT_EQ(CellOf(Model, 8, TChanceByDiceModel::kOneMoreHardColumn).data().toString(),
              QStringLiteral("over 10 dice"));
}

// The star stands for a sentence under the table, and the spoken text and
// the tooltip give the reason in full: a screen reader never hears a bare
// 0 or a star.
TEST(TChanceByDiceModel, AZeroOfTheWidthIsReadWithItsReason)
{
    TChanceByDiceModel Model(kEnglish);
    Model.ShowPool({4, 0, 0, 6, 3});
    EXPECT_EQ(Model.NoteText(), QStringLiteral("* Width 6 needs at least 6 dice in the pool."));
    const QModelIndex Zero = CellOf(Model, 5, 0);
    EXPECT_EQ(Zero.data().toString(), QStringLiteral("0% *"));
    EXPECT_EQ(Zero.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("5 dice, Chance: 0%, width 6 needs at least 6 dice"));
    EXPECT_EQ(Zero.data(Qt::ToolTipRole).toString(),
              QStringLiteral("5 dice, width 6, difficulty 3: exact chance 0%, width 6 needs at "
                             "least 6 dice."));
    const QModelIndex WithOneMore = CellOf(Model, 5, TChanceByDiceModel::kOneMoreHardColumn);
    EXPECT_NE(WithOneMore.data().toString(), QStringLiteral("0% *")) << "six dice in the pool";
    EXPECT_TRUE(WithOneMore.data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("5 dice, with one more hard die: ")));

    Model.ShowPool({6, 0, 0, 2, 3});
    EXPECT_TRUE(Model.NoteText().isEmpty()) << "no cell has the star";
    const QModelIndex Over = CellOf(Model, 10, TChanceByDiceModel::kOneMoreWiggleColumn);
    EXPECT_EQ(Over.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("10 dice, with one more wiggle die: over 10 dice, 11 dice, more than "
                             "the 10 a roll allows"));
}

TEST(TChanceByDiceModel, TheMainWindowsNumberOfDiceIsTheCurrentCell)
{
    TChanceByDiceModel Model(kEnglish);
    Model.ShowPool({7, 1, 0, 3, 6});
    for (int Row = 0; Row < Model.rowCount(); ++Row)
        for (int Column = 0; Column < Model.columnCount(); ++Column)
        {
            const QModelIndex Cell = Model.index(Row, Column);
            const bool Current = Row == 5 && Column == 0;
            EXPECT_EQ(Cell.data(kCurrentCellRole).toBool(), Current) << Row << ", " << Column;
            EXPECT_EQ(Cell.data(Qt::AccessibleDescriptionRole).toString(),
                      Current ? QStringLiteral("Current number of dice") : QString());
        }
    EXPECT_EQ(Model.headerData(5, Qt::Vertical).toString(), QStringLiteral("7 dice"));
    EXPECT_EQ(Model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("+1 hard"));
}

// A pool above ten dice has no figure in any row: the window says why in
// their place.
TEST(TChanceByDiceModel, APoolAboveTenDiceHasNoFigures)
{
    TChanceByDiceModel Model(kEnglish);
    Model.ShowPool({2, 9, 0, 2, 1});
    EXPECT_FALSE(Model.HasChances());
    for (int Row = 0; Row < Model.rowCount(); ++Row)
        EXPECT_FALSE(Model.index(Row, 0).data().isValid());
    EXPECT_TRUE(FewestDiceText(Model.Figures(), 75, kEnglish).isEmpty());
    EXPECT_TRUE(PlottedWidths(Model.Figures(), Model.Pool()).empty());
}

// The sentence names the number of dice the engine finds, and where none
// reaches the target, the most the pool has room for and their chance.
TEST(FewestDiceText, NamesTheFewestDiceOrTheMostThePoolHoldsAndTheirChance)
{
    struct TCase
    {
        TPoolParameters Pool;
        int Percent;
        std::optional<std::int32_t> Fewest;
        std::int32_t Most; // the most dice with room, where none reaches it
    };
    const TCase Cases[] = {
        {{2, 0, 0, 3, 6}, 75, std::nullopt, 10}, // 32.9% at ten dice
        {{2, 0, 0, 3, 6}, 30, 10, 0},
        {{2, 0, 0, 2, 1}, 90, 7, 0},            // 94.0%
        {{2, 2, 1, 5, 7}, 99, std::nullopt, 7}, // 15.8% at seven dice and three more
        {{2, 2, 1, 3, 6}, 100, 2, 0},           // two hard 10s and a wiggle die: 3x10
        {{2, 0, 0, 4, 1}, 1, 6, 0},             // 1.3%
    };
    for (const TCase& Case : Cases)
    {
        const TChanceByDice Figures = ChanceByDice(Case.Pool);
        ASSERT_EQ(FewestDiceFor(Figures, TargetOfPercent(Case.Percent)), Case.Fewest)
            << Case.Percent;
        const std::int32_t Dice = Case.Fewest.value_or(Case.Most);
        TPoolParameters Sized = Case.Pool;
        Sized.Dice = Dice;
        const QString Chance = ChanceCellText(ExactChance(Sized), kEnglish);
        const QString Target = QString::number(Case.Percent) + u'%';
        EXPECT_EQ(FewestDiceText(Figures, Case.Percent, kEnglish),
                  Case.Fewest ? QStringLiteral("Fewest dice for %1: %2, with %3.")
                                    .arg(Target, QString::number(Dice), Chance)
                              : QStringLiteral("No pool of ten dice reaches %1: %2 dice give %3 at "
                                               "most.")
                                    .arg(Target, QString::number(Dice), Chance));
    }
    EXPECT_EQ(FewestDiceText(ChanceByDice({2, 0, 0, 3, 6}), 75, kEnglish),
              QStringLiteral("No pool of ten dice reaches 75%: 10 dice give 32.9% at most."));
}

// The plot's lines are the widths 2 to 5 and a wider current width, each
// ending where the pool has no more room; its summary gives each line's
// ends and the answer for the target.
TEST(TChanceByDicePlot, ItsLinesAndItsSummary)
{
    const TPoolParameters Pool{5, 1, 1, 7, 6};
    const TChanceByDice Figures = ChanceByDice(Pool);
    const std::vector<TPlottedWidth> Lines = PlottedWidths(Figures, Pool);
    ASSERT_EQ(Lines.size(), 5U);
    for (std::size_t Index = 0; Index < Lines.size(); ++Index)
    {
        EXPECT_EQ(Lines[Index].Width, Index < 4 ? std::int32_t(Index) + 2 : 7);
        EXPECT_EQ(Lines[Index].Current, Index == 4);
        ASSERT_EQ(Lines[Index].Points.size(), 7U) << "2 to 8 dice, with the hard and wiggle die";
        EXPECT_EQ(Lines[Index].Points.back().Dice, 8);
        TPoolParameters Last = Pool;
        Last.Dice = 8;
        Last.Width = Lines[Index].Width;
        EXPECT_EQ(Lines[Index].Points.back().Chance.Successes, ExactChance(Last).Successes);
    }
    const QString Summary = ChanceByDiceSummary(Figures, Pool, 75, kEnglish);
    EXPECT_TRUE(Summary.startsWith(QStringLiteral("Chance by number of dice from 2, at difficulty "
                                                  "6: width 2: ")))
        << Summary.toStdString();
    EXPECT_TRUE(Summary.contains(QStringLiteral("; width 7, the current width: ")))
        << Summary.toStdString();
    EXPECT_TRUE(Summary.endsWith(FewestDiceText(Figures, 75, kEnglish))) << Summary.toStdString();
}

// Labels inside the picture, apart from each other and the lines, at every
// size from its least up to a large screen's, in each language, in the
// desktop's text and at 14 points, with no text drawn that it does not
// report; the current width's name kept while any is, and at its usual size
// none left out.
TEST(TChanceByDicePlot, ItsLabelsStandApartAtEverySize)
{
    // Lines that end close together (two hard 10s make every width-2 pool a
    // success), a current width above 5, and one of ten dice.
    const TPoolParameters Pools[] = {{3, 2, 0, 3, 6}, {4, 0, 1, 7, 2}, {10, 0, 0, 2, 1}};
    for (const QLocale::Language Language : uitest::kSpokenLanguages)
        for (const std::optional<double> Points : uitest::kDesktopTextSizes)
        {
            const QLocale Locale(Language);
            SCOPED_TRACE(Locale.name().toStdString() + (Points ? ", 14 points" : ""));
            const TTranslations Words(Locale);
            Words.Install();
            const uitest::TDesktopText Text(Points);
            TChanceByDicePlot Plot(Locale, [](const std::function<void()>& Action) { Action(); });
            Plot.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Plot));
            for (const TPoolParameters& Pool : Pools)
            {
                Plot.Show(ChanceByDice(Pool), Pool, 75);
                const QString Current = TChanceByDicePlot::tr("width %1").arg(Pool.Width);
                const QSize Least = Plot.minimumSizeHint();
                for (const QSize& Size : uitest::SizesFrom(Least))
                {
                    Plot.resize(Size);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return Plot.size() == Size; }));
                    const std::string At =
                        "width " + std::to_string(Pool.Width) + ", " + testing::PrintToString(Size);
                    const TPictureLabels Laid = Plot.Labels();
                    const std::vector<std::string> Faults =
                        uitest::LabelFaults(Laid, QRectF(Plot.rect()));
                    EXPECT_TRUE(Faults.empty()) << At << ": " << testing::PrintToString(Faults);
                    // The current width's name goes last of the lines' names.
                    bool AName = false, TheCurrentName = false;
                    for (const TPictureLabel& Label : Laid.Labels)
                        for (std::int32_t Width = 2; Width <= 10; ++Width)
                        {
                            const bool Named =
                                Label.Text == TChanceByDicePlot::tr("width %1").arg(Width);
                            AName |= Named;
                            TheCurrentName |= Named && Width == Pool.Width;
                        }
                    EXPECT_EQ(TheCurrentName, AName) << At;
                    if (Size == Least || Size == uitest::SizesFrom(Least).back())
                    {
                        EXPECT_EQ(uitest::UnreportedTextPixels(uitest::OnScreen(Plot), Laid,
                                                               PictureColours(Plot.palette()).Text),
                                  0)
                            << At;
                    }
                }
                Plot.resize(Plot.sizeHint());
                ASSERT_TRUE(QTest::qWaitFor([&] { return Plot.size() == Plot.sizeHint(); }));
                const TPictureLabels Usual = Plot.Labels();
                QStringList Texts;
                for (const TPictureLabel& Label : Usual.Labels)
                    Texts << Label.Text;
                SCOPED_TRACE(Texts.join(QStringLiteral(" | ")).toStdString());
                const auto Legend = std::count_if(Usual.Labels.begin(), Usual.Labels.end(),
                                                  [](const TPictureLabel& Label)
                                                  { return Label.Sample.has_value(); });
                EXPECT_EQ(Legend, 2) << "the whole legend at the usual size";
                QStringList Wanted{TChanceByDicePlot::tr("width %1").arg(2),
                                   Current,
                                   TChanceByDicePlot::tr("Dice rolled"),
                                   QStringLiteral("100%"),
                                   QStringLiteral("0%"),
                                   QStringLiteral("2"),
                                   QStringLiteral("10")};
                // Four lines' names stand beside the plot at its usual size;
                // of five, the widest other width's may go.
                if (Pool.Width <= 5)
                    Wanted << TChanceByDicePlot::tr("width %1").arg(5);
                for (const QString& Name : Wanted)
                    EXPECT_TRUE(Texts.contains(Name)) << Name.toStdString();
            }
        }
}

} // namespace
} // namespace vorlane
