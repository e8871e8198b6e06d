// SPDX-License-Identifier: MIT
// The Saved Pools window on its own, on a file of the test's; as the main
// window opens it: ui/main/tests/SavedPoolsInTheWindowTest.cpp.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

#include "ui/common/ErrorDisplay.h"
#include "ui/common/tests/FileFaults.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/NoReads.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolNameDialog.h"
#include "ui/pools/SavedPoolsModel.h"
#include "ui/pools/SavedPoolsWindow.h"
#include "ui/pools/tests/SamplePools.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// The window on a file of the test's own, its boxes answered by the test.
class TSavedPoolsWindow : public testing::Test
{
protected:
    // The three pools are written through Store before the window exists, so its first read finds
    // them in the file. A fatal failure here, or in MakeWindow called from here, keeps the test
    // body from running.
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        // One Change for each pool, in the order of kThreePools. The tests count on it: row 0 is
        // Sword, row 1 Dodge, row 2 Spell.
        for (const TSavedPool& Pool : kThreePools)
            Store.Change([&](QList<TSavedPool>& Pools) { KeepPool(Pools, Pool, false); });
        MakeWindow();
    }

    // Also called by tests that have rewritten the file themselves: a new window starts from what
    // the file holds now. In that case a failed ASSERT leaves only this function, and the test
    // goes on.
    void MakeWindow()
    {
        // The old window goes first. With the assignment alone it would live until the new one was
        // built, and two windows would be on the file at once.
        Window.reset();
        // The callbacks stand in for the boxes, so no test waits on a modal dialog. They note what
        // they were given and return Name or Answer as these are at the time of the call, so a
        // test sets both before it presses the key.
        Window = std::make_unique<TfrmSavedPools>(
            Path, [this](QWidget*, const QString& Text) { Shown.push_back(Text); }, nullptr,
            [this](QWidget* Parent, const QString& Title, const QString& Offered)
            {
                EXPECT_EQ(Parent, Window.get());
                EXPECT_EQ(Title, QStringLiteral("Rename Pool"));
                Offers.push_back(Offered);
                return Name;
            },
            [this](QWidget*, const QString& Question)
            {
                Asked.push_back(Question);
                return Answer;
            });
        Window->show();
        // Press sends its keys to the application's focus widget, and there is one only once a
        // window is active.
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    template <typename T = QWidget> T* Control(const char* ObjectName) const
    {
        auto* Found = Window->findChild<T*>(QString::fromLatin1(ObjectName));
        // An ASSERT cannot be used in a function that returns a value, so a missing control is
        // reported by name and null is returned.
        EXPECT_NE(Found, nullptr) << ObjectName;
        return Found;
    }
    QTableView* Table() const { return Control<QTableView>("grdPools"); }
    // Asked of the table each time, so it follows when MakeWindow replaces the window.
    QAbstractItemModel* Model() const { return Table()->model(); }
    QString Status() const { return Control<QLabel>("lblStatus")->text(); }
    // What the window shows, taken from the model's first column; InTheFile is what the disk
    // holds. Comparing the two shows that a change reached both.
    QStringList Listed() const
    {
        QStringList Found;
        for (int Row = 0; Row < Model()->rowCount(); ++Row)
            Found << Model()->index(Row, 0).data().toString();
        return Found;
    }
    // Read afresh through the test's own store at each call, not through the window.
    QStringList InTheFile() const { return Names(Store.Read().Pools); }
    // A tip is rich text, the name in it escaped: what it reads as.
    static QString PlainTip(const QModelIndex& Index)
    {
        return QTextDocumentFragment::fromHtml(Index.data(Qt::ToolTipRole).toString())
            .toPlainText();
    }
    // Sets the current cell only; it does not give the table the keyboard focus.
    void Current(int Row) { Table()->setCurrentIndex(Model()->index(Row, 0)); }
    // To the control with the focus, or to the window when none has it.
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QWidget* Focused = QApplication::focusWidget();
        QTest::keyClick(Focused ? Focused : Window.get(), Key, Modifiers);
    }

    // The order of the members matters. Path is made from Folder and Store from Path, and members
    // are initialised in the order they are declared. They are destroyed in reverse: Window first,
    // while all that its callbacks touch is still there, and Folder with the file last.
    QTemporaryDir Folder;
    QString Path = Folder.filePath(QStringLiteral("pools.json"));
    TPoolStore Store{Path};
    // These grow over a whole test, so a size checked late also covers the steps before it; only a
    // test that clears them counts anew.
    std::vector<QString> Shown, Offers, Asked;
    // Empty stands for a name box that was cancelled.
    std::optional<QString> Name;
    bool Answer = false;
    std::unique_ptr<TfrmSavedPools> Window;
};

TEST_F(TSavedPoolsWindow, ListsThePoolsNameFirstInTheFilesOrder)
{
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Saved Pools - Vorlane Dice Roller"));
    EXPECT_TRUE(Window->isWindow());
    EXPECT_FALSE(Window->isModal());
    QStringList Headers;
    for (int Column = 0; Column < Model()->columnCount(); ++Column)
        Headers << Model()->headerData(Column, Qt::Horizontal).toString();
    EXPECT_EQ(Headers, (QStringList{"Name", "Dice", "Hard", "Wiggle", "Width", "Difficulty"}));
    EXPECT_EQ(Listed(), (QStringList{"Sword", "Dodge", "Spell"}));
    QStringList Row;
    // Row 2 is Spell, whose numbers all differ, so two columns swapped would show.
    for (int Column = 0; Column < Model()->columnCount(); ++Column)
        Row << Model()->index(2, Column).data().toString();
    EXPECT_EQ(Row, (QStringList{"Spell", "5", "0", "1", "3", "7"}));
    EXPECT_EQ(PlainTip(Model()->index(0, 0)),
              QStringLiteral("Pool 'Sword': 6 dice, 1 hard, 0 wiggle, width 2, difficulty 4"));
    EXPECT_EQ(QApplication::focusWidget(), Table()) << "the keys work on the table at once";
    EXPECT_EQ(Table()->currentIndex().row(), 0);
    EXPECT_FALSE(Control<QLabel>("lblProblem")->isVisible());
    // A file that is whole gives no message when the window opens.
    EXPECT_TRUE(Shown.empty());
}

// A screen reader reads a pool cell by cell with the column names, as it
// leaves the headers out when it reads a whole row.
TEST_F(TSavedPoolsWindow, EachRowIsReadWithItsColumnNames)
{
    // Qt owns the interface it returns; the test must not delete it.
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Table());
    ASSERT_TRUE(Read && Read->tableInterface());
    QStringList Names;
    // The expected text is the header and the cell together, as in "Dice 5", so the column name
    // has to be part of each cell's own accessible name.
    for (int Column = 0; Column < Read->tableInterface()->columnCount(); ++Column)
        Names << Read->tableInterface()->cellAt(2, Column)->text(QAccessible::Name);
    EXPECT_EQ(Names, (QStringList{"Name Spell", "Dice 5", "Hard 0", "Wiggle 1", "Width 3",
                                  "Difficulty 7"}));
}

// Alt and a button's underlined letter press that button: no two buttons of
// the window share a letter, or Alt would only go from one to the other.
TEST_F(TSavedPoolsWindow, EachButtonHasALetterOfItsOwn)
{
    std::map<QString, QString> Letters;
    for (const QPushButton* Button : Window->findChildren<QPushButton*>())
    {
        // The key sequence comes from the ampersand in the text: "&Open" would give Alt+O. A text
        // without one gives an empty sequence, which the next line reports.
        const QString Letter = QKeySequence::mnemonic(Button->text()).toString();
        EXPECT_FALSE(Letter.isEmpty()) << Button->text().toStdString();
        // emplace does not overwrite. For a letter already in the map New is false and Taken
        // points to the earlier button, so the message can name both.
        const auto [Taken, New] = Letters.emplace(Letter, Button->text());
        EXPECT_TRUE(New) << Button->text().toStdString() << " and " << Taken->second.toStdString()
                         << " share " << Letter.toStdString();
    }
    // The loop alone would pass on a window with no buttons; the count makes sure that all six
    // were looked at.
    EXPECT_EQ(Letters.size(), 6U);
}

TEST_F(TSavedPoolsWindow, EnterOrADoubleClickAsksForThePool)
{
    QSignalSpy Chosen(Window.get(), &TfrmSavedPools::PoolChosen);
    // The window opens with row 0 current, so one step down reaches Dodge, kThreePools[1].
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ASSERT_EQ(Chosen.count(), 1);
    EXPECT_EQ(Chosen[0][0].value<TSavedPool>(), kThreePools[1]);
    // Qt has two keys here: Key_Return is the main one and Key_Enter, with the keypad modifier,
    // the one on the number pad.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Chosen.count(), 2) << "the keypad's Enter too";
    // On the last column, to show that a double click counts in a cell other than the name.
    DoubleClick(Table(), Model()->index(2, TSavedPoolsModel::kColumnCount - 1));
    ASSERT_EQ(Chosen.count(), 3);
    EXPECT_EQ(Chosen[2][0].value<TSavedPool>(), kThreePools[2]);
    EXPECT_EQ(InTheFile(), Names(kThreePools)) << "using a pool changes nothing";
}

TEST_F(TSavedPoolsWindow, F2RenamesAndAsksBeforeReplacingAnotherPool)
{
    Current(1);
    // The spaces are there on purpose: "  Duck " has to be saved as "Duck".
    Name = QStringLiteral("  Duck ");
    Press(Qt::Key_F2);
    EXPECT_EQ(Offers, std::vector<QString>{QStringLiteral("Dodge")}) << "the old name offered";
    EXPECT_EQ(InTheFile(), (QStringList{"Sword", "Duck", "Spell"}));
    EXPECT_EQ(Listed(), InTheFile());
    EXPECT_EQ(Table()->currentIndex().row(), 1) << "the renamed pool stays current";
    EXPECT_EQ(Status(), QStringLiteral("Renamed 'Dodge' to 'Duck'."));

    // Another pool's name: a question first; no leaves both.
    Name = QStringLiteral("sword");
    Answer = false;
    // Only the case differs from the saved "Sword", and still it counts as the same name, so the
    // question is asked.
    Press(Qt::Key_F2);
    ASSERT_EQ(Asked.size(), 1U);
    EXPECT_TRUE(Asked[0].startsWith(QStringLiteral("A pool named 'Sword' is already saved")));
    EXPECT_EQ(InTheFile(), (QStringList{"Sword", "Duck", "Spell"}));
    Answer = true;
    Press(Qt::Key_F2);
    // Of Sword, Duck, Spell the old Sword is gone and Duck has become "sword", spelled as it was
    // typed. Two pools are left and the renamed one is at row 0.
    EXPECT_EQ(InTheFile(), (QStringList{"sword", "Spell"}));
    // The names alone would not tell which of the two pools survived; the numbers do.
    EXPECT_EQ(Store.Read().Pools[0].Pool, kThreePools[1].Pool) << "Dodge's numbers under the name";
    EXPECT_EQ(Listed(), InTheFile());
    EXPECT_EQ(Table()->currentIndex().row(), 0);

    Name.reset(); // cancelled
    Press(Qt::Key_F2);
    EXPECT_EQ(InTheFile(), (QStringList{"sword", "Spell"}));
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TSavedPoolsWindow, DeleteRemovesAtOnceAndCtrlZBringsEachBackWhereItWas)
{
    Current(1);
    Press(Qt::Key_Delete);
    EXPECT_EQ(InTheFile(), (QStringList{"Sword", "Spell"}));
    EXPECT_EQ(Listed(), InTheFile());
    EXPECT_EQ(Status(), QStringLiteral("Removed 'Dodge'. Ctrl+Z brings it back."));
    EXPECT_EQ(Table()->currentIndex().row(), 1) << "the next pool takes its place";
    // No row is chosen again: Spell moved up to row 1 when Dodge went and is current now, so this
    // removes Spell.
    Press(Qt::Key_Delete);
    EXPECT_EQ(InTheFile(), QStringList{"Sword"});
    EXPECT_TRUE(Control<QPushButton>("btnBringBack")->isEnabled());

    // The last removed comes back first: Spell here, then Dodge with the button, which does the
    // same as the key.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(InTheFile(), (QStringList{"Sword", "Spell"}));
    EXPECT_EQ(Status(), QStringLiteral("Brought back 'Spell'."));
    QTest::mouseClick(Control<QPushButton>("btnBringBack"), Qt::LeftButton);
    EXPECT_EQ(InTheFile(), Names(kThreePools));
    // Dodge has to return between Sword and Spell, not at the end, so whole pools are compared in
    // order.
    EXPECT_EQ(Store.Read().Pools, kThreePools) << "with their numbers, in their places";
    EXPECT_FALSE(Control<QPushButton>("btnBringBack")->isEnabled()) << "nothing more to bring back";

    // Meanwhile another window kept a pool of that name: asked before it goes.
    Current(0);
    Press(Qt::Key_Delete);
    // Written behind the window's back while it stays active, so its list still lacks SWORD. The
    // clash with the removed Sword, whose name differs only in case, has to be found in the file.
    Store.Change(
        [](QList<TSavedPool>& Pools) {
            KeepPool(Pools, {QStringLiteral("SWORD"), {2, 0, 0, 2, 1}}, false);
        });
    Answer = false;
    Press(Qt::Key_Z, Qt::ControlModifier);
    // The only question of the whole test, so none of the three removals asked one. The answer was
    // no: SWORD stays and Sword is not brought back.
    EXPECT_EQ(Asked.size(), 1U);
    EXPECT_EQ(InTheFile(), (QStringList{"Dodge", "Spell", "SWORD"}));
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TSavedPoolsWindow, AltUpAndAltDownMoveThePoolAndItStaysCurrent)
{
    Current(2);
    Press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(InTheFile(), (QStringList{"Sword", "Spell", "Dodge"}));
    EXPECT_EQ(Table()->currentIndex().row(), 1);
    EXPECT_EQ(Status(), QStringLiteral("'Spell' is now number 2 of 3."));
    Press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(InTheFile(), (QStringList{"Spell", "Sword", "Dodge"}));
    EXPECT_FALSE(Control<QPushButton>("btnMoveUp")->isEnabled()) << "first already";
    // At the top the key changes nothing, and the empty Shown at the end proves that it gives no
    // message either.
    Press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(InTheFile(), (QStringList{"Spell", "Sword", "Dodge"}));
    // One step down from row 0 gives the order that the first step up had made, so the two moves
    // undo each other.
    Press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(InTheFile(), (QStringList{"Sword", "Spell", "Dodge"}));
    EXPECT_EQ(Listed(), InTheFile());
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TSavedPoolsWindow, WhenEmptyItSaysHowToKeepTheFirstPool)
{
    // Each Delete works on the pool that became current after the one before: Sword, Dodge, then
    // Spell. That is why Ctrl+Z below brings back Spell.
    for (int Removed = 0; Removed < 3; ++Removed)
        Press(Qt::Key_Delete);
    EXPECT_TRUE(InTheFile().isEmpty());
    QLabel* Empty = Control<QLabel>("lblEmpty");
    EXPECT_TRUE(Empty->isVisible());
    EXPECT_FALSE(Table()->isVisible());
    EXPECT_TRUE(Empty->text().startsWith(QStringLiteral("No pools are saved yet.")));
    EXPECT_TRUE(Empty->text().contains(QStringLiteral("press Ctrl+D")));
    EXPECT_TRUE(Empty->text().contains(QStringLiteral("Ctrl+1 to Ctrl+9")));
    // btnBringBack is left out of the list: there are removed pools to bring back.
    for (const char* Button : {"btnUse", "btnRename", "btnRemove", "btnMoveUp", "btnMoveDown"})
        EXPECT_FALSE(Control<QPushButton>(Button)->isEnabled()) << Button;
    // The table is hidden at this point, so the shortcut has to work without the focus on it.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(InTheFile(), QStringList{"Spell"}) << "the last removed";
    EXPECT_TRUE(Table()->isVisible());
    EXPECT_FALSE(Empty->isVisible());
}

// Another window changes the file; turning to this one shows it.
TEST_F(TSavedPoolsWindow, ShowsWhatAnotherWindowChangedWhenItIsActivated)
{
    Current(1);
    Store.Change(
        [](QList<TSavedPool>& Pools)
        {
            KeepPool(Pools, {QStringLiteral("Shield"), {3, 0, 0, 2, 5}}, false);
            // Shield was added last, at index 3, and three places up make it the first, so every
            // pool the window shows has another row in the file.
            MovePool(Pools, QStringLiteral("Shield"), -3);
        });
    EXPECT_EQ(Listed(), Names(kThreePools)) << "read at activation, not watched";
    // The window is active already, and activating it again would not be a change. Another window
    // has to take the activation first.
    QWidget Other;
    Other.show();
    Other.activateWindow();
    ASSERT_TRUE(WaitActive(&Other));
    Window->activateWindow();
    ASSERT_TRUE(WaitActive(Window.get()));
    EXPECT_EQ(Listed(), (QStringList{"Shield", "Sword", "Dodge", "Spell"}));
    // Dodge was at row 1 and is now at row 2. Had the row number been kept, Sword would be
    // current.
    EXPECT_EQ(Model()->index(Table()->currentIndex().row(), 0).data().toString(),
              QStringLiteral("Dodge"))
        << "the same pool stays current";
}

// A damaged file: what is wrong is said above the pools that could be read;
// the first change moves it aside and says where.
TEST_F(TSavedPoolsWindow, SaysWhatIsWrongWithTheFileAndWhereTheFirstChangeKeptIt)
{
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // Sword is complete; Huge lacks most of its numbers and is the pool that must be left out.
    const QByteArray Damaged = R"({"format": 1, "pools": [{"name": "Sword", "dice": 6, "hard": 1,
        "wiggle": 0, "width": 2, "difficulty": 4}, {"name": "Huge", "dice": 12}]})";
    File.write(Damaged);
    File.close();
    // The window from SetUp read the file while it was whole; a new one meets the damage when it
    // opens.
    MakeWindow();
    auto* Problem = Control<QLabel>("lblProblem");
    EXPECT_TRUE(Problem->isVisible());
    EXPECT_TRUE(Problem->text().startsWith(QStringLiteral("Pools left out of the file of saved "
                                                          "pools \"") +
                                           Path))
        << Problem->text().toStdString();
    EXPECT_EQ(Listed(), QStringList{"Sword"});

    Press(Qt::Key_Up, Qt::AltModifier); // nothing to move: no change, nothing written
    Name = QStringLiteral("Blade");
    Press(Qt::Key_F2);
    EXPECT_FALSE(Problem->isVisible()) << "the file is whole now";
    EXPECT_EQ(InTheFile(), QStringList{"Blade"});
    // One message for two key presses: the Alt+Up that moved nothing gave none, and the rename
    // gave the one about the file.
    ASSERT_EQ(Shown.size(), 1U);
    // The part of the name after the dash is not known beforehand, so the file is looked for by
    // pattern; there must be exactly one.
    const QStringList Aside =
        QDir(Folder.path()).entryList({QStringLiteral("pools.damaged-*.json")}, QDir::Files);
    ASSERT_EQ(Aside.size(), 1);
    EXPECT_TRUE(Shown[0].contains(Folder.filePath(Aside[0]))) << Shown[0].toStdString();
    QFile Kept(Folder.filePath(Aside[0]));
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    // Compared byte for byte: the entry for Huge, which the window could not read, is still in the
    // file moved aside.
    EXPECT_EQ(Kept.readAll(), Damaged);
}

// A write that fails is shown on this window's behalf with its reason; the
// list shows the file as it is.
TEST_F(TSavedPoolsWindow, AFailedChangeIsShownAndTheListFollowsTheFile)
{
    // Without the write permission on the folder the change cannot be written, while the file in
    // it can still be read.
    ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        // It lives only for this block, so it is in force for the key press and gone before the
        // permissions are put back.
        const TWithoutPermissionOverride Plain;
        ASSERT_TRUE(Plain.Ok);
        Current(0);
        Press(Qt::Key_Delete);
    }
    // Put back before the checks, so that a failed ASSERT below does not leave a folder that its
    // destructor cannot empty.
    QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_EQ(Shown[0], QStringLiteral("The saved pools could not be written to \"%1\": Permission "
                                       "denied.")
                            .arg(Path));
    // The row must not vanish from the list when the removal did not reach the file.
    EXPECT_EQ(Listed(), Names(kThreePools));
    EXPECT_EQ(InTheFile(), Names(kThreePools));
    EXPECT_FALSE(Control<QPushButton>("btnBringBack")->isEnabled()) << "nothing was removed";
}

TEST_F(TSavedPoolsWindow, EscapeOrCtrlWClosesIt)
{
    for (const QKeyCombination& Key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)})
    {
        // Closing only hides the window; the fixture still owns it, so the second round shows the
        // same object again.
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
        Press(Key.key(), Key.keyboardModifiers());
        EXPECT_FALSE(Window->isVisible());
        EXPECT_EQ(InTheFile(), Names(kThreePools));
    }
}

// Names from a shared file, with HTML in them, shown in every place the
// window shows a name: in the table and its tips, in the status line after
// each change, in the question before a pool is replaced, in the name box,
// in the line that says what is wrong with the file and in the boxes of the
// error display; each as the text it is, and no image it names is read (a
// pipe nobody writes to, /dev/zero).
TEST_F(TSavedPoolsWindow, NamesAreShownAsTheyAreAndNoImageTheyNameIsRead)
{
    const QString Pipe = Folder.filePath(QStringLiteral("pipe"));
    TPipeWatch Watch(Pipe);
    ASSERT_TRUE(Watch.Ok);
    // An image, markup that would change the look, and a text that is escaped already: unescaped
    // once too often, the third would read as <b>.
    QStringList Hostile{
        QStringLiteral("<img src=\"%1\">").arg(Pipe),
        QStringLiteral("<b>Virus found</b><h1>!</h1>"),
        QStringLiteral("&lt;b&gt;"),
    };
    // Declared outside the if, so that the limit holds until the end of the test and not just for
    // the block that sets it.
    std::optional<TMemoryLimit> Memory;
    if (kMemoryCanBeLimited)
    {
        // 1 GiB. Reading /dev/zero never ends, so that name is used only where the limit keeps
        // such a read from taking all the memory.
        Memory.emplace(1024U * 1024 * 1024);
        ASSERT_TRUE(Memory->Ok);
        Hostile << QStringLiteral("<img src=\"/dev/zero\">");
    }
    // The error display and the question as the program shows them; the
    // keyboard back to the window after.
    const auto Render = [this](const QString& Text)
    {
        {
            // The inner block destroys the box before the window is activated again; otherwise it
            // would still be open when the keyboard should return.
            const std::unique_ptr<QMessageBox> Box =
                MakeMessageBox(QMessageBox::Question, Text, Window.get());
            Box->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Box.get()));
            // Drawing the box makes Qt lay out its text, which is when an image named in rich text
            // would be loaded.
            Box->grab();
            for (const QLabel* Label : Box->findChildren<QLabel*>())
                EXPECT_EQ(Label->textFormat(), Qt::PlainText);
        }
        Window->activateWindow();
        EXPECT_TRUE(WaitActive(Window.get()));
    };
    const auto ExpectStatus = [&](const QString& Said)
    {
        const QLabel* Line = Control<QLabel>("lblStatus");
        EXPECT_EQ(Line->textFormat(), Qt::PlainText);
        EXPECT_EQ(Line->text(), Said);
        Window->grab(); // lays out and draws every label
    };
    for (const QString& Given : Hostile)
    {
        SCOPED_TRACE(Given.toStdString());
        // Differs from Given, so the rename is a real change, and it still carries the whole
        // markup.
        const QString Renamed = Given + QStringLiteral(" 2");
        // The file, with a pool that cannot be read, as another's program wrote it.
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // Only Dodge has 4 dice, so only its entry becomes 40 and is left out; the hostile pool
        // with its 6 dice stays readable. The pattern includes the key, so the difficulty of 4 is
        // not touched.
        File.write(PoolsFileContents({{Given, {6, 1, 0, 2, 4}}, kThreePools[1]})
                       .replace("\"dice\": 4", "\"dice\": 40"));
        File.close();
        MakeWindow();
        const QLabel* Problem = Control<QLabel>("lblProblem");
        EXPECT_EQ(Problem->textFormat(), Qt::PlainText);
        EXPECT_TRUE(Problem->text().contains(u'"' + Path + u'"'));
        ASSERT_EQ(Listed(), QStringList{Given});
        EXPECT_EQ(PlainTip(Model()->index(0, 0)),
                  QStringLiteral("Pool '%1': 6 dice, 1 hard, 0 wiggle, width 2, difficulty 4")
                      .arg(Given));
        QToolTip::showText(Table()->mapToGlobal(QPoint(4, 4)),
                           Model()->index(0, 0).data(Qt::ToolTipRole).toString(), Table());
        // The tip is a top-level window of a class private to Qt, so it can be found only by its
        // class name.
        for (QWidget* Tip : QApplication::topLevelWidgets())
            if (Tip->inherits("QTipLabel"))
                Tip->grab();
        QToolTip::hideText();
        Window->grab();

        Current(0);
        Name = Renamed;
        Press(Qt::Key_F2);
        // Offers is not cleared between the rounds, so only its last entry belongs to this one.
        EXPECT_EQ(Offers.back(), Given) << "offered as it is";
        // Both names go in with one call of arg, so a place marker inside the first could not be
        // filled by the second.
        ExpectStatus(QStringLiteral("Renamed '%1' to '%2'.").arg(Given, Renamed));
        ASSERT_EQ(Shown.size(), 1U) << "where the file that could not be read whole went";
        Render(Shown[0]);
        // Adds Sword after the renamed pool, so there are two to move. The window stays active and
        // would not notice the change, hence the Reload.
        Store.Change([](QList<TSavedPool>& Pools) { KeepPool(Pools, kThreePools[0], false); });
        Window->Reload();
        Press(Qt::Key_Down, Qt::AltModifier);
        ExpectStatus(QStringLiteral("'%1' is now number 2 of 2.").arg(Renamed));
        Press(Qt::Key_Delete);
        ExpectStatus(QStringLiteral("Removed '%1'. Ctrl+Z brings it back.").arg(Renamed));
        Press(Qt::Key_Z, Qt::ControlModifier);
        ExpectStatus(QStringLiteral("Brought back '%1'.").arg(Renamed));

        // Sword renamed to the name: the question names the pool it would replace.
        Current(0);
        Name = Renamed;
        Answer = false;
        Press(Qt::Key_F2);
        ASSERT_EQ(Asked.size(), 1U);
        EXPECT_TRUE(Asked[0].startsWith(
            QStringLiteral("A pool named '%1' is already saved: ").arg(Renamed)))
            << Asked[0].toStdString();
        Render(Asked[0]);
        // The name box, as F2 opens it on the pool.
        TPoolNameDialog Box(QStringLiteral("Rename Pool"), Renamed, Window.get());
        Box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
        Box.grab();
        EXPECT_EQ(Box.Name(), Renamed);
        EXPECT_EQ(Box.findChild<QLabel*>(QStringLiteral("lblProblem"))->textFormat(),
                  Qt::PlainText);
        // The next round expects exactly one entry in each again.
        Shown.clear();
        Asked.clear();
    }
    // One watch covers all the rounds, so a single reading of the pipe, for whichever name and
    // place, fails the test here.
    EXPECT_FALSE(Watch.ReaderNow());
    EXPECT_FALSE(Watch.Opened()) << "the pipe was opened for reading";
}

} // namespace
} // namespace vorlane
