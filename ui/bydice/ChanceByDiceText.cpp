// SPDX-License-Identifier: MIT
#include "ui/bydice/ChanceByDiceText.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/bydice/ChanceByDicePlot.h"
#include "ui/chances/ChanceCell.h"
#include "ui/common/LabelNumbers.h"

namespace vorlane
{

QString WholePercentText(double Percent, const QLocale& Locale)
{
    return DecimalText(Percent, 0, Locale) + u'%';
}

QString FewestDiceText(const TChanceByDice& Figures, int Percent, const QLocale& Locale)
{
    const TChanceTarget Target = TargetOfPercent(Percent);
    if (const std::optional<std::int32_t> Fewest = FewestDiceFor(Figures, Target))
    {
        const TDiceCountRow& Row = Figures.Rows[static_cast<std::size_t>(*Fewest - DiceOfRow(0))];
        //: The answer to "how many dice do I need": %1 the target chance, %2 the fewest rolled
        //: dice that reach it, %3 their exact chance, e.g. "Fewest dice for 75%: 7, with 76.5%."
        return QCoreApplication::translate("ChanceByDiceText", "Fewest dice for %1: %2, with %3.")
            .arg(WholePercentText(Percent, Locale), CountText(*Fewest, Locale),
                 ChanceCellText(*Row.Chance.Chance, Locale));
    }
    // The chance rises with every die: the most dice the pool has room for
    // come closest.
    for (std::size_t Row = kDiceCount; Row-- > 0;)
        if (const std::optional<TExactChance>& Chance = Figures.Rows[Row].Chance.Chance)
            //: No number of rolled dice reaches the target: %1 the target chance, %2 the most
            //: dice the pool has room for, %3 their exact chance, e.g. "No pool of ten dice
            //: reaches 75%: 10 dice give 32.9% at most."
            return QCoreApplication::translate(
                       "ChanceByDiceText",
                       "No pool of ten dice reaches %1: %2 dice give %3 at most.", nullptr,
                       DiceOfRow(Row))
                .arg(WholePercentText(Percent, Locale), CountText(DiceOfRow(Row), Locale),
                     ChanceCellText(*Chance, Locale));
    return {};
}

QString ChanceByDiceSummary(const TChanceByDice& Figures, const TPoolParameters& Pool, int Percent,
                            const QLocale& Locale)
{
    const std::vector<TPlottedWidth> Lines = PlottedWidths(Figures, Pool);
    if (Lines.empty() || Lines.front().Points.empty())
        return {};
    QString Widths;
    for (const TPlottedWidth& Line : Lines)
    {
        const TPlottedPoint& First = Line.Points.front();
        const TPlottedPoint& Last = Line.Points.back();
        const QString From = ChanceCellText(First.Chance, Locale);
        const QString To = ChanceCellText(Last.Chance, Locale);
        const QString Width = CountText(Line.Width, Locale);
        const QString Most = CountText(Last.Dice, Locale);
        const QString Part =
            Line.Current
                //: The plot in words, one line of it: %1 the current Required Width, %2 its
                //: chance with the fewest dice, %3 with the most, %4 that most, e.g. "width 3,
                //: the current width: 2.8% to 90.1% with 10 dice".
                ? QCoreApplication::translate("ChanceByDiceText",
                                              "width %1, the current width: %2 to %3 with %4 dice",
                                              nullptr, Last.Dice)
                      .arg(Width, From, To, Most)
                //: The plot in words, one line of it: %1 a Required Width, %2 its chance with
                //: the fewest dice, %3 with the most, %4 that most.
                : QCoreApplication::translate("ChanceByDiceText", "width %1: %2 to %3 with %4 dice",
                                              nullptr, Last.Dice)
                      .arg(Width, From, To, Most);
        //: Parts of a list in a sentence, e.g. "width 2: 10.0% to 99.9% with 10 dice; width 3:
        //: ...".
        Widths = Widths.isEmpty()
                     ? Part
                     : QCoreApplication::translate("ChanceByDiceText", "%1; %2").arg(Widths, Part);
    }
    //: The plot in words: %1 the fewest dice it shows (2), %2 the Difficulty, %3 the lines,
    //: each a width's chance from the fewest dice to the most, %4 the answer for the target.
    return QCoreApplication::translate("ChanceByDiceText",
                                       "Chance by number of dice from %1, at difficulty %2: %3. %4")
        .arg(CountText(Lines.front().Points.front().Dice, Locale),
             CountText(Pool.Difficulty, Locale), Widths, FewestDiceText(Figures, Percent, Locale));
}

} // namespace vorlane
