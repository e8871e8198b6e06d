// SPDX-License-Identifier: MIT
// The roll history window on its own, with a model of the test's; as the
// main window opens it and feeds it: ui/main/tests/RollHistoryInTheWindowTest.cpp.

#include <functional>
#include <optional>
#include <vector>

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
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/common/Contrast.h"
#include "ui/common/Outcome.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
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
}

// Copy gives the selected rows in the table's order, or the current row.
TEST_F(TRollHistoryWindow, CtrlCCopiesTheSelectedRowsTabSeparated)
{
    const QString Header =
        QStringLiteral("Time\tDice\tHard\tWiggle\tWidth\tDifficulty\tResult\tVerdict\n");
    QItemSelectionModel* Selection = Table()->selectionModel();
    Selection->select(Model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Selection->select(Model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              Header +
                  QStringLiteral("08:01:04\t4\t2\t1\t3\t6\t6 / 6 / 8 / 9 / 10 / 10 / W\tSuccess\n"
                                 "08:01:02\t2\t0\t0\t2\t1\t3 / 3\tSuccess\n"));

    Selection->clearSelection();
    Table()->setCurrentIndex(Model.index(1, 3));
    Selection->clearSelection();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              Header + QStringLiteral("08:01:03\t2\t0\t0\t10\t1\t1 / 9\tFailure\n"));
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
    // By keyboard this time: Tab leaves the table for the buttons, Enter presses.
    Table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->hasFocus(); }));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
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
    ASSERT_EQ(Suggestions, std::vector<QString>{QStringLiteral("roll-history.csv")});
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

} // namespace
} // namespace vorlane
