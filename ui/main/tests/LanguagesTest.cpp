// SPDX-License-Identifier: MIT
// The main window in each language the program speaks besides English: its
// texts come from the language's catalogue, and every one of them fits its
// place, the window making room where a translation is longer than the
// English the design was drawn for. Run again where Qt scales the window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "dice/PoolRoll.h"
#include "dice/RollText.h"
#include "ui/common/HelpBox.h"
#include "ui/common/Outcome.h"
#include "ui/common/PoolFields.h"
#include "ui/common/RollReadingText.h"
#include "ui/common/Translations.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/main/ResultStrip.h"
#include "ui/main/tests/ReadingMarks.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// The controls of the design, which must neither overlap nor leave the
// window.
const std::vector<const char*> kDesigned =
    DesignedNames({"btnRoll", "lblEstimate", "btnMenu"}, {"Panel1"});

QString WithoutAccelerator(QString Text)
{
    return Text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

class TLanguages : public TWindowFixture, public ::testing::WithParamInterface<QLocale::Language>
{
protected:
    // The catalogues in before the window is made, as the program does.
    TLanguages() : Words(QLocale(GetParam()))
    {
        Words.Install();
        MakeWindow();
    }
    ~TLanguages() override
    {
        // The window goes before the catalogues it was made with.
        Window.reset();
    }

    const TTranslations Words;
};

TEST_P(TLanguages, TheMainWindowSpeaksItAndEveryTextFitsItsPlace)
{
    ASSERT_FALSE(Words.Language().isEmpty()) << "a catalogue of ours for the language";
    // Shown, not made active: on X11 there is no window manager to do it.
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    struct TNamed
    {
        const char* Name;
        const char* Context; // the designed controls' is the design's
        const char* English;
    };
    const TNamed Named[] = {
        {"btnRoll", "frmVorlaneText", "Roll"},
        {"btnMenu", "vorlane::TfrmVorlaneText", "&Menu"},
        {"Label1", "frmVorlaneText", "&Number of Dice"},
        {"Label2", "frmVorlaneText", "&Required Width"},
        {"Label3", "frmVorlaneText", "&Hard"},
        {"Label4", "frmVorlaneText", "&Wiggle"},
        {"Label5", "frmVorlaneText", "&Difficulty"},
    };
    for (const TNamed& Each : Named)
    {
        // The language's word, which may be English's too ("Menu" in French).
        EXPECT_EQ(Control(Each.Name)->property("text").toString(),
                  Words.translate(Each.Context, Each.English))
            << Each.Name;
    }
    EXPECT_NE(RollButton()->text(), QStringLiteral("Roll"));
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Vorlane Dice Roller"));
    EXPECT_EQ(Window->height(), 148) << "the design's height";
    EXPECT_GE(Window->width(), 521);

    const QRect Inside = Window->rect();
    std::vector<const QWidget*> Placed;
    for (const char* Name : kDesigned)
    {
        const QWidget* Designed = Control(Name);
        ASSERT_NE(Designed, nullptr);
        EXPECT_TRUE(Inside.contains(Designed->geometry()))
            << Name << " at " << testing::PrintToString(Designed->geometry()) << " in "
            << testing::PrintToString(Inside);
        if (const auto* Label = qobject_cast<const QLabel*>(Designed))
        {
            EXPECT_GE(Label->width(),
                      Label->fontMetrics().horizontalAdvance(WithoutAccelerator(Label->text())))
                << Name << ": \"" << Label->text().toStdString() << "\" cut short";
        }
        if (const auto* Button = qobject_cast<const QAbstractButton*>(Designed))
        {
            // The menu button's arrow takes room of its own.
            const int Arrow = Button->objectName() == u"btnMenu" ? Button->height() / 2 : 0;
            EXPECT_LE(Button->fontMetrics().horizontalAdvance(WithoutAccelerator(Button->text())) +
                          Arrow,
                      Button->width() - 8)
                << Name << ": \"" << Button->text().toStdString() << "\" cut short";
        }
        Placed.push_back(Designed);
    }
    for (std::size_t First = 0; First < Placed.size(); ++First)
        for (std::size_t Second = First + 1; Second < Placed.size(); ++Second)
            EXPECT_FALSE(Placed[First]->geometry().intersects(Placed[Second]->geometry()))
                << Placed[First]->objectName().toStdString() << " "
                << testing::PrintToString(Placed[First]->geometry()) << " over "
                << Placed[Second]->objectName().toStdString() << " "
                << testing::PrintToString(Placed[Second]->geometry());
}

// However small the screen, the whole window shows, every text whole: on a
// screen of 1024 by 768 at twice the scale (512 by 384 to the windows,
// CMakeLists.txt), where a translation makes the design wider than the
// screen, it is drawn at the largest scale that fits rather than at 1.
TEST_P(TLanguages, OnASmallScreenTheWholeWindowShowsAtTheLargestScaleThatFits)
{
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    const QRect Free = Window->screen()->availableGeometry();
    const QRect Frame = Window->frameGeometry();
    EXPECT_TRUE(Free.contains(Frame))
        << testing::PrintToString(Frame) << " on " << testing::PrintToString(Free);
    const int Around = std::max(kFrameAllowance.width(), Frame.width() - Window->width());
    EXPECT_LE(Window->width() + Around, Free.width()) << "room left for a window manager's frame";
    if (Window->designScale() < 1)
    {
        // The largest that fits: the width it leaves is less than a step's.
        EXPECT_GT(Window->width() + Around, Free.width() * 0.98);
    }
    const QRect Inside = Window->rect();
    for (const char* Name : kDesigned)
    {
        const QWidget* Designed = Control(Name);
        ASSERT_NE(Designed, nullptr);
        EXPECT_TRUE(Inside.contains(Designed->geometry()))
            << Name << " at " << testing::PrintToString(Designed->geometry()) << " in "
            << testing::PrintToString(Inside);
        if (const auto* Button = qobject_cast<const QAbstractButton*>(Designed))
        {
            const int Arrow = Button->objectName() == u"btnMenu" ? Button->height() / 2 : 0;
            EXPECT_LE(Button->fontMetrics().horizontalAdvance(WithoutAccelerator(Button->text())) +
                          Arrow,
                      Button->width() - 4)
                << Name << ": \"" << Button->text().toStdString() << "\" cut short";
        }
        if (const auto* Label = qobject_cast<const QLabel*>(Designed))
        {
            EXPECT_GE(Label->width(),
                      Label->fontMetrics().horizontalAdvance(WithoutAccelerator(Label->text())))
                << Name << ": \"" << Label->text().toStdString() << "\" cut short";
        }
    }
}

// The help, the fields' names for a screen reader and a roll's outcome, as
// they are said aloud, all in the language.
TEST_P(TLanguages, TheHelpTheFieldsNamesAndTheOutcomeAreInIt)
{
    ShowActive();
    QString Help;
    WhileModal([&] { QTest::keyClick(RollButton(), Qt::Key_F1); },
               [&](QWidget* Modal)
               {
                   auto* Box = qobject_cast<THelpBox*>(Modal);
                   ASSERT_NE(Box, nullptr);
                   Help = Box->text();
                   Box->accept();
               });
    EXPECT_TRUE(Help.startsWith(QStringLiteral("Vorlane Dice Roller")));
    for (const char* English : {"Rolls a pool of ten-sided dice", "Enter: roll.",
                                "close the window", "kept until this window closes"})
        EXPECT_FALSE(Help.contains(QString::fromLatin1(English))) << English;
    EXPECT_TRUE(Help.contains(Words.translate("frmVorlaneText", "&Number of Dice").remove(u'&')))
        << Help.toStdString();

    EXPECT_NE(Edit("edtDice")->accessibleName(), QStringLiteral("Number of Dice"));
    EXPECT_EQ(Edit("edtDice")->accessibleName(),
              Words.translate("frmVorlaneText", "&Number of Dice").remove(u'&'));

    auto* Announcement = Window->findChild<TAnnouncement*>();
    ASSERT_NE(Announcement, nullptr);
    TAppearances Heard(Announcement->notice());
    // Two hard dice show 10 twice, so the roll succeeds; two dice cannot
    // make a width of three.
    for (const auto& [Pool, Source] : {std::pair<TFields, const char*>{{2, 2, 0, 2, 1}, "Success"},
                                       std::pair<TFields, const char*>{{2, 0, 0, 3, 1}, "Failure"}})
    {
        SetAll(Pool);
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        ASSERT_FALSE(Heard.Said.empty());
        const QString Outcome = Words.translate("Outcome", Source);
        EXPECT_NE(Outcome, QString::fromLatin1(Source));
        // The line and its outcome, then the reading, in the language.
        const QString Line = Label("lblRoll")->text();
        EXPECT_TRUE(Heard.Said.back().startsWith(SpokenRoll(Line, Outcome == OutcomeWord(true))))
            << Heard.Said.back().toStdString();
        EXPECT_TRUE(Heard.Said.back().contains(Outcome)) << Heard.Said.back().toStdString();
        const std::optional<TRollReading> Reading =
            TRollHistoryModel::ReadingOf({QDateTime(), ParametersOf(Pool), Line, false});
        ASSERT_TRUE(Reading);
        EXPECT_EQ(Heard.Said.back(), SpokenReadRoll(Line, *Reading));
        for (const char* English : {"two", "three", "four", "widest", "narrower", "no set"})
            EXPECT_FALSE(ReadingPhrase(*Reading).contains(QString::fromLatin1(English)))
                << ReadingPhrase(*Reading).toStdString();
    }
}

// Draws the rolled faces given, one by one.
struct TFaceDraws
{
    std::vector<std::int32_t> Faces;
    std::size_t Taken = 0;

    std::int32_t RandomBelow(std::int32_t) { return Faces[Taken++] - 1; }
};

// The reading on the screen in the language: the bars, the boxes and the
// summary, which is the language's, all shown whole beside the dice, none
// over another, where the outcome word and the summary are longer than the
// English. Run again at twice the size and on X11.
TEST_P(TLanguages, TheReadingIsDrawnWholeBesideTheDiceInIt)
{
    // Shown, not made active: on X11 there is no window manager to do it.
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    auto* Line = Control<TResultLine>("lblRoll");
    QWidget* Strip = Control("Panel1");
    struct TCase
    {
        const char* Name;
        TPoolParameters Pool;
        std::vector<std::int32_t> Rolled;
        bool SummaryShown;
    };
    const TCase Cases[] = {
        {"a success with a hard and a wiggle die", {6, 1, 1, 3, 6}, {10, 4, 9, 6, 4, 10}, true},
        {"a failure too narrow", {6, 0, 0, 4, 5}, {2, 7, 2, 9, 7, 2}, true},
        {"no set", {3, 0, 0, 2, 1}, {1, 5, 8}, true},
        {"ten dice", {8, 1, 1, 3, 6}, {1, 3, 5, 6, 8, 8, 10, 10}, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TFaceDraws Draws{Case.Rolled};
        const TPoolRoll Roll = RollPool(Case.Pool, Draws);
        const TRollReading Reading = ReadRoll(Case.Pool, Roll.Faces);
        const QString Summary = ReadingSummary(Reading);
        Line->ShowRoll(QString::fromStdString(FormatRollText(Roll.Faces)), Roll.Success,
                       {Reading.Line, Summary, ReadingTip(Case.Pool, Reading)});
        ExpectReadingDrawnWhole(*Line, *Strip, Reading, Summary, Case.SummaryShown);
    }
    // Through Roll, the summary in the language: two hard dice make 10s.
    SetAll({2, 2, 0, 2, 1});
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    const std::optional<TRollReading> Reading =
        TRollHistoryModel::ReadingOf({QDateTime(), {2, 2, 0, 2, 1}, Line->text(), true});
    ASSERT_TRUE(Reading);
    ExpectReadingDrawnWhole(*Line, *Strip, *Reading, ReadingSummary(*Reading), true);
    EXPECT_TRUE(Line->toolTip().startsWith(Words.translate("Outcome", "Success")))
        << Line->toolTip().toStdString();
    EXPECT_FALSE(Line->toolTip().contains(QStringLiteral("underlined")))
        << Line->toolTip().toStdString();
    EXPECT_EQ(Window->height(), 148) << "the design's height";
}

// The languages of translations/languages.txt, as the build lists them.
std::vector<QLocale::Language> SpokenLanguages()
{
    std::vector<QLocale::Language> Spoken;
    for (const QString& Code : QStringLiteral(VORLANE_LANGUAGES).split(u',', Qt::SkipEmptyParts))
        Spoken.push_back(QLocale(Code).language());
    return Spoken;
}

// Ctrl+T's box in the language: its title, labels and messages in it, each
// shown whole, its field's Alt letter none of the fields' letters, and the
// whole box no larger than a laptop's screen of 1366 by 768.
TEST_P(TLanguages, TheBoxOfATypedRollSpeaksItAndShowsEveryTextWhole)
{
    ShowActive();
    QString Letters;
    for (const TPoolField& Field : kPoolFields)
    {
        const QString Label = FieldLabel(Field);
        Letters += Label.at(Label.indexOf(u'&') + 1).toUpper();
    }
    const auto ExpectWhole = [](const QWidget& Box, const char* When)
    {
        for (const QLabel* Label : Box.findChildren<QLabel*>())
        {
            if (!Label->isVisible() || Label->text().isEmpty())
                continue;
            const int Needed =
                Label->wordWrap()
                    ? Label->heightForWidth(Label->width())
                    : Label->fontMetrics().boundingRect(WithoutAccelerator(Label->text())).height();
            EXPECT_LE(Needed, Label->height())
                << When << ": \"" << Label->text().toStdString() << "\" cut short";
            if (!Label->wordWrap())
            {
                EXPECT_GE(Label->width(),
                          Label->fontMetrics().horizontalAdvance(WithoutAccelerator(Label->text())))
                    << When << ": \"" << Label->text().toStdString() << "\" cut short";
            }
        }
        for (const QAbstractButton* Button : Box.findChildren<QAbstractButton*>())
            EXPECT_LE(Button->fontMetrics().horizontalAdvance(WithoutAccelerator(Button->text())),
                      Button->width() - 8)
                << When << ": \"" << Button->text().toStdString() << "\" cut short";
        const QSize Device = Box.frameGeometry().size() * Box.devicePixelRatioF();
        EXPECT_LE(Device.width(), 1366) << When;
        EXPECT_LE(Device.height(), 768) << When;
    };
    for (const TFields& Pool : {TFields{4, 1, 1, 2, 1}, TFields{2, 10, 1, 2, 1}})
    {
        SCOPED_TRACE(testing::PrintToString(Pool));
        SetAll(Pool);
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
        WhileModal([&] { QTest::keyClick(RollButton(), Qt::Key_T, Qt::ControlModifier); },
                   [&](QWidget* Modal)
                   {
                       ASSERT_NE(Modal, nullptr);
                       ASSERT_TRUE(QTest::qWaitForWindowExposed(Modal));
                       EXPECT_FALSE(Modal->windowTitle().startsWith(QStringLiteral("Type a Roll")))
                           << Modal->windowTitle().toStdString();
                       auto* Faces = Modal->findChild<QLineEdit*>(QStringLiteral("edtFaces"));
                       ASSERT_NE(Faces, nullptr);
                       EXPECT_NE(Faces->accessibleName(), QStringLiteral("Faces rolled"));
                       EXPECT_FALSE(Faces->accessibleDescription().contains(
                           QStringLiteral("separated by spaces")))
                           << Faces->accessibleDescription().toStdString();
                       for (const QLabel* Label : Modal->findChildren<QLabel*>())
                           if (Label->buddy() == Faces)
                           {
                               const qsizetype Mark = Label->text().indexOf(u'&');
                               ASSERT_GE(Mark, 0) << Label->text().toStdString();
                               EXPECT_FALSE(Letters.contains(Label->text().at(Mark + 1).toUpper()))
                                   << Label->text().toStdString() << " against "
                                   << Letters.toStdString();
                           }
                       ExpectWhole(*Modal, "as it opens");
                       Faces->setText(QStringLiteral("3 x"));
                       QTest::keyClick(Faces, Qt::Key_Return);
                       ASSERT_TRUE(Modal->isVisible());
                       auto* Problem = Modal->findChild<QLabel*>(QStringLiteral("lblProblem"));
                       EXPECT_FALSE(Problem->text().contains(QStringLiteral("is not a number")))
                           << Problem->text().toStdString();
                       QApplication::processEvents();
                       ExpectWhole(*Modal, "saying what is wrong");
                       Modal->close();
                   });
    }
}

INSTANTIATE_TEST_SUITE_P(, TLanguages, ::testing::ValuesIn(SpokenLanguages()),
                         [](const ::testing::TestParamInfo<QLocale::Language>& Info)
                         { return QLocale::languageToString(Info.param).toStdString(); });

} // namespace
} // namespace vorlane
