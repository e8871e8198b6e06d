// SPDX-License-Identifier: MIT
// What each second window shows on a laptop's screen of 1366 by 768, opened
// by its key from the main window while the others are open: the Chance
// Table (F2), the Roll History (Ctrl+H) with twelve rolls, the Saved Pools
// (F3) with twelve pools, the Settling window (F4), the Chance by Dice (F6),
// the Roll Shapes (F7) and Compare Pools (F8), in every language the program
// speaks, with the desktop's usual text and with 14 points, at Qt's scale
// factors 1, 1.5 and 2 (CMakeLists.txt).
//
// Always: the window lies on the screen and can be made smaller than it; no
// two texts (labels, buttons, headers, cells, a picture's labels) overlap;
// every button lies inside the window, or inside what the window scrolls as
// a whole; no label, button or header is cut short, the Settling summary's
// note that the worker rests included. Where the screen has the room (scale
// factors 1 and 1.5 with the usual text, 1 with 14 points) nothing scrolls:
// the chance table shows its 90 cells and its legend, the history every
// column, its ten newest rows and the whole chart with its verdict, the saved
// pools every column, the Settling plot every label, and the windows of
// figures all they hold (Compare Pools at 1.5 scrolls).
//
// The offscreen platform draws no frames: these are the windows' own places
// and sizes. The real program, with a window manager's frames, is measured
// in app/tests/window_fit_test.py.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/Translations.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/PictureView.h"
#include "ui/controls/tests/LabelsApart.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// A player's twelve pools, some of them with long names.
const QList<TSavedPool> kTwelvePools{
    {QStringLiteral("Sword arm"), {6, 1, 0, 2, 4}},
    {QStringLiteral("Dodge"), {4, 0, 0, 2, 6}},
    {QStringLiteral("Spell of the grey tower"), {5, 0, 1, 3, 7}},
    {QStringLiteral("Climb"), {3, 0, 0, 2, 5}},
    {QStringLiteral("Swim"), {3, 0, 0, 2, 5}},
    {QStringLiteral("Bribe the harbour master"), {7, 0, 2, 3, 6}},
    {QStringLiteral("Track"), {4, 1, 0, 2, 7}},
    {QStringLiteral("Hide"), {5, 0, 0, 2, 3}},
    {QStringLiteral("Leap"), {2, 0, 0, 2, 8}},
    {QStringLiteral("Brawl"), {8, 0, 0, 4, 6}},
    {QStringLiteral("Shoot"), {6, 2, 0, 3, 5}},
    {QStringLiteral("Ride through the night"), {4, 0, 1, 2, 6}},
};

QString WithoutAccelerator(QString Text)
{
    return Text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

std::string Named(const QWidget& Widget)
{
    return Widget.metaObject()->className() + std::string(" ") + Widget.objectName().toStdString();
}

// A text that shows, in its window's coordinates.
struct TTextBox
{
    QRect Box;
    std::string What;
};

// What of Widget shows, in Window's coordinates: its rectangle as far as
// the widgets around it let it show.
QRect ShownOf(const QWidget& Widget, const QWidget& Window)
{
    QRect Seen(Widget.mapTo(&Window, QPoint(0, 0)), Widget.size());
    for (const QWidget* Around = Widget.parentWidget(); Around && Around != &Window;
         Around = Around->parentWidget())
        Seen &= QRect(Around->mapTo(&Window, QPoint(0, 0)), Around->size());
    return Seen & Window.rect();
}

// What Widget lies in to be seen: Window, or what Window scrolls as a whole
// (ScrollingContents.h), which brings each of its parts into sight.
const QWidget& ScrolledWithin(const QWidget& Widget, const QWidget& Window)
{
    for (const QWidget* Around = Widget.parentWidget(); Around && Around != &Window;
         Around = Around->parentWidget())
        if (const auto* Area = qobject_cast<const QScrollArea*>(Around);
            Area && Area->objectName() == QLatin1String("scrContents"))
            return *Area->widget();
    return Window;
}

// Every text of Window that shows: labels, buttons, the headers' sections
// and the cells a table shows, and the labels of its pictures.
std::vector<TTextBox> TextBoxes(const QWidget& Window)
{
    std::vector<TTextBox> Boxes;
    const auto Add = [&](QRect Box, const QRect& Within, std::string What)
    {
        Box &= Within;
        if (!Box.isEmpty())
            Boxes.push_back({Box, std::move(What)});
    };
    for (const QWidget* Widget : Window.findChildren<QWidget*>())
    {
        if (!Widget->isVisibleTo(&Window) || Widget->size().isEmpty())
            continue;
        const QRect Seen = ShownOf(*Widget, Window);
        const QPoint At = Widget->mapTo(&Window, QPoint(0, 0));
        if (const auto* Label = qobject_cast<const QLabel*>(Widget))
        {
            if (!Label->text().isEmpty())
                Add(Seen, Seen, Named(*Label));
        }
        else if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget))
            Add(Seen, Seen, Named(*Button));
        else if (const auto* Header = qobject_cast<const QHeaderView*>(Widget))
        {
            const QRect Inside = ShownOf(*Header->viewport(), Window);
            const QPoint Origin = Header->viewport()->mapTo(&Window, QPoint(0, 0));
            for (int Section = 0; Section < Header->count(); ++Section)
            {
                if (Header->isSectionHidden(Section))
                    continue;
                const int From = Header->sectionViewportPosition(Section);
                const QRect Box =
                    Header->orientation() == Qt::Horizontal
                        ? QRect(From, 0, Header->sectionSize(Section), Header->viewport()->height())
                        : QRect(0, From, Header->viewport()->width(), Header->sectionSize(Section));
                Add(Box.translated(Origin), Inside,
                    Named(*Header) + " section " + std::to_string(Section));
            }
        }
        else if (const auto* Table = qobject_cast<const QTableView*>(Widget))
        {
            const QRect Inside = ShownOf(*Table->viewport(), Window);
            const QPoint Origin = Table->viewport()->mapTo(&Window, QPoint(0, 0));
            const QAbstractItemModel& Model = *Table->model();
            for (int Row = 0; Row < Model.rowCount(); ++Row)
            {
                const int Top = Table->rowViewportPosition(Row);
                if (Top > Table->viewport()->height())
                    break;
                for (int Column = 0; Column < Model.columnCount(); ++Column)
                    Add(Table->visualRect(Model.index(Row, Column)).translated(Origin), Inside,
                        Named(*Table) + " cell " + std::to_string(Row) + "," +
                            std::to_string(Column));
            }
        }
        else if (const auto* Picture = qobject_cast<const TPictureView*>(Widget))
        {
            int Index = 0;
            for (const TPictureLabel& Drawn : Picture->Labels().Labels)
                Add(Drawn.Box.translated(At).toAlignedRect(), Seen,
                    Named(*Picture) + " label \"" + Drawn.Text.toStdString() + "\"" +
                        std::to_string(Index++));
        }
    }
    return Boxes;
}

// Where a text shows shorter than it is: a label or a button narrower than
// its text, a wrapped label shorter than its lines, a header's section
// narrower than its title.
std::vector<std::string> CutTexts(const QWidget& Window)
{
    std::vector<std::string> Cut;
    for (const QWidget* Widget : Window.findChildren<QWidget*>())
    {
        if (!Widget->isVisibleTo(&Window) || Widget->size().isEmpty())
            continue;
        if (const auto* Label = qobject_cast<const QLabel*>(Widget))
        {
            if (Label->text().isEmpty() || Label->textFormat() == Qt::RichText)
                continue;
            const QRect Room = Label->contentsRect();
            const QFontMetrics Metrics = Label->fontMetrics();
            const bool Short =
                Label->wordWrap()
                    ? Room.height() < Label->heightForWidth(Label->width()) - 2 * Label->margin()
                    : Room.width() < Metrics.horizontalAdvance(WithoutAccelerator(Label->text()));
            if (Short)
                Cut.push_back(Named(*Label) + " \"" + Label->text().toStdString() + "\" in " +
                              testing::PrintToString(Label->size()));
        }
        else if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget))
        {
            if (Button->fontMetrics().horizontalAdvance(WithoutAccelerator(Button->text())) >
                Button->width() - 8)
                Cut.push_back(Named(*Button) + " \"" + Button->text().toStdString() + "\" in " +
                              testing::PrintToString(Button->size()));
        }
        else if (const auto* Header = qobject_cast<const QHeaderView*>(Widget))
        {
            if (Header->orientation() != Qt::Horizontal)
                continue;
            for (int Section = 0; Section < Header->count(); ++Section)
            {
                const QString Title =
                    Header->model()->headerData(Section, Qt::Horizontal).toString();
                if (Header->sectionSize(Section) < Header->fontMetrics().horizontalAdvance(Title))
                    Cut.push_back(Named(*Header) + " \"" + Title.toStdString() + "\" in " +
                                  std::to_string(Header->sectionSize(Section)));
            }
        }
    }
    return Cut;
}

// Whether every cell of Table in Rows (all of them when none) and every
// column lies inside its viewport.
::testing::AssertionResult WholeInView(const QTableView& Table, std::optional<int> Rows = {})
{
    const QRect View = Table.viewport()->rect();
    const int Last = std::min(Table.model()->rowCount(), Rows.value_or(Table.model()->rowCount()));
    for (int Row = 0; Row < Last; ++Row)
        for (int Column = 0; Column < Table.model()->columnCount(); ++Column)
            if (const QRect Cell = Table.visualRect(Table.model()->index(Row, Column));
                !View.contains(Cell))
                return ::testing::AssertionFailure()
                       << Table.objectName().toStdString() << " cell " << Row << "," << Column
                       << " at " << testing::PrintToString(Cell) << " outside "
                       << testing::PrintToString(View);
    return ::testing::AssertionSuccess();
}

// Whether Area shows all of what it holds.
::testing::AssertionResult WholeInView(const QScrollArea& Area)
{
    const QSize Holds = Area.widget()->size();
    const QSize View = Area.viewport()->size();
    if (Holds.width() <= View.width() && Holds.height() <= View.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << Area.objectName().toStdString() << " shows " << testing::PrintToString(View) << " of "
           << testing::PrintToString(Holds);
}

// The chart's figures up its axis: those left of its data.
std::size_t Ticks(const TPictureLabels& Laid)
{
    return static_cast<std::size_t>(std::count_if(Laid.Labels.begin(), Laid.Labels.end(),
                                                  [&](const TPictureLabel& Label) {
                                                      return Label.Box.right() < Laid.Data.left() &&
                                                             !Label.Sample;
                                                  }));
}

class TSecondWindowsShow : public TWindowFixture
{
protected:
    TSecondWindowsShow() : FFormerData(qgetenv("XDG_DATA_HOME"))
    {
        EXPECT_TRUE(FHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(FHome.filePath(QStringLiteral("data"))));
        const TPoolStore Store(TPoolStore::DefaultPath());
        for (const TSavedPool& Pool : kTwelvePools)
            Store.Change([&](QList<TSavedPool>& List) { KeepPool(List, Pool, false); });
    }
    ~TSecondWindowsShow() override
    {
        Window.reset();
        qputenv("XDG_DATA_HOME", FFormerData);
    }

    QRect Free() const { return Window->screen()->availableGeometry(); }

    QWidget* OpenByKey(const QKeySequence& Key, const char* Name)
    {
        Window->activateWindow();
        EXPECT_TRUE(WaitActive(Window.get()));
        QTest::keySequence(Window.get(), Key);
        auto* Opened = Window->findChild<QWidget*>(QString::fromLatin1(Name));
        EXPECT_NE(Opened, nullptr) << Name;
        if (Opened)
        {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Opened)) << Name;
        }
        return Opened;
    }

    // What always holds of a second window.
    void ExpectReadable(QWidget& Second)
    {
        SCOPED_TRACE(Second.objectName().toStdString() + " at " +
                     testing::PrintToString(Second.geometry()));
        EXPECT_TRUE(Free().contains(Second.frameGeometry()))
            << "on " << testing::PrintToString(Free());
        const QSize Least = Second.minimumSizeHint().expandedTo(Second.minimumSize());
        EXPECT_LT(Least.width(), Free().width()) << "can be made narrower than the screen";
        EXPECT_LT(Least.height(), Free().height()) << "can be made lower than the screen";
        for (const QAbstractButton* Button : Second.findChildren<QAbstractButton*>())
            if (Button->isVisibleTo(&Second) && !Button->size().isEmpty())
            {
                const QWidget& Within = ScrolledWithin(*Button, Second);
                EXPECT_EQ(ShownOf(*Button, Within),
                          QRect(Button->mapTo(&Within, QPoint(0, 0)), Button->size()))
                    << Named(*Button) << " shows whole";
            }
        const std::vector<TTextBox> Boxes = TextBoxes(Second);
        for (std::size_t First = 0; First < Boxes.size(); ++First)
            for (std::size_t Other = First + 1; Other < Boxes.size(); ++Other)
                if (Boxes[First].Box.intersects(Boxes[Other].Box))
                    ADD_FAILURE() << Boxes[First].What << " at "
                                  << testing::PrintToString(Boxes[First].Box) << " over "
                                  << Boxes[Other].What << " at "
                                  << testing::PrintToString(Boxes[Other].Box);
        const std::vector<std::string> Cut = CutTexts(Second);
        EXPECT_TRUE(Cut.empty()) << testing::PrintToString(Cut);
    }

private:
    QTemporaryDir FHome;
    const QByteArray FFormerData;
};

TEST_F(TSecondWindowsShow, OnALaptopScreenEachShowsItsContentInEveryLanguage)
{
    const qreal Scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const QLocale::Language Language : kSpokenLanguages)
        for (const std::optional<double> Points : kDesktopTextSizes)
        {
            const QLocale Locale(Language);
            SCOPED_TRACE(Locale.name().toStdString() + (Points ? ", 14 points" : "") +
                         ", scale factor " + std::to_string(Scale));
            Window.reset();
            const TTranslations Words(Locale);
            Words.Install();
            const TDesktopText Text(Points);
            MakeWindow();
            ShowActive();
            for (int Roll = 0; Roll < 12; ++Roll)
                QTest::keyClick(RollButton(), Qt::Key_Return);
            QWidget* Chances = OpenByKey(QKeySequence(Qt::Key_F2), "frmChances");
            QWidget* History = OpenByKey(QKeySequence(Qt::CTRL | Qt::Key_H), "frmRollHistory");
            QWidget* Pools = OpenByKey(QKeySequence(Qt::Key_F3), "frmSavedPools");
            QWidget* Settling = OpenByKey(QKeySequence(Qt::Key_F4), "frmSettling");
            QWidget* ByDice = OpenByKey(QKeySequence(Qt::Key_F6), "frmChanceByDice");
            QWidget* Shapes = OpenByKey(QKeySequence(Qt::Key_F7), "frmRollShapes");
            QWidget* Compare = OpenByKey(QKeySequence(Qt::Key_F8), "frmComparePools");
            ASSERT_TRUE(Chances && History && Pools && Settling && ByDice && Shapes && Compare);
            // The plot once it has a course to draw.
            auto* Plot = Settling->findChild<TPictureView*>(QStringLiteral("pltSettling"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return Plot->HasPicture(); }, kWorkerPatienceMs));
            // And once the starting pool's figure is settled: the summary then
            // says that the worker rests, a sentence longer.
            ASSERT_TRUE(QTest::qWaitFor([&] { return Worker->Paused(); }, kWorkerPatienceMs));
            QApplication::processEvents();
            for (QWidget* Second : {Chances, History, Pools, Settling, ByDice, Shapes, Compare})
                ExpectReadable(*Second);

            // Where the screen has the room, nothing scrolls.
            if (!(Scale < 1.75 && (!Points || Scale < 1.25)))
                continue;
            EXPECT_TRUE(
                WholeInView(*Chances->findChild<QTableView*>(QStringLiteral("grdChances"))));
            // The windows of figures show all they hold; the comparison, two
            // tables and a grid of ninety cells, only at the usual scale: at
            // 1.5 times it scrolls as a whole by a few lines.
            for (QWidget* Figures : {ByDice, Shapes, Compare})
                if (Figures != Compare || Scale < 1.25)
                {
                    EXPECT_TRUE(WholeInView(
                        *Figures->findChild<QScrollArea*>(QStringLiteral("scrContents"))))
                        << Figures->objectName().toStdString();
                }
            EXPECT_TRUE(
                WholeInView(*Chances->findChild<QScrollArea*>(QStringLiteral("scrChancesLegend"))));
            EXPECT_TRUE(
                WholeInView(*History->findChild<QTableView*>(QStringLiteral("grdRolls")), 10));
            EXPECT_TRUE(
                WholeInView(*History->findChild<QScrollArea*>(QStringLiteral("FairDiceArea"))));
            const auto* Faces = History->findChild<TPictureView*>(QStringLiteral("chtFaces"));
            const TPictureLabels Charted = Faces->Labels();
            EXPECT_EQ(Charted.Labels.size(), 2U + 10U + 1U + Ticks(Charted))
                << "the chart of faces with every label in "
                << testing::PrintToString(Faces->size());
            const auto* PoolsTable = Pools->findChild<QTableView*>(QStringLiteral("grdPools"));
            const QRect PoolsView = PoolsTable->viewport()->rect();
            for (int Column = 0; Column < PoolsTable->model()->columnCount(); ++Column)
            {
                const int Left = PoolsTable->columnViewportPosition(Column);
                EXPECT_TRUE(Left >= 0 &&
                            Left + PoolsTable->columnWidth(Column) <= PoolsView.width())
                    << "the saved pools' column " << Column;
            }
            for (int Row = 0; Row < PoolsTable->model()->rowCount(); ++Row)
            {
                const QModelIndex Name = PoolsTable->model()->index(Row, 0);
                EXPECT_LE(PoolsTable->fontMetrics().horizontalAdvance(Name.data().toString()),
                          PoolsTable->columnWidth(0) - 8)
                    << "the name " << Name.data().toString().toStdString() << " cut short";
            }
            const TPictureLabels Laid = Plot->Labels();
            EXPECT_EQ(std::count_if(Laid.Labels.begin(), Laid.Labels.end(),
                                    [](const TPictureLabel& Label) { return Label.Sample; }),
                      3)
                << "the whole legend in " << testing::PrintToString(Plot->size());
        }
    EXPECT_TRUE(Shown.empty());
}

} // namespace
} // namespace vorlane
