// SPDX-License-Identifier: MIT
// The roll history window on its own, with a model of the test's; as the
// main window opens it and feeds it: ui/main/tests/RollHistoryInTheWindowTest.cpp.

#include <functional>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/common/Contrast.h"
#include "ui/common/Outcome.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/common/tests/Schemes.h"
#include "ui/controls/FocusRing.h"
#include "ui/history/RollHistoryExport.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistoryWindow.h"

namespace vorlane
{
namespace
{

using namespace uitest;

const QDate kDay(2026, 12, 15);

// The window on a model of the test's own, its boxes answered by the test.
class TRollHistoryWindow : public testing::Test
{
protected:
    TRollHistoryWindow()
    {
        Model.Append({QDateTime(kDay, QTime(8, 1, 2)), {2, 0, 0, 2, 1}, "3 / 3 ", true});
        Model.Append({QDateTime(kDay, QTime(8, 1, 3)), {2, 0, 0, 10, 1}, "1 / 9 ", false});
        Model.Append({QDateTime(kDay, QTime(8, 1, 4)),
                      {4, 2, 1, 3, 6},
                      "6 / 6 / 8 / 9 / 10 / 10 / W ",
                      true});
        Window = std::make_unique<TfrmRollHistory>(
            Model, QLocale(QLocale::English, QLocale::UnitedStates),
            [this](QWidget* Parent, const QString& Text)
            {
                EXPECT_EQ(Parent, Window.get());
                Shown.push_back(Text);
            },
            nullptr,
            [this](QWidget* Parent, const QString& Question)
            {
                EXPECT_EQ(Parent, Window.get());
                Asked.push_back(Question);
                return Answer;
            },
            [this](QWidget*, const QString& Suggested)
            {
                Suggestions.push_back(Suggested);
                return SavePath;
            });
        Window->show();
        EXPECT_TRUE(WaitActive(Window.get()));
    }

    template <typename T = QWidget> T* Control(const char* Name) const
    {
        auto* Found = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }
    QTableView* Table() const { return Control<QTableView>("grdRolls"); }
    QString Summary() const { return Control<QLabel>("lblSummary")->text(); }

    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    }

    TRollHistoryModel Model;
    std::vector<QString> Shown, Asked, Suggestions;
    bool Answer = false;
    QString SavePath;
    std::unique_ptr<TfrmRollHistory> Window;
};

TEST_F(TRollHistoryWindow, ShowsTheRollsNewestFirstUnderTheirSummary)
{
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Roll History - Vorlane Dice Roller"));
    EXPECT_TRUE(Window->isWindow());
    EXPECT_FALSE(Window->isModal());
    EXPECT_EQ(Table()->model(), &Model);
    EXPECT_EQ(Summary(), QStringLiteral("3 rolls: 2 successes (66.7%)"));
    EXPECT_EQ(QApplication::focusWidget(), Table()) << "the keys work on the table at once";
    // Every column shows its widest text whole.
    const QHeaderView* Header = Table()->horizontalHeader();
    for (int Column = 0; Column < Model.columnCount(); ++Column)
    {
        const QModelIndex Cell = Model.index(0, Column);
        EXPECT_GE(Header->sectionSize(Column), Table()->sizeHintForIndex(Cell).width())
            << Model.headerData(Column, Qt::Horizontal).toString().toStdString();
    }
    EXPECT_FALSE(Table()->verticalHeader()->isVisible());
    EXPECT_EQ(Table()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed)
        << "no row is measured";
    Model.Append({QDateTime(kDay, QTime(8, 2)), {2, 0, 0, 10, 1}, "2 / 5 ", false});
    EXPECT_EQ(Summary(), QStringLiteral("4 rolls: 2 successes (50%)")) << "follows each roll";
    EXPECT_EQ(Table()->model()->index(0, TRollHistoryModel::kResultColumn).data().toString(),
              QStringLiteral("2 / 5 "));
    // A roll wider than any before widens its columns, the faces and the sets.
    Model.Append({QDateTime(kDay, QTime(8, 3)),
                  {10, 0, 0, 2, 1},
                  "1 / 1 / 2 / 2 / 3 / 3 / 10 / 10 / 10 / 10 ",
                  true});
    for (const int Column : {TRollHistoryModel::kResultColumn, TRollHistoryModel::kSetsColumn})
    {
        EXPECT_GE(Header->sectionSize(Column),
                  Table()->sizeHintForIndex(Model.index(0, Column)).width())
            << Model.headerData(Column, Qt::Horizontal).toString().toStdString();
    }
}

// Copy gives the selected rows in the table's order, or the current row.
TEST_F(TRollHistoryWindow, CtrlCCopiesTheSelectedRowsTabSeparated)
{
    const QString Header = QStringLiteral(
        "Time\tDice\tHard\tWiggle\tWidth\tDifficulty\tResult\tVerdict\tSets\tTyped\n");
    QItemSelectionModel* Selection = Table()->selectionModel();
    Selection->select(Model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Selection->select(Model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              Header +
                  QStringLiteral("08:01:04\t4\t2\t1\t3\t6\t6 / 6 / 8 / 9 / 10 / 10 / W\tSuccess\t"
                                 "3\u00d710, 2\u00d76\tno\n"
                                 "08:01:02\t2\t0\t0\t2\t1\t3 / 3\tSuccess\t2\u00d73\tno\n"));

    Selection->clearSelection();
    Table()->setCurrentIndex(Model.index(1, 3));
    Selection->clearSelection();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              Header + QStringLiteral("08:01:03\t2\t0\t0\t10\t1\t1 / 9\tFailure\tnone\tno\n"));
}

TEST_F(TRollHistoryWindow, EnterOrADoubleClickAsksForTheRowsPool)
{
    QSignalSpy Chosen(Window.get(), &TfrmRollHistory::PoolChosen);
    Table()->setCurrentIndex(Model.index(0, 0));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ASSERT_EQ(Chosen.count(), 1);
    EXPECT_EQ(Chosen[0][0].value<TPoolParameters>(), (TPoolParameters{2, 0, 0, 10, 1}));
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Chosen.count(), 2) << "the keypad's Enter too";

    DoubleClick(Table(), Model.index(2, TRollHistoryModel::kResultColumn));
    ASSERT_EQ(Chosen.count(), 3);
    EXPECT_EQ(Chosen[2][0].value<TPoolParameters>(), (TPoolParameters{2, 0, 0, 2, 1}));
    EXPECT_EQ(Model.rowCount(), 3) << "choosing a pool rolls nothing";
}

TEST_F(TRollHistoryWindow, EscapeOrCtrlWClosesIt)
{
    struct TCase
    {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    for (const TCase& Case : {TCase{Qt::Key_Escape, {}}, TCase{Qt::Key_W, Qt::ControlModifier}})
    {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
        Press(Case.Key, Case.Modifiers);
        EXPECT_FALSE(Window->isVisible()) << "key " << Case.Key;
        EXPECT_EQ(Model.rowCount(), 3) << "the history stays";
    }
}

// Only a yes empties it; then nothing is left to save or clear.
TEST_F(TRollHistoryWindow, ClearAsksFirst)
{
    auto* Clear = Control<QPushButton>("btnClear");
    Answer = false;
    QTest::mouseClick(Clear, Qt::LeftButton);
    ASSERT_EQ(Asked.size(), 1U);
    EXPECT_TRUE(Asked[0].startsWith(QStringLiteral("Clear the roll history?")));
    EXPECT_EQ(Model.rowCount(), 3) << "no kept it";

    Answer = true;
    // By keyboard this time: Tab goes from the table to the chart under it,
    // the chooser of its dice beside it, then along the buttons, Enter
    // presses.
    Table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->hasFocus(); }));
    for (const char* Next : {"chtFaces", "cmbDice", "btnSave", "btnSaveChart", "btnClear"})
    {
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(Next));
    }
    ASSERT_EQ(QApplication::focusWidget(), Clear);
    Press(Qt::Key_Return);
    EXPECT_EQ(Asked.size(), 2U);
    EXPECT_EQ(Model.rowCount(), 0);
    EXPECT_EQ(Model.RollsMade(), 0);
    EXPECT_EQ(Summary(), QStringLiteral("No rolls yet."));
    EXPECT_FALSE(Clear->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("btnSave")->isEnabled());
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Suggestions.empty()) << "nothing to save";
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TRollHistoryWindow, CtrlSSavesTheCsvWhereTheUserSays)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    SavePath = Folder.filePath(QStringLiteral("rolls.csv"));
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Suggestions.size(), 1U);
    EXPECT_EQ(QFileInfo(Suggestions[0]).fileName(), QStringLiteral("roll-history.csv"));
    QFile Saved(SavePath);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(Saved.readAll(), HistoryCsv(Model));
    EXPECT_TRUE(Shown.empty());

    // A cancelled dialog writes nothing.
    SavePath.clear();
    QTest::mouseClick(Control<QPushButton>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(Suggestions.size(), 2U);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"rolls.csv"});

    // A failed save is shown on this window, naming the file, the folder
    // that takes no file and the reason.
    SavePath = Folder.filePath(QStringLiteral("rolls.csv/inside.csv"));
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_EQ(Shown[0], QStringLiteral("The roll history could not be saved to \"%1\": no file "
                                       "can be made in the folder \"%2\" (Not a directory).")
                            .arg(SavePath, Folder.filePath(QStringLiteral("rolls.csv"))));
}

// The first save of the run starts in the documents folder; each later one
// where the last save went, whatever was cancelled or failed in between.
TEST_F(TRollHistoryWindow, SavesStartInTheDocumentsFolderThenWhereTheLastWent)
{
    QTemporaryDir First, Second;
    ASSERT_TRUE(First.isValid() && Second.isValid());
    const auto Offered = [](const QString& Folder)
    { return QDir(Folder).filePath(QStringLiteral("roll-history.csv")); };
    const struct
    {
        QString Answer; // where the user saves; none: cancelled
        QString Offered;
    } Steps[] = {
        {First.filePath(QStringLiteral("a.csv")), Offered(FirstSaveFolder())},
        {QString(), Offered(First.path())},
        {Second.filePath(QStringLiteral("b.csv")), Offered(First.path())},
        {Second.filePath(QStringLiteral("gone/c.csv")), Offered(Second.path())}, // fails
        {First.filePath(QStringLiteral("d.csv")), Offered(Second.path())},
        {QString(), Offered(First.path())},
    };
    for (const auto& Step : Steps)
    {
        SavePath = Step.Answer;
        Suggestions.clear();
        Press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(Suggestions.size(), 1U);
        EXPECT_EQ(Suggestions[0], Step.Offered) << "then saved to " << Step.Answer.toStdString();
    }
    EXPECT_EQ(Shown.size(), 1U) << "the save into a missing folder";
}

// A name typed without a suffix is saved with ".csv"; one with a suffix of
// its own as it is.
TEST_F(TRollHistoryWindow, ANameWithoutASuffixIsSavedAsCsv)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    for (const char* Typed : {"noext", "dotted.", "rolls.txt"})
    {
        SavePath = Folder.filePath(QString::fromLatin1(Typed));
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"dotted.csv", "noext.csv", "rolls.txt"}));
    QFile Saved(Folder.filePath(QStringLiteral("noext.csv")));
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(Saved.readAll(), HistoryCsv(Model));
    EXPECT_TRUE(Shown.empty());
}

// Navy and red on the verdict's own light cell, whatever the scheme, read off
// the pixels: 4.5:1 at the least, as text of the table's size needs.
TEST_F(TRollHistoryWindow, TheVerdictIsLegibleOnALightAndADarkScheme)
{
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(49, 49, 49));
    Dark.setColor(QPalette::Base, QColor(35, 35, 35));
    Dark.setColor(QPalette::Text, QColor(220, 220, 220));
    for (const QPalette& Palette : {QPalette(), Dark})
    {
        Window->setPalette(Palette);
        const QImage Picture = Table()->viewport()->grab().toImage();
        const qreal Ratio = Picture.devicePixelRatio();
        for (int Row = 0; Row < Model.rowCount(); ++Row)
        {
            const bool Success = Model.Roll(Row).Success;
            const QColor Ink(Success ? kTableSuccessColour : kTableFailureColour);
            const QRect Cell =
                Table()->visualRect(Model.index(Row, TRollHistoryModel::kVerdictColumn));
            const QRect Pixels(Cell.topLeft() * Ratio, Cell.size() * Ratio);
            const QColor Background = Picture.pixelColor(Pixels.right() - 2, Pixels.top() + 2);
            int Inked = 0;
            for (int Y = Pixels.top(); Y <= Pixels.bottom(); ++Y)
                for (int X = Pixels.left(); X <= Pixels.right(); ++X)
                    Inked += Picture.pixelColor(X, Y) == Ink;
            EXPECT_GT(Inked, 5) << "row " << Row << ": the word is drawn in its colour";
            EXPECT_GE(ContrastRatio(Ink, Background), 4.5)
                << "row " << Row << " on " << Background.name().toStdString();
        }
    }
}

// Opened, the newest roll is current and selected, the keyboard on it; each
// time it opens again, and when the first roll comes while it is open.
TEST_F(TRollHistoryWindow, OpensOnTheNewestRollWithTheKeyboardOnIt)
{
    const auto ExpectOnTheNewest = [&](const char* When)
    {
        EXPECT_EQ(Table()->currentIndex(), Model.index(0, 0)) << When;
        const QModelIndexList Rows = Table()->selectionModel()->selectedRows();
        ASSERT_EQ(Rows.size(), 1) << When;
        EXPECT_EQ(Rows[0].row(), 0) << When;
        EXPECT_EQ(QApplication::focusWidget(), Table()) << When;
    };
    ExpectOnTheNewest("at the first opening");

    Table()->setCurrentIndex(Model.index(2, 3));
    Table()->selectAll();
    Press(Qt::Key_Escape);
    ASSERT_FALSE(Window->isVisible());
    Model.Append({QDateTime(kDay, QTime(8, 2)), {2, 0, 0, 10, 1}, "2 / 5 ", false});
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    ExpectOnTheNewest("opened again after a roll");

    TRollHistoryModel Empty;
    TfrmRollHistory Waiting(Empty, QLocale::c(), [](QWidget*, const QString&) {});
    Waiting.show();
    Waiting.activateWindow();
    ASSERT_TRUE(WaitActive(&Waiting));
    QTableView* Rolls = Waiting.findChild<QTableView*>(QStringLiteral("grdRolls"));
    EXPECT_FALSE(Rolls->currentIndex().isValid()) << "nothing to stand on";
    Empty.Append({QDateTime(kDay, QTime(9, 0)), {2, 2, 0, 2, 1}, "10 / 10 ", true});
    EXPECT_EQ(Rolls->currentIndex(), Empty.index(0, 0)) << "the first roll while open";
    EXPECT_EQ(Rolls->selectionModel()->selectedRows().size(), 1);
}

// Read as a screen reader reads it: each cell of a row with its column's
// name, the verdict by its word, the sets the best first.
TEST_F(TRollHistoryWindow, EachRowIsReadWithItsColumnNames)
{
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Table());
    ASSERT_TRUE(Read && Read->tableInterface());
    QAccessibleTableInterface& Cells = *Read->tableInterface();
    const QStringList Expected[] = {
        {"Time 08:01:04", "Dice 4", "Hard 2", "Wiggle 1", "Width 3", "Difficulty 6",
         "Result 6 / 6 / 8 / 9 / 10 / 10 / W", "Verdict Success", "Sets 3\u00d710, 2\u00d76",
         "Typed no"},
        {"Time 08:01:03", "Dice 2", "Hard 0", "Wiggle 0", "Width 10", "Difficulty 1",
         "Result 1 / 9", "Verdict Failure", "Sets none", "Typed no"},
    };
    for (int Row = 0; Row < 2; ++Row)
    {
        QStringList Names;
        for (int Column = 0; Column < Cells.columnCount(); ++Column)
            Names << Cells.cellAt(Row, Column)->text(QAccessible::Name);
        EXPECT_EQ(Names, Expected[Row]);
    }
    EXPECT_EQ(Cells.columnDescription(TRollHistoryModel::kVerdictColumn),
              QStringLiteral("Verdict"));
    EXPECT_EQ(Cells.columnDescription(TRollHistoryModel::kSetsColumn), QStringLiteral("Sets"));
    EXPECT_EQ(Cells.columnDescription(TRollHistoryModel::kTypedColumn), QStringLiteral("Typed"));
}

// The current row wears the focus ring while the table has the keyboard,
// read off the pixels: along the row's edge, over every cell, it stands out
// by 3:1 from what it covers (the selection's highlight, the verdict's own
// light cell), as the main window's ring does; without the keyboard, none.
TEST_F(TRollHistoryWindow, TheCurrentRowWearsTheFocusRingOnALightAndADarkScheme)
{
    std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(Fusion);
    const std::pair<const char*, QPalette> Schemes[] = {
        {"light", Fusion->standardPalette()},
        {"dark", DarkPalette()},
    };
    for (const auto& [Scheme, Palette] : Schemes)
    {
        SCOPED_TRACE(Scheme);
        Window->setPalette(Palette);
        Table()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->hasFocus(); }));
        const auto Picture = [&]
        {
            QImage Image = Table()->viewport()->grab().toImage();
            return std::pair(Image, Image.devicePixelRatio());
        };
        const auto [Focused, Ratio] = Picture();
        const auto At = [&, Ratio = Ratio](const QImage& Image, int X, int Y)
        { return Image.pixelColor(QPoint(X, Y) * Ratio); };
        std::vector<std::tuple<int, int, QColor>> Ring; // where, and what is under it
        for (int Column = 0; Column < Model.columnCount(); ++Column)
        {
            SCOPED_TRACE(Model.headerData(Column, Qt::Horizontal).toString().toStdString());
            const QRect Cell = Table()->visualRect(Model.index(0, Column));
            // Right of the text, on the top edge and just inside it.
            const int X = Cell.right() - 3;
            const QColor Edge = At(Focused, X, Cell.top());
            const QColor Inside = At(Focused, X, Cell.top() + kFocusRingWidth + 1);
            EXPECT_GE(ContrastRatio(Edge, Inside), kLeastFocusContrast)
                << Edge.name().toStdString() << " on " << Inside.name().toStdString();
            EXPECT_EQ(Edge, At(Focused, X, Cell.bottom()));
            Ring.emplace_back(X, Cell.top(), Inside);
            if (Column == TRollHistoryModel::kVerdictColumn)
                EXPECT_EQ(Inside, QColor(kTableOutcomeBackground)) << "its own light cell";
            else
                EXPECT_EQ(Inside, Palette.color(QPalette::Active, QPalette::Highlight))
                    << "selected";
        }
        const QRect First = Table()->visualRect(Model.index(0, 0));
        EXPECT_GE(
            ContrastRatio(At(Focused, First.left(), First.center().y()),
                          At(Focused, First.left() + kFocusRingWidth + 1, First.center().y())),
            kLeastFocusContrast)
            << "the ring closes on the left";

        Control<QPushButton>("btnSave")->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Table()->hasFocus(); }));
        const QImage Unfocused = Picture().first;
        for (const auto& [X, Y, Under] : Ring)
            EXPECT_EQ(At(Unfocused, X, Y), Under) << "no ring without the keyboard";
    }
}

// In a window smaller than its columns the table scrolls, to the verdict
// too, and shows a few rows at the least.
TEST_F(TRollHistoryWindow, MadeSmallTheTableScrolls)
{
    Window->resize(Window->minimumSizeHint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->size() == Window->minimumSizeHint(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table()->horizontalScrollBar()->isVisible(); }));
    EXPECT_GE(Table()->viewport()->height(), 3 * Table()->rowHeight(0)) << "three rows in sight";
    const QModelIndex Verdict = Model.index(0, TRollHistoryModel::kVerdictColumn);
    EXPECT_FALSE(Table()->viewport()->rect().contains(Table()->visualRect(Verdict)));
    Table()->setFocus();
    for (int Step = 0; Step < TRollHistoryModel::kVerdictColumn; ++Step)
        Press(Qt::Key_Right);
    EXPECT_EQ(Table()->currentIndex(), Verdict);
    EXPECT_TRUE(Table()->viewport()->rect().contains(Table()->visualRect(Verdict)))
        << "scrolled to the keyboard's cell";
}

// Through the real file dialog: it starts in the documents folder, a name
// typed without a suffix is saved with ".csv", and the next save starts
// where that one went.
TEST(TRollHistorySaveDialog, AddsTheSuffixAndStartsWhereTheLastSaveWent)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    TRollHistoryModel Model;
    Model.Append({QDateTime(kDay, QTime(8, 1, 2)), {2, 0, 0, 2, 1}, "3 / 3 ", true});
    std::vector<QString> Shown;
    TfrmRollHistory Window(Model, QLocale::c(),
                           [&](QWidget*, const QString& Text) { Shown.push_back(Text); });
    Window.show();
    std::vector<QString> Started;
    const auto SaveAs = [&](const QString& Typed)
    {
        // The offscreen platform gives the activation back to no window
        // when the dialog closes, where a window manager gives it back.
        Window.activateWindow();
        ASSERT_TRUE(WaitActive(&Window));
        QTimer Meanwhile;
        Meanwhile.setSingleShot(true);
        QObject::connect(
            &Meanwhile, &QTimer::timeout,
            [&]
            {
                auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(Dialog, nullptr);
                QTimer::singleShot(10'000, Dialog, &QDialog::reject); // should the keys not end it
                Started.push_back(Dialog->directory().absolutePath());
                auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                auto* Buttons = Dialog->findChild<QDialogButtonBox*>();
                ASSERT_TRUE(Name && Buttons);
                Name->setText(Typed);
                QTest::mouseClick(Buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
            });
        Meanwhile.start(0);
        QTest::keyClick(&Window, Qt::Key_S, Qt::ControlModifier);
    };
    SaveAs(Folder.filePath(QStringLiteral("noext")));
    SaveAs(QStringLiteral("second"));
    ASSERT_EQ(Started.size(), 2U);
    EXPECT_EQ(Started[0], QDir(FirstSaveFolder()).absolutePath());
    EXPECT_EQ(Started[1], QDir(Folder.path()).absolutePath());
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"noext.csv", "second.csv"}));
    EXPECT_TRUE(Shown.empty());
}

// A laptop's screen of 1366 by 768 at twice the scale, 683 by 384 to the
// windows, and the desktop's font at 14 points (CMakeLists.txt).
TEST(TRollHistoryWindowOnALaptopScreen, ItCanBeMadeSmallEnoughToFit)
{
    // What a desktop takes of the screen besides the window's client area:
    // a panel and the window's title bar and borders.
    constexpr int kDesktopTakesHigh = 64;
    constexpr int kDesktopTakesWide = 16;
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(Screen.size(), QSize(683, 384)) << "the screen the test is meant for";
    const QFont Before = QApplication::font();
    QApplication::setFont(QFont(Before.family(), 14));
    TRollHistoryModel Model;
    Model.Append({QDateTime(kDay, QTime(8, 1, 2)), {2, 0, 0, 2, 1}, "3 / 3 ", true});
    {
        TfrmRollHistory Window(Model, QLocale::c(), [](QWidget*, const QString&) {});
        const QSize Least = Window.minimumSizeHint();
        EXPECT_LE(Least.width(), Screen.width() - kDesktopTakesWide)
            << testing::PrintToString(Least);
        EXPECT_LE(Least.height(), Screen.height() - kDesktopTakesHigh)
            << testing::PrintToString(Least);
        Window.resize(Screen.size() - QSize(kDesktopTakesWide, kDesktopTakesHigh));
        Window.show();
        auto* Rolls = Window.findChild<QTableView*>(QStringLiteral("grdRolls"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Rolls->horizontalScrollBar()->isVisible(); }))
            << "the table scrolls";
    }
    QApplication::setFont(Before);
}

} // namespace
} // namespace vorlane
