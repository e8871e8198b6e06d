// SPDX-License-Identifier: MIT
#include "ui/ResultStrip.h"

#include <QAccessible>
#include <QPainter>
#include <QPalette>

#include "ui/Contrast.h"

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

QString SpokenRoll(const QString& Line, bool Success)
{
    QString Spoken = Line;
    if (Spoken.endsWith(u' '))
        Spoken.chop(1);
    return Spoken + QStringLiteral(", ") + OutcomeWord(Success);
}

QColor ResultBackground(const QPalette& Palette)
{
    const QColor Window = Palette.color(QPalette::Window);
    const bool Legible = ContrastRatio(QColor(kSuccessColour), Window) >= kLeastOutcomeContrast &&
                         ContrastRatio(QColor(kFailureColour), Window) >= kLeastOutcomeContrast;
    return Legible ? Window : QColor(kLightBackground);
}

TResultStrip::TResultStrip(QWidget* Parent) : QFrame(Parent) {}

void TResultStrip::paintEvent(QPaintEvent* Event)
{
    // Painted rather than set as a palette, so that it follows every change
    // of the scheme that the strip inherits.
    {
        QPainter Painter(this);
        Painter.fillRect(contentsRect(), ResultBackground(palette()));
    }
    QFrame::paintEvent(Event);
}

TResultLine::TResultLine(QWidget* Parent) : QLabel(Parent) {}

void TResultLine::setDesignedFont(const QFont& Font)
{
    FDesignedFont = Font;
    setFont(Font);
    FDesignedCentre = y() + sizeHint().height() / 2;
}

void TResultLine::ShowRoll(const QString& Line, bool Success)
{
    setText(Line);
    FitFont();
    adjustSize();
    move(x(), FDesignedCentre - height() / 2);

    QPalette Colours = palette();
    Colours.setColor(QPalette::WindowText, QColor(Success ? kSuccessColour : kFailureColour));
    setPalette(Colours);

    FSuccess = Success;
    const QString Word = OutcomeWord(Success);
    setToolTip(Word);
    if (accessibleDescription() != Word)
    {
        setAccessibleDescription(Word); // which tells assistive technology itself
    }
    else
    {
        // The same word as after the roll before, but a new roll: told all the same.
        QAccessibleEvent Told(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Told);
    }
}

void TResultLine::FitFont()
{
    // The strip's left margin on both sides.
    const int Room = parentWidget()->width() - 2 * x();
    QFont Font = FDesignedFont;
    for (int Size = FDesignedFont.pixelSize(); Size > 1; --Size)
    {
        Font.setPixelSize(Size);
        setFont(Font);
        if (sizeHint().width() <= Room)
            return;
    }
}

} // namespace vorlane
