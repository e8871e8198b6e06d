// SPDX-License-Identifier: MIT
#include "ui/main/ResultStrip.h"

#include <QAccessible>
#include <QPainter>
#include <QPalette>

#include "ui/common/Outcome.h"

namespace vorlane
{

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
