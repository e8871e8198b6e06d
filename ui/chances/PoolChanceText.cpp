// SPDX-License-Identifier: MIT
#include "ui/chances/PoolChanceText.h"

#include <QCoreApplication>

#include "ui/chances/ChanceCell.h"
#include "ui/common/LabelNumbers.h"
#include "ui/common/PluralCount.h"

namespace vorlane
{

QString PoolChanceText(const TPoolChance& Figure, const QLocale& Locale)
{
    if (!Figure.Chance)
        //: In a cell of figures in place of a chance: the pool would hold more dice than a
        //: roll allows; %1 is that most, 10.
        return QCoreApplication::translate("PoolChanceText", "over %1 dice")
            .arg(CountText(kMaxPoolSize, Locale));
    return ChanceCellText(*Figure.Chance, Locale);
}

QString PoolChanceReason(const TPoolChance& Figure, const QLocale& Locale)
{
    const std::int64_t Dice = PoolSize(Figure.Pool);
    switch (Figure.Note)
    {
    case TChanceNote::None:
        break;
    case TChanceNote::WidthAbovePool:
        //: Why a chance is 0%: the Required Width (%1) is more dice than the pool holds;
        //: %1 is also the least number of dice, e.g. "width 6 needs at least 6 dice".
        return QCoreApplication::translate("PoolChanceText", "width %1 needs at least %n dice",
                                           nullptr, Figure.Pool.Width)
            .arg(CountText(Figure.Pool.Width, Locale));
    case TChanceNote::TooLarge:
        //: Why there is no chance: %1 is the pool's number of dice, more than %2, the most
        //: a roll takes (10).
        return QCoreApplication::translate("PoolChanceText",
                                           "%1 dice, more than the %2 a roll allows", nullptr,
                                           PluralCount(Dice))
            .arg(CountText(Dice, Locale), CountText(kMaxPoolSize, Locale));
    }
    return {};
}

QString PoolChanceWithReason(const TPoolChance& Figure, const QLocale& Locale)
{
    const QString Reason = PoolChanceReason(Figure, Locale);
    if (Reason.isEmpty())
        return PoolChanceText(Figure, Locale);
    //: A chance beside its reason, e.g. "0% (width 6 needs at least 6 dice)".
    return QCoreApplication::translate("PoolChanceText", "%1 (%2)")
        .arg(PoolChanceText(Figure, Locale), Reason);
}

} // namespace vorlane
