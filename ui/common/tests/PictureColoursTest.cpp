// SPDX-License-Identifier: MIT
#include "ui/common/PictureColours.h"

#include <string>

#include <QPalette>

#include <gtest/gtest.h>

#include "ui/common/Contrast.h"

namespace vorlane
{
namespace
{

QPalette Scheme(QColor Base, QColor Text)
{
    QPalette Palette;
    Palette.setColor(QPalette::Base, Base);
    Palette.setColor(QPalette::Text, Text);
    return Palette;
}

// Whatever the scheme, even one whose own colours barely differ: text by
// 4.5:1, lines and bars by 3:1 from the ground, and from the band those drawn
// across it; the measured in blue and the expected in red or orange, a pair
// that readers of every common colour vision tell apart.
TEST(PictureColours, StandOutOnEveryScheme)
{
    struct TCase
    {
        const char* Name;
        QPalette Palette;
    };
    const TCase Cases[] = {
        {"default", QPalette()},
        {"white", Scheme(Qt::white, Qt::black)},
        {"dark", Scheme(QColor(35, 35, 35), QColor(220, 220, 220))},
        {"black", Scheme(Qt::black, Qt::white)},
        {"mid grey", Scheme(QColor(128, 128, 128), QColor(20, 20, 20))},
        {"pale yellow", Scheme(QColor(255, 250, 205), QColor(40, 40, 40))},
        {"faint text", Scheme(Qt::white, QColor(200, 200, 200))},
        {"navy", Scheme(QColor(0, 0, 80), QColor(90, 90, 160))},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TPictureColours Colours = PictureColours(Case.Palette);
        EXPECT_EQ(Colours.Ground, Case.Palette.color(QPalette::Active, QPalette::Base));
        EXPECT_GE(ContrastRatio(Colours.Text, Colours.Ground), kPictureTextContrast);
        for (const QColor& Line : {Colours.Measured, Colours.Reference, Colours.BandEdge})
            EXPECT_GE(ContrastRatio(Line, Colours.Ground), kPictureLineContrast)
                << Line.name().toStdString();
        for (const QColor& Line : {Colours.Measured, Colours.Reference})
            EXPECT_GE(ContrastRatio(Line, Colours.BandFill), kPictureLineContrast)
                << Line.name().toStdString() << " across the band";
        EXPECT_NE(Colours.BandFill, Colours.Ground) << "the band shows";
        EXPECT_GT(Colours.Measured.blueF(), Colours.Measured.redF());
        EXPECT_GT(Colours.Reference.redF(), Colours.Reference.blueF());
    }
}

} // namespace
} // namespace vorlane
