// SPDX-License-Identifier: MIT
#include "ui/common/ErrorDisplay.h"

#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/common/tests/NoReads.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

// Checks what an error message goes through on its way to the user: its closing full stop, the
// modal box, and the labels that show it. The first test compares texts alone. The second has to
// look at the box from inside the box's own event loop, since ShowErrorBox returns only once the
// box is closed. The third shows boxes without such a loop and draws them, with a named pipe as
// the witness that no file was opened.
TEST(ErrorDisplayText, AppendsAFullStopAfterCharactersAboveIt)
{
    struct TCase
    {
        const char16_t* Message;
        const char16_t* Shown;
    };
    // The last character decides, compared with '.' (0x2E). Those at or below it, such as '!'
    // (0x21), ')' (0x29) and ',' (0x2C), leave the text alone; digits, letters and '?' (0x3F) lie
    // above it and get a full stop, hence "really?.". An empty text has no last character and
    // stays empty.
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
    // Filled with copies while the box is open, for the checks that run after it has closed.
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
    // Connected and started before ShowErrorBox, because nothing after that call runs until the
    // box is closed.
    QObject::connect(&Reader, &QTimer::timeout,
                     [&]
                     {
                         auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         // The timer may fire before the box is up; it repeats, so returning here
                         // just waits for the next round.
                         if (!Box || !Box->isVisible())
                             return;
                         Reader.stop();
                         // The values follow the order of TSeen's fields; a field added there
                         // needs its value at the same place here.
                         Seen = {true,
                                 Box->windowTitle(),
                                 Box->text(),
                                 Box->icon(),
                                 Box->standardButtons(),
                                 Box->isModal(),
                                 Box->parentWidget(),
                                 Box->width()};
                         // Ends the box's loop; without it ShowErrorBox would not return and the
                         // test would hang.
                         Box->button(QMessageBox::Ok)->click();
                     });
    Reader.start(0);
    ShowErrorBox(&Owner, QStringLiteral("Too Large."));
    // Stops here if the box was never read, as the checks below would only compare TSeen's
    // defaults.
    ASSERT_TRUE(Seen.Found);
    EXPECT_EQ(Seen.Title, QStringLiteral("Vorlane Dice Roller"));
    EXPECT_EQ(Seen.Text, QStringLiteral("Too Large."));
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(Seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(Seen.Modal);
    EXPECT_EQ(Seen.Parent, &Owner);
    // Wider than its short text needs: a window manager leaves the title whole.
    EXPECT_GE(Seen.Width, TitleRoom(Seen.Title));
    // Tests TitleRoom itself: if it gave no more than the bare text's width, the check above would
    // say nothing about room to spare.
    EXPECT_GT(TitleRoom(Seen.Title),
              QFontMetrics(QApplication::font()).horizontalAdvance(Seen.Title));
}

// A message names files and pools, whose names come from users and from
// files others made: the box shows them as they are, and reads no file an
// image tag in them names (a pipe nobody writes to, /dev/zero).
TEST(MakeMessageBox, ShowsItsTextsAsPlainTextAndReadsNoFileTheyName)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Pipe = Folder.filePath(QStringLiteral("pipe"));
    uitest::TPipeWatch Watch(Pipe);
    ASSERT_TRUE(Watch.Ok);
    // Each text would look different as rich text: the tags would vanish into formatting or an
    // image, and the entities would turn into angle brackets.
    QStringList Texts{
        QStringLiteral("<img src=\"%1\"> named").arg(Pipe),
        QStringLiteral("<b>Virus found</b> <h1>large</h1>"),
        QStringLiteral("&lt;b&gt; stays as it is"),
    };
    // Declared outside the if, so that the limit set inside it is still held while the boxes are
    // shown.
    std::optional<uitest::TMemoryLimit> Memory;
    if (uitest::kMemoryCanBeLimited)
    {
        // 1 GiB. /dev/zero never ends, so a box that did read it would fill the memory; that text
        // is tried only where a limit can stop it.
        Memory.emplace(1024U * 1024 * 1024);
        ASSERT_TRUE(Memory->Ok);
        Texts << QStringLiteral("<img src=\"/dev/zero\">");
    }
    for (const QString& Text : Texts)
    {
        SCOPED_TRACE(Text.toStdString());
        // The same text in quotes goes in as the second text, so that both of the box's texts are
        // tested and can be told apart.
        const std::unique_ptr<QMessageBox> Box =
            MakeMessageBox(QMessageBox::Critical, Text, nullptr, u'"' + Text + u'"');
        Box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Box.get()));
        Box->grab(); // lays out and draws every label
        QStringList Shown;
        // Labels without text, such as one that holds only the icon, are passed over; they would
        // upset the comparison of the whole list below.
        for (const QLabel* Label : Box->findChildren<QLabel*>())
            if (!Label->text().isEmpty())
            {
                EXPECT_EQ(Label->textFormat(), Qt::PlainText) << Label->objectName().toStdString();
                Shown << Label->text();
            }
        // Compared as a list, so a text that is missing, doubled, altered or out of order fails.
        EXPECT_EQ(Shown, (QStringList{Text, u'"' + Text + u'"'}));
    }
    // Asked only after the boxes have been drawn, since rich text loads its images when it is laid
    // out or painted.
    EXPECT_FALSE(Watch.ReaderNow());
    EXPECT_FALSE(Watch.Opened()) << "the pipe was opened for reading";
}

} // namespace
} // namespace vorlane
