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
#include <QComboBox>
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

// Checks the fairness count at three levels: a tally filled from single result lines, the verdict
// worded from a tally, and the live panel with its chart, fed by a model. Roll() builds the rows
// and TallyOf() turns wanted counts into a tally, so the tests of the wording need no model. The
// TFairDice fixture owns a model of three rolls and, once MakePanel() has run, a shown panel that
// follows it; rolls may be appended before or after that call.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The record is marked a failure and stamped with the present time, as the tallies and verdicts
// below depend on neither. The pool's values run dice, hard, wiggle, width, difficulty: {4, 2, 1,
// 3, 6} is four dice, two hard, one wiggle, width 3, difficulty 6.
TRollRecord Roll(TPoolParameters Pool, const char* Line)
{
    return {QDateTime::currentDateTime(), Pool, QString::fromLatin1(Line), false};
}

// A roll made with real dice at the table and typed in.
TRollRecord Typed(TPoolParameters Pool, const char* Line, bool Success = false)
{
    return {QDateTime::currentDateTime(), Pool, QString::fromLatin1(Line), Success, true};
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
    // In the second row the line holds three tens and the pool two hard dice, so one ten counts as
    // rolled; in the third, ten tens less eight hard dice leave two. A line that cannot be read as
    // a roll adds nothing.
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
        // Taking a row away has to undo just what it added, the unreadable line included, or the
        // tally would drift once old rolls leave a full history.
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
    // A verdict needs 50 dice: 12 rolled leave 38 to go, and the row of ten fives sits right on
    // that limit and gets one. With 100 dice each face is expected 10 times, so in the last row
    // the 30 ones alone add (30 - 10)^2 / 10 = 40 of the 57.2.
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

// The evening's luck in words: too few rolls, an evening of certain
// outcomes, a luckier and an unluckier one, a success alone, a count far out
// in its tail, and the locale's numbers; each named for its dice.
TEST(EveningLuckText, SaysInWordsHowLuckyTheRollsWere)
{
    // The program always holds the English catalogue, whose plural forms give
    // English its singulars ("1 success"); so does this test.
    const TTranslations English(kEnglish);
    English.Install();
    struct TCase
    {
        std::size_t Rolls;
        double Chance; // of each roll
        std::int64_t Successes;
        QLocale Locale;
        const char* Text;
    };
    const QLocale German(QLocale::German, QLocale::Germany);
    const TCase Cases[] = {
        {4, 0.5, 2, kEnglish,
         "Too few rolls to say how lucky the evening was: 4 made, 6 more needed."},
        {0, 0.5, 0, kEnglish,
         "Too few rolls to say how lucky the evening was: 0 made, 10 more needed."},
        {10, 1, 10, kEnglish,
         "10 successes in 10 rolls where 10.0 were expected: each roll's outcome was certain, so "
         "luck had no part in it"},
        // Binomial(20, 1/2): P(X < 15) + P(X = 15) / 2 = 0.9867.
        {20, 0.5, 15, kEnglish,
         "15 successes in 20 rolls where 10.0 were expected: a luckier evening than about 99 in "
         "100 (p = 0.027)"},
        // P(X < 6) + P(X = 6) / 2 = 0.0392.
        {20, 0.5, 6, kEnglish,
         "6 successes in 20 rolls where 10.0 were expected: an unluckier evening than about 96 "
         "in 100 (p = 0.078)"},
        {12, 0.05, 1, kEnglish,
         "1 success in 12 rolls where 0.6 were expected: a luckier evening than about 7 in 10 (p "
         "= 0.58)"},
        {15, 0.1, 4, German,
         "4 successes in 15 rolls where 1,5 were expected: a luckier evening than about 97 in "
         "100 (p = 0,068)"},
        {100, 0.5, 90, kEnglish,
         "90 successes in 100 rolls where 50.0 were expected: a luckier evening than about "
         "999,999 in 1,000,000 (p < 0.001)"},
    };
    for (const TCase& Case : Cases)
    {
        std::vector<TLuckRoll> Rolls(Case.Rolls, TLuckRoll{Case.Chance, false});
        for (std::int64_t Made = 0; Made < Case.Successes; ++Made)
            Rolls[static_cast<std::size_t>(Made)].Success = true;
        EXPECT_EQ(EveningLuckText(EveningLuckOf(Rolls), Case.Locale), QString::fromUtf8(Case.Text));
    }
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
    EXPECT_EQ(Verdict(), NamedFairnessVerdictText(TDiceChoice::kProgram, Panel->Faces(), kEnglish));
    // The history is full: the next roll drops the oldest, and its faces go.
    Model.Append(Roll({2, 0, 0, 2, 1}, "2 / 8 "));
    EXPECT_EQ(Panel->Faces().Counts(), (TCounts{1, 1, 0, 0, 2, 0, 0, 1, 1, 1}));
    EXPECT_EQ(Panel->Faces().Total(), 7);
    EXPECT_EQ(Verdict(), NamedFairnessVerdictText(TDiceChoice::kProgram, Panel->Faces(), kEnglish));
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("The program's dice: Too few dice")));
    Model.Clear();
    EXPECT_EQ(Panel->Faces().Total(), 0);
    EXPECT_EQ(Verdict(), NamedFairnessVerdictText(TDiceChoice::kProgram, TFaceTally(), kEnglish));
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
        "show each about 0.6 times. The program's dice: Too few dice to test whether they are "
        "fair: 6 rolled, 44 more needed. Hard and wiggle dice are not rolled and do not count.");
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
    // One of the two tens is the hard die, so faces 1, 3, 4, 7 and 10 get three dice each and the
    // others none: 15 dice, 1.5 expected per face, with bars above that count and gaps beside
    // them.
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
    // Faces 1 to 5 come out three times and, with the roll below, 6 to 10 at least once, so no
    // face is without a bar and the heights differ.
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
    // Climbs from the bottom edge to the lowest row with bar colour in it; the step after it goes
    // two logical pixels further up, 3 device pixels at a scale of 1.5, to stay clear of the bars'
    // lower ends.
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
    // The stretch runs from two pixels left of the first bar to two right of the last: with Left
    // 10 and Right 109 it is 104 pixels, 8 to 111. A side that fell between pixels would be
    // blended into a third colour.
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
              NamedFairnessVerdictText(TDiceChoice::kProgram, Panel->Faces(), kEnglish));
    EXPECT_TRUE(Panel->findChild<QLabel*>(QStringLiteral("lblFairness"))
                    ->text()
                    .startsWith(QStringLiteral("The program's dice: Strong sign of unfair dice")))
        << "three faces of ten, and nothing else";
}

// The chooser of dice: on the program's while no roll is typed in, on the
// typed-in dice from the first one on, until the player chooses; the chart,
// its text and the verdict follow it, and name the dice.
TEST(TFairDiceChoice, TheChartSwitchesBetweenTheProgramsDiceAndTheTypedDice)
{
    TRollHistoryModel Model;
    Model.Append(Roll({2, 0, 0, 2, 1}, "3 / 3 "));
    Model.Append(Roll({3, 1, 1, 2, 1}, "1 / 9 / 10 / 10 / W "));
    TFairDicePanel Panel(Model, kEnglish, [](const std::function<void()>& Action) { Action(); });
    Panel.resize(560, 400);
    Panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
    auto* Chooser = Panel.findChild<QComboBox*>(QStringLiteral("cmbDice"));
    ASSERT_NE(Chooser, nullptr);
    auto* Chart = Panel.findChild<TFaceChart*>(QStringLiteral("chtFaces"));
    const auto Verdict = [&]
    { return Panel.findChild<QLabel*>(QStringLiteral("lblFairness"))->text(); };
    const auto ChartSays = [&]
    { return QAccessible::queryAccessibleInterface(Chart)->text(QAccessible::Description); };
    // The pair of 3s; the 1, the 9 and a rolled 10 beside the hard one.
    const TCounts Program{1, 0, 2, 0, 0, 0, 0, 0, 1, 1};
    EXPECT_EQ(Panel.Choice(), TDiceChoice::kProgram) << "no roll typed in yet";
    EXPECT_EQ(Chooser->currentText(), QStringLiteral("The program's"));
    EXPECT_EQ(Panel.Faces().Counts(), Program);
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("The program's dice: Too few dice")));

    // The first roll typed in: the chart turns to the typed-in dice.
    Model.Append(Typed({4, 1, 0, 2, 1}, "2 / 2 / 7 / 10 / 10 ", true));
    const TCounts TypedIn{0, 2, 0, 0, 0, 0, 1, 0, 0, 1};
    EXPECT_EQ(Panel.Choice(), TDiceChoice::kTyped);
    EXPECT_EQ(Chooser->currentText(), QStringLiteral("Typed in"));
    EXPECT_EQ(Panel.Faces().Counts(), TypedIn);
    EXPECT_EQ(Verdict(), NamedFairnessVerdictText(TDiceChoice::kTyped, Panel.Faces(), kEnglish));
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Typed-in dice: Too few dice")));
    EXPECT_TRUE(ChartSays().startsWith(QStringLiteral("Faces of 4 rolled dice, from 1 to 10: 0, "
                                                      "2, 0, 0, 0, 0, 1, 0, 0, 1.")))
        << ChartSays().toStdString();
    EXPECT_TRUE(ChartSays().contains(QStringLiteral("Typed-in dice: Too few dice")));

    // The player chooses by the keyboard: the program's dice, then both.
    Chooser->setFocus();
    QTest::keyClick(Chooser, Qt::Key_Down);
    EXPECT_EQ(Panel.Choice(), TDiceChoice::kProgram);
    EXPECT_EQ(Panel.Faces().Counts(), Program);
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("The program's dice: ")));
    QTest::keyClick(Chooser, Qt::Key_Down);
    EXPECT_EQ(Panel.Choice(), TDiceChoice::kBoth);
    TCounts Both{};
    for (std::size_t Face = 0; Face < Both.size(); ++Face)
        Both[Face] = Program[Face] + TypedIn[Face];
    EXPECT_EQ(Panel.Faces().Counts(), Both);
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("All dice: ")));
    EXPECT_TRUE(ChartSays().startsWith(QStringLiteral("Faces of 9 rolled dice")))
        << ChartSays().toStdString();

    // What the player chose stays, through more rolls of either kind.
    QTest::keyClick(Chooser, Qt::Key_Up);
    ASSERT_EQ(Panel.Choice(), TDiceChoice::kProgram);
    Model.Append(Typed({2, 0, 0, 2, 1}, "5 / 5 ", true));
    Model.Append(Roll({2, 0, 0, 2, 1}, "4 / 8 "));
    EXPECT_EQ(Panel.Choice(), TDiceChoice::kProgram);
    EXPECT_EQ(Panel.Faces().Total(), 7);
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("The program's dice: ")));
}

// The luck line after every roll, typed in or the program's, reads as the
// luck worked out afresh from the rolls the history lists of the dice chosen,
// also once a full history drops its oldest and after Clear.
TEST(TFairDiceChoice, TheLuckLineFollowsEachRoll)
{
    TRollHistoryModel Model(nullptr, 14);
    TFairDicePanel Panel(Model, kEnglish, [](const std::function<void()>& Action) { Action(); });
    Panel.resize(560, 400);
    Panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
    auto* Chooser = Panel.findChild<QComboBox*>(QStringLiteral("cmbDice"));
    auto* Line = Panel.findChild<QLabel*>(QStringLiteral("lblLuck"));
    ASSERT_NE(Line, nullptr);
    const auto Afresh = [&](TDiceChoice Choice)
    {
        std::vector<TLuckRoll> Rolls;
        for (int Row = Model.rowCount() - 1; Row >= 0; --Row)
            if (Chooses(Choice, Model.Roll(Row)))
                Rolls.push_back(*LuckRollOf(Model.Roll(Row)));
        return EveningLuckText(EveningLuckOf(Rolls), kEnglish);
    };
    EXPECT_EQ(Line->text(), Afresh(TDiceChoice::kProgram));
    // Typed in and the program's, of pools with chances of their own, some
    // against the odds, until the full history drops its oldest.
    const TRollRecord Made[] = {
        Typed({2, 0, 0, 2, 1}, "3 / 3 ", true),
        Roll({2, 2, 0, 2, 1}, "4 / 9 / 10 / 10 "),
        Typed({3, 1, 0, 2, 1}, "1 / 5 / 8 / 10 ", false),
        Typed({4, 0, 1, 3, 6}, "2 / 7 / 7 / 9 / W ", true),
    };
    for (int Serial = 0; Serial < 30; ++Serial)
    {
        TRollRecord Next = Made[Serial % std::size(Made)];
        if (Serial % 7 == 3)
            Next.Success = !Next.Success;
        Model.Append(Next);
        SCOPED_TRACE(testing::Message()
                     << "after roll " << Serial + 1 << ", " << Model.rowCount() << " listed");
        EXPECT_EQ(Line->text(), Afresh(Panel.Choice()));
    }
    EXPECT_EQ(Panel.Choice(), TDiceChoice::kTyped);
    EXPECT_FALSE(Panel.Luck().TooFew()) << Line->text().toStdString();
    // Each choice, by the keyboard.
    Chooser->setFocus();
    for (int Index = 0; Index < Chooser->count(); ++Index)
    {
        QTest::keyClick(Chooser, Qt::Key_Home);
        for (int Step = 0; Step < Index; ++Step)
            QTest::keyClick(Chooser, Qt::Key_Down);
        ASSERT_EQ(Panel.Choice(), kDiceChoices[static_cast<std::size_t>(Index)]);
        EXPECT_EQ(Line->text(), Afresh(Panel.Choice()));
    }
    Model.Clear();
    EXPECT_EQ(Line->text(), Afresh(Panel.Choice()));
    EXPECT_TRUE(Line->text().contains(QStringLiteral("0 made, 10 more needed")));
}

} // namespace
} // namespace vorlane
