// SPDX-License-Identifier: MIT
#include "ui/history/FaceChart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/common/LabelNumbers.h"
#include "ui/history/FairDiceText.h"

namespace vorlane
{

TFaceChart::TFaceChart(const TFaceTally& Faces, const QLocale& Locale, TGuard Guard,
                       TAskPath AskPath, QWidget* Parent)
    : TPictureView(QStringLiteral("faces.png"), std::move(Guard), std::move(AskPath), Parent),
      FFaces(Faces), FLocale(Locale)
{
    setObjectName(QStringLiteral("chtFaces"));
    setAccessibleName(tr("Faces rolled in this run"));
}

QString TFaceChart::Summary() const
{
    return FaceChartSummaryText(FFaces, FChoice, FLocale);
}

bool TFaceChart::HasPicture() const
{
    return FFaces.Total() > 0;
}

void TFaceChart::Paint(QPainter& Painter, const QRectF& Area, const TPictureColours& Colours) const
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    Painter.fillRect(Area, Colours.Ground);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);
    const qreal LegendHeight =
        PaintLegend(Painter, Inside,
                    //: The chart's legend: the bars, then the dashed line.
                    {{TLegendEntry::kMeasuredBar, tr("Times each face came up")},
                     {TLegendEntry::kReferenceDashes, tr("Expected of fair dice")}},
                    Colours);

    const double Expected = static_cast<double>(FFaces.Total()) / kHighestFace;
    std::int64_t Most = 0;
    for (const std::int64_t Count : FFaces.Counts())
        Most = std::max(Most, Count);
    const double Highest = std::max({1.0, static_cast<double>(Most), Expected}) * 1.05;
    const qreal Height = Inside.height() - LegendHeight - Gap - 2 * Line - Gap / 2;
    const double Step =
        std::max(1.0, NiceStep(Highest, std::max(2, static_cast<int>(Height / (2.5 * Line)))));
    // Up to a whole step: the top of the axis has its label.
    const double Top = Step * std::ceil(Highest / Step);
    const std::vector<double> Ticks = LinearTicks(0, Top, Step);
    qreal CountWidth = 0;
    for (const double Tick : Ticks)
        CountWidth = std::max(CountWidth, Metrics.horizontalAdvance(
                                              CountText(static_cast<std::int64_t>(Tick), FLocale)));

    QRectF Plot(Inside.left() + CountWidth + Gap, Inside.top() + LegendHeight + Gap,
                Inside.width() - CountWidth - Gap, Height);
    Plot =
        QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
               QPointF(OnDevicePixels(Plot.right(), Ratio), OnDevicePixels(Plot.bottom(), Ratio)));
    const auto Y = [&](double Count) { return Plot.bottom() - Count / Top * Plot.height(); };
    const qreal Slot = Plot.width() / kHighestFace;

    const qreal Hair = 1 / Ratio;
    for (const double Tick : Ticks)
        FillAcross(Painter, Plot.left(), Plot.right(), Y(Tick), Hair, Colours.Grid);
    Painter.setPen(Colours.Text);
    for (const double Tick : Ticks)
        Painter.drawText(QRectF(Inside.left(), Y(Tick) - Line / 2, CountWidth, Line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         CountText(static_cast<std::int64_t>(Tick), FLocale));
    for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
    {
        const qreal Left = Plot.left() + (Face - 1) * Slot;
        // Whole device pixels on every side: crisp at any scale.
        const QRectF Bar(QPointF(OnDevicePixels(Left + Slot * 0.18, Ratio),
                                 OnDevicePixels(Y(static_cast<double>(FFaces.Count(Face))), Ratio)),
                         QPointF(OnDevicePixels(Left + Slot * 0.82, Ratio), Plot.bottom()));
        if (Bar.height() > 0)
            Painter.fillRect(Bar, Colours.Measured);
        Painter.drawText(QRectF(Left, Plot.bottom() + Gap / 2, Slot, Line), Qt::AlignCenter,
                         CountText(Face, FLocale));
    }
    //: The axis under the bars: the value a die showed, 1 to 10.
    Painter.drawText(QRectF(Plot.left(), Plot.bottom() + Gap / 2 + Line, Plot.width(), Line),
                     Qt::AlignCenter, tr("Face"));

    if (HasPicture())
    {
        // A border of the ground's colour keeps the line apart from the bars.
        FillAcross(Painter, Plot.left(), Plot.right(), Y(Expected), kReferenceWidth + 2 * Hair,
                   Colours.Ground);
        FillAcross(Painter, Plot.left(), Plot.right(), Y(Expected), kReferenceWidth,
                   Colours.Reference, TDash::kDashed);
    }

    FillDown(Painter, Plot.top(), Plot.bottom() + Hair, Plot.left() - Hair / 2, Hair, Colours.Text);
    FillAcross(Painter, Plot.left() - Hair, Plot.right(), Plot.bottom() + Hair / 2, Hair,
               Colours.Text);
}

} // namespace vorlane
