// SPDX-License-Identifier: MIT
#include "ui/common/ErrorDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

// Checks the wording of an error message and the box that shows it. The first test runs a table of
// messages through ErrorDisplayText, where the code of the last character decides whether a full
// stop is added. The second calls ShowErrorBox, which does not return until its box is closed, so
// a timer started beforehand copies the box's properties from inside that call and the checks
// follow on the copy.
TEST(ErrorDisplayText, AppendsAFullStopAfterCharactersAboveIt)
{
    struct TCase
    {
        const char16_t* Message;
        const char16_t* Shown;
    };
    // The full stop is 0x2E. Blank (0x20), '!' (0x21), ')' (0x29) and ',' (0x2C) lie below it and
    // the text stays as it is; digits, '?', letters and the accented e lie above it and gain one.
    // An empty message has no last character and stays empty.
    const TCase Cases[] = {
        {u"Too Large", u"Too Large."},
        {u"", u""},
        {u"Already stopped.", u"Already stopped."},
        {u"Stop!", u"Stop!"},
        {u"(in brackets)", u"(in brackets)"},
        {u"a list,", u"a list,"},
        {u"trailing blank ", u"trailing blank "},
        {u"a hyphen-", u"a hyphen-"}, // '-' is 0x2D, just below '.'
        {u"a slash/", u"a slash/."},  // '/' is 0x2F, just above
        {u"error 42", u"error 42."},
        {u"really?", u"really?."},
        {u"caf\u00e9", u"caf\u00e9."},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(ErrorDisplayText(QString::fromUtf16(Case.Message)),
                  QString::fromUtf16(Case.Shown))
            << QString::fromUtf16(Case.Message).toStdString();
}

TEST(ShowErrorBox, IsAModalCriticalBoxWithTheTitleAndOneOk)
{
    QWidget Owner;
    Owner.show();
    // Filled while the box is open, since the box cannot be examined once ShowErrorBox has
    // returned.
    struct TSeen
    {
        bool Found = false;
        QString Title, Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons Buttons;
        bool Modal = false;
        QWidget* Parent = nullptr;
        int Width = 0;
    } Seen;
    // The box runs its own loop; this runs inside it, reads it and closes it.
    QTimer Reader;
    QObject::connect(&Reader, &QTimer::timeout,
                     [&]
                     {
                         // Null, or not yet visible, while the box is still being set up; the
                         // timer then simply fires again.
                         auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!Box || !Box->isVisible())
                             return;
                         // Stopped before the click, so that no later timeout reads the box while
                         // it closes.
                         Reader.stop();
                         Seen = {true,
                                 Box->windowTitle(),
                                 Box->text(),
                                 Box->icon(),
                                 Box->standardButtons(),
                                 Box->isModal(),
                                 Box->parentWidget(),
                                 Box->width()};
                         Box->button(QMessageBox::Ok)->click();
                     });
    Reader.start(0);
    ShowErrorBox(&Owner, QStringLiteral("Too Large."));
    // Without a box the other fields would still hold their defaults, and checking them would say
    // nothing.
    ASSERT_TRUE(Seen.Found);
    EXPECT_EQ(Seen.Title, QStringLiteral("Vorlane Dice Roller"));
    EXPECT_EQ(Seen.Text, QStringLiteral("Too Large."));
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(Seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(Seen.Modal);
    EXPECT_EQ(Seen.Parent, &Owner);
    // Wider than its short text needs: a window manager leaves the title whole.
    EXPECT_GE(Seen.Width, TitleRoom(Seen.Title));
    // Shows that TitleRoom leaves a margin beyond the bare title, which gives the width check
    // above its meaning.
    EXPECT_GT(TitleRoom(Seen.Title),
              QFontMetrics(QApplication::font()).horizontalAdvance(Seen.Title));
}

} // namespace
} // namespace vorlane
