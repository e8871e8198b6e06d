// SPDX-License-Identifier: MIT
#include "ui/common/Translations.h"

#include <functional>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorlane
{

namespace
{

// Keeps the message catalogues in one ordered list and looks texts up in it. The constructors fill
// FCatalogues front to back and leave out whatever fails to load; translate walks it in that order
// and takes the first hit, while Install hands it over in reverse so that the application's lookup
// agrees. The list owns the translators throughout, so the destructor takes them back from the
// application before they are freed.
const char* const kCatalogues = ":/i18n";

// Null when Load reports failure, so callers test the pointer and FCatalogues never receives an
// empty translator.
std::unique_ptr<QTranslator> Loaded(const std::function<bool(QTranslator&)>& Load)
{
    auto Catalogue = std::make_unique<QTranslator>();
    return Load(*Catalogue) ? std::move(Catalogue) : nullptr;
}

} // namespace

TTranslations::TTranslations(const QLocale& Locale)
{
    const QString Ours = QString::fromLatin1(kCatalogues);
    if (auto Catalogue = Loaded(
            [&](QTranslator& Translator) {
                return Translator.load(Locale, QStringLiteral("vorlane"), QStringLiteral("_"),
                                       Ours);
            }))
    {
        // "de_AT" gives "de"; "en_GB" gives "en", which is then cleared. This has to be settled
        // before the step for Qt's words, which is skipped when FLanguage is empty.
        FLanguage = Catalogue->language().section(u'_', 0, 0);
        if (FLanguage == u"en")
            FLanguage.clear(); // the English catalogue holds the plurals alone
        else
            FCatalogues.push_back(std::move(Catalogue));
    }
    // Qt's own words (OK, Cancel, the file dialog), for our language only:
    // Qt's in a language of its own beside ours in English would mix the two.
    if (!FLanguage.isEmpty())
        if (auto Catalogue = Loaded(
                [&](QTranslator& Translator)
                {
                    return Translator.load(QLocale(FLanguage), QStringLiteral("qtbase"),
                                           QStringLiteral("_"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
                }))
            FCatalogues.push_back(std::move(Catalogue));
    // Goes in last whatever the locale. For English it is the only entry, as the catalogue matched
    // above was dropped.
    if (auto Catalogue = Loaded([&](QTranslator& Translator)
                                { return Translator.load(Ours + QStringLiteral("/vorlane_en")); }))
        FCatalogues.push_back(std::move(Catalogue));
}

// A File that cannot be loaded arrives in the delegated constructor as null, which leaves
// FLanguage empty and the plurals alone.
TTranslations::TTranslations(const QString& File)
    : TTranslations(Loaded([&](QTranslator& Translator) { return Translator.load(File); }))
{
}

TTranslations::TTranslations(std::unique_ptr<QTranslator> Catalogue)
{
    if (Catalogue)
    {
        FLanguage = Catalogue->language();
        FCatalogues.push_back(std::move(Catalogue));
    }
    if (auto Plurals = Loaded(
            [](QTranslator& Translator) {
                return Translator.load(QString::fromLatin1(kCatalogues) +
                                       QStringLiteral("/vorlane_en"));
            }))
        FCatalogues.push_back(std::move(Plurals));
}

// The tag keeps this apart from the constructor with a default argument, which would read the
// system locale.
TTranslations::TTranslations(TNothing) {}

const TTranslations& TTranslations::English()
{
    // With no catalogues in it, every lookup falls through to the source text, and its destructor
    // has nothing to remove.
    static const TTranslations None{TNothing{}};
    return None;
}

TTranslations::~TTranslations()
{
    // Taken back from the application, should it still be there.
    if (QCoreApplication::instance())
        for (const auto& Catalogue : FCatalogues)
            QCoreApplication::removeTranslator(Catalogue.get());
}

QString TTranslations::translate(const char* Context, const char* Source,
                                 const char* Disambiguation, int N) const
{
    // QTranslator reports a miss as a null string. It uses N to pick the plural form but leaves %n
    // in place, so the number is filled in here: "%n dice" with N = 3 becomes "3 dice". The
    // default N of -1 leaves %n untouched.
    for (const auto& Catalogue : FCatalogues)
        if (QString Found = Catalogue->translate(Context, Source, Disambiguation, N);
            !Found.isNull())
            return N >= 0 ? Found.replace(QStringLiteral("%n"), QString::number(N)) : Found;
    QString Text = QString::fromUtf8(Source);
    return N >= 0 ? Text.replace(QStringLiteral("%n"), QString::number(N)) : Text;
}

void TTranslations::Install() const
{
    // The last one installed is asked first: the English plurals go in first.
    for (auto Catalogue = FCatalogues.rbegin(); Catalogue != FCatalogues.rend(); ++Catalogue)
        QCoreApplication::installTranslator(Catalogue->get());
}

} // namespace vorlane
