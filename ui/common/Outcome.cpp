// SPDX-License-Identifier: MIT
#include "ui/common/Outcome.h"

#include <QCoreApplication>
#include <QPalette>

#include "ui/common/Contrast.h"

namespace vorlane
{

namespace
{

// The window colour of the usual light schemes.
constexpr QRgb kLightBackground = qRgb(0xef, 0xef, 0xef);

const char* OutcomeSource(bool Success)
{
    return Success ? QT_TRANSLATE_NOOP("Outcome", "Success")
                   : QT_TRANSLATE_NOOP("Outcome", "Failure");
}

} // namespace

QString OutcomeWord(bool Success)
{
    return QCoreApplication::translate("Outcome", OutcomeSource(Success));
}

QString EnglishOutcomeWord(bool Success)
{
    return QString::fromLatin1(OutcomeSource(Success));
}

QString WithoutTrailingBlank(const QString& Line)
{
    return Line.endsWith(u' ') ? Line.chopped(1) : Line;
}

QString SpokenRoll(const QString& Line, bool Success)
{
    //: A roll as a screen reader says it: %1 the dice, e.g. "3 / 9", %2 "Success" or
    //: "Failure".
    return QCoreApplication::translate("Outcome", "%1, %2")
        .arg(WithoutTrailingBlank(Line), OutcomeWord(Success));
}

QColor ResultBackground(const QPalette& Palette)
{
    const QColor Window = Palette.color(QPalette::Window);
    const bool Legible = ContrastRatio(QColor(kSuccessColour), Window) >= kLeastOutcomeContrast &&
                         ContrastRatio(QColor(kFailureColour), Window) >= kLeastOutcomeContrast;
    return Legible ? Window : QColor(kLightBackground);
}

} // namespace vorlane
