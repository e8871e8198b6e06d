// SPDX-License-Identifier: MIT
// What a screen reader is told of each roll in the window: the announcement
// in the result strip appears anew with the line, its outcome and its
// reading, whatever has the focus.

#include <optional>

#include <QAccessible>
#include <QDateTime>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/RollReadingText.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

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
        // As before the reading, the line and its outcome; then the reading.
        const QString Said = Appearances.Said.back();
        EXPECT_TRUE(Said.startsWith(Line->text().trimmed() + QStringLiteral(", ") + Outcome +
                                    QStringLiteral(": ")))
            << Said.toStdString();
        const std::optional<TRollReading> Reading = TRollHistoryModel::ReadingOf(
            {QDateTime(), ParametersOf(Case.Set), Line->text(), false});
        ASSERT_TRUE(Reading);
        EXPECT_EQ(Said, SpokenReadRoll(Line->text(), *Reading));
        EXPECT_TRUE(From->hasFocus());
        EXPECT_EQ(VisibleWindows(), Windows);
    }
}

} // namespace
} // namespace vorlane
