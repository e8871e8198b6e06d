// SPDX-License-Identifier: MIT
// The chance table as a window of the real main window: opened by F2 and
// the menus, closed by its keys and with the main window, following every
// change, choosing a set, copying, and cells that read on any scheme.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QItemSelection>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "dice/ExactChance.h"
#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/chances/ChancesWindow.h"
#include "ui/common/Contrast.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/common/tests/Schemes.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

const QString kTitle = QStringLiteral("Chances - Vorlane Dice Roller");

class TChanceWindowTest : public TWindowFixture
{
protected:
    TfrmChances* Table() const
    {
        auto* Found = Window->findChild<TfrmChances*>();
        EXPECT_NE(Found, nullptr);
        return Found;
    }
    QTableView* Grid() const
    {
        return Table()->findChild<QTableView*>(QStringLiteral("grdChances"));
    }
    TChanceTableModel* Model() const { return qobject_cast<TChanceTableModel*>(Grid()->model()); }
    QModelIndex Cell(int Width, int Difficulty) const
    {
        return Model()->index(Width - kWidthRange.Lowest, Difficulty - kDifficultyRange.Lowest);
    }

    // Shows the main window and presses F2 in it.
    void OpenByKey()
    {
        // The offscreen platform gives the activation back to no window
        // when another closes, where a window manager gives it back.
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
        QTest::keyClick(RollButton(), Qt::Key_F2);
        ASSERT_TRUE(WaitActive(Table()));
    }

    // The window that has the keyboard. Not QTest::qWaitForWindowActive:
    // to Qt a window counts as active while the main window it belongs to
    // is.
    static bool WaitActive(QWidget* Wanted)
    {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == Wanted; });
    }

    // Every cell against ExactChance for the window's positions.
    void ExpectTheWindowsPool() const
    {
        const TPoolParameters Pool = ParametersOf(Positions());
        for (int Row = 0; Row < Model()->rowCount(); ++Row)
            for (int Column = 0; Column < Model()->columnCount(); ++Column)
            {
                TPoolParameters Set = Pool;
                Set.Width = kWidthRange.Lowest + Row;
                Set.Difficulty = kDifficultyRange.Lowest + Column;
                const std::optional<TExactChance> InTable =
                    Model()->ChanceAt(Model()->index(Row, Column));
                ASSERT_TRUE(InTable);
                EXPECT_EQ(InTable->Successes, ExactChance(Set).Successes)
                    << "Width " << Set.Width << " Difficulty " << Set.Difficulty;
            }
        EXPECT_EQ(Model()->CurrentSet(), Cell(Pool.Width, Pool.Difficulty));
        EXPECT_EQ(Grid()->currentIndex(), Model()->CurrentSet()) << "the grid's current cell";
    }
};

TEST_F(TChanceWindowTest, F2OpensItBesideTheWindowAndAgainRaisesIt)
{
    ShowActive();
    ASSERT_EQ(Window->findChild<TfrmChances*>(), nullptr) << "not even made until asked for";
    QTest::keyClick(RollButton(), Qt::Key_F2);
    ASSERT_TRUE(WaitActive(Table()));
    EXPECT_TRUE(Table()->isWindow());
    EXPECT_FALSE(Table()->isModal());
    EXPECT_EQ(Table()->windowTitle(), kTitle);
    EXPECT_TRUE(Window->isVisible());
    // Beside the main window where the screen has room for it, as large as
    // the room allows (ui/common/tests/WindowPlacementTest.cpp has the rules).
    const QRect Screen = Window->screen()->availableGeometry();
    EXPECT_TRUE(Screen.contains(Table()->frameGeometry()))
        << testing::PrintToString(Table()->frameGeometry());
    EXPECT_FALSE(Table()->frameGeometry().intersects(Window->frameGeometry()))
        << testing::PrintToString(Table()->frameGeometry());
    EXPECT_EQ(QApplication::focusWidget(), Grid()) << "ready for the arrow keys";
    EXPECT_TRUE(Grid()->isVisible());
    // The test's screen has no room for the whole grid with its headers on
    // one line: the window is made to fit it and the grid scrolls, its
    // current cell in sight. Where there is room every cell shows:
    // ui/chances/tests/ChancesWindowTest.cpp.
    EXPECT_TRUE(Window->screen()->availableGeometry().contains(Table()->frameGeometry()));
    EXPECT_TRUE(Grid()->viewport()->rect().contains(Grid()->visualRect(Grid()->currentIndex())));

    // The main window works on while the table is open.
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    EXPECT_FALSE(Label("lblRoll")->text().isEmpty());

    const QPoint Left = Table()->pos();
    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    QTest::keyClick(RollButton(), Qt::Key_F2);
    EXPECT_TRUE(WaitActive(Table())) << "F2 again brings it forward";
    EXPECT_EQ(Table()->pos(), Left) << "where it was";
    EXPECT_EQ(Window->findChildren<TfrmChances*>().size(), 1);
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TChanceWindowTest, EscapeAndCtrlWCloseTheTableAlone)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> Keys[] = {
        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_W, Qt::ControlModifier},
    };
    for (const auto& [Key, Modifiers] : Keys)
    {
        OpenByKey();
        QTest::keyClick(Grid(), Key, Modifiers);
        EXPECT_FALSE(Table()->isVisible())
            << QKeySequence(Key | Modifiers).toString().toStdString();
        EXPECT_TRUE(Window->isVisible()) << "the main window stays";
        EXPECT_TRUE(Control<QTimer>("tmrDisplay")->isActive());
        EXPECT_EQ(IdleThreadsOnceSettled(1), 1) << "and so does its worker";
    }
}

TEST_F(TChanceWindowTest, ItClosesWithTheMainWindow)
{
    OpenByKey();
    Window->close();
    EXPECT_FALSE(Table()->isVisible());
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(IdleThreadsOnceSettled(0), 0) << IdleThreadStates();
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TChanceWindowTest, TheEstimateAndTheResultStripOfferIt)
{
    for (const char* From : {"lblEstimate", "lblRoll"})
    {
        ShowActive();
        const std::optional<QStringList> Entries =
            TakeFromMenu(Control(From), QStringLiteral("Chance &Table"));
        ASSERT_TRUE(Entries) << From << ": no menu";
        EXPECT_TRUE(Entries->contains(QStringLiteral("Chance &Table"))) << From;
        EXPECT_TRUE(WaitActive(Table())) << From;
        Table()->close();
        // The offscreen platform gives the activation back to no window.
        Window->activateWindow();
    }
}

// Typed, stepped, and with the dice giving way to the limit: the table has
// the new set as soon as the change returns, with the worker's.
TEST_F(TChanceWindowTest, ItFollowsEveryChangeAtOnceAndMarksTheCurrentSet)
{
    OpenByKey();
    ExpectTheWindowsPool();
    const std::function<void()> Changes[] = {
        [&] { Set("edtDice", 6); },
        [&] { Set("edtHard", 1); },
        [&] { Set("edtWiggle", 2); },
        [&] { Set("edtWidth", 3); },
        [&] { Spin("udDifficulty")->stepBy(5); },
        [&] { Spin("udWidth")->stepBy(-1); },
        [&] { Set("edtHard", 4); }, // 6 + 4 + 2: the dice give way to 4
    };
    for (const std::function<void()>& Change : Changes)
    {
        Change();
        SCOPED_TRACE(testing::Message() << "Dice " << Positions()[0] << " Hard " << Positions()[1]
                                        << " Wiggle " << Positions()[2] << " Width "
                                        << Positions()[3] << " Difficulty " << Positions()[4]);
        EXPECT_EQ(HandedOver(), Positions());
        ExpectTheWindowsPool();
    }
    EXPECT_EQ(Positions(), (TFields{4, 4, 2, 2, 6}));
    const QModelIndex Current = Cell(2, 6);
    for (int Row = 0; Row < Model()->rowCount(); ++Row)
        for (int Column = 0; Column < Model()->columnCount(); ++Column)
        {
            const QModelIndex Index = Model()->index(Row, Column);
            EXPECT_EQ(Index.data(TChanceTableModel::kCurrentSetRole).toBool(), Index == Current);
            EXPECT_EQ(Index.data(Qt::AccessibleDescriptionRole).toString(),
                      Index == Current ? QStringLiteral("Current set") : QString());
        }
    EXPECT_TRUE(Current.data(Qt::ToolTipRole).toString().contains(QStringLiteral("current set")));
}

TEST_F(TChanceWindowTest, AnOversizePoolShowsTheMessageInPlaceOfTheGrid)
{
    OpenByKey();
    auto* Message = Table()->findChild<QLabel*>(QStringLiteral("lblNoChances"));
    ASSERT_NE(Message, nullptr);
    const struct
    {
        int Hard;
        const char* Text; // none: the grid
    } Steps[] = {
        {9, "No chances: the pool has 11 dice, more than the 10 a roll allows."},
        {10, "No chances: the pool has 12 dice, more than the 10 a roll allows."},
        {8, nullptr},
        {9, "No chances: the pool has 11 dice, more than the 10 a roll allows."},
        {0, nullptr},
    };
    for (const auto& Step : Steps)
    {
        Set("edtHard", Step.Hard);
        SCOPED_TRACE(testing::Message() << "Hard " << Step.Hard);
        if (Step.Text)
        {
            EXPECT_TRUE(Message->isVisible());
            EXPECT_FALSE(Grid()->isVisible());
            EXPECT_EQ(Message->text(), QString::fromLatin1(Step.Text));
            EXPECT_FALSE(Model()->HasChances());
        }
        else
        {
            EXPECT_FALSE(Message->isVisible());
            EXPECT_TRUE(Grid()->isVisible());
            ExpectTheWindowsPool();
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), Grid()) << "the grid back in the keyboard's reach";
}

TEST_F(TChanceWindowTest, ChoosingACellSetsTheWindowsFieldsAndTheWorkersSet)
{
    struct TCase
    {
        const char* How;
        int Width, Difficulty;
    };
    const TCase Cases[] = {
        {"Enter", 5, 7},
        {"keypad Enter", 3, 1},
        {"double-click", 2, 10},
        {"double-click", 10, 4},
    };
    SetAll({4, 1, 1, 2, 1});
    OpenByKey();
    for (const TCase& Case : Cases)
    {
        const QModelIndex Index = Cell(Case.Width, Case.Difficulty);
        if (QByteArrayView(Case.How) == "double-click")
        {
            // As the system sends a double click: a click, then the double
            // click's own press and release.
            QWidget* Cells = Grid()->viewport();
            const QPoint Centre = Grid()->visualRect(Index).center();
            QTest::mouseClick(Cells, Qt::LeftButton, {}, Centre);
            QTest::mouseDClick(Cells, Qt::LeftButton, {}, Centre);
            QTest::mouseRelease(Cells, Qt::LeftButton, {}, Centre);
        }
        else
        {
            Grid()->setCurrentIndex(Index);
            if (QByteArrayView(Case.How) == "Enter")
                QTest::keyClick(Grid(), Qt::Key_Return);
            else
                QTest::keyClick(Grid(), Qt::Key_Enter, Qt::KeypadModifier);
        }
        const TFields Expected{4, 1, 1, Case.Width, Case.Difficulty};
        EXPECT_EQ(Positions(), Expected) << Case.How;
        EXPECT_EQ(Edit("edtWidth")->text(), QString::number(Case.Width)) << Case.How;
        EXPECT_EQ(Edit("edtDifficulty")->text(), QString::number(Case.Difficulty)) << Case.How;
        EXPECT_EQ(HandedOver(), Expected) << Case.How;
        EXPECT_EQ(Model()->CurrentSet(), Index) << Case.How;
        EXPECT_EQ(QApplication::activeWindow(), Table()) << "the table stays at hand";
    }
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TChanceWindowTest, CopyPutsTheSelectionOrTheWholeTableOnTheClipboard)
{
    SetAll({3, 0, 0, 2, 1});
    OpenByKey();
    QClipboard& Clipboard = *QGuiApplication::clipboard();
    const auto Text = [&](int Width, int Difficulty)
    { return Cell(Width, Difficulty).data().toString(); };

    Grid()->selectionModel()->select(Cell(3, 4), QItemSelectionModel::Select);
    Grid()->selectionModel()->select(Cell(2, 1), QItemSelectionModel::Select);
    Clipboard.setText(QStringLiteral("before"));
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard.text(), QStringLiteral("\tDifficulty 1\tDifficulty 4\nWidth 2\t") +
                                    Text(2, 1) + QStringLiteral("\t\nWidth 3\t\t") + Text(3, 4) +
                                    u'\n');

    // Nothing selected: the whole table, from the grid's menu.
    Grid()->clearSelection();
    Clipboard.setText(QStringLiteral("before"));
    const std::optional<QStringList> Entries =
        TakeFromMenu(Grid()->viewport(), QStringLiteral("&Copy"));
    ASSERT_TRUE(Entries);
    EXPECT_EQ(*Entries, QStringList{QStringLiteral("&Copy")});
    const QString Whole = Clipboard.text();
    EXPECT_EQ(Whole, ChanceCopyText(*Model(), {}));
    EXPECT_EQ(Whole.count(u'\n'), 10);
    EXPECT_TRUE(Whole.startsWith(QStringLiteral("\tDifficulty 1\tDifficulty 2\t")));
    EXPECT_TRUE(Whole.contains(QStringLiteral("\nWidth 2\t28.0%\t")));
    EXPECT_TRUE(Whole.contains(QStringLiteral("\nWidth 10\t0%\t")));

    // Nothing to copy while the pool is too large.
    Set("edtHard", 9);
    Clipboard.setText(QStringLiteral("before"));
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard.text(), QStringLiteral("before"));
    EXPECT_TRUE(Shown.empty());
}

// As painted: each cell's most common colour is its chance's colour, not the
// scheme's (a selected cell included), and its text reaches 4.5:1 on it.
TEST_F(TChanceWindowTest, EveryCellReadsUnderLightAndDarkSchemes)
{
    std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(Fusion);
    const std::pair<const char*, QPalette> Schemes[] = {
        {"light", Fusion->standardPalette()},
        {"dark", DarkPalette()},
    };
    SetAll({6, 1, 1, 3, 5});
    OpenByKey();
    // A spread of chances, some cells selected, the current set among them.
    Grid()->selectionModel()->select(QItemSelection(Cell(2, 4), Cell(4, 6)),
                                     QItemSelectionModel::Select);
    for (const auto& [Scheme, Palette] : Schemes)
    {
        Table()->setPalette(Palette);
        for (int Row = 0; Row < Model()->rowCount(); ++Row)
            for (int Column = 0; Column < Model()->columnCount(); ++Column)
            {
                const QModelIndex Index = Model()->index(Row, Column);
                // The grid scrolls in a window that fits the test's screen.
                Grid()->scrollTo(Index);
                const QImage Image = Grid()->viewport()->grab().toImage();
                const qreal Scale = Image.devicePixelRatio();
                SCOPED_TRACE(testing::Message()
                             << Scheme << ", Width " << Row + 2 << " Difficulty " << Column + 1);
                const QRectF Area = QRectF(Grid()->visualRect(Index)).adjusted(1, 1, -1, -1);
                const QRect Pixels((Area.topLeft() * Scale).toPoint(),
                                   (Area.bottomRight() * Scale).toPoint());
                std::map<QRgb, int> Counts;
                for (int Y = Pixels.top(); Y < Pixels.bottom(); ++Y)
                    for (int X = Pixels.left(); X < Pixels.right(); ++X)
                        ++Counts[Image.pixel(X, Y) & RGB_MASK];
                ASSERT_FALSE(Counts.empty());
                const QRgb Background = std::max_element(Counts.begin(), Counts.end(),
                                                         [](const auto& A, const auto& B)
                                                         { return A.second < B.second; })
                                            ->first;
                EXPECT_EQ(QColor(Background),
                          Index.data(Qt::BackgroundRole).value<QBrush>().color());
                double Farthest = 1;
                for (const auto& [Colour, Count] : Counts)
                    Farthest =
                        std::max(Farthest, ContrastRatio(QColor(Colour), QColor(Background)));
                EXPECT_GE(Farthest, kLeastCellContrast);
            }
    }
}

} // namespace
} // namespace vorlane
