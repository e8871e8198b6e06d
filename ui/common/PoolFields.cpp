// SPDX-License-Identifier: MIT
#include "ui/common/PoolFields.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vorlane
{

QString FieldLabel(const TPoolField& Field)
{
    // The context must be the one the table marks the label with, or the lookup finds no
    // translation and returns the English text.
    return QCoreApplication::translate("frmVorlaneText", Field.Label);
}

QString FieldName(const TPoolField& Field)
{
    return WithoutAccelerator(FieldLabel(Field));
}

QString FieldMeaning(const TPoolField& Field)
{
    return QCoreApplication::translate("vorlane::TfrmVorlaneText", Field.Meaning)
        .arg(QString::number(Field.Range.Lowest), QString::number(Field.Range.Highest));
}

QString FieldColumn(const TPoolField& Field)
{
    return Field.Column ? QCoreApplication::translate("PoolFields", Field.Column)
                        : FieldName(Field);
}

QString EnglishFieldColumn(const TPoolField& Field)
{
    // Hard has no Column, so its label "&Hard" gives "Hard".
    return WithoutAccelerator(QString::fromLatin1(Field.Column ? Field.Column : Field.Label));
}

QString WithoutAccelerator(const QString& Text)
{
    // This has to go before the loop below: with the & already gone, "Dice (&N)" would no longer
    // match and would keep "(N)".
    static const QRegularExpression Appended(QStringLiteral("\\s*\\(&[^&\\s]\\)"));
    QString Shown = Text;
    Shown.remove(Appended);
    // Searching on from Index + 1 skips the character that moved into the gap, so "A && B" becomes
    // "A & B".
    for (qsizetype Index = Shown.indexOf(u'&'); Index >= 0; Index = Shown.indexOf(u'&', Index + 1))
        Shown.remove(Index, 1); // "&&" stands for one literal "&" and keeps it
    return Shown;
}

} // namespace vorlane
