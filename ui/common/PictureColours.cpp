// SPDX-License-Identifier: MIT
#include "ui/common/PictureColours.h"

#include <algorithm>

#include <QPalette>

#include "ui/common/Contrast.h"

namespace vorlane
{

namespace
{

// Below this a ground is dark: black and white stand out from it alike.
constexpr double kDarkGround = 0.18;

QColor Mixed(const QColor& From, const QColor& To, double Share)
{
    const auto Channel = [&](double A, double B) { return A + (B - A) * Share; };
    return QColor::fromRgbF(static_cast<float>(Channel(From.redF(), To.redF())),
                            static_cast<float>(Channel(From.greenF(), To.greenF())),
                            static_cast<float>(Channel(From.blueF(), To.blueF())));
}

// Colour, or the nearest shade of it towards Away that stands out from
// every one of Grounds by Ratio: a scheme's unusual ground does not take the
// contrast away.
QColor StandingOut(const QColor& Colour, std::initializer_list<QColor> Grounds, double Ratio,
                   const QColor& Away)
{
    const auto Least = [&](const QColor& Candidate)
    {
        double Contrast = 21;
        for (const QColor& Ground : Grounds)
            Contrast = std::min(Contrast, ContrastRatio(Candidate, Ground));
        return Contrast;
    };
    for (int Step = 0; Step <= 20; ++Step)
    {
        const QColor Shade = Mixed(Colour, Away, Step / 20.0);
        if (Least(Shade) >= Ratio)
            return Shade;
    }
    return Away;
}

} // namespace

TPictureColours PictureColours(const QPalette& Palette)
{
    TPictureColours Colours;
    Colours.Ground = Palette.color(QPalette::Active, QPalette::Base);
    const bool Dark = RelativeLuminance(Colours.Ground) < kDarkGround;
    const QColor Away = Dark ? QColor(Qt::white) : QColor(Qt::black);
    Colours.Text = StandingOut(Palette.color(QPalette::Active, QPalette::Text), {Colours.Ground},
                               kPictureTextContrast, Away);
    Colours.Grid = Mixed(Colours.Ground, Colours.Text, 0.18);
    Colours.BandFill = Mixed(Colours.Ground, Away, Dark ? 0.13 : 0.08);
    const QColor Grounds[] = {Colours.Ground, Colours.BandFill};
    const auto Line = [&](const QColor& Colour) {
        return StandingOut(Colour, {Grounds[0], Grounds[1]}, kPictureLineContrast, Away);
    };
    // Okabe and Ito's blue and vermillion on light grounds; their sky blue
    // and orange, which keep the pair apart, on dark ones.
    Colours.Measured = Line(Dark ? QColor(0x56, 0xb4, 0xe9) : QColor(0x00, 0x72, 0xb2));
    Colours.Reference = Line(Dark ? QColor(0xe6, 0x9f, 0x00) : QColor(0xd5, 0x5e, 0x00));
    Colours.BandEdge = Line(Mixed(Colours.Ground, Colours.Text, 0.55));
    return Colours;
}

} // namespace vorlane
