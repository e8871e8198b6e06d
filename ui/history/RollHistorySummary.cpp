// SPDX-License-Identifier: MIT
#include "ui/history/RollHistorySummary.h"

#include <algorithm>

#include <QCoreApplication>

#include "ui/common/LabelNumbers.h"
#include "ui/common/PluralCount.h"

namespace vorlane
{

namespace
{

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
        return QCoreApplication::translate("RollHistory", "No rolls yet.");
    //: A count of rolls made, in the roll history's summary: "12 rolls".
    const QString Made =
        QCoreApplication::translate("RollHistory", "%1 rolls", nullptr, PluralCount(Rolls))
            .arg(CountText(Rolls, Locale));
    //: A count of rolls that succeeded, in the roll history's summary:
    //: "7 successes".
    const QString Succeeded =
        QCoreApplication::translate("RollHistory", "%1 successes", nullptr, PluralCount(Successes))
            .arg(CountText(Successes, Locale));
    //: The roll history's summary: %1 the rolls made ("12 rolls"), %2 the
    //: successes among them ("7 successes"), %3 their share ("58.3%").
    QString Text = QCoreApplication::translate("RollHistory", "%1: %2 (%3)")
                       .arg(Made, Succeeded, Share(Successes, Rolls, Locale));
    if (Listed < Rolls)
        //: Under the summary when the history holds fewer rolls than were
        //: made: %1 the rolls it lists, %2 the rolls made.
        Text += u'\n' + QCoreApplication::translate("RollHistory",
                                                    "The latest %1 of the %2 rolls are listed.",
                                                    nullptr, PluralCount(Listed))
                            .arg(CountText(Listed, Locale), CountText(Rolls, Locale));
    return Text;
}

} // namespace vorlane
