// SPDX-License-Identifier: MIT
#pragma once
// TChanceByDicePlot, the chance against the number of rolled dice from 2 to
// 10 at the pool's Difficulty, with its hard and wiggle dice: a line for each
// Required Width from 2 to 5, and for the current width where it is wider,
// each named beside the plot, level with its end. The current width's line
// is drawn thick and in colour with a dot at each number of dice, its name
// bold, and a ring marks the number of dice the main window holds; the
// others are thin and grey, so that the marks never rest on colour alone. A
// dashed line across is the target chance, and the legend names both. Where
// a number of dice leaves no room in the pool, its lines end. Its text to
// screen readers is ChanceByDiceSummary.
//
// It lays its labels out before it draws them (LabelsIn): none over
// another, none over the lines, each inside the picture. Where the picture is too
// small for them all, the less important go: the other widths' names, from
// the widest, then every other figure along the axes, then the axis's name,
// and the legend where the lines would be less than three lines of text
// high.

#include <vector>

#include <QLocale>

#include "dice/ChanceByDice.h"
#include "ui/controls/PictureView.h"

namespace vorlane
{

struct TPlottedPoint
{
    std::int32_t Dice;
    TExactChance Chance;
};

// One line of the plot: a width's chance at each number of dice that fits.
struct TPlottedWidth
{
    std::int32_t Width;
    bool Current; // the pool's own Required Width
    std::vector<TPlottedPoint> Points;
};

// The lines: the widths 2 to 5, then the pool's width where it is above 5;
// none where the pool is above ten dice.
std::vector<TPlottedWidth> PlottedWidths(const TChanceByDice& Figures, const TPoolParameters& Pool);

class TChanceByDicePlot : public TPictureView
{
    Q_OBJECT

public:
    TChanceByDicePlot(const QLocale& Locale, TGuard Guard, TAskPath AskPath = AskPicturePath,
                      QWidget* Parent = nullptr);

    // What to draw: the figures of Pool, the target chance in percent.
    void Show(const TChanceByDice& Figures, const TPoolParameters& Pool, int TargetPercent);

    QString Summary() const override;
    bool HasPicture() const override;
    QSize sizeHint() const override;
    // Room for the legend, the axes' figures and names and the lines'
    // names apart, in lines of the widget's font.
    QSize minimumSizeHint() const override;

protected:
    TPictureLabels LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                            qreal Ratio) const override;
    void Paint(QPainter& Painter, const QRectF& Area,
               const TPictureColours& Colours) const override;

private:
    const QLocale FLocale;
    TChanceByDice FFigures{};
    TPoolParameters FPool;
    int FTargetPercent = 0;
    std::vector<TPlottedWidth> FLines;
};

} // namespace vorlane
