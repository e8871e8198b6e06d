#include "ui/ChanceTip.h"

#include <algorithm>
#include <cmath>

namespace vorlane
{

namespace
{

// Six significant digits with the trailing zeros dropped: 1/7 shows as
// 14.2857, 1/10 as 10, one in 10^10 as 0.00000001.
QString Percent(const TExactChance& Chance, const QLocale& Locale)
{
    const double Value = 100.0 * Chance.Value();
    int Decimals = 0;
    if (Value > 0)
        Decimals = std::clamp(5 - static_cast<int>(std::floor(std::log10(Value))), 0, 12);
    QString Text = Locale.toString(Value, 'f', Decimals);
    if (Decimals > 0)
    {
        while (Text.endsWith(u'0'))
            Text.chop(1);
        if (Text.endsWith(Locale.decimalPoint()))
            Text.chop(Locale.decimalPoint().size());
    }
    return Text + Locale.percent();
}

} // namespace

QString ChanceTipText(const std::optional<TExactChance>& Chance,
                      const std::optional<std::int64_t>& Trials, const QLocale& Locale)
{
    QString Tip;
    if (Chance)
        Tip = QStringLiteral("Exact chance %1").arg(Percent(*Chance, Locale));
    if (Trials)
    {
        const QString Rolls =
            QStringLiteral("estimate from %1 %2")
                .arg(Locale.toString(static_cast<qlonglong>(*Trials)),
                     *Trials == 1 ? QStringLiteral("roll") : QStringLiteral("rolls"));
        Tip = Tip.isEmpty() ? Rolls : Tip + QStringLiteral(", ") + Rolls;
    }
    return Tip;
}

} // namespace vorlane
