// SPDX-License-Identifier: MIT
// The roll history as the main window feeds and opens it.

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
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// The history as the main window feeds and opens it.
class TRollHistoryInTheWindow : public TWindowFixture
{
protected:
    TRollHistoryModel& History() const
    {
        auto* Found = Window->findChild<TRollHistoryModel*>(QStringLiteral("RollHistory"));
        EXPECT_NE(Found, nullptr);
        return *Found;
    }
    TfrmRollHistory* HistoryWindow() const { return Window->findChild<TfrmRollHistory*>(); }

    QAction* HistoryAction() const
    {
        for (QAction* Action : Window->actions())
            if (Action->text() == QStringLiteral("Roll &History"))
                return Action;
        ADD_FAILURE() << "no Roll History action";
        return nullptr;
    }

    // Presses the action's own key, as a user would, in the main window.
    void OpenByKey()
    {
        const QKeySequence Key = HistoryAction()->shortcut();
        ASSERT_EQ(Key, QKeySequence(Qt::CTRL | Qt::Key_H));
        QTest::keySequence(Window.get(), Key);
        ASSERT_NE(HistoryWindow(), nullptr);
        ASSERT_TRUE(WaitActive(HistoryWindow()));
    }

    void Roll(const TFields& Set)
    {
        SetAll(Set);
        QTest::mouseClick(RollButton(), Qt::LeftButton);
    }
};

TEST_F(TRollHistoryInTheWindow, EachRollAddsOneRowAndATooLargeOneNone)
{
    struct TCase
    {
        TFields Set;
        std::optional<bool> Success; // none: as the dice fall, or refused as too large
    };
    const TCase Cases[] = {
        {{2, 2, 0, 2, 1}, true},   // two hard tens
        {{2, 0, 0, 10, 1}, false}, // two dice never show one value ten times
        {{3, 4, 3, 4, 7}, true},   // the wiggles match the tens
        {{2, 5, 4, 2, 1}, std::nullopt}, {{5, 0, 1, 2, 1}, std::nullopt},
    };
    ShowActive();
    int Rows = 0;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Set));
        const std::size_t ShownBefore = Shown.size();
        Roll(Case.Set);
        if (PoolSize(ParametersOf(Case.Set)) > kMaxPoolSize)
        {
            EXPECT_EQ(Shown.size(), ShownBefore + 1);
            EXPECT_EQ(History().rowCount(), Rows) << "a refused roll is no roll";
            continue;
        }
        ASSERT_EQ(History().rowCount(), ++Rows);
        const TRollRecord& Newest = History().Roll(0);
        EXPECT_EQ(FieldsOf(Newest.Pool), Case.Set);
        EXPECT_EQ(Newest.Line, Label("lblRoll")->text()) << "the line exactly as shown";
        const bool Navy =
            Label("lblRoll")->palette().color(QPalette::WindowText) == QColor(kSuccessColour);
        EXPECT_EQ(Newest.Success, Navy);
        if (Case.Success)
        {
            EXPECT_EQ(Newest.Success, *Case.Success);
        }
        EXPECT_LE(std::abs(Newest.Time.secsTo(QDateTime::currentDateTime())), 5);
        EXPECT_EQ(History().index(0, TRollHistoryModel::kVerdictColumn).data().toString(),
                  Newest.Success ? QStringLiteral("Success") : QStringLiteral("Failure"));
    }
    EXPECT_EQ(History().RollsMade(), Rows);
    EXPECT_EQ(HistoryWindow(), nullptr) << "nothing opened the window";
}

TEST_F(TRollHistoryInTheWindow, CtrlHOpensTheWindowAndThenRaisesIt)
{
    ShowActive();
    Roll({2, 2, 0, 2, 1});
    OpenByKey();
    TfrmRollHistory* Opened = HistoryWindow();
    EXPECT_EQ(Opened->windowTitle(), QStringLiteral("Roll History - Vorlane Dice Roller"));
    EXPECT_TRUE(Opened->isWindow());
    EXPECT_EQ(Opened->findChild<QTableView*>()->model()->rowCount(), 1);
    EXPECT_GE(Opened->geometry().top(), Window->frameGeometry().bottom())
        << "below the window, covering none of it";

    // Back to the main window, a roll, and Ctrl+H again: the same window, on top.
    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    OpenByKey();
    EXPECT_EQ(HistoryWindow(), Opened);
    EXPECT_EQ(Window->findChildren<TfrmRollHistory*>().size(), 1);
    EXPECT_EQ(Opened->findChild<QTableView*>()->model()->rowCount(), 2);

    // Closed by Escape, then opened again with the rolls still there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Opened->isVisible());
    EXPECT_TRUE(Window->isVisible());
    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    OpenByKey();
    EXPECT_EQ(HistoryWindow(), Opened);
    EXPECT_EQ(History().rowCount(), 2);
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TRollHistoryInTheWindow, TheResultStripsMenuOpensIt)
{
    ShowActive();
    QLabel* Line = Label("lblRoll");
    QStringList Offered;
    WhileModal(
        [&]
        {
            QContextMenuEvent Event(QContextMenuEvent::Mouse, Line->rect().center(),
                                    Line->mapToGlobal(Line->rect().center()));
            QApplication::sendEvent(Line, &Event);
        },
        [&](QWidget*)
        {
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(Menu, nullptr);
            for (const QAction* Action : Menu->actions())
                Offered << Action->text();
            // Copy is disabled before a roll: the keys pass it by.
            for (qsizetype Step = 0;
                 Step < Menu->actions().size() &&
                 (!Menu->activeAction() || Menu->activeAction()->text() != u"Roll &History");
                 ++Step)
                QTest::keyClick(Menu, Qt::Key_Down);
            QTest::keyClick(Menu, Qt::Key_Return);
        });
    EXPECT_TRUE(Offered.contains(QStringLiteral("Roll &History")))
        << Offered.join(u' ').toStdString();
    ASSERT_NE(HistoryWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(HistoryWindow()));
}

// The fields take the row's pool through the spin controls, so the worker
// gets it as after any change; nothing is rolled. From a full pool of hard
// and wiggle dice, which a careless order would let lower the dice.
TEST_F(TRollHistoryInTheWindow, UseThisPoolSetsTheFieldsAndTheWorkersSet)
{
    const TFields Chosen{8, 1, 1, 3, 2};
    ShowActive();
    Roll(Chosen);
    Roll({2, 0, 0, 10, 1});
    SetAll({2, 4, 4, 2, 1});
    ASSERT_EQ(Positions(), (TFields{2, 4, 4, 2, 1}));
    const QString Line = Label("lblRoll")->text();
    OpenByKey();
    auto* Table = HistoryWindow()->findChild<QTableView*>();
    Table->setCurrentIndex(History().index(1, 0));
    QTest::keyClick(Table, Qt::Key_Return);
    EXPECT_EQ(Positions(), Chosen);
    EXPECT_EQ(HandedOver(), Chosen);
    for (std::size_t Index = 0; Index < kEditNames.size(); ++Index)
        EXPECT_EQ(Edit(kEditNames[Index])->text(), QString::number(Chosen[Index]))
            << kEditNames[Index];
    EXPECT_EQ(Label("lblRoll")->text(), Line) << "it does not roll";
    EXPECT_EQ(History().rowCount(), 2);

    // A double click on the other row.
    DoubleClick(Table, History().index(0, 0));
    EXPECT_EQ(Positions(), (TFields{2, 0, 0, 10, 1}));
    EXPECT_EQ(HandedOver(), (TFields{2, 0, 0, 10, 1}));
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TRollHistoryInTheWindow, ClosesWithTheMainWindow)
{
    ShowActive();
    Roll({2, 2, 0, 2, 1});
    OpenByKey();
    QPointer<TfrmRollHistory> Opened = HistoryWindow();
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    ASSERT_TRUE(Opened);
    EXPECT_FALSE(Opened->isVisible());
    EXPECT_EQ(IdleThreadsOnceSettled(0), 0) << "the worker has ended: " << IdleThreadStates();
    Window.reset();
    EXPECT_FALSE(Opened) << "gone with the main window";
}

// Through the real file dialog, which offers roll-history.csv.
TEST_F(TRollHistoryInTheWindow, CtrlSSavesThroughTheFileDialog)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Path = Folder.filePath(QStringLiteral("kept.csv"));
    ShowActive();
    Roll({2, 2, 0, 2, 1});
    Roll({2, 0, 0, 10, 1});
    OpenByKey();
    QString Offered;
    WhileModal([&]
               { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
               [&](QWidget*)
               {
                   // The dialog reads its folder first, in the event loop.
                   QFileDialog* Dialog = nullptr;
                   ASSERT_TRUE(QTest::qWaitFor(
                       [&]
                       {
                           Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                           return Dialog != nullptr;
                       }));
                   // Ends the dialog should the keys not end it.
                   QTimer::singleShot(10'000, Dialog, &QDialog::reject);
                   EXPECT_EQ(Dialog->acceptMode(), QFileDialog::AcceptSave);
                   Offered = QFileInfo(Dialog->selectedFiles().value(0)).fileName();
                   // Typed into its file name, as a user would, then Save.
                   auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                   auto* Buttons = Dialog->findChild<QDialogButtonBox*>();
                   ASSERT_TRUE(Name && Buttons);
                   Name->setText(Path);
                   QTest::mouseClick(Buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
               });
    EXPECT_EQ(Offered, QStringLiteral("roll-history.csv"));
    QFile Saved(Path);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(Saved.readAll(), HistoryCsv(History()));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"kept.csv"});
    EXPECT_TRUE(Shown.empty());
}

} // namespace
} // namespace vorlane
