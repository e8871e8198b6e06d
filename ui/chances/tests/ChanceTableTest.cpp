// SPDX-License-Identifier: MIT
// The chance table without its window: the cells' texts and colours, the
// model against ExactChance, the copied text and where the window goes.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QBrush>
#include <QFont>
#include <QStringList>

#include <gtest/gtest.h>

#include "dice/ChanceGrid.h"
#include "dice/ExactChance.h"
#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/common/Contrast.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

// Pins how an exact chance is written and coloured, then checks that the table model and the
// copied text carry those same results. The literal cases of the first two tests matter most: the
// large model test takes its expected values from ExactChance, ChanceCellText and ChanceColour
// themselves, so it proves agreement with them, not that they are right. The tests share no state:
// each model test builds its own model with a fixed locale and calls ShowPool before it reads a
// cell.
constexpr std::uint64_t kTenDice = 10'000'000'000;

TEST(ChanceCellText, OneDecimalWithTheEndsReadApart)
{
    struct TCase
    {
        TExactChance Chance;
        const char* Locale;
        const char* Text;
    };
    // Plain rounding holds except near the ends: 0% and 100% are kept for none and all of the
    // outcomes. So 4 in 10,000 is not written as 0.0%, and 9,995 in 10,000 stays at 99.9%.
    const TCase Cases[] = {
        {{1, 7}, "en_US", "14.3%"},
        {{1, 16}, "en_US", "6.3%"},  // 6.25%: half a tenth rounds up
        {{1, 10}, "en_US", "10.0%"}, // one decimal even when it is 0
        {{0, 100}, "en_US", "0%"},
        {{1, kTenDice}, "en_US", "<0.1%"},
        {{4, 10'000}, "en_US", "<0.1%"},    // 0.04%
        {{5, 10'000}, "en_US", "0.1%"},     // 0.05%
        {{100, 100}, "en_US", "100%"},      // certain
        {{9995, 10'000}, "en_US", "99.9%"}, // 99.95% would round to 100.0
        {{9996, 10'000}, "en_US", "99.9%"}, // 99.96%
        {{kTenDice - 1, kTenDice}, "en_US", "99.9%"},
        {{9994, 10'000}, "en_US", "99.9%"},
        {{1, 7}, "de_DE", "14,3%"},
        {{4, 10'000}, "de_DE", "<0,1%"},
        // ASCII digits and the locale's separator, as the estimate label.
        {{1, 7}, "ar_EG", "14\u066B3%"},
        {{100, 100}, "ar_EG", "100%"},
        {{1, 8}, "fa_IR", "12\u066B5%"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(ChanceCellText(Case.Chance, QLocale(QString::fromLatin1(Case.Locale))),
                  QString::fromUtf8(Case.Text))
            << Case.Chance.Successes << " / " << Case.Chance.Outcomes << " in " << Case.Locale;
}

// The published scale's ends, lightness that only rises (a lighter cell is
// always a likelier set), and text that reads on every colour of it.
TEST(ChanceColour, ViridisWithTextThatReadsOnEveryColour)
{
    EXPECT_EQ(ChanceColour(0.0), QColor(0x44, 0x01, 0x54));
    EXPECT_EQ(ChanceColour(1.0), QColor(0xfd, 0xe7, 0x25));
    // Values outside 0 to 1 take the nearer end of the scale, and NaN, which no comparison would
    // catch as too low or too high, takes the low end.
    EXPECT_EQ(ChanceColour(-1.0), ChanceColour(0.0));
    EXPECT_EQ(ChanceColour(2.0), ChanceColour(1.0));
    EXPECT_EQ(ChanceColour(std::nan("")), ChanceColour(0.0));
    EXPECT_EQ(TextColourOn(ChanceColour(0.0)), QColor(Qt::white));
    EXPECT_EQ(TextColourOn(ChanceColour(1.0)), QColor(Qt::black));
    // Made even in perceived lightness, not in luminance: a step may dip by
    // a hair, never by the stride between entries.
    constexpr double kDip = 0.001;
    // Below any luminance, so that the first step passes.
    double Lighter = -1;
    for (int Step = 0; Step <= 255; ++Step)
    {
        const QColor Colour = ChanceColour(Step / 255.0);
        EXPECT_GT(RelativeLuminance(Colour), Lighter - kDip) << "step " << Step;
        // Keeps the highest luminance so far instead of the last one; otherwise a run of small
        // dips, each within kDip, could add up to a darker scale unnoticed.
        Lighter = std::max(Lighter, RelativeLuminance(Colour));
        EXPECT_GE(ContrastRatio(TextColourOn(Colour), Colour), kLeastCellContrast)
            << "step " << Step << ": " << Colour.name().toStdString();
    }
}

// Every cell of every pool that a roll allows, with its headers, colours
// and text; and the current set.
TEST(TChanceTableModel, EveryCellOfEveryPoolIsTheExactChance)
{
    const QLocale English(QLocale::English, QLocale::UnitedStates);
    // One model serves all the pools, so a cell left over from the pool before would show up as a
    // mismatch.
    TChanceTableModel Model(English);
    ASSERT_EQ(Model.rowCount(), 9);
    ASSERT_EQ(Model.columnCount(), 10);
    int Pools = 0;
    for (int Dice = kDiceRange.Lowest; Dice <= kDiceRange.Highest; ++Dice)
        for (int Hard = kHardRange.Lowest; Dice + Hard <= kMaxPoolSize; ++Hard)
            for (int Wiggle = kWiggleRange.Lowest; Dice + Hard + Wiggle <= kMaxPoolSize; ++Wiggle)
            {
                // A different current set each time, wandering over the table.
                const TPoolParameters Pool{Dice, Hard, Wiggle, kWidthRange.Lowest + Pools % 9,
                                           kDifficultyRange.Lowest + Pools % 10};
                // Counted after its use above, so the first pool marks row 0, column 0. As 9 and
                // 10 share no factor, the first 90 pools mark each of the 90 cells once: pool 10,
                // counted from 0, marks row 1, column 0.
                ++Pools;
                Model.ShowPool(Pool);
                ASSERT_TRUE(Model.HasChances());
                EXPECT_EQ(Model.CurrentSet(),
                          Model.index(Pool.Width - kWidthRange.Lowest,
                                      Pool.Difficulty - kDifficultyRange.Lowest));
                for (int Row = 0; Row < Model.rowCount(); ++Row)
                    for (int Column = 0; Column < Model.columnCount(); ++Column)
                    {
                        const QModelIndex Cell = Model.index(Row, Column);
                        TPoolParameters Set = Pool;
                        // The set is read back from the headers, not worked out from Row and
                        // Column, so a header that names the wrong set fails too. mid(6) drops
                        // "Width " and leaves the number, which ties this line to the English
                        // text.
                        Set.Width = Model.headerData(Row, Qt::Vertical).toString().mid(6).toInt();
                        Set.Difficulty =
                            Model.headerData(Column, Qt::Horizontal).toString().toInt();
                        SCOPED_TRACE(testing::Message()
                                     << "Dice " << Dice << " Hard " << Hard << " Wiggle " << Wiggle
                                     << " Width " << Set.Width << " Difficulty " << Set.Difficulty);
                        const TExactChance Expected = ExactChance(Set);
                        const std::optional<TExactChance> Shown = Model.ChanceAt(Cell);
                        ASSERT_TRUE(Shown);
                        // Both counts are compared as whole numbers; comparing Value() would let a
                        // difference lost in the rounding of a double pass.
                        EXPECT_EQ(Shown->Successes, Expected.Successes);
                        EXPECT_EQ(Shown->Outcomes, Expected.Outcomes);
                        EXPECT_EQ(Cell.data().toString(), ChanceCellText(Expected, English));
                        const QColor Background = ChanceColour(Expected.Value());
                        EXPECT_EQ(Cell.data(Qt::BackgroundRole).value<QBrush>().color(),
                                  Background);
                        EXPECT_EQ(Cell.data(Qt::ForegroundRole).value<QBrush>().color(),
                                  TextColourOn(Background));
                        const bool Current = Cell == Model.CurrentSet();
                        EXPECT_EQ(Cell.data(TChanceTableModel::kCurrentSetRole).toBool(), Current);
                        EXPECT_EQ(Cell.data(Qt::FontRole).value<QFont>().bold(), Current);
                    }
            }
    // Guards against loops that cover less than they should. With two plain dice at the least and
    // ten dice in all at the most, eight are left to share among three kinds or leave out:
    // 11*10*9/6 = 165.
    EXPECT_EQ(Pools, 165);
    EXPECT_EQ(Model.headerData(0, Qt::Vertical), QStringLiteral("Width 2"));
    EXPECT_EQ(Model.headerData(8, Qt::Vertical), QStringLiteral("Width 10"));
    // The columns show the number under the grid's caption; their whole
    // names are what a reader says and the copy writes.
    EXPECT_EQ(Model.headerData(0, Qt::Horizontal), QStringLiteral("1"));
    EXPECT_EQ(Model.headerData(9, Qt::Horizontal), QStringLiteral("10"));
    EXPECT_EQ(Model.headerData(0, Qt::Horizontal, TChanceTableModel::kHeaderNameRole),
              QStringLiteral("Difficulty 1"));
    EXPECT_EQ(Model.headerData(9, Qt::Horizontal, TChanceTableModel::kHeaderNameRole),
              QStringLiteral("Difficulty 10"));
    EXPECT_EQ(Model.headerData(8, Qt::Vertical, TChanceTableModel::kHeaderNameRole),
              QStringLiteral("Width 10"));
}

// The table's own 99.96%: ten dice that must merely pair up.
TEST(TChanceTableModel, AlmostCertainNeverReadsAsCertain)
{
    TChanceTableModel Model(QLocale(QLocale::English, QLocale::UnitedStates));
    Model.ShowPool({.Dice = 10, .Hard = 0, .Wiggle = 0});
    const QModelIndex PairAtOne = Model.index(0, 0);
    // Ten dice all differ in 10! of 10^10 rolls, so the chance of a pair is 1 - 0.00036288, about
    // 99.96%. The two bounds make sure that the pool still lies where plain rounding would give
    // 100.0%.
    ASSERT_GT(Model.ChanceAt(PairAtOne)->Value(), 0.9995);
    ASSERT_LT(Model.ChanceAt(PairAtOne)->Value(), 1.0);
    EXPECT_EQ(PairAtOne.data().toString(), QStringLiteral("99.9%"));
    // One outcome in 10^10, the smallest chance above zero that ten dice can have.
    EXPECT_EQ(Model.index(8, 9).data().toString(), QStringLiteral("<0.1%")) << "ten 10s";
    Model.ShowPool({.Dice = 2, .Hard = 2, .Wiggle = 0});
    EXPECT_EQ(PairAtOne.data().toString(), QStringLiteral("100%")) << "two hard dice pair up";
}

TEST(TChanceTableModel, AnOversizePoolEmptiesTheCellsAndKeepsTheShape)
{
    TChanceTableModel Model(QLocale::c());
    // 2 + 9 = 11 dice, one too many. Width 4 and Difficulty 5 belong to row 2, column 4, which
    // stays the current set although its cell is empty.
    Model.ShowPool({.Dice = 2, .Hard = 9, .Wiggle = 0, .Width = 4, .Difficulty = 5});
    EXPECT_FALSE(Model.HasChances());
    EXPECT_EQ(Model.PoolDice(), 11);
    EXPECT_EQ(Model.rowCount(), 9);
    EXPECT_EQ(Model.columnCount(), 10);
    // An invalid QVariant, not an empty string or "0%".
    EXPECT_FALSE(Model.index(0, 0).data().isValid());
    EXPECT_FALSE(Model.ChanceAt(Model.index(2, 4)));
    EXPECT_EQ(Model.CurrentSet(), Model.index(2, 4));
    // Exactly ten dice, the largest pool allowed: the same model must fill its cells again.
    Model.ShowPool({.Dice = 2, .Hard = 8, .Wiggle = 0});
    EXPECT_TRUE(Model.HasChances());
    EXPECT_EQ(Model.index(0, 0).data().toString(), QStringLiteral("100%"));
}

TEST(ChanceCopyText, TabSeparatedWithHeadersForASpreadsheet)
{
    TChanceTableModel Model(QLocale(QLocale::English, QLocale::UnitedStates));
    Model.ShowPool({.Dice = 3, .Hard = 0, .Wiggle = 0});
    const auto Text = [&](int Row, int Column)
    { return Model.index(Row, Column).data().toString(); };

    // Two cells apart: their rows and columns, the cells between left blank.
    const QString Two = ChanceCopyText(Model, {Model.index(1, 3), Model.index(0, 0)});
    // The cells were passed last one first, yet the text follows the table's order. Only rows and
    // columns with a chosen cell appear, so Difficulty 2 and 3 have no column; the blanks are
    // where a kept row and column cross at a cell not chosen.
    EXPECT_EQ(Two, QStringLiteral("\tDifficulty 1\tDifficulty 4\n") + QStringLiteral("Width 2\t") +
                       Text(0, 0) + QStringLiteral("\t\n") + QStringLiteral("Width 3\t\t") +
                       Text(1, 3) + u'\n');
    EXPECT_EQ(Text(0, 0), QStringLiteral("28.0%")) << "1 - 10*9*8/1000";

    // An empty list of cells stands for the whole table.
    const QString Whole = ChanceCopyText(Model, {});
    ASSERT_TRUE(Whole.endsWith(u'\n'));
    // The closing newline goes first, or split would add an empty eleventh line.
    const QStringList Lines = Whole.chopped(1).split(u'\n');
    ASSERT_EQ(Lines.size(), 10);
    // Starts with an empty field, the corner above the row names, which makes eleven fields to a
    // line.
    QStringList Header{QString()};
    for (int Difficulty = 1; Difficulty <= 10; ++Difficulty)
        Header << QStringLiteral("Difficulty %1").arg(Difficulty);
    EXPECT_EQ(Lines[0], Header.join(u'\t'));
    for (int Row = 0; Row < 9; ++Row)
    {
        const QStringList Fields = Lines[Row + 1].split(u'\t');
        // Must stop the test here, since the loop below indexes up to Fields[10].
        ASSERT_EQ(Fields.size(), 11) << Lines[Row + 1].toStdString();
        EXPECT_EQ(Fields[0], QStringLiteral("Width %1").arg(Row + 2));
        for (int Column = 0; Column < 10; ++Column)
            EXPECT_EQ(Fields[Column + 1], Text(Row, Column));
    }
}

} // namespace
} // namespace vorlane
