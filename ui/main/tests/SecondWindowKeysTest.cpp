// SPDX-License-Identifier: MIT
// The keyboard between the main window and the second windows: Enter on a
// cell, a roll or a pool sets it and gives the keyboard back to the control
// that had it in the main window, so that the next Enter rolls, and
// Shift+Enter sets it and stays; the main window's keys that a second window
// does not use work there (Ctrl+Q, Ctrl+1, Ctrl+D); no second window's
// button answers to a letter of the main window's fields, in any language,
// so that typing the main window's Alt keys in the Saved Pools never renames
// or changes a pool.

#include <map>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/common/Outcome.h"
#include "ui/common/Translations.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
#include "ui/controls/tests/LabelsApart.h"
#include "ui/main/tests/WindowFixture.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"

namespace vorlane
{
namespace
{

using namespace uitest;

const QList<TSavedPool> kPools{{QStringLiteral("Dodge"), {4, 0, 0, 2, 6}},
                               {QStringLiteral("Sword arm"), {6, 1, 0, 3, 4}}};

// Each second window by its key, and the name of its table.
struct TSecond
{
    const char* Name;
    QKeySequence Key;
    const char* Table; // none for the Settling window
};
const TSecond kSeconds[] = {
    {"frmChances", QKeySequence(Qt::Key_F2), "grdChances"},
    {"frmRollHistory", QKeySequence(Qt::CTRL | Qt::Key_H), "grdRolls"},
    {"frmSavedPools", QKeySequence(Qt::Key_F3), "grdPools"},
    {"frmSettling", QKeySequence(Qt::Key_F4), nullptr},
};

class TSecondWindowKeys : public TWindowFixture
{
protected:
    TSecondWindowKeys() : FFormerData(qgetenv("XDG_DATA_HOME"))
    {
        EXPECT_TRUE(FHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(FHome.filePath(QStringLiteral("data"))));
        const TPoolStore Store(TPoolStore::DefaultPath());
        for (const TSavedPool& Pool : kPools)
            Store.Change([&](QList<TSavedPool>& List) { KeepPool(List, Pool, false); });
        MakeWindow();
    }
    ~TSecondWindowKeys() override
    {
        Window.reset();
        qputenv("XDG_DATA_HOME", FFormerData);
    }

    QByteArray PoolsFile() const
    {
        QFile File(TPoolStore::DefaultPath());
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    QWidget* Open(const TSecond& Second)
    {
        Window->activateWindow();
        EXPECT_TRUE(WaitActive(Window.get()));
        QTest::keySequence(Window.get(), Second.Key);
        auto* Opened = Window->findChild<QWidget*>(QString::fromLatin1(Second.Name));
        EXPECT_NE(Opened, nullptr) << Second.Name;
        if (Opened)
        {
            EXPECT_TRUE(WaitActive(Opened)) << Second.Name;
        }
        return Opened;
    }

    // Presses Key on whatever has the keyboard.
    static void Press(const QKeySequence& Key)
    {
        QWidget* Focused = QApplication::focusWidget();
        ASSERT_NE(Focused, nullptr);
        QTest::keySequence(Focused, Key);
    }

private:
    QTemporaryDir FHome;
    const QByteArray FFormerData;
};

// Enter on a cell, a roll or a pool: the fields take it, the keyboard is
// back on the field that had it, and the next Enter rolls. Shift+Enter sets
// it as well and keeps the keyboard in the second window.
TEST_F(TSecondWindowKeys, EnterSetsAndGivesTheKeyboardBackShiftEnterStays)
{
    ShowActive();
    QTest::keyClick(RollButton(), Qt::Key_Return); // a roll for the history
    QTest::keyClick(RollButton(), Qt::Key_Return);
    for (const TSecond& Second : kSeconds)
    {
        if (!Second.Table)
            continue;
        SCOPED_TRACE(Second.Name);
        SetAll({7, 0, 0, 5, 9});
        Focus(Edit("edtWiggle"));
        QWidget* Opened = Open(Second);
        ASSERT_NE(Opened, nullptr);
        auto* Table = Opened->findChild<QTableView*>(QString::fromLatin1(Second.Table));
        ASSERT_NE(Table, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Table->hasFocus(); }));
        // Away from the main window's set, so that setting it shows.
        Table->setCurrentIndex(Table->model()->index(1, 1));
        const TFields Before = Positions();

        QTest::keyClick(Table, Qt::Key_Return, Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Positions() != Before; })) << "set";
        const TFields Set = Positions();
        EXPECT_EQ(QApplication::activeWindow(), Opened) << "Shift+Enter stays";
        EXPECT_TRUE(Table->hasFocus());

        SetAll(Before); // the chance table's keyboard follows the main window's set
        Table->setCurrentIndex(Table->model()->index(1, 1));
        QTest::keyClick(Table, Qt::Key_Return);
        EXPECT_EQ(Positions(), Set) << "Enter sets the same";
        ASSERT_TRUE(WaitActive(Window.get())) << "the keyboard is back in the main window";
        EXPECT_EQ(QApplication::focusWidget(), Edit("edtWiggle")) << "on the field that had it";
        EXPECT_TRUE(Opened->isVisible()) << "the window stays open";
        TAppearances Said(Control("Panel1")->findChild<TAnnouncement*>()->notice());
        Press(QKeySequence(Qt::Key_Return));
        ASSERT_EQ(Said.Said.size(), 1U) << "the next Enter rolls, and the roll is said";
        EXPECT_TRUE(Said.Said[0].contains(OutcomeWord(true)) ||
                    Said.Said[0].contains(OutcomeWord(false)))
            << Said.Said[0].toStdString();
    }
    EXPECT_TRUE(Shown.empty());
}

// Ctrl+Q from each second window closes the main window, and with it the
// program; Ctrl+1 sets the first saved pool and Ctrl+D offers to keep the
// pool from each of them.
TEST_F(TSecondWindowKeys, TheMainWindowsKeysWorkFromEverySecondWindow)
{
    for (const TSecond& Second : kSeconds)
    {
        SCOPED_TRACE(Second.Name);
        MakeWindow();
        ShowActive();
        QWidget* Opened = Open(Second);
        ASSERT_NE(Opened, nullptr);

        SetAll({2, 0, 0, 2, 1});
        Press(QKeySequence(Qt::CTRL | Qt::Key_1));
        EXPECT_EQ(Positions(), FieldsOf(kPools[0].Pool)) << "Ctrl+1";

        Opened->activateWindow();
        ASSERT_TRUE(WaitActive(Opened));
        bool Asked = false;
        WhileModal([&] { Press(QKeySequence(Qt::CTRL | Qt::Key_D)); },
                   [&](QWidget* Modal)
                   {
                       Asked = Modal != nullptr;
                       if (Modal)
                           Modal->close();
                   });
        EXPECT_TRUE(Asked) << "Ctrl+D asks for a name";

        Opened->activateWindow();
        ASSERT_TRUE(WaitActive(Opened));
        Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Window->isVisible(); })) << "Ctrl+Q quits";
        EXPECT_FALSE(Opened->isVisible());
    }
    EXPECT_TRUE(Shown.empty());
}

// Alt and a field's letter, a number, again, and Enter, typed with the
// keyboard in the Saved Pools as a player used to the main window does, each
// key to whatever has the keyboard then, a box that comes up included: no
// pool is renamed or changed, and no box comes up.
TEST_F(TSecondWindowKeys, TheMainWindowsAltKeysInTheSavedPoolsChangeNoPool)
{
    ShowActive();
    const QByteArray Before = PoolsFile();
    ASSERT_FALSE(Before.isEmpty());
    QWidget* Pools = Open(kSeconds[2]);
    ASSERT_NE(Pools, nullptr);
    const QList<QKeySequence> Keys{QKeySequence(Qt::ALT | Qt::Key_N), QKeySequence(Qt::Key_9),
                                   QKeySequence(Qt::ALT | Qt::Key_H), QKeySequence(Qt::Key_5),
                                   QKeySequence(Qt::Key_Return)};
    // From the table and from a button; from the event loop, so that a
    // modal box's own loop types on.
    for (const char* From : {"grdPools", "btnUse"})
    {
        SCOPED_TRACE(From);
        QWidget* Start = Pools->findChild<QWidget*>(QString::fromLatin1(From));
        ASSERT_NE(Start, nullptr);
        Start->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Start->hasFocus(); }));
        qsizetype Typed = 0;
        bool BoxCameUp = false;
        QTimer Typist;
        QObject::connect(&Typist, &QTimer::timeout,
                         [&]
                         {
                             BoxCameUp = BoxCameUp || QApplication::activeModalWidget();
                             if (Typed < Keys.size())
                                 if (QWidget* Focused = QApplication::focusWidget())
                                     QTest::keySequence(Focused, Keys[Typed++]);
                         });
        Typist.start(20);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Typed == Keys.size(); }));
        Typist.stop();
        if (QWidget* Modal = QApplication::activeModalWidget())
            Modal->close();
        EXPECT_FALSE(BoxCameUp);
        // Enter gave the keyboard back: the next start is in the pools again.
        Pools->activateWindow();
        ASSERT_TRUE(WaitActive(Pools));
    }
    EXPECT_EQ(QString::fromUtf8(PoolsFile()), QString::fromUtf8(Before))
        << "no pool renamed or changed";
}

// The letters of the main window's fields against every letter of a second
// window's buttons and of the labels that lead to its controls, which must
// also differ from each other, in each language the program speaks.
TEST_F(TSecondWindowKeys, NoSecondWindowsLetterTakesAFieldsOrAnothersInAnyLanguage)
{
    for (const QLocale::Language Language : kSpokenLanguages)
    {
        const QLocale Locale(Language);
        SCOPED_TRACE(Locale.name().toStdString());
        Window.reset();
        const TTranslations Words(Locale);
        Words.Install();
        MakeWindow();
        ShowActive();
        std::set<int> Fields;
        for (const char* Name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        {
            const QKeySequence Letter = QKeySequence::mnemonic(Label(Name)->text());
            ASSERT_FALSE(Letter.isEmpty()) << Name;
            Fields.insert(Letter[0].key());
        }
        ASSERT_EQ(Fields.size(), 5U);
        for (const TSecond& Second : kSeconds)
        {
            QWidget* Opened = Open(Second);
            ASSERT_NE(Opened, nullptr);
            QStringList Texts;
            for (const QAbstractButton* Button : Opened->findChildren<QAbstractButton*>())
                Texts << Button->text();
            for (const QLabel* Led : Opened->findChildren<QLabel*>())
                if (Led->buddy())
                    Texts << Led->text();
            std::map<int, QString> Taken;
            for (const QString& Text : Texts)
            {
                const QKeySequence Letter = QKeySequence::mnemonic(Text);
                if (Letter.isEmpty())
                    continue;
                EXPECT_FALSE(Fields.contains(Letter[0].key()))
                    << Second.Name << ": \"" << Text.toStdString()
                    << "\" takes a letter of a field of the main window";
                const auto [Where, New] = Taken.emplace(Letter[0].key(), Text);
                EXPECT_TRUE(New) << Second.Name << ": \"" << Text.toStdString() << "\" and \""
                                 << Where->second.toStdString() << "\" take the same letter";
            }
        }
        Window.reset();
    }
}

// In the main menu a letter runs the one entry that has it: two entries with
// one letter would only take turns at being current. So each entry's letter
// is its own, in each language the program speaks.
TEST_F(TSecondWindowKeys, EachEntryOfTheMainMenuHasALetterOfItsOwnInAnyLanguage)
{
    for (const QLocale::Language Language : kSpokenLanguages)
    {
        const QLocale Locale(Language);
        SCOPED_TRACE(Locale.name().toStdString());
        Window.reset();
        const TTranslations Words(Locale);
        Words.Install();
        MakeWindow();
        const auto* Menu = Window->findChild<QMenu*>(QStringLiteral("mnuMain"));
        ASSERT_NE(Menu, nullptr);
        std::map<int, QString> Taken;
        for (const QAction* Entry : Menu->actions())
        {
            if (Entry->isSeparator())
                continue;
            const QKeySequence Letter = QKeySequence::mnemonic(Entry->text());
            ASSERT_FALSE(Letter.isEmpty()) << Entry->text().toStdString();
            const auto [Where, New] = Taken.emplace(Letter[0].key(), Entry->text());
            EXPECT_TRUE(New) << "\"" << Entry->text().toStdString() << "\" and \""
                             << Where->second.toStdString() << "\" take the same letter";
        }
        EXPECT_GE(Taken.size(), 17U);
        Window.reset();
    }
}

} // namespace
} // namespace vorlane
