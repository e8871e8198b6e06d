// SPDX-License-Identifier: MIT
// What the main window's keys do with saved pools, with stand-ins for its
// boxes (as the main window presses them: ui/main/tests/SavedPoolsInTheWindowTest.cpp),
// and the dialog that asks for a pool's name.

#include <optional>
#include <string>
#include <vector>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/common/tests/Typing.h"
#include "ui/pools/PoolKeeper.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolNameDialog.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// A keeper on a file of the test's own, its boxes answered by the test.
class TPoolKeeperTest : public testing::Test
{
protected:
    TPoolKeeperTest()
        : Keeper(
              Folder.filePath(QStringLiteral("pools.json")),
              [this](QWidget* Parent, const QString& Text)
              {
                  EXPECT_EQ(Parent, &Window);
                  Shown.push_back(Text);
              },
              [this](QWidget* Parent, const QString& Title, const QString& Offered)
              {
                  EXPECT_EQ(Parent, &Window);
                  EXPECT_EQ(Title, QStringLiteral("Keep Pool"));
                  Offers.push_back(Offered);
                  return Name;
              },
              [this](QWidget*, const QString& Question)
              {
                  Asked.push_back(Question);
                  return Answer;
              })
    {
    }

    // A new store on the same path at each call, so tests see what the file holds and can change
    // it as another window would.
    TPoolStore Store() const { return TPoolStore(Keeper.Path()); }

    QTemporaryDir Folder;
    QWidget Window;
    std::vector<QString> Shown, Offers, Asked;
    // Empty stands for a cancelled name box.
    std::optional<QString> Name;
    bool Answer = false;
    // Declared last because members are built in order of declaration: its path comes from Folder,
    // which must exist first.
    TPoolKeeper Keeper;
};

TEST_F(TPoolKeeperTest, KeepOffersTheNumbersAsANameAndAsksBeforeReplacing)
{
    // In order: dice, hard, wiggle, width, difficulty.
    const TPoolParameters Sword{6, 1, 0, 2, 4};
    // Cancelled: nothing asked, nothing written.
    EXPECT_FALSE(Keeper.Keep(Window, Sword));
    // The offered name leaves out the wiggle dice, as there are none; the question about
    // replacing, further down, gives all five numbers.
    EXPECT_EQ(Offers,
              std::vector<QString>{QStringLiteral("6 dice, 1 hard, width 2, difficulty 4")});
    // Not even an empty file comes of a cancelled keep.
    EXPECT_FALSE(QFileInfo::exists(Keeper.Path()));

    Name = QStringLiteral("Sword");
    EXPECT_EQ(Keeper.Keep(Window, Sword), (TSavedPool{QStringLiteral("Sword"), Sword}));
    EXPECT_TRUE(Asked.empty());

    // The same name in another case: asked, and no keeps the first.
    Name = QStringLiteral("SWORD");
    const TPoolParameters Other{3, 0, 0, 3, 5};
    Answer = false;
    EXPECT_FALSE(Keeper.Keep(Window, Other));
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(Asked.size(), 1U);
    // The question quotes the saved name, "Sword", and its numbers, not the "SWORD" just typed.
    EXPECT_EQ(Asked[0], QStringLiteral("A pool named 'Sword' is already saved: 6 dice, 1 hard, 0 "
                                       "wiggle, width 2, difficulty 4. Replace it?"));
    EXPECT_EQ(Store().Read().Pools, (QList<TSavedPool>{{QStringLiteral("Sword"), Sword}}));
    Answer = true;
    // The replacement takes the new name's case along with the new numbers, and the list still
    // holds one pool.
    EXPECT_EQ(Keeper.Keep(Window, Other), (TSavedPool{QStringLiteral("SWORD"), Other}));
    EXPECT_EQ(Store().Read().Pools, (QList<TSavedPool>{{QStringLiteral("SWORD"), Other}}));
    EXPECT_TRUE(Shown.empty());
}

TEST_F(TPoolKeeperTest, APoolOfMoreThanTenDiceIsRefusedBeforeItsNameIsAsked)
{
    try
    {
        // 2 dice and 9 hard dice make 11, one more than allowed, though neither number alone is
        // over ten.
        Keeper.Keep(Window, {2, 9, 0, 2, 1});
        // Reached only if nothing was thrown. The exception is caught by hand so that its text can
        // be compared too.
        ADD_FAILURE() << "kept";
    }
    catch (const std::invalid_argument& Refused)
    {
        EXPECT_EQ(std::string(Refused.what()),
                  "This pool cannot be kept. The pool has 11 dice, more than the 10 a roll "
                  "allows.");
    }
    // No name was asked for, so the numbers were checked first.
    EXPECT_TRUE(Offers.empty());
    EXPECT_FALSE(QFileInfo::exists(Keeper.Path()));
}

// Without an absolute HOME or XDG_DATA_HOME no file is named: Ctrl+D says so
// before a name is typed in vain.
TEST(TPoolKeeper, WithNoFolderForTheDataKeepSaysSoBeforeTheNameIsAsked)
{
    QWidget Window;
    bool Asked = false;
    TPoolKeeper Keeper(
        QString(), [](QWidget*, const QString&) {},
        [&](QWidget*, const QString&, const QString&)
        {
            Asked = true;
            return std::optional<QString>(QStringLiteral("Sword"));
        });
    try
    {
        Keeper.Keep(Window, {2, 0, 0, 2, 1});
        ADD_FAILURE() << "kept";
    }
    catch (const TPoolStoreError& Refused)
    {
        EXPECT_EQ(QString::fromStdString(Refused.what()), NoDataFolderText());
    }
    EXPECT_FALSE(Asked);
}

TEST_F(TPoolKeeperTest, SavedFindsThePoolByItsPlaceAsTheFileHoldsItNow)
{
    EXPECT_FALSE(Keeper.Saved(Window, 0)) << "none saved";
    EXPECT_FALSE(QFileInfo::exists(Keeper.Path())) << "and nothing written for asking";
    const QList<TSavedPool> Pools{{QStringLiteral("Sword"), {6, 1, 0, 2, 4}},
                                  {QStringLiteral("Dodge"), {4, 0, 0, 2, 6}}};
    // Each pool is kept in a change of its own, and the file ends up with them in this order.
    for (const TSavedPool& Pool : Pools)
        Store().Change([&](QList<TSavedPool>& List) { KeepPool(List, Pool, false); });
    EXPECT_EQ(Keeper.Saved(Window, 0), Pools[0]);
    EXPECT_EQ(Keeper.Saved(Window, 1), Pools[1]);
    // Places count from 0, so with two pools place 2 is the first without one.
    EXPECT_FALSE(Keeper.Saved(Window, 2));
    // Another window moves the second up: the first key finds it now.
    Store().Change([](QList<TSavedPool>& List) { MovePool(List, QStringLiteral("Dodge"), -1); });
    // The list is now Dodge, Sword. The same keeper finds Dodge at place 0, so it does not answer
    // from the list it saw before.
    EXPECT_EQ(Keeper.Saved(Window, 0), Pools[1]);
    EXPECT_TRUE(Shown.empty());
}

// Said once for each thing wrong, not at every key; the pools that could be
// read are used.
TEST_F(TPoolKeeperTest, WhatIsWrongWithTheFileIsSaidOnce)
{
    QFile File(Keeper.Path());
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // The first pool is complete. The second has twelve dice and lacks the other four numbers, so
    // it is the one left out.
    File.write(R"({"format": 1, "pools": [{"name": "Sword", "dice": 6, "hard": 1, "wiggle": 0,
                  "width": 2, "difficulty": 4}, {"name": "Huge", "dice": 12}]})");
    // Closing writes out what is buffered, so that the keeper reads the whole text.
    File.close();
    EXPECT_EQ(Keeper.Saved(Window, 0)->Name, QStringLiteral("Sword"));
    ASSERT_EQ(Shown.size(), 1U);
    // Compares the beginning alone: the message goes on after the path.
    EXPECT_TRUE(Shown[0].startsWith(QStringLiteral("Pools left out of the file of saved pools \"") +
                                    Keeper.Path()))
        << Shown[0].toStdString();
    // The pool left out takes up no place: Sword is at 0 and nothing follows it.
    EXPECT_FALSE(Keeper.Saved(Window, 1));
    EXPECT_EQ(Shown.size(), 1U) << "not again";

    // Kept anew, the file is whole; the old one is said to be kept aside.
    Name = QStringLiteral("Dodge");
    ASSERT_TRUE(Keeper.Keep(Window, {4, 0, 0, 2, 6}));
    // One message more than before: keeping a pool rewrites the file, and the notice tells of the
    // old one.
    ASSERT_EQ(Shown.size(), 2U);
    EXPECT_TRUE(Shown[1].startsWith(QStringLiteral("The file of saved pools could not be read "
                                                   "whole, so before this change it was kept as")))
        << Shown[1].toStdString();
    // The new pool was added after Sword. Reading the rewritten file brings no further message, as
    // the count below shows.
    EXPECT_EQ(Keeper.Saved(Window, 1)->Name, QStringLiteral("Dodge"));
    EXPECT_EQ(Shown.size(), 2U);
}

// The dialog takes only a name the rules allow, and says why not.
TEST(TPoolNameDialog, OffersTheNameSelectedAndTakesOnlyANameTheRulesAllow)
{
    TPoolNameDialog Dialog(QStringLiteral("Keep Pool"), QStringLiteral("6 dice, width 2"), nullptr);
    Dialog.show();
    // Focus belongs to the active window, so the check of hasFocus below needs the dialog to be
    // active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Keep Pool - Vorlane Dice Roller"));
    auto* Edit = Dialog.findChild<QLineEdit*>(QStringLiteral("edtName"));
    auto* Problem = Dialog.findChild<QLabel*>(QStringLiteral("lblProblem"));
    QPushButton* Ok = Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(Edit && Problem && Ok);
    EXPECT_EQ(Edit->selectedText(), QStringLiteral("6 dice, width 2")) << "typing replaces it";
    EXPECT_TRUE(Edit->hasFocus());
    struct TCase
    {
        QString Typed;
        QString Says; // empty: allowed
    };
    // Covers both sides of the limit, 81 characters refused and 80 allowed, and shows that spaces
    // alone count as no name. The last case has to be an allowed one, since its text stays in the
    // field for the checks after the loop.
    const TCase Cases[] = {
        {QString(), QStringLiteral("A pool needs a name.")},
        {QStringLiteral("   "), QStringLiteral("A pool needs a name.")},
        {QString(81, u's'),
         QStringLiteral("The name has 81 characters; a name may have at most 80.")},
        {QString(80, u's'), QString()},
        {QStringLiteral("  Sword arm  "), QString()},
    };
    for (const TCase& Case : Cases)
    {
        TypeOver(Edit, Case.Typed);
        EXPECT_EQ(Ok->isEnabled(), Case.Says.isEmpty()) << Case.Typed.toStdString();
        // Asks whether the label is shown within the dialog, whatever the state of the dialog
        // itself.
        EXPECT_EQ(Problem->isVisibleTo(&Dialog), !Case.Says.isEmpty());
        EXPECT_EQ(Problem->text(), Case.Says);
        EXPECT_EQ(Edit->accessibleDescription(), Case.Says) << "heard as well";
    }
    // The dialog gives the name trimmed, although the field was left with spaces around it.
    EXPECT_EQ(Dialog.Name(), QStringLiteral("Sword arm"));
    // Enter accepts the dialog here because the last name typed left OK enabled.
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
}

// A paste of a letter and 200,000 accents, one character to the eye: the box
// holds no more than one unit beyond what a name may take, and says the name
// is too long rather than keep a part of it.
TEST(TPoolNameDialog, APasteFarBeyondANamesLengthIsHeldBackAndSaidTooLong)
{
    TPoolNameDialog Dialog(QStringLiteral("Keep Pool"), QStringLiteral("6 dice, width 2"), nullptr);
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    auto* Edit = Dialog.findChild<QLineEdit*>(QStringLiteral("edtName"));
    auto* Problem = Dialog.findChild<QLabel*>(QStringLiteral("lblProblem"));
    QPushButton* Ok = Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(Edit && Problem && Ok);
    QGuiApplication::clipboard()->setText(u'a' + QString(200'000, QChar(0x0315)));
    Edit->selectAll();
    Edit->paste();
    EXPECT_EQ(Edit->text().size(), kPoolNameMaxUnits + 1);
    EXPECT_FALSE(Ok->isEnabled());
    EXPECT_EQ(Problem->textFormat(), Qt::PlainText);
    EXPECT_TRUE(Problem->text().startsWith(QStringLiteral("The name is too long:")))
        << Problem->text().toStdString();
    Dialog.grab(); // and it is drawn at once
}

} // namespace
} // namespace vorlane
