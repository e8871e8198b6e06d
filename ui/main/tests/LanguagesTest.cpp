// SPDX-License-Identifier: MIT
// The main window in each language the program speaks besides English: its
// texts come from the language's catalogue, and every one of them fits its
// place, the window making room where a translation is longer than the
// English the design was drawn for. Run again where Qt scales the window.

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/common/HelpBox.h"
#include "ui/common/Translations.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/tests/Appearances.h"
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
        EXPECT_TRUE(Heard.Said.back().endsWith(Outcome)) << Heard.Said.back().toStdString();
    }
}

// The languages of translations/languages.txt, as the build lists them.
std::vector<QLocale::Language> SpokenLanguages()
{
    std::vector<QLocale::Language> Spoken;
    for (const QString& Code : QStringLiteral(VORLANE_LANGUAGES).split(u',', Qt::SkipEmptyParts))
        Spoken.push_back(QLocale(Code).language());
    return Spoken;
}

INSTANTIATE_TEST_SUITE_P(, TLanguages, ::testing::ValuesIn(SpokenLanguages()),
                         [](const ::testing::TestParamInfo<QLocale::Language>& Info)
                         { return QLocale::languageToString(Info.param).toStdString(); });

} // namespace
} // namespace vorlane
