// SPDX-License-Identifier: MIT
#pragma once
// Reading texts shown in the tests' pseudo-language, whose catalogue
// (VORLANE_PSEUDO_CATALOGUE) gives every text of the program's as its
// English source between marks: "⟦Roll⟧", "⟦%1 - %2⟧" set to
// "⟦⟦Chances⟧ - Vorlane Dice Roller⟧". What is left once the marked parts
// are taken out never went through the translation system, unless it is one
// of the few things no catalogue of ours holds: numbers and signs, the
// program's name, and the keys as Qt's own catalogue names them.

#include <QRegularExpression>
#include <QString>

namespace vorlane::uitest
{

// Text without its marked parts, the innermost first, so that a text set
// into another goes with it.
inline QString OutsideCatalogue(QString Text)
{
    static const QRegularExpression Marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    while (Text.contains(Marked))
        Text.remove(Marked);
    return Text;
}

// What of Text is words outside the catalogue: empty when all of them went
// through it. Also allowed is whatever Others matches (a command line's
// option names, say).
inline QString Untranslated(const QString& Text, const QRegularExpression& Others = {})
{
    static const QRegularExpression Allowed(QStringLiteral(
        "Vorlane Dice Roller|"
        // Keys, as QKeySequence writes them with Qt's catalogue.
        "\\b(Ctrl|Shift|Alt|Meta|Esc|Enter|Return|Space|Tab|Backspace|Del|Ins|Home|End|PgUp|"
        "PgDown|Up|Down|Left|Right|F[0-9]{1,2})\\b|\\+[A-Z0-9](?![A-Za-z])|"
        // A time of day in an English locale.
        "\\b(AM|PM)\\b"));
    QString Left = OutsideCatalogue(Text).remove(Allowed);
    if (!Others.pattern().isEmpty())
        Left.remove(Others);
    return Left.contains(QRegularExpression(QStringLiteral("\\p{L}"))) ? Left.simplified()
                                                                       : QString();
}

} // namespace vorlane::uitest
