// SPDX-License-Identifier: MIT
// Saved pools as the main window keeps and sets them: Ctrl+D, Ctrl+1 to
// Ctrl+9 and the Saved Pools window that F3 opens; and a run that keeps no
// pool, which writes nothing. Each test has a data folder of its own.

#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/HelpBox.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolNameDialog.h"
#include "ui/pools/PoolStore.h"
#include "ui/pools/SavedPoolsWindow.h"
#include "ui/pools/tests/SamplePools.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// The window made anew over a data folder of the test's own.
class TSavedPoolsInTheWindow : public TWindowFixture
{
protected:
    TSavedPoolsInTheWindow() : FormerData(qgetenv("XDG_DATA_HOME"))
    {
        EXPECT_TRUE(Home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(Data()));
        MakeWindow();
        Said.emplace(Control("Panel1")->findChild<TAnnouncement*>()->notice());
    }
    ~TSavedPoolsInTheWindow() override
    {
        Window.reset();
        qputenv("XDG_DATA_HOME", FormerData);
    }

    // Shown and given the keyboard; on X11 with no window manager (the
    // X11 run of these tests), nobody else would give it.
    void ShowActive()
    {
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    QString Data() const { return Home.filePath(QStringLiteral("data")); }
    TPoolStore Store() const { return TPoolStore(TPoolStore::DefaultPath()); }
    void Save(const QList<TSavedPool>& Pools) const
    {
        for (const TSavedPool& Pool : Pools)
            Store().Change([&](QList<TSavedPool>& List) { KeepPool(List, Pool, false); });
    }

    // Presses Key (Ctrl+D) from From and answers the name dialog with Typed
    // (none: cancels it); what the dialog offered, if it came up.
    std::optional<QString> KeepByKey(QWidget* From, const std::optional<QString>& Typed,
                                     const std::function<void()>& AfterwardsInside = {})
    {
        std::optional<QString> Offered;
        WhileModal([&] { QTest::keyClick(From, Qt::Key_D, Qt::ControlModifier); },
                   [&](QWidget* Modal)
                   {
                       auto* Dialog = qobject_cast<TPoolNameDialog*>(Modal);
                       if (!Dialog)
                           return;
                       // The offscreen platform leaves a box over a second
                       // window inactive; a window manager activates it.
                       Dialog->activateWindow();
                       EXPECT_TRUE(WaitActive(Dialog));
                       auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("edtName"));
                       Offered = Name->text();
                       EXPECT_EQ(Name->selectedText(), Name->text());
                       if (!Typed)
                       {
                           Dialog->reject();
                           return;
                       }
                       Name->setText(*Typed); // typing itself: PoolKeeperTest
                       if (AfterwardsInside)
                           QTimer::singleShot(0, AfterwardsInside);
                       QTest::keyClick(Name, Qt::Key_Return);
                   });
        // The offscreen platform gives the activation back to no window.
        From->window()->activateWindow();
        EXPECT_TRUE(WaitActive(From->window()));
        return Offered;
    }

    QTemporaryDir Home;
    QByteArray FormerData;
    std::optional<TAppearances> Said;
};

TEST_F(TSavedPoolsInTheWindow, CtrlDKeepsTheCurrentPoolUnderTheNameGivenFromAnyControl)
{
    struct TCase
    {
        const char* From;
        TFields Set;
        const char* Offered;
        const char* Typed;
    };
    const TCase Cases[] = {
        {"btnRoll", {6, 1, 0, 2, 4}, "6 dice, 1 hard, width 2, difficulty 4", "Sword"},
        // In an edit, where Qt on X11 gives Ctrl+D to line edits as Delete.
        {"edtDice", {4, 0, 0, 2, 6}, "4 dice, width 2, difficulty 6", "  Dodge  "},
        {"edtWiggle", {5, 0, 1, 3, 7}, "5 dice, 1 wiggle, width 3, difficulty 7", "Spell \u2728"},
    };
    ShowActive();
    QList<TSavedPool> Kept;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.From);
        SetAll(Case.Set);
        QWidget* From = Control(Case.From);
        Focus(From);
        const QString FieldText = Edit("edtDice")->text();
        EXPECT_EQ(KeepByKey(From, QString::fromUtf8(Case.Typed)), QString::fromUtf8(Case.Offered));
        Kept << TSavedPool{QString::fromUtf8(Case.Typed).trimmed(), ParametersOf(Case.Set)};
        EXPECT_EQ(Store().Read().Pools, Kept);
        EXPECT_EQ(Positions(), Case.Set) << "keeping changes no field";
        EXPECT_EQ(Edit("edtDice")->text(), FieldText) << "nor deletes from one";
        ASSERT_FALSE(Said->Said.empty());
        EXPECT_EQ(Said->Said.back(), SpokenKeptPool(Kept.back()));
    }
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TSavedPoolsInTheWindow, CtrlDAsksBeforeReplacingAPoolOfTheSameName)
{
    Save(kThreePools);
    ShowActive();
    SetAll({2, 0, 0, 2, 1});
    for (const QMessageBox::StandardButton Answer : {QMessageBox::No, QMessageBox::Yes})
    {
        QString Question;
        KeepByKey(RollButton(), QStringLiteral("dodge"),
                  [&]
                  {
                      auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                      ASSERT_NE(Box, nullptr);
                      Question = Box->text();
                      Box->button(Answer)->click();
                  });
        EXPECT_EQ(Question, QStringLiteral("A pool named 'Dodge' is already saved: 4 dice, 0 hard, "
                                           "0 wiggle, width 2, difficulty 6. Replace it?"));
    }
    QList<TSavedPool> Expected = kThreePools;
    Expected[1] = {QStringLiteral("dodge"), {2, 0, 0, 2, 1}};
    EXPECT_EQ(Store().Read().Pools, Expected) << "replaced in its place, after the yes";
}

TEST_F(TSavedPoolsInTheWindow, APoolOfMoreThanTenDiceIsNotKeptAndTheWindowsOwnWordsSayWhy)
{
    ShowActive();
    SetAll({2, 0, 0, 2, 1});
    Set("edtHard", 9);
    ASSERT_EQ(Positions(), (TFields{2, 9, 0, 2, 1}));
    const QString Why = QStringLiteral("The pool has 11 dice, more than the 10 a roll allows.");
    EXPECT_TRUE(Edit("edtHard")->toolTip().startsWith(Why))
        << Edit("edtHard")->toolTip().toStdString();
    QTest::keyClick(RollButton(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Shown, std::vector<QString>{QStringLiteral("This pool cannot be kept. ") + Why});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no name asked for";
    EXPECT_FALSE(QFileInfo::exists(Store().Path()));
}

TEST_F(TSavedPoolsInTheWindow, CtrlOneToNineSetTheFirstNineSavedPoolsAndSayWhichItIs)
{
    Save(kThreePools);
    ShowActive();
    struct TCase
    {
        Qt::Key Key;
        const char* From;
        std::optional<TSavedPool> Sets;
    };
    const TCase Cases[] = {
        {Qt::Key_2, "btnRoll", kThreePools[1]}, {Qt::Key_1, "edtWidth", kThreePools[0]},
        {Qt::Key_3, "edtHard", kThreePools[2]}, {Qt::Key_4, "btnRoll", std::nullopt},
        {Qt::Key_9, "edtDice", std::nullopt},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Key - Qt::Key_0);
        Focus(Control(Case.From));
        const TFields Before = Positions();
        QTest::keyClick(Control(Case.From), Case.Key, Qt::ControlModifier);
        ASSERT_FALSE(Said->Said.empty());
        if (Case.Sets)
        {
            EXPECT_EQ(Positions(), FieldsOf(Case.Sets->Pool));
            EXPECT_EQ(HandedOver(), FieldsOf(Case.Sets->Pool)) << "the worker has it too";
            EXPECT_EQ(Said->Said.back(), SpokenSavedPool(*Case.Sets));
        }
        else
        {
            EXPECT_EQ(Positions(), Before);
            EXPECT_EQ(Said->Said.back(), QStringLiteral("No saved pool %1. Ctrl+D keeps the "
                                                        "current pool.")
                                             .arg(Case.Key - Qt::Key_0));
        }
    }
    EXPECT_EQ(Said->Said[0], QStringLiteral("Pool 'Dodge': 4 dice, 0 hard, 0 wiggle, width 2, "
                                            "difficulty 6"));
    // The keys follow the file: another window moves Spell to the top.
    Store().Change([](QList<TSavedPool>& Pools) { MovePool(Pools, QStringLiteral("Spell"), -2); });
    QTest::keyClick(RollButton(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Positions(), FieldsOf(kThreePools[2].Pool));
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TSavedPoolsInTheWindow, AQuickKeyMeetingADamagedFileSaysSoOnceAndUsesWhatCanBeRead)
{
    QDir().mkpath(QFileInfo(Store().Path()).path());
    QFile File(Store().Path());
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(R"({"format": 1, "pools": [{"name": "Sword", "dice": 6, "hard": 1, "wiggle": 0,
                  "width": 2, "difficulty": 4}, "not a pool"]})");
    File.close();
    ShowActive();
    QTest::keyClick(RollButton(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Positions(), FieldsOf(kThreePools[0].Pool));
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_TRUE(Shown[0].contains(Store().Path())) << Shown[0].toStdString();
    QTest::keyClick(RollButton(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(RollButton(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(Shown.size(), 1U) << "said once";
}

TEST_F(TSavedPoolsInTheWindow, F3OpensTheSavedPoolsWhereEnterSetsAPoolAndCtrlDKeepsOne)
{
    Save(kThreePools);
    ShowActive();
    QTest::keyClick(RollButton(), Qt::Key_F3);
    auto* Pools = Window->findChild<TfrmSavedPools*>();
    ASSERT_NE(Pools, nullptr);
    ASSERT_TRUE(WaitActive(Pools));
    auto* Table = Pools->findChild<QTableView*>(QStringLiteral("grdPools"));
    Table->setCurrentIndex(Table->model()->index(2, 0));
    QTest::keyClick(Table, Qt::Key_Return);
    EXPECT_EQ(Positions(), FieldsOf(kThreePools[2].Pool));
    EXPECT_EQ(Said->Said.back(), SpokenSavedPool(kThreePools[2]));
    EXPECT_TRUE(Pools->isVisible()) << "it stays open for the next";

    // Ctrl+D there keeps the main window's pool, and the list shows it.
    SetAll({3, 0, 0, 2, 5});
    Pools->activateWindow();
    ASSERT_TRUE(WaitActive(Pools));
    KeepByKey(Table, QStringLiteral("Shield"));
    EXPECT_EQ(Table->model()->rowCount(), 4);
    EXPECT_EQ(Table->model()->index(3, 0).data().toString(), QStringLiteral("Shield"));
    EXPECT_TRUE(Shown.empty());
}

// The help names the file, for a player to copy, and the keys.
TEST_F(TSavedPoolsInTheWindow, TheHelpNamesTheFileAndTheKeys)
{
    ShowActive();
    QString Text;
    WhileModal([&] { QTest::keyClick(RollButton(), Qt::Key_F1); },
               [&](QWidget* Modal)
               {
                   if (auto* Box = qobject_cast<THelpBox*>(Modal))
                   {
                       Text = Box->text();
                       Box->accept();
                   }
               });
    for (const QString& Line :
         {QStringLiteral("The saved pools are kept in \"%1\"; copy that file").arg(Store().Path()),
          QStringLiteral("\nCtrl+D: keep the current pool under a name"),
          QStringLiteral("\nCtrl+1 to Ctrl+9: set the first, second, up to the ninth saved pool."),
          QStringLiteral("\nF3: open the Saved Pools")})
        EXPECT_TRUE(Text.contains(Line)) << Line.toStdString() << "\n" << Text.toStdString();
    EXPECT_TRUE(Store().Path().startsWith(Data() + QStringLiteral("/")));
}

// Everything a run can do short of keeping a pool: nothing appears in the
// data, settings or cache folders.
TEST_F(TSavedPoolsInTheWindow, ARunThatKeepsNoPoolWritesNothing)
{
    ShowActive();
    QTest::keyClick(RollButton(), Qt::Key_Return);
    for (const Qt::Key Key : {Qt::Key_F2, Qt::Key_F3})
    {
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
        QTest::keyClick(RollButton(), Key);
    }
    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    QTest::keyClick(RollButton(), Qt::Key_H, Qt::ControlModifier);
    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    QTest::keyClick(RollButton(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(KeepByKey(RollButton(), std::nullopt),
              QStringLiteral("2 dice, width 2, difficulty 1"));
    Window->close();
    QStringList Written;
    for (const char* Folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        for (QDirIterator Found(qEnvironmentVariable(Folder),
                                QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             Found.hasNext();)
            Written << Found.next();
    EXPECT_TRUE(Written.isEmpty()) << Written.join(u' ').toStdString();
    EXPECT_TRUE(Shown.empty());
}

// Ctrl+D, F3 and Ctrl+1 to Ctrl+9 against the platform's standard keys: the
// only standard meanings they have are the ones accounted for.
TEST(TSavedPoolKeys, HaveNoStandardMeaningThatTheWindowsBreak)
{
    const QMetaEnum Standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    struct TKey
    {
        QKeySequence Key;
        // The standard keys it may be, each left as it is or given way to.
        std::set<QKeySequence::StandardKey> Accounted;
    };
    std::vector<TKey> Keys{
        // X11 (Emacs): Delete in a line edit, where no shortcut takes it;
        // the window's shortcut does (CtrlDKeeps..., run on X11 as well).
        {KeepPoolKey(), {QKeySequence::Delete}},
        // Find Next: no window of the program searches.
        {QKeySequence(Qt::Key_F3), {QKeySequence::FindNext}},
        // The Saved Pools' own: Delete removes, Ctrl+Z brings back.
        {QKeySequence(Qt::Key_Delete), {QKeySequence::Delete}},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), {QKeySequence::Undo}},
        {QKeySequence(Qt::Key_F2), {}},
        // macOS's moves to a block's start and end; there is no text there.
        {QKeySequence(Qt::ALT | Qt::Key_Up), {QKeySequence::MoveToStartOfBlock}},
        {QKeySequence(Qt::ALT | Qt::Key_Down), {QKeySequence::MoveToEndOfBlock}},
    };
    for (int Index = 0; Index < kQuickPoolCount; ++Index)
        Keys.push_back({QuickPoolKey(Index), {}});
    for (const TKey& Ours : Keys)
        for (int Index = 0; Index < Standard.keyCount(); ++Index)
        {
            const auto Meaning = static_cast<QKeySequence::StandardKey>(Standard.value(Index));
            if (QKeySequence::keyBindings(Meaning).contains(Ours.Key))
            {
                EXPECT_TRUE(Ours.Accounted.contains(Meaning))
                    << Ours.Key.toString().toStdString() << " is also " << Standard.key(Index);
            }
        }
}

} // namespace
} // namespace vorlane
