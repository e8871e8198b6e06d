// SPDX-License-Identifier: MIT
// The catalogues the program loads for a locale: ours built in, Qt's for the
// same language, the English plural forms beneath both.

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include "ui/common/Translations.h"
#include "ui/common/tests/PseudoLanguage.h"

namespace vorlane
{
namespace
{

// Qt's own word for its Cancel buttons, as Qt's catalogues have it.
QString QtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(TTranslations, EachLanguageWeSpeakHasOurCatalogueAndQtsBesideIt)
{
    struct TCase
    {
        QLocale Locale;
        const char* Language;
        const char* Cancel; // in Qt's catalogue of that language
    };
    const TCase Cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "de", "Abbrechen"},
        {QLocale(QLocale::German, QLocale::Austria), "de", "Abbrechen"},
        {QLocale(QLocale::French, QLocale::France), "fr", "Annuler"},
        {QLocale(QLocale::French, QLocale::Canada), "fr", "Annuler"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "es", "Cancelar"},
        {QLocale(QLocale::Spanish, QLocale::Mexico), "es", "Cancelar"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Locale.name().toStdString());
        const TTranslations Words(Case.Locale);
        EXPECT_EQ(Words.Language(), QString::fromLatin1(Case.Language));
        const QString Roll = Words.translate("frmVorlaneText", "Roll");
        EXPECT_FALSE(Roll.isEmpty());
        EXPECT_NE(Roll, QStringLiteral("Roll")) << "the button in the language";
        Words.Install();
        EXPECT_EQ(QCoreApplication::translate("frmVorlaneText", "Roll"), Roll)
            << "the application says what the catalogues said before it";
        EXPECT_EQ(QtCancel(), QString::fromUtf8(Case.Cancel)) << "Qt's own words too";
    }
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel")) << "all of it taken back with the object";
}

// English, or a language we have no catalogue for, is the sources' English
// with its plural forms, and Qt's words stay English beside it rather than
// in a language of their own.
TEST(TTranslations, EnglishAndLanguagesWithoutACatalogueSpeakEnglishWithItsPlurals)
{
    for (const QLocale& Locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::Japanese),
          QLocale(QLocale::Dutch), QLocale::c()})
    {
        SCOPED_TRACE(Locale.name().toStdString());
        const TTranslations Words(Locale);
        EXPECT_TRUE(Words.Language().isEmpty());
        EXPECT_EQ(Words.translate("frmVorlaneText", "Roll"), QStringLiteral("Roll"));
        EXPECT_EQ(Words.translate("RollHistory", "%1 rolls", nullptr, 1),
                  QStringLiteral("%1 roll"));
        EXPECT_EQ(Words.translate("RollHistory", "%1 rolls", nullptr, 2),
                  QStringLiteral("%1 rolls"));
        Words.Install();
        EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
        EXPECT_EQ(QCoreApplication::translate("SavedPool", "%1 dice, width %2, difficulty %3",
                                              nullptr, 1),
                  QStringLiteral("%1 die, width %2, difficulty %3"));
    }
}

// Before the application, English is the sources' words with %n filled in,
// as QCoreApplication::translate gives them without a catalogue.
TEST(TTranslations, EnglishWithNothingLoadedFillsInTheCount)
{
    const TTranslations& Words = TTranslations::English();
    EXPECT_TRUE(Words.Language().isEmpty());
    EXPECT_EQ(Words.translate("CommandLine", "Unknown option '%1'."),
              QStringLiteral("Unknown option '%1'."));
    EXPECT_EQ(Words.translate("SavedPool",
                              "The name has %n characters; a name may have at most %1.", nullptr,
                              41),
              QStringLiteral("The name has 41 characters; a name may have at most %1."));
}

// The German plural forms differ where English's do, and the count goes in
// for %n in the language too.
TEST(TTranslations, ALanguagesPluralFormsFollowTheCount)
{
    const TTranslations Words(QLocale(QLocale::German, QLocale::Germany));
    const QString One = Words.translate("RollHistory", "%1 rolls", nullptr, 1);
    const QString Two = Words.translate("RollHistory", "%1 rolls", nullptr, 2);
    EXPECT_NE(One, Two);
    EXPECT_NE(One, QStringLiteral("%1 roll")) << "German's own, not English's beneath it";
    EXPECT_TRUE(One.contains(QStringLiteral("%1")) && Two.contains(QStringLiteral("%1")));
    const QString Long = Words.translate(
        "SavedPool", "The name has %n characters; a name may have at most %1.", nullptr, 41);
    EXPECT_TRUE(Long.contains(QStringLiteral("41"))) << Long.toStdString();
    EXPECT_FALSE(Long.contains(QStringLiteral("%n"))) << Long.toStdString();
}

TEST(TTranslations, AFileCatalogueStandsInForTheBuiltInOnes)
{
    const TTranslations Words{QString::fromUtf8(VORLANE_PSEUDO_CATALOGUE)};
    EXPECT_EQ(Words.translate("frmVorlaneText", "Roll"), QStringLiteral("\u27e6Roll\u27e7"));
    EXPECT_TRUE(uitest::Untranslated(Words.translate("frmVorlaneText", "Roll")).isEmpty());
    EXPECT_EQ(uitest::Untranslated(QStringLiteral("\u27e6Roll\u27e7 again, Ctrl+R")),
              QStringLiteral("again,"))
        << "words outside the marks are found; keys are Qt's";
}

} // namespace
} // namespace vorlane
