// SPDX-License-Identifier: MIT
#include "ui/controls/FocusRing.h"

#include <algorithm>

#include <QPainter>
#include <QWidget>

#include "ui/common/Contrast.h"

namespace vorlane
{

QColor FocusRingColour(const QPalette& Palette)
{
    return FocusRingColour(Palette,
                           {Palette.color(QPalette::Window), Palette.color(QPalette::Button),
                            Palette.color(QPalette::Base)});
}

QColor FocusRingColour(const QPalette& Palette, const QList<QColor>& Surfaces)
{
    const auto Least = [&](const QColor& Colour)
    {
        double Contrast = 21;
        for (const QColor& Surface : Surfaces)
            Contrast = std::min(Contrast, ContrastRatio(Colour, Surface));
        return Contrast;
    };
    for (const QPalette::ColorRole Role :
         {QPalette::Highlight, QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        if (Least(Palette.color(Role)) >= kLeastFocusContrast)
            return Palette.color(Role);
    // Surfaces too far apart for any one of the scheme's colours: black or
    // white, whichever stands out more.
    const QColor Black(Qt::black), White(Qt::white);
    return Least(Black) >= Least(White) ? Black : White;
}

void PaintFocusRing(QWidget& Widget, int Width)
{
    QPainter Painter(&Widget);
    QPen Pen(FocusRingColour(Widget.palette()), Width);
    Pen.setJoinStyle(Qt::MiterJoin);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    // A pen is centred on its line: half its width in from the edge.
    const qreal Half = Width / 2.0;
    Painter.drawRect(QRectF(Widget.rect()).adjusted(Half, Half, -Half, -Half));
}

TFocusRingButton::TFocusRingButton(QWidget* Parent) : QPushButton(Parent) {}

void TFocusRingButton::setFocusRingWidth(int Width)
{
    FRingWidth = Width;
    update();
}

void TFocusRingButton::paintEvent(QPaintEvent* Event)
{
    QPushButton::paintEvent(Event);
    if (hasFocus())
        PaintFocusRing(*this, FRingWidth);
}

} // namespace vorlane
