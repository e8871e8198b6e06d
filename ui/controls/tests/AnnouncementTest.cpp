// SPDX-License-Identifier: MIT
// The announcement: a notification in a status bar that appears anew with
// every text, whatever has the focus.

#include <vector>

#include <QAccessible>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"

namespace vorlane
{
namespace
{

using namespace uitest;

TEST(TAnnouncement, SaysEveryTextAsANewNotificationTheSameTextAgainToo)
{
    QFrame Host;
    auto* Field = new QLineEdit(&Host);
    auto* Announcement = new TAnnouncement(&Host);
    // Installed before the host is shown, so a notification that appeared along with the window
    // would be recorded too and fail the check for a silent start.
    TAppearances Appearances(Announcement->notice());
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
    Field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Field->hasFocus(); }));
    // Counted once the host is up, so an equal count at the end shows that announcing opened no
    // further top-level window.
    const int Windows = VisibleWindows();
    EXPECT_TRUE(Appearances.Said.empty()) << "nothing to say before the first announcement";

    // The first two texts are equal: if an unchanged text were skipped, Said would hold two
    // entries instead of three.
    const QString Texts[] = {QStringLiteral("3 / 9, Failure"), QStringLiteral("3 / 9, Failure"),
                             QStringLiteral("10 / 10, Success")};
    for (const QString& Text : Texts)
        Announcement->Announce(Text);
    // Each name is read during the show event, so a text set only after showing would be recorded
    // one announcement late.
    EXPECT_EQ(Appearances.Said, std::vector<QString>(std::begin(Texts), std::end(Texts)));

    QAccessibleInterface* Notice = QAccessible::queryAccessibleInterface(Announcement->notice());
    EXPECT_EQ(Notice->role(), QAccessible::Notification);
    EXPECT_EQ(Notice->text(QAccessible::Name), Texts[2]);
    EXPECT_FALSE(Notice->state().invisible);
    EXPECT_EQ(Notice->parent()->role(), QAccessible::StatusBar)
        << "in a status bar Orca says the text without the role";

    EXPECT_TRUE(Field->hasFocus());
    EXPECT_EQ(VisibleWindows(), Windows);
    // The cast gives both list elements one type, without which the loop's list could not be
    // deduced.
    for (const QWidget* Part : {static_cast<QWidget*>(Announcement), Announcement->notice()})
    {
        // Zero size keeps the parts out of sight, though the notice must still count as visible to
        // assistive technology.
        EXPECT_EQ(Part->size(), QSize(0, 0));
        EXPECT_EQ(Part->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(Part->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(Part->isWindow());
    }
}

} // namespace
} // namespace vorlane
