// SPDX-License-Identifier: MIT
#include "ui/history/RollHistorySummary.h"

#include "ui/common/LabelNumbers.h"

namespace vorlane
{

namespace
{

QString Counted(std::int64_t Count, const char* One, const char* Many, const QLocale& Locale)
{
    return CountText(Count, Locale) + u' ' + QString::fromLatin1(Count == 1 ? One : Many);
}

QString Share(std::int64_t Part, std::int64_t Whole, const QLocale& Locale)
{
    const double Percent = 100.0 * static_cast<double>(Part) / static_cast<double>(Whole);
    QString Text = WithAsciiDigits(Locale.toString(Percent, 'f', 1));
    const QString Zero = Locale.decimalPoint() + u'0';
    if (Text.endsWith(Zero))
        Text.chop(Zero.size());
    // Rounding must not claim that none or all succeeded.
    if (Part > 0 && Text == QLatin1String("0"))
        return u'<' + WithAsciiDigits(Locale.toString(0.1, 'f', 1)) + u'%';
    if (Part < Whole && Text == QLatin1String("100"))
        return u'>' + WithAsciiDigits(Locale.toString(99.9, 'f', 1)) + u'%';
    return Text + u'%';
}

} // namespace

QString HistorySummaryText(std::int64_t Rolls, std::int64_t Successes, std::int64_t Listed,
                           const QLocale& Locale)
{
    if (Rolls <= 0)
        return QStringLiteral("No rolls yet.");
    QString Text = QStringLiteral("%1: %2 (%3)")
                       .arg(Counted(Rolls, "roll", "rolls", Locale),
                            Counted(Successes, "success", "successes", Locale),
                            Share(Successes, Rolls, Locale));
    if (Listed < Rolls)
        Text += QStringLiteral("\nThe latest %1 of the %2 rolls are listed.")
                    .arg(CountText(Listed, Locale), CountText(Rolls, Locale));
    return Text;
}

} // namespace vorlane
