// SPDX-License-Identifier: MIT
// The focus ring's colour over the surfaces it is drawn on.

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "ui/common/Contrast.h"
#include "ui/common/tests/Schemes.h"
#include "ui/controls/FocusRing.h"

namespace vorlane
{
namespace
{

// The scheme's own colours first, the highlight before its text colours;
// black or white where none of them stands out from every surface.
TEST(FocusRingColour, TheSchemesFirstColourThatStandsOutFromEverySurface)
{
    std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(Fusion);
    const QPalette Light = Fusion->standardPalette();
    const QPalette Dark = uitest::DarkPalette();
    const QColor White(Qt::white), Black(Qt::black);
    struct TCase
    {
        const char* Name;
        QPalette Palette;
        QList<QColor> Surfaces;
        QColor Ring;
    };
    const TCase Cases[] = {
        {"light, over white", Light, {White}, Light.color(QPalette::Highlight)},
        {"light, over its highlight and white",
         Light,
         {Light.color(QPalette::Highlight), White},
         Light.color(QPalette::WindowText)},
        {"dark, over its base and white",
         Dark,
         {Dark.color(QPalette::Base), White},
         Dark.color(QPalette::Highlight)},
        {"dark, over its highlight",
         Dark,
         {Dark.color(QPalette::Highlight)},
         Dark.color(QPalette::WindowText)},
        {"light, over black, white and its highlight",
         Light,
         {Black, White, Light.color(QPalette::Highlight)},
         Black},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(FocusRingColour(Case.Palette, Case.Surfaces).name(), Case.Ring.name())
            << Case.Name;
    EXPECT_EQ(FocusRingColour(Dark),
              FocusRingColour(Dark, {Dark.color(QPalette::Window), Dark.color(QPalette::Button),
                                     Dark.color(QPalette::Base)}));
}

// Over any one surface it stands out by 3:1, whatever the scheme.
TEST(FocusRingColour, OverAnySingleSurfaceItStandsOut)
{
    for (const QPalette& Palette : {QPalette(), uitest::DarkPalette()})
        for (int Red = 0; Red <= 255; Red += 15)
            for (int Green = 0; Green <= 255; Green += 15)
                for (int Blue = 0; Blue <= 255; Blue += 51)
                {
                    const QColor Surface(Red, Green, Blue);
                    EXPECT_GE(ContrastRatio(FocusRingColour(Palette, {Surface}), Surface),
                              kLeastFocusContrast)
                        << Surface.name().toStdString();
                }
}

} // namespace
} // namespace vorlane
