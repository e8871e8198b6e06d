// SPDX-License-Identifier: MIT
#include "ui/main/ResultStrip.h"

#include <algorithm>

#include <QAccessible>
#include <QFontMetrics>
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

namespace
{

constexpr char16_t kSuccessMark[] = u"\u2713"; // a tick
constexpr char16_t kFailureMark[] = u"\u2717"; // a cross

} // namespace

TResultLine::TResultLine(QWidget* Parent) : QLabel(Parent) {}

void TResultLine::setDesignedFont(const QFont& Font)
{
    FDesignedFont = Font;
    setFont(Font);
    // Measured at the first roll: nothing need load the face before then.
    FDesignedTop = y();
    FDesignedCentre.reset();
}

QString TResultLine::MarkOf(bool WithWord) const
{
    if (!FSuccess)
        return QString();
    const QString Mark = QString::fromUtf16(*FSuccess ? kSuccessMark : kFailureMark);
    //: The mark after the result line: a tick or a cross, then "Success" or "Failure".
    return WithWord ? tr("%1 %2").arg(Mark, OutcomeWord(*FSuccess)) : Mark;
}

QRect TResultLine::markRect() const
{
    if (FMark.isEmpty())
        return {};
    const QFontMetrics Metrics(font());
    // The line ends in a blank, which parts it from the mark.
    const int Left = Metrics.horizontalAdvance(text()) +
                     (text().endsWith(u' ') ? 0 : Metrics.horizontalAdvance(u' '));
    return {Left, 0, Metrics.horizontalAdvance(FMark), height()};
}

QSize TResultLine::sizeHint() const
{
    QSize Hint = QLabel::sizeHint();
    if (!FMark.isEmpty())
    {
        const QFontMetrics Metrics(font());
        Hint.rwidth() = std::max(Hint.width(),
                                 Metrics.horizontalAdvance(text()) +
                                     (text().endsWith(u' ') ? 0 : Metrics.horizontalAdvance(u' ')) +
                                     Metrics.horizontalAdvance(FMark));
    }
    return Hint;
}

QSize TResultLine::minimumSizeHint() const
{
    return sizeHint();
}

void TResultLine::paintEvent(QPaintEvent* Event)
{
    QLabel::paintEvent(Event);
    if (FMark.isEmpty())
        return;
    QPainter Painter(this);
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(markRect(), Qt::AlignLeft | Qt::AlignVCenter, FMark);
}

void TResultLine::ShowRoll(const QString& Line, bool Success)
{
    setText(Line);
    FSuccess = Success;
    Refit();

    QPalette Colours = palette();
    Colours.setColor(QPalette::WindowText, QColor(Success ? kSuccessColour : kFailureColour));
    setPalette(Colours);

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

void TResultLine::Refit()
{
    FitFont();
    adjustSize();
    if (!FDesignedCentre)
        FDesignedCentre = FDesignedTop + QFontMetrics(FDesignedFont).height() / 2;
    move(x(), *FDesignedCentre - height() / 2);
    update();
}

void TResultLine::FitFont()
{
    // The strip's left margin on both sides.
    const int Room = parentWidget()->width() - 2 * x();
    setFont(FDesignedFont);
    FMark = MarkOf(true);
    if (sizeHint().width() <= Room)
        return;
    FMark = MarkOf(false);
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
