// SPDX-License-Identifier: MIT
#include "ui/HelpBox.h"

#include <QMessageBox>
#include <QStringList>

#include "dice/PoolParameters.h"
#include "ui/ErrorDisplay.h"

namespace vorlane
{

namespace
{

QString Field(const char* Meaning, const TParameterRange& Range)
{
    return QString::fromUtf8(Meaning).arg(Range.Lowest).arg(Range.Highest);
}

} // namespace

QString HelpText()
{
    const QStringList Lines{
        QStringLiteral("%1, version %2")
            .arg(QString::fromUtf8(kApplicationTitle), QStringLiteral(VORLANE_VERSION)),
        QString(),
        QStringLiteral("Rolls a pool of ten-sided dice, shows whether the roll succeeds and keeps "
                       "a running estimate of how often this pool succeeds."),
        QString(),
        Field("Number of Dice: the dice that are rolled, %1 to %2.", kDiceRange),
        Field("Hard: dice that always count as 10, %1 to %2.", kHardRange),
        Field("Wiggle: dice that match any value, %1 to %2.", kWiggleRange),
        Field("Required Width: how many dice must show the same value, %1 to %2.", kWidthRange),
        Field("Difficulty: the lowest value that counts, %1 to %2.", kDifficultyRange),
        QStringLiteral("A pool holds at most %1 dice in all.").arg(kMaxPoolSize),
        QString(),
        QStringLiteral("Enter: roll."),
        QStringLiteral("Alt+letter: go to the field whose label has that letter underlined."),
        QStringLiteral("Ctrl+C: copy the result."),
        QStringLiteral("Ctrl+Q or Ctrl+W: close the window."),
    };
    return Lines.join(u'\n');
}

void ShowHelpBox(QWidget* Parent)
{
    QMessageBox Box(QMessageBox::Information, QString::fromUtf8(kApplicationTitle), HelpText(),
                    QMessageBox::Ok, Parent);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

} // namespace vorlane
