// SPDX-License-Identifier: MIT
#pragma once
// TRollShapeChart, a bar for each row of a table of the Roll Shapes
// (TRollShapeModel, kBestWidth or kSuccessHeight): the share of rolls whose
// best set is that wide, or of successes whose set is that high, against a
// scale in percent from 0 to the highest share. A share that is not 0 is
// drawn at least a device pixel tall, so that "<0.1%" never looks like none.
// Its text to screen readers is RollShapeSummary, the shares in words.

#include <vector>

#include <QLocale>

#include "ui/controls/PictureView.h"
#include "ui/shapes/RollShapeModel.h"

namespace vorlane
{

// The chart of Model in words: "Best set of the rolls: no set 30.2%, width 2
// 55.1%, ...", the rows a roll can reach; empty without figures.
QString RollShapeSummary(const TRollShapeModel& Model, const QLocale& Locale);

class TRollShapeChart : public TPictureView
{
    Q_OBJECT

public:
    // Draws Model, which outlives it, as it changes.
    TRollShapeChart(const TRollShapeModel& Model, const QLocale& Locale, TGuard Guard,
                    TAskPath AskPath = AskPicturePath, QWidget* Parent = nullptr);

    QString Summary() const override;
    bool HasPicture() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    TPictureLabels LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                            qreal Ratio) const override;
    void Paint(QPainter& Painter, const QRectF& Area,
               const TPictureColours& Colours) const override;

private:
    // How it lays itself out at one size: the area of its bars, the scale's
    // top and guides, and the labels kept apart.
    struct TLayout
    {
        QRectF Plot;
        double AxisTop = 1;
        std::vector<double> Ticks;
        std::vector<TPictureLabel> Labels;

        qreal Y(double Percent) const { return Plot.bottom() - Percent / AxisTop * Plot.height(); }
        qreal Slot(int Bars) const { return Plot.width() / Bars; }
        qreal Left(int Row, int Bars) const { return Plot.left() + Row * Slot(Bars); }
    };
    TLayout LayOut(const QRectF& Area, const QFontMetricsF& Metrics, qreal Ratio) const;
    // The label under a row's bar: "none", "2"... for widths, "1"... for
    // heights.
    QString BarLabel(int Row) const;
    QString AxisName() const;

    const TRollShapeModel& FModel;
    const QLocale FLocale;
};

} // namespace vorlane
