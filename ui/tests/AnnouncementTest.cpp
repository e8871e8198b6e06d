// SPDX-License-Identifier: MIT
// What a screen reader is told of each roll: a notification in a status bar
// that appears anew with the line and its outcome, whatever has the focus.
//
// Qt hands a widget that appears to its accessibility bridge right after the
// widget's show event ("showing" on AT-SPI), and Orca speaks a notification
// as it appears; so each show event of the notification, named by then, is
// one utterance. The offscreen platform has no bridge to listen to; the real
// program is heard through Orca itself in orca_speech_test.py.

#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/Announcement.h"
#include "ui/ResultStrip.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// The name the notification had at each of its appearances.
class TAppearances : public QObject
{
public:
    explicit TAppearances(QWidget* Notice) { Notice->installEventFilter(this); }

    std::vector<QString> Said;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show)
            Said.push_back(QAccessible::queryAccessibleInterface(Watched)->text(QAccessible::Name));
        return false;
    }
};

int VisibleWindows()
{
    int Count = 0;
    for (const QWidget* Widget : QApplication::topLevelWidgets())
        Count += Widget->isVisible() ? 1 : 0;
    return Count;
}

TEST(TAnnouncement, SaysEveryTextAsANewNotificationTheSameTextAgainToo)
{
    QFrame Host;
    auto* Field = new QLineEdit(&Host);
    auto* Announcement = new TAnnouncement(&Host);
    TAppearances Appearances(Announcement->notice());
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
    Field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Field->hasFocus(); }));
    const int Windows = VisibleWindows();
    EXPECT_TRUE(Appearances.Said.empty()) << "nothing to say before the first announcement";

    const QString Texts[] = {QStringLiteral("3 / 9, Failure"), QStringLiteral("3 / 9, Failure"),
                             QStringLiteral("10 / 10, Success")};
    for (const QString& Text : Texts)
        Announcement->Announce(Text);
    EXPECT_EQ(Appearances.Said, std::vector<QString>(std::begin(Texts), std::end(Texts)));

    QAccessibleInterface* Notice = QAccessible::queryAccessibleInterface(Announcement->notice());
    EXPECT_EQ(Notice->role(), QAccessible::Notification);
    EXPECT_EQ(Notice->text(QAccessible::Name), Texts[2]);
    EXPECT_FALSE(Notice->state().invisible);
    EXPECT_EQ(Notice->parent()->role(), QAccessible::StatusBar)
        << "in a status bar Orca says the text without the role";

    EXPECT_TRUE(Field->hasFocus());
    EXPECT_EQ(VisibleWindows(), Windows);
    for (const QWidget* Part : {static_cast<QWidget*>(Announcement), Announcement->notice()})
    {
        EXPECT_EQ(Part->size(), QSize(0, 0));
        EXPECT_EQ(Part->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(Part->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(Part->isWindow());
    }
}

TEST(TSpokenRoll, IsTheLineWithoutItsTrailingBlankACommaAndTheOutcome)
{
    struct TCase
    {
        const char* Line;
        bool Success;
        const char* Spoken;
    };
    const TCase Cases[] = {
        {"3 / 9 ", false, "3 / 9, Failure"},
        {"3 / 3 / 7 / 10 / W ", true, "3 / 3 / 7 / 10 / W, Success"},
        {"10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ", true,
         "10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10, Success"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(SpokenRoll(QString::fromLatin1(Case.Line), Case.Success),
                  QString::fromLatin1(Case.Spoken));
}

using TRollAnnouncement = TWindowFixture;

// Every way of rolling, from Roll and from the fields, with pools of certain
// outcome and one of chance; each roll appears once, as the line now shows it.
TEST_F(TRollAnnouncement, EveryRollIsSaidWhereverTheFocusIs)
{
    struct TCase
    {
        const char* From;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        TFields Set;
        const char* Outcome; // none where chance decides
    };
    const TCase Cases[] = {
        {"btnRoll", Qt::Key_Return, Qt::NoModifier, {2, 2, 0, 2, 1}, "Success"},
        {"btnRoll", Qt::Key_Return, Qt::NoModifier, {2, 2, 0, 2, 1}, "Success"},
        {"btnRoll", Qt::Key_Space, Qt::NoModifier, {2, 0, 0, 10, 1}, "Failure"},
        {"edtDice", Qt::Key_Return, Qt::NoModifier, {2, 0, 0, 2, 1}, nullptr},
        {"edtDifficulty", Qt::Key_Enter, Qt::KeypadModifier, {3, 0, 4, 4, 1}, "Success"},
    };
    auto* Announcement = Window->findChild<TAnnouncement*>();
    ASSERT_NE(Announcement, nullptr);
    EXPECT_EQ(Announcement->parentWidget(), Control("Panel1"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Control("Panel1"))->role(), QAccessible::Border)
        << "Orca says no ancestors above a frame with the notification";
    TAppearances Appearances(Announcement->notice());
    ShowActive();
    const int Windows = VisibleWindows();
    EXPECT_TRUE(Appearances.Said.empty()) << "nothing is said before the first roll";

    QLabel* Line = Label("lblRoll");
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.From);
        SetAll(Case.Set);
        QWidget* From = Control(Case.From);
        Focus(From);
        const std::size_t Before = Appearances.Said.size();
        QTest::keyClick(From, Case.Key, Case.Modifiers);
        ASSERT_EQ(Appearances.Said.size(), Before + 1);
        const QString Outcome =
            Case.Outcome
                ? QString::fromLatin1(Case.Outcome)
                : QAccessible::queryAccessibleInterface(Line)->text(QAccessible::Description);
        EXPECT_EQ(Appearances.Said.back(), Line->text().trimmed() + QStringLiteral(", ") + Outcome);
        EXPECT_TRUE(From->hasFocus());
        EXPECT_EQ(VisibleWindows(), Windows);
    }
}

} // namespace
} // namespace vorlane
