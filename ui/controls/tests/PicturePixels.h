// SPDX-License-Identifier: MIT
#pragma once
// Reading a picture's pixels as a reader's eye would: what colour stands
// where, how much of it, how far it stands out from what is beside it, and
// whether an edge is sharp at the screen's scale.

#include <initializer_list>
#include <string>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/common/Contrast.h"
#include "ui/common/PictureColours.h"

namespace vorlane::uitest
{

// The widget as it shows on the screen, in device pixels.
inline QImage OnScreen(QWidget& Widget)
{
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline int PixelsOf(const QImage& Image, const QColor& Colour)
{
    const QRgb Wanted = Colour.rgb();
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
    {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
            Count += (Line[X] & 0xffffff) == (Wanted & 0xffffff);
    }
    return Count;
}

// A dark scheme as qt6ct's "darker" has it, near enough.
inline QPalette DarkScheme()
{
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(49, 49, 49));
    Dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    Dark.setColor(QPalette::Base, QColor(35, 35, 35));
    Dark.setColor(QPalette::Text, QColor(220, 220, 220));
    Dark.setColor(QPalette::Button, QColor(60, 60, 60));
    Dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    return Dark;
}

// Each kind of thing a picture draws is there in its colour, and stands out
// from the ground as the picture's pixels show it: text by 4.5:1, lines and
// bars by 3:1, and those that cross the band from it as well. The ground is
// read in the margin at the picture's right, inside the focus ring.
inline void ExpectLegible(const QImage& Image, const TPictureColours& Colours, bool WithBand,
                          const std::string& Scheme)
{
    SCOPED_TRACE(Scheme);
    const int Margin = static_cast<int>(4 * Image.devicePixelRatio());
    const QColor Ground = Image.pixelColor(Image.width() - 1 - Margin, Image.height() / 2);
    EXPECT_EQ(Ground.rgb(), Colours.Ground.rgb()) << "the picture's ground";
    struct TInk
    {
        const char* What;
        QColor Colour;
        double Least;
        bool OverBand;
    };
    const std::initializer_list<TInk> Inks{
        {"text", Colours.Text, kPictureTextContrast, false},
        {"measured", Colours.Measured, kPictureLineContrast, true},
        {"reference", Colours.Reference, kPictureLineContrast, true},
        {"band edge", Colours.BandEdge, kPictureLineContrast, false},
    };
    for (const TInk& Ink : Inks)
    {
        if (!WithBand && Ink.Colour == Colours.BandEdge)
            continue;
        EXPECT_GT(PixelsOf(Image, Ink.Colour), 8) << Ink.What << " is drawn in its colour";
        EXPECT_GE(ContrastRatio(Ink.Colour, Ground), Ink.Least)
            << Ink.What << " " << Ink.Colour.name().toStdString() << " on "
            << Ground.name().toStdString();
        if (WithBand && Ink.OverBand)
        {
            EXPECT_GT(PixelsOf(Image, Colours.BandFill), 100) << "the band is drawn";
            EXPECT_GE(ContrastRatio(Ink.Colour, Colours.BandFill), Ink.Least)
                << Ink.What << " on the band";
        }
    }
}

// Whether the pixels from (X, Y) on, Count of them in steps of (DX, DY), are
// each exactly one of Flat: no colour blended at an edge between two.
inline bool OnlyFlatColours(const QImage& Image, int X, int Y, int DX, int DY, int Count,
                            std::initializer_list<QColor> Flat, std::string* Odd = nullptr)
{
    for (int Step = 0; Step < Count; ++Step, X += DX, Y += DY)
    {
        const QRgb Pixel = Image.pixel(X, Y) & 0xffffff;
        bool Known = false;
        for (const QColor& Colour : Flat)
            Known = Known || Pixel == (Colour.rgb() & 0xffffff);
        if (!Known)
        {
            if (Odd)
                *Odd = QColor(Pixel).name().toStdString() + " at " + std::to_string(X) + ", " +
                       std::to_string(Y);
            return false;
        }
    }
    return true;
}

} // namespace vorlane::uitest
