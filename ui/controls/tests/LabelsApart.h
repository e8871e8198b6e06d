// SPDX-License-Identifier: MIT
#pragma once
// Whether a picture's labels keep apart, as it reports them and as its
// pixels show them; and the sizes and texts to try them at.

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QRectF>
#include <QSize>

#include <gtest/gtest.h>

#include "ui/controls/PictureView.h"

namespace vorlane::uitest
{

// What is wrong with Laid in a picture of Area: two labels that overlap (in
// whole pixels), one that covers the data or leaves the picture. Empty when
// they keep apart.
inline std::vector<std::string> LabelFaults(const TPictureLabels& Laid, const QRectF& Area)
{
    std::vector<std::string> Faults;
    const auto Named = [](const TPictureLabel& Label)
    {
        const QRectF& Box = Label.Box;
        return QStringLiteral("\"%1\" at %2,%3 %4x%5")
            .arg(Label.Text)
            .arg(Box.x())
            .arg(Box.y())
            .arg(Box.width())
            .arg(Box.height())
            .toStdString();
    };
    for (std::size_t First = 0; First < Laid.Labels.size(); ++First)
    {
        const TPictureLabel& Label = Laid.Labels[First];
        if (!Area.contains(Label.Box))
            Faults.push_back(Named(Label).append(" leaves the picture"));
        if (Label.Box.intersects(Laid.Data))
            Faults.push_back(Named(Label).append(" covers the data"));
        // In whole pixels, as the accessibility bus gives their extents.
        for (std::size_t Second = First + 1; Second < Laid.Labels.size(); ++Second)
            if (Label.Box.toAlignedRect().intersects(Laid.Labels[Second].Box.toAlignedRect()))
                Faults.push_back(Named(Label).append(" over ").append(Named(Laid.Labels[Second])));
    }
    return Faults;
}

// Pixels of Image (the picture on the screen, unfocused) in the text's very
// colour that lie outside every label's box and off the axes along the
// data's edges: text drawn that the picture does not report. Antialiased
// edges blend into the ground, and a glyph may reach a little past its
// advance: a margin of two logical pixels is allowed.
inline int UnreportedTextPixels(const QImage& Image, const TPictureLabels& Laid, const QColor& Text)
{
    const qreal Ratio = Image.devicePixelRatio();
    std::vector<QRectF> Allowed;
    for (const TPictureLabel& Label : Laid.Labels)
        Allowed.push_back(Label.Box.adjusted(-2, -2, 2, 2));
    if (!Laid.Data.isEmpty())
        Allowed.push_back(Laid.Data.adjusted(-2, -2, 2, 2));
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixelColor(X, Y).rgb() == Text.rgb())
            {
                const QPointF At((X + 0.5) / Ratio, (Y + 0.5) / Ratio);
                Count += std::none_of(Allowed.begin(), Allowed.end(),
                                      [&](const QRectF& Box) { return Box.contains(At); });
            }
    return Count;
}

// The languages the program speaks.
inline const QLocale::Language kSpokenLanguages[] = {QLocale::English, QLocale::German,
                                                     QLocale::French, QLocale::Spanish};

// The desktop's text at its usual size, and at 14 points.
inline const std::optional<double> kDesktopTextSizes[] = {std::nullopt, 14.0};

// Sets the application's text to Points (none: the platform's own) while it
// lives.
class TDesktopText
{
public:
    explicit TDesktopText(std::optional<double> Points)
    {
        QFont Text = FBefore;
        if (Points)
            Text.setPointSizeF(*Points);
        QApplication::setFont(Text);
    }
    ~TDesktopText() { QApplication::setFont(FBefore); }
    TDesktopText(const TDesktopText&) = delete;
    TDesktopText& operator=(const TDesktopText&) = delete;

private:
    const QFont FBefore = QApplication::font();
};

// Sizes from Least up to a large screen's, in steps, the least themselves
// among them.
inline std::vector<QSize> SizesFrom(const QSize& Least, const QSize& Most = {1366, 768})
{
    std::vector<int> Widths{Least.width()}, Heights{Least.height()};
    for (const int Width : {Least.width() + 37, 420, 560, 720, 960, Most.width()})
        if (Width > Widths.back())
            Widths.push_back(Width);
    for (const int Height : {Least.height() + 23, 300, 400, 520, Most.height()})
        if (Height > Heights.back())
            Heights.push_back(Height);
    std::vector<QSize> Sizes;
    for (const int Width : Widths)
        for (const int Height : Heights)
            Sizes.emplace_back(Width, Height);
    return Sizes;
}

} // namespace vorlane::uitest
