// SPDX-License-Identifier: MIT
// The settling window on its own, on a curve of the test's; as the main
// window opens it and feeds it: ui/main/tests/SettlingInTheWindowTest.cpp.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/LabelNumbers.h"
#include "ui/common/Translations.h"
#include "ui/common/tests/FileFaults.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/tests/LabelsApart.h"
#include "ui/controls/tests/PicturePixels.h"
#include "ui/settling/SettlingPlot.h"
#include "ui/settling/SettlingSummary.h"
#include "ui/settling/SettlingWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;

constexpr TPoolParameters kPool{2, 0, 0, 2, 1}; // a pair among two dice: 10%
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Ticks from 1,000 rolls on, each 8% more, the estimate Spread standard
// errors above the exact chance: inside the band, clear of the line.
void FillCurve(TSettlingCurve& Curve, double Spread = 1.2, int Ticks = 120)
{
    const double Chance = ExactChance(kPool).Value();
    for (int Tick = 0; Tick < Ticks; ++Tick)
    {
        const auto Trials = std::llround(1000 * std::pow(1.08, Tick));
        const double Share =
            Chance + Spread * std::sqrt(Chance * (1 - Chance) / static_cast<double>(Trials));
        Curve.Follow(kPool, Trials, std::llround(Share * static_cast<double>(Trials)));
    }
}

TEST(SettlingSummaryText, SaysWhereTheEstimateStandsInTheLabelsNumbers)
{
    struct TCase
    {
        TPoolParameters Pool;
        std::int64_t Trials; // 0: no tick
        std::int64_t Hits;
        QLocale Locale;
        const char* Text;
    };
    const TCase Cases[] = {
        // 1.96 * sqrt(0.09 / 1,234,567) = 0.053 points.
        {kPool, 1'234'567, 123'800, kEnglish,
         "After 1,234,567 rolls the estimate is 10.03%, the exact chance 10%; at this count 95% "
         "of estimates lie within 0.05 points of it."},
        {kPool, 1'234'567, 123'800, QLocale(QLocale::German, QLocale::Germany),
         "After 1.234.567 rolls the estimate is 10,03%, the exact chance 10%; at this count 95% "
         "of estimates lie within 0,05 points of it."},
        // Few rolls: a wide band, whole points.
        {kPool, 40, 6, kEnglish,
         "After 40 rolls the estimate is 15%, the exact chance 10%; at this count 95% of "
         "estimates lie within 10 points of it."},
        // Many rolls: 1.96 * sqrt(0.09 / 52,113,004) = 0.008 points.
        {kPool, 52'113'004, 5'212'000, kEnglish,
         "After 52,113,004 rolls the estimate is 10.001%, the exact chance 10%; at this count 95% "
         "of estimates lie within 0.008 points of it."},
        {{2, 2, 0, 2, 1},
         9'000,
         9'000,
         kEnglish,
         "After 9,000 rolls the estimate is 100%, the exact chance 100%; no roll of this pool can "
         "come out otherwise."},
        {kPool, 0, 0, kEnglish, "No estimate yet: no rolls counted for this pool."},
        {{2, 6, 3, 2, 1},
         1,
         0,
         kEnglish,
         "No estimate: the pool has 11 dice, more than the 10 a roll allows."},
    };
    for (const TCase& Case : Cases)
    {
        TSettlingCurve Curve;
        Curve.Follow(Case.Pool, Case.Trials, Case.Hits);
        EXPECT_EQ(SettlingSummaryText(Curve, Case.Locale), QString::fromUtf8(Case.Text));
    }
}

// The window on a curve of the test's, its file dialog answered by the test.
class TSettlingWindow : public testing::Test
{
protected:
    TSettlingWindow()
    {
        FillCurve(Curve);
        Window = std::make_unique<TfrmSettling>(
            Curve, kEnglish,
            [this](QWidget* Parent, const QString& Text)
            {
                EXPECT_EQ(Parent, Window.get());
                Shown.push_back(Text);
            },
            nullptr,
            [this](QWidget*, const QString& Suggested)
            {
                Suggestions.push_back(Suggested);
                return SavePath;
            });
        // Larger than it opens: the course stands well apart from the line.
        Window->resize(760, 520);
        Window->show();
        EXPECT_TRUE(WaitActive(Window.get()));
    }

    template <typename T = QWidget> T* Control(const char* Name) const
    {
        auto* Found = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }
    TSettlingPlot* Plot() const { return Control<TSettlingPlot>("pltSettling"); }
    QString Summary() const { return Control<QLabel>("lblSummary")->text(); }

    // The plot as a screen reader reads it.
    QString ReadOut(QAccessible::Text Kind) const
    {
        QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Plot());
        return Read ? Read->text(Kind) : QStringLiteral("(nothing)");
    }

    TSettlingCurve Curve;
    std::vector<QString> Shown, Suggestions;
    QString SavePath;
    std::unique_ptr<TfrmSettling> Window;
};

TEST_F(TSettlingWindow, ShowsTheCurveWithItsSummaryForEveryReader)
{
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Settling - Vorlane Dice Roller"));
    EXPECT_EQ(Window->objectName(), QStringLiteral("frmSettling"));
    EXPECT_FALSE(Window->isModal());
    const QString Expected = SettlingSummaryText(Curve, kEnglish);
    ASSERT_TRUE(Expected.startsWith(QStringLiteral("After ")));
    EXPECT_EQ(Summary(), Expected);
    EXPECT_EQ(QApplication::focusWidget(), Plot()) << "Tab and the keys start on the plot";

    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Plot());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->role(), QAccessible::Chart);
    EXPECT_EQ(Read->text(QAccessible::Name), QStringLiteral("Estimate against the rolls counted"));
    EXPECT_EQ(Read->text(QAccessible::Description), Expected);
    QAccessibleTextInterface* Text = Read->textInterface();
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->text(0, Text->characterCount()), Expected);

    // A tick further: the line and the plot's text follow.
    Curve.Follow(kPool, 1'234'567, 123'800);
    Window->CurveChanged();
    EXPECT_EQ(Summary(), SettlingSummaryText(Curve, kEnglish));
    EXPECT_EQ(ReadOut(QAccessible::Description), Summary());
}

// Nothing is drawn for a window nobody sees; it catches up when seen again.
TEST_F(TSettlingWindow, DrawsNothingWhileHiddenOrMinimised)
{
    const QString Before = Summary();
    int Painted = 0;
    struct TPaintCounter : QObject
    {
        int* Count;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            *Count += Event->type() == QEvent::Paint;
            return false;
        }
    } Counter;
    Counter.Count = &Painted;
    Plot()->installEventFilter(&Counter);

    for (const bool Minimise : {false, true})
    {
        SCOPED_TRACE(Minimise ? "minimised" : "hidden");
        const std::int64_t Next = Curve.Points().back().Trials * 2;
        if (Minimise)
        {
            Window->showMinimized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return Window->isMinimized(); }));
        }
        else
            Window->hide();
        QApplication::processEvents();
        Painted = 0;
        const QString Hidden = Summary();
        Curve.Follow(kPool, Next, Next / 10);
        Window->CurveChanged();
        QApplication::processEvents();
        EXPECT_EQ(Summary(), Hidden) << "no work for a window nobody sees";
        EXPECT_EQ(Painted, 0);
        if (Minimise)
            Window->showNormal();
        else
            Window->show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return Summary() == SettlingSummaryText(Curve, kEnglish); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Painted > 0; })) << "drawn once seen";
    }
    EXPECT_NE(Summary(), Before);
    Plot()->removeEventFilter(&Counter);
}

QByteArray Contents(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(unreadable)");
}

// Ctrl+S on the plot, the window's Save keys elsewhere and Save Picture all
// ask for a file; the picture is written as PNG or SVG by its suffix.
TEST_F(TSettlingWindow, SavesThePlotAsPngOrSvg)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    SavePath = Folder.filePath(QStringLiteral("settling.png"));
    QTest::keyClick(Plot(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Suggestions, std::vector<QString>{QStringLiteral("settling.png")});
    QImage Png;
    ASSERT_TRUE(Png.load(SavePath, "PNG"));
    EXPECT_EQ(Png.size(), Plot()->size() * Plot()->devicePixelRatioF());
    EXPECT_GT(PixelsOf(Png.convertToFormat(QImage::Format_RGB32),
                       PictureColours(Plot()->palette()).Reference),
              50)
        << "the exact chance is in the picture";

    // From the button, an SVG that Qt's own reader takes back: the size on
    // the screen, the summary as its description, the exact chance drawn.
    SavePath = Folder.filePath(QStringLiteral("Settling.SVG"));
    QPushButton* Save = Control<QPushButton>("btnSave");
    QTest::mouseClick(Save, Qt::LeftButton);
    ASSERT_EQ(Suggestions.size(), 2U);
    const QByteArray Drawing = Contents(SavePath);
    EXPECT_TRUE(Drawing.startsWith("<?xml")) << Drawing.left(40).toStdString();
    EXPECT_TRUE(QString::fromUtf8(Drawing).contains(SettlingSummaryText(Curve, kEnglish)));
    QSvgRenderer Reader(SavePath);
    ASSERT_TRUE(Reader.isValid());
    EXPECT_EQ(Reader.viewBox().size(), Plot()->size());
    QImage Drawn(Plot()->size(), QImage::Format_RGB32);
    Drawn.fill(Qt::black);
    {
        QPainter Painter(&Drawn);
        Reader.render(&Painter);
    }
    EXPECT_GT(PixelsOf(Drawn, PictureColours(Plot()->palette()).Reference), 50);

    // With the focus on the button the window's keys save the plot too; a
    // cancelled dialog writes nothing.
    Save->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Save->hasFocus(); }));
    SavePath.clear();
    QTest::keyClick(Save, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Suggestions.size(), 3U);
    QStringList Files = QDir(Folder.path()).entryList(QDir::Files);
    Files.sort();
    EXPECT_EQ(Files, (QStringList{"Settling.SVG", "settling.png"}));
    EXPECT_TRUE(Shown.empty());
}

#if defined(__linux__)

// A save that fails half-way, as on a full disk, says why on this window and
// leaves the picture that was there byte for byte.
TEST_F(TSettlingWindow, AFailedSaveSaysWhyAndLeavesTheOldFile)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    SavePath = Folder.filePath(QStringLiteral("settling.png"));
    const QByteArray Before = "an older picture";
    {
        QFile Old(SavePath);
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write(Before);
    }
    {
        const TFileSizeLimit Full(1024);
        ASSERT_TRUE(Full.Ok);
        QTest::keyClick(Plot(), Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_EQ(Shown[0], QStringLiteral("The picture could not be saved to \"%1\": File too large.")
                            .arg(QDir::toNativeSeparators(SavePath)));
    EXPECT_EQ(Contents(SavePath), Before);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"settling.png"})
        << "no half-written file is left";
}

#endif

// Text, lines and the band under a light and a dark scheme, read off the
// pixels; once more at scale factors 1.5 and 2 (CMakeLists.txt).
TEST_F(TSettlingWindow, LegibleOnALightAndADarkScheme)
{
    for (const auto& [Name, Palette] :
         {std::pair{"light", QPalette()}, std::pair{"dark", DarkScheme()}})
    {
        Window->setPalette(Palette);
        ExpectLegible(OnScreen(*Plot()), PictureColours(Plot()->palette()), true, Name);
    }
}

// The exact chance's line covers whole device pixels at any scale factor:
// its rows are its colour through and through, and the rows beside it the
// band's or the ground's, with no colour blended at its edges.
TEST_F(TSettlingWindow, SharpAtTheScreensScale)
{
    const QImage Image = OnScreen(*Plot());
    const qreal Ratio = Image.devicePixelRatio();
    EXPECT_EQ(Image.size(), Plot()->size() * Ratio) << "drawn at the screen's own scale";
    const TPictureColours Colours = PictureColours(Plot()->palette());
    // A column two thirds across, where the estimate runs well above the line.
    const int Column = Image.width() * 2 / 3;
    int First = -1, Rows = 0;
    for (int Row = 0; Row < Image.height(); ++Row)
        if (Image.pixelColor(Column, Row) == Colours.Reference)
        {
            if (First < 0)
                First = Row;
            ++Rows;
        }
    ASSERT_GT(First, 0) << "no exact chance in column " << Column;
    EXPECT_EQ(Rows, std::lround(2 * Ratio)) << "two logical pixels, whole device pixels";
    std::string Odd;
    EXPECT_TRUE(OnlyFlatColours(Image, Column, First - 2, 0, 1, Rows + 4,
                                {Colours.Reference, Colours.BandFill, Colours.Ground, Colours.Grid},
                                &Odd))
        << Odd;
}

// The plot's labels at every size the window can take, from the least it
// allows to a large screen's, in every language the program speaks, with
// the desktop's usual text and with 14 points; once more at scale factor 2
// (CMakeLists.txt). No two overlap, none covers the data or leaves the plot,
// each text drawn is one of them, and with room to spare none is left out.
TEST(TSettlingPlotLabels, KeepApartAtEverySizeInEveryLanguage)
{
    for (const QLocale::Language Language : kSpokenLanguages)
        for (const std::optional<double> Points : kDesktopTextSizes)
        {
            const QLocale Locale(Language);
            SCOPED_TRACE(Locale.name().toStdString() + (Points ? ", 14 points" : ""));
            const TTranslations Words(Locale);
            Words.Install();
            const TDesktopText Text(Points);
            TSettlingCurve Curve;
            FillCurve(Curve);
            TfrmSettling Window(Curve, Locale, [](QWidget*, const QString&) {});
            Window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
            auto* Plot = Window.findChild<TSettlingPlot*>(QStringLiteral("pltSettling"));
            ASSERT_NE(Plot, nullptr);
            Window.findChild<QPushButton*>(QStringLiteral("btnSave"))->setFocus();
            const QSize Least = Window.minimumSizeHint();
            for (const QSize& Size : SizesFrom(Least))
            {
                // As near Size as it can be: a wrapped text may ask for more
                // lines, and so more height, at a narrower width.
                Window.resize(Size);
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return Window.size() == Size.expandedTo(Window.minimumSize()); }));
                const std::string At = "window " + testing::PrintToString(Size);
                const TPictureLabels Laid = Plot->Labels();
                const std::vector<std::string> Faults = LabelFaults(Laid, QRectF(Plot->rect()));
                EXPECT_TRUE(Faults.empty()) << At << ": " << testing::PrintToString(Faults);
                EXPECT_GT(Laid.Data.width(), 0) << At;
                EXPECT_GT(Laid.Data.height(), 0) << At;
                if (Size == Least || Size == SizesFrom(Least).back())
                {
                    EXPECT_EQ(UnreportedTextPixels(OnScreen(*Plot), Laid,
                                                   PictureColours(Plot->palette()).Text),
                              0)
                        << At;
                }
                if (Size.width() >= 960 && Size.height() >= 520)
                {
                    const auto Legend =
                        std::count_if(Laid.Labels.begin(), Laid.Labels.end(),
                                      [](const TPictureLabel& Label) { return Label.Sample; });
                    EXPECT_EQ(Legend, 3) << At << ": the whole legend";
                    EXPECT_TRUE(std::any_of(
                        Laid.Labels.begin(), Laid.Labels.end(),
                        [](const TPictureLabel& Label) {
                            return Label.Text ==
                                   TSettlingPlot::tr(
                                       "Rolls counted for this pool (logarithmic scale)");
                        }))
                        << At << ": the axis's name";
                    EXPECT_GE(Laid.Labels.size(), 3U + 1U + 2U + 2U)
                        << At << ": figures on both axes";
                }
            }
        }
}

// A reader finds the labels as the plot's children, static texts where the
// plot draws them on the screen.
TEST_F(TSettlingWindow, ItsLabelsAreThePlotsChildrenToAReader)
{
    const TPictureLabels Laid = Plot()->Labels();
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Plot());
    ASSERT_NE(Read, nullptr);
    ASSERT_EQ(Read->childCount(), static_cast<int>(Laid.Labels.size()));
    ASSERT_GT(Read->childCount(), 5);
    for (int Index = 0; Index < Read->childCount(); ++Index)
    {
        QAccessibleInterface* Label = Read->child(Index);
        ASSERT_NE(Label, nullptr);
        const TPictureLabel& Expected = Laid.Labels[static_cast<std::size_t>(Index)];
        EXPECT_EQ(Label->role(), QAccessible::StaticText);
        EXPECT_EQ(Label->text(QAccessible::Name), Expected.Text);
        EXPECT_EQ(Label->rect(),
                  Expected.Box.translated(Plot()->mapToGlobal(QPointF(0, 0))).toAlignedRect());
        EXPECT_EQ(Label->parent(), Read);
        EXPECT_EQ(Read->indexOfChild(Label), Index);
        EXPECT_EQ(Read->child(Index), Label) << "the same one each time";
    }
}

} // namespace
} // namespace vorlane
