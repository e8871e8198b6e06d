// SPDX-License-Identifier: MIT
// What the pictures share: their steps and ticks, their lines on whole
// device pixels, and the format a file's name asks for.

#include "ui/controls/PictureView.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane
{
namespace
{

TEST(NiceStep, IsOneTwoOrFiveTimesAPowerOfTen)
{
    struct TCase
    {
        double Span;
        int MostSteps;
        double Step;
    };
    const TCase Cases[] = {{100, 5, 20},     {100, 10, 10}, {7, 5, 2}, {0.53, 5, 0.2},
                           {0.053, 4, 0.02}, {37, 2, 20},   {1, 1, 1}, {1.2e9, 6, 2e8}};
    for (const TCase& Case : Cases)
        EXPECT_DOUBLE_EQ(NiceStep(Case.Span, Case.MostSteps), Case.Step)
            << Case.Span << " in " << Case.MostSteps;
}

TEST(LinearTicks, AreTheStepsMultiplesWithinTheRange)
{
    EXPECT_EQ(LinearTicks(0, 100, 25), (std::vector<double>{0, 25, 50, 75, 100}));
    const std::vector<double> Percent = LinearTicks(9.93, 10.07, 0.05);
    ASSERT_EQ(Percent.size(), 3U);
    EXPECT_NEAR(Percent[0], 9.95, 1e-12);
    EXPECT_NEAR(Percent[2], 10.05, 1e-12);
    EXPECT_EQ(DecimalsOf(0.05), 2);
    EXPECT_EQ(DecimalsOf(20), 0);
    EXPECT_EQ(DecimalsOf(0.1), 1);
}

// A line set by CrispLine starts and ends on edges between device pixels
// and is as wide as asked, to the nearest device pixel.
TEST(CrispLine, CoversWholeDevicePixels)
{
    for (const qreal Ratio : {1.0, 1.25, 1.5, 2.0})
        for (const qreal Width : {1.0, 1.5, 2.0})
            for (const qreal Position : {10.0, 10.3, 10.5, 77.77})
            {
                const TCrispLine Line = CrispLine(Position, Width, Ratio);
                const qreal Top = (Line.Centre - Line.Width / 2) * Ratio;
                const qreal Bottom = (Line.Centre + Line.Width / 2) * Ratio;
                EXPECT_NEAR(Top, std::round(Top), 1e-9) << Ratio << " " << Width << " " << Position;
                EXPECT_NEAR(Bottom, std::round(Bottom), 1e-9);
                EXPECT_NEAR(Bottom - Top, std::max<qreal>(1, std::round(Width * Ratio)), 1e-9);
                EXPECT_LE(std::abs(Line.Centre - Position), 1 / Ratio);
            }
}

// Figures along an axis, each ten wide, every eight: every other one is kept
// at a gap of two, every third at a gap of ten; one outside the picture is
// passed over, and a lone one that fits is kept.
TEST(EveryNth, ThinsFiguresUntilTheyStandApart)
{
    const QRectF Bounds(0, 0, 100, 20);
    std::vector<QRectF> Boxes;
    for (int At = 0; At <= 96; At += 8)
        Boxes.emplace_back(At, 0, 10, 10);
    EXPECT_EQ(EveryNth(Boxes, 2, Bounds), (std::vector<std::size_t>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(EveryNth(Boxes, 10, Bounds), (std::vector<std::size_t>{0, 3, 6, 9}));
    EXPECT_EQ(EveryNth(Boxes, 200, Bounds), (std::vector<std::size_t>{0}));
    // The last one reaches past the picture's edge: the others are thinned
    // without it.
    EXPECT_EQ(Boxes.back().right(), 106);
    const std::vector<QRectF> Apart{{0, 0, 10, 10}, {20, 0, 10, 10}, {95, 0, 10, 10}};
    EXPECT_EQ(EveryNth(Apart, 2, Bounds), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(EveryNth({{-5, 0, 10, 10}}, 2, Bounds).empty());
}

// The more important label stays where two meet; one over the data or off
// the picture goes.
TEST(KeepApart, KeepsTheFirstOfLabelsThatMeet)
{
    const QRectF Area(0, 0, 100, 100), Data(20, 20, 60, 60);
    const auto Label = [](const char* Text, QRectF Box)
    { return TPictureLabel{Box, QString::fromLatin1(Text), Box, Qt::AlignCenter, {}, {}}; };
    const std::vector<TPictureLabel> Kept =
        KeepApart({Label("legend", {0, 0, 60, 10}), Label("figure", {50, 5, 20, 10}),
                   Label("over the data", {0, 30, 30, 10}), Label("off the edge", {90, 90, 20, 5}),
                   Label("apart", {61, 0, 20, 10})},
                  Area, Data);
    std::vector<QString> Texts;
    for (const TPictureLabel& Each : Kept)
        Texts.push_back(Each.Text);
    EXPECT_EQ(Texts, (std::vector<QString>{QStringLiteral("legend"), QStringLiteral("apart")}));
}

TEST(TPictureView, TheFilesSuffixChoosesTheFormat)
{
    EXPECT_EQ(TPictureView::FormatOf(QStringLiteral("/tmp/a.svg")), TPictureView::TFormat::Svg);
    EXPECT_EQ(TPictureView::FormatOf(QStringLiteral("A.SVG")), TPictureView::TFormat::Svg);
    EXPECT_EQ(TPictureView::FormatOf(QStringLiteral("a.png")), TPictureView::TFormat::Png);
    EXPECT_EQ(TPictureView::FormatOf(QStringLiteral("svg")), TPictureView::TFormat::Png);
}

} // namespace
} // namespace vorlane
