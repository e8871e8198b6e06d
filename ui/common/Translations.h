// SPDX-License-Identifier: MIT
#pragma once
// The program in the user's language: its own catalogue and Qt's, for the
// languages the user's locale asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
// as Qt reads them), over the English catalogue that holds only the plural
// forms. The program's catalogues are built in (:/i18n); Qt's are read from
// where Qt keeps them. A language without a catalogue of ours is English; one
// without Qt's is ours with Qt's own words in English.
//
// Made before the application, so that what is said before there is one (the
// command line, a start that fails) is said in the language too: translate()
// looks a text up as QCoreApplication::translate will once Install has run.

#include <memory>
#include <vector>

#include <QLocale>
#include <QString>

class QTranslator;

namespace vorlane
{

class TTranslations
{
public:
    explicit TTranslations(const QLocale& Locale = QLocale::system());
    // The catalogue of ours in File in place of the built-in ones, over the
    // English plurals; for tests.
    explicit TTranslations(const QString& File);

    // English, as the sources have it, with nothing loaded: for the entry's
    // pieces when they are tried on their own.
    static const TTranslations& English();
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // Source in the language, or Source itself; as QCoreApplication::translate.
    QString translate(const char* Context, const char* Source, const char* Disambiguation = nullptr,
                      int N = -1) const;

    // Hands the catalogues to the application, which must exist; they are
    // still this object's, which must outlive it.
    void Install() const;

    // The language of our catalogue in use ("de"), empty for English.
    QString Language() const { return FLanguage; }

private:
    struct TNothing
    {
    };
    explicit TTranslations(TNothing);
    // Catalogue (none: English) over the English plurals.
    explicit TTranslations(std::unique_ptr<QTranslator> Catalogue);

    // The most particular first: ours, Qt's, the English plurals.
    std::vector<std::unique_ptr<QTranslator>> FCatalogues;
    QString FLanguage;
};

} // namespace vorlane
