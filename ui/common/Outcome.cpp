// SPDX-License-Identifier: MIT
#include "ui/common/Outcome.h"

#include <QPalette>

#include "ui/common/Contrast.h"

namespace vorlane
{

namespace
{

// The window colour of the usual light schemes.
constexpr QRgb kLightBackground = qRgb(0xef, 0xef, 0xef);

} // namespace

QString OutcomeWord(bool Success)
{
    return Success ? QStringLiteral("Success") : QStringLiteral("Failure");
}

QString WithoutTrailingBlank(const QString& Line)
{
    return Line.endsWith(u' ') ? Line.chopped(1) : Line;
}

QString SpokenRoll(const QString& Line, bool Success)
{
    return QStringLiteral("%1, %2").arg(WithoutTrailingBlank(Line), OutcomeWord(Success));
}

QString ResultCopyText(const QString& Line, bool Success)
{
    return QStringLiteral("%1 (%2)").arg(WithoutTrailingBlank(Line), OutcomeWord(Success));
}

QColor ResultBackground(const QPalette& Palette)
{
    const QColor Window = Palette.color(QPalette::Window);
    const bool Legible = ContrastRatio(QColor(kSuccessColour), Window) >= kLeastOutcomeContrast &&
                         ContrastRatio(QColor(kFailureColour), Window) >= kLeastOutcomeContrast;
    return Legible ? Window : QColor(kLightBackground);
}

} // namespace vorlane
