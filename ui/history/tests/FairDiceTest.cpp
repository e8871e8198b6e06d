// SPDX-License-Identifier: MIT
// "Are the dice fair?" under the roll history: the faces counted from the
// history's rows, the verdict of the chi-square test in words, and the chart
// as every reader gets it.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/Translations.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/tests/LabelsApart.h"
#include "ui/controls/tests/PicturePixels.h"
#include "ui/history/FaceChart.h"
#include "ui/history/FaceCounts.h"
#include "ui/history/FairDicePanel.h"
#include "ui/history/FairDiceText.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistoryWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;
using TCounts = std::array<std::int64_t, kHighestFace>;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TRollRecord Roll(TPoolParameters Pool, const char* Line)
{
    return {QDateTime::currentDateTime(), Pool, QString::fromLatin1(Line), false};
}

TFaceTally TallyOf(const TCounts& Counts)
{
    TFaceTally Tally;
    for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
        for (std::int64_t Made = 0; Made < Counts[Face - 1]; ++Made)
            Tally.Add(std::array{Face}, 0);
    return Tally;
}

// The faces come from the result line as the table shows it: the hard dice's
// tens and the wiggle marks are not counted, a rolled ten is.
TEST(CountRollFaces, CountsTheRolledDiceOfAHistoryRow)
{
    struct TCase
    {
        TPoolParameters Pool;
        const char* Line;
        TCounts Counts;
    };
    const TCase Cases[] = {
        {{2, 0, 0, 2, 1}, "3 / 3 ", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {{4, 2, 1, 3, 6}, "6 / 6 / 8 / 10 / 10 / 10 / W ", {0, 0, 0, 0, 0, 2, 0, 1, 0, 1}},
        {{2, 8, 0, 2, 1},
         "10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {{2, 0, 8, 2, 1}, "1 / 7 / W / W / W / W / W / W / W / W ", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {{2, 0, 0, 2, 1}, "not a roll", {}},
    };
    for (const TCase& Case : Cases)
    {
        TFaceTally Tally;
        CountRollFaces(Tally, Roll(Case.Pool, Case.Line));
        EXPECT_EQ(Tally.Counts(), Case.Counts) << Case.Line;
        UncountRollFaces(Tally, Roll(Case.Pool, Case.Line));
        EXPECT_EQ(Tally.Total(), 0) << Case.Line;
    }
}

TEST(FairnessVerdictText, SaysInWordsWhatTheTestFinds)
{
    struct TCase
    {
        TCounts Counts;
        QLocale Locale;
        const char* Text;
    };
    const TCase Cases[] = {
        {{2, 1, 1, 2, 1, 1, 1, 1, 1, 1},
         kEnglish,
         "Too few dice to test whether they are fair: 12 rolled, 38 more needed. Hard and wiggle "
         "dice are not rolled and do not count."},
        {{},
         kEnglish,
         "Too few dice to test whether they are fair: 0 rolled, 50 more needed. Hard and wiggle "
         "dice are not rolled and do not count."},
        // The sum of (count - 10)^2 / 10 is 7.8; p = 0.5544.
        {{15, 5, 13, 7, 12, 8, 11, 9, 10, 10},
         kEnglish,
         "No sign of unfair dice (chi-square 7.8 with 9 degrees of freedom, p = 0.55)"},
        {{15, 5, 13, 7, 12, 8, 11, 9, 10, 10},
         QLocale(QLocale::German, QLocale::Germany),
         "No sign of unfair dice (chi-square 7,8 with 9 degrees of freedom, p = 0,55)"},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         kEnglish,
         "No sign of unfair dice (chi-square 0.0 with 9 degrees of freedom, p = 1.0)"},
        // 17.8; p = 0.0376.
        {{20, 5, 13, 7, 12, 8, 11, 9, 10, 5},
         kEnglish,
         "Some sign of unfair dice: fair dice come out this uneven only 4% of the time "
         "(chi-square 17.8 with 9 degrees of freedom, p = 0.038)"},
        {{30, 2, 13, 7, 12, 8, 11, 9, 6, 2},
         kEnglish,
         "Strong sign of unfair dice: fair dice come out this uneven less than once in 1,000 "
         "times (chi-square 57.2 with 9 degrees of freedom, p < 0.001)"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(FairnessVerdictText(TallyOf(Case.Counts), Case.Locale),
                  QString::fromUtf8(Case.Text));
}

// The panel on a model of the test's, with room for three rolls.
class TFairDice : public testing::Test
{
protected:
    TFairDice() : Model(nullptr, 3) {}

    void MakePanel()
    {
        Panel = std::make_unique<TFairDicePanel>(
            Model, kEnglish, [this](const std::function<void()>& Action) { Action(); },
            [this](QWidget*, const QString& Suggested)
            {
                Suggestions.push_back(Suggested);
                return SavePath;
            });
        QObject::connect(Panel.get(), &TFairDicePanel::PictureChanged,
                         [this](bool HasPicture) { PictureChanges.push_back(HasPicture); });
        Panel->resize(560, 300);
        Panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.get()));
    }
    TFaceChart* Chart() const { return Panel->findChild<TFaceChart*>(QStringLiteral("chtFaces")); }
    QString Verdict() const
    {
        return Panel->findChild<QLabel*>(QStringLiteral("lblFairness"))->text();
    }

    TRollHistoryModel Model;
    std::unique_ptr<TFairDicePanel> Panel;
    std::vector<QString> Suggestions;
    std::vector<bool> PictureChanges;
    QString SavePath;
};

// After each roll, within the history's bound, and after Clear.
TEST_F(TFairDice, FollowsTheHistory)
{
    Model.Append(Roll({2, 0, 0, 2, 1}, "3 / 3 "));
    MakePanel();
    EXPECT_EQ(Panel->Faces().Counts(), (TCounts{0, 0, 2, 0, 0, 0, 0, 0, 0, 0}))
        << "the rolls listed before the panel came";
    Model.Append(Roll({3, 2, 1, 2, 1}, "1 / 9 / 10 / 10 / 10 / W "));
    Model.Append(Roll({2, 0, 0, 2, 1}, "5 / 5 "));
    EXPECT_EQ(Panel->Faces().Counts(), (TCounts{1, 0, 2, 0, 2, 0, 0, 0, 1, 1}));
    EXPECT_EQ(Verdict(), FairnessVerdictText(Panel->Faces(), kEnglish));
    // The history is full: the next roll drops the oldest, and its faces go.
    Model.Append(Roll({2, 0, 0, 2, 1}, "2 / 8 "));
    EXPECT_EQ(Panel->Faces().Counts(), (TCounts{1, 1, 0, 0, 2, 0, 0, 1, 1, 1}));
    EXPECT_EQ(Panel->Faces().Total(), 7);
    EXPECT_EQ(Verdict(), FairnessVerdictText(Panel->Faces(), kEnglish));
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Too few dice")));
    Model.Clear();
    EXPECT_EQ(Panel->Faces().Total(), 0);
    EXPECT_EQ(Verdict(), FairnessVerdictText(TFaceTally(), kEnglish));
    EXPECT_FALSE(Chart()->HasPicture()) << "no chart to save";
    ASSERT_FALSE(PictureChanges.empty());
    EXPECT_FALSE(PictureChanges.back()) << "the window's Save Chart is told";
}

TEST_F(TFairDice, TheChartReadsOutItsCountsAndVerdict)
{
    Model.Append(Roll({2, 0, 0, 2, 1}, "3 / 3 "));
    Model.Append(Roll({4, 2, 1, 3, 6}, "6 / 6 / 8 / 10 / 10 / 10 / W "));
    MakePanel();
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Chart());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->role(), QAccessible::Chart);
    EXPECT_EQ(Read->text(QAccessible::Name), QStringLiteral("Faces rolled in this run"));
    const QString Expected = QStringLiteral(
        "Faces of 6 rolled dice, from 1 to 10: 0, 0, 2, 0, 0, 2, 0, 1, 0, 1. Fair dice would "
        "show each about 0.6 times. Too few dice to test whether they are fair: 6 rolled, 44 "
        "more needed. Hard and wiggle dice are not rolled and do not count.");
    EXPECT_EQ(Read->text(QAccessible::Description), Expected);
    ASSERT_NE(Read->textInterface(), nullptr);
    EXPECT_EQ(Read->textInterface()->text(0, Read->textInterface()->characterCount()), Expected);

    // Saved as a picture by its action, which the window's Save Chart presses.
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    SavePath = Folder.filePath(QStringLiteral("faces.png"));
    Panel->SaveAction()->trigger();
    ASSERT_EQ(Suggestions, std::vector<QString>{QStringLiteral("faces.png")});
    QImage Saved;
    ASSERT_TRUE(Saved.load(SavePath, "PNG"));
    EXPECT_EQ(Saved.size(), Chart()->size() * Chart()->devicePixelRatioF());
}

// Bars, the expected count and the text under a light and a dark scheme, by
// their pixels; once more at scale factors 1.5 and 2 (CMakeLists.txt).
TEST_F(TFairDice, LegibleOnALightAndADarkScheme)
{
    for (int Made = 0; Made < 3; ++Made)
        Model.Append(Roll({5, 1, 0, 2, 1}, "1 / 3 / 4 / 7 / 10 / 10 "));
    MakePanel();
    for (const auto& [Name, Palette] :
         {std::pair{"light", QPalette()}, std::pair{"dark", DarkScheme()}})
    {
        Panel->setPalette(Palette);
        ExpectLegible(OnScreen(*Chart()), PictureColours(Chart()->palette()), false, Name);
    }
}

// The bars' sides lie on whole device pixels at any scale factor: along a
// row through them every pixel is the bar's colour or the ground's.
TEST_F(TFairDice, SharpAtTheScreensScale)
{
    for (int Made = 0; Made < 3; ++Made)
        Model.Append(Roll({5, 1, 0, 2, 1}, "1 / 2 / 3 / 4 / 5 / 10 "));
    Model.Append(Roll({5, 0, 0, 2, 1}, "6 / 7 / 8 / 9 / 10 "));
    MakePanel();
    Chart()->clearFocus();
    const QImage Image = OnScreen(*Chart());
    const qreal Ratio = Image.devicePixelRatio();
    EXPECT_EQ(Image.size(), Chart()->size() * Ratio) << "drawn at the screen's own scale";
    const TPictureColours Colours = PictureColours(Chart()->palette());
    // Just above the axis every face has its bar.
    int Row = Image.height() - 1;
    while (Row > 0 && PixelsOf(Image.copy(0, Row, Image.width(), 1), Colours.Measured) == 0)
        --Row;
    Row -= static_cast<int>(2 * Ratio);
    const QImage Line = Image.copy(0, Row, Image.width(), 1);
    EXPECT_GT(PixelsOf(Line, Colours.Measured), Image.width() / 3) << "row " << Row;
    // From the first bar's left to the last bar's right.
    int Left = 0, Right = Image.width() - 1;
    while (Line.pixelColor(Left, 0) != Colours.Measured)
        ++Left;
    while (Line.pixelColor(Right, 0) != Colours.Measured)
        --Right;
    std::string Odd;
    EXPECT_TRUE(OnlyFlatColours(Image, Left - 2, Row, 1, 0, Right - Left + 5,
                                {Colours.Measured, Colours.Ground}, &Odd))
        << Odd;
}

// The chart's labels at every size it can take in the history's window,
// from the least it allows (below it the chart's pane scrolls) to a large
// screen's, in every language the program speaks, with the desktop's usual
// text and with 14 points; once more at scale factor 2 (CMakeLists.txt). No
// two overlap, none covers the bars or leaves the chart, each text drawn is
// one of them, and with room to spare none is left out.
TEST(TFaceChartLabels, KeepApartAtEverySizeInEveryLanguage)
{
    // Thousands of dice: counts of four and five digits up the axis.
    const TFaceTally Faces = TallyOf({1210, 1187, 1302, 998, 1251, 1199, 1243, 1176, 1220, 10214});
    for (const QLocale::Language Language : kSpokenLanguages)
        for (const std::optional<double> Points : kDesktopTextSizes)
        {
            const QLocale Locale(Language);
            SCOPED_TRACE(Locale.name().toStdString() + (Points ? ", 14 points" : ""));
            const TTranslations Words(Locale);
            Words.Install();
            const TDesktopText Text(Points);
            TFaceChart Chart(Faces, Locale, [](const std::function<void()>& Action) { Action(); });
            Chart.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Chart));
            const QSize Least = Chart.minimumSizeHint();
            for (const QSize& Size : SizesFrom(Least))
            {
                // As near Size as it can be: a wrapped text may ask for more
                // lines, and so more height, at a narrower width.
                Chart.resize(Size);
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return Chart.size() == Size.expandedTo(Chart.minimumSize()); }));
                const std::string At = "chart " + testing::PrintToString(Size);
                const TPictureLabels Laid = Chart.Labels();
                const std::vector<std::string> Faults = LabelFaults(Laid, QRectF(Chart.rect()));
                EXPECT_TRUE(Faults.empty()) << At << ": " << testing::PrintToString(Faults);
                EXPECT_GT(Laid.Data.height(), 0) << At;
                if (Size == Least || Size == SizesFrom(Least).back())
                {
                    EXPECT_EQ(UnreportedTextPixels(OnScreen(Chart), Laid,
                                                   PictureColours(Chart.palette()).Text),
                              0)
                        << At;
                }
                if (Size.width() >= 560 && Size.height() >= 300)
                {
                    const auto Legend =
                        std::count_if(Laid.Labels.begin(), Laid.Labels.end(),
                                      [](const TPictureLabel& Label) { return Label.Sample; });
                    EXPECT_EQ(Legend, 2) << At << ": the whole legend";
                    const auto FaceFigures = std::count_if(
                        Laid.Labels.begin(), Laid.Labels.end(),
                        [&](const TPictureLabel& Label)
                        { return Label.Box.top() > Laid.Data.bottom() && Label.Text.size() <= 2; });
                    EXPECT_EQ(FaceFigures, 10) << At << ": every face under its bar";
                }
            }
        }
}

// In the roll history, under its table.
TEST(TFairDiceInTheHistory, FollowsEachRoll)
{
    TRollHistoryModel Model;
    TfrmRollHistory Window(Model, kEnglish, [](QWidget*, const QString&) {});
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    auto* Panel = Window.findChild<TFairDicePanel*>();
    ASSERT_NE(Panel, nullptr);
    for (int Made = 0; Made < 20; ++Made)
        Model.Append(Roll({3, 1, 1, 2, 1}, "2 / 5 / 9 / 10 / W "));
    EXPECT_EQ(Panel->Faces().Total(), 60);
    EXPECT_EQ(Panel->findChild<QLabel*>(QStringLiteral("lblFairness"))->text(),
              FairnessVerdictText(Panel->Faces(), kEnglish));
    EXPECT_TRUE(Panel->findChild<QLabel*>(QStringLiteral("lblFairness"))
                    ->text()
                    .startsWith(QStringLiteral("Strong sign of unfair dice")))
        << "three faces of ten, and nothing else";
}

} // namespace
} // namespace vorlane
