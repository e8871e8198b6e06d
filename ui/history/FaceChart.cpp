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

// Draws how often each die face came up as bars, with a dashed line at the count fair dice would
// give. The tally is held by reference, so each paint reads the counts of that moment, and whoever
// changes them must call update(). In Paint the legend's height fixes the plot's height, that
// fixes the tick step, and the widest tick label then fixes the plot's left edge.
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

namespace
{

// How the chart lays itself out at one size: the area of its bars, the
// count at its top, the guides across it and its labels.
struct TFaceLayout
{
    QRectF Plot;
    double Top = 1;
    std::vector<double> Ticks;
    std::vector<TPictureLabel> Labels;

    qreal Y(double Count) const { return Plot.bottom() - Count / Top * Plot.height(); }
    qreal Slot() const { return Plot.width() / kHighestFace; }
};

// What of the labels is left out where the chart is too small for them
// all, one step at a time: the name of the axis, then the legend. The
// figures along the axes thin out on their own, every other one first.
enum TLeftOut
{
    kNothingLeftOut,
    kAxisNameLeftOut,
    kLegendLeftOut
};

// The least area of bars worth drawing: below it, labels give way to it.
constexpr qreal kLeastPlotLines = 3;
constexpr qreal kLeastPlotWidthLines = 8;

TFaceLayout LayOutFaces(const TFaceTally& Faces, const QLocale& Locale, const QRectF& Area,
                        const QFontMetricsF& Metrics, qreal Ratio)
{
    TFaceLayout Layout;
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);
    const double Expected = static_cast<double>(Faces.Total()) / kHighestFace;
    std::int64_t Most = 0;
    for (const std::int64_t Count : Faces.Counts())
        Most = std::max(Most, Count);
    const double Highest = std::max({1.0, static_cast<double>(Most), Expected}) * 1.05;
    //: The axis under the bars: the value a die showed, 1 to 10.
    const QString AxisName = TFaceChart::tr("Face");

    for (int LeftOut = kNothingLeftOut;; ++LeftOut)
    {
        std::vector<TLegendEntry> Entries;
        if (LeftOut < kLegendLeftOut)
            //: The chart's legend: the bars, then the dashed line.
            Entries = {{TLegendEntry::kMeasuredBar, TFaceChart::tr("Times each face came up")},
                       {TLegendEntry::kReferenceDashes, TFaceChart::tr("Expected of fair dice")}};
        std::vector<TPictureLabel> Labels = LegendLabels(Inside, Entries, Metrics);
        // Room above for the top figure, centred on its guide.
        const qreal Top =
            (Labels.empty() ? Inside.top() : BottomOf(Labels, Inside.top()) + Gap / 2) + Line / 2;
        const bool Named = LeftOut < kAxisNameLeftOut;
        const qreal Bottom = Inside.bottom() - Gap / 2 - (Named ? 2 * Line + Gap / 4 : Line);

        const double Step = std::max(
            1.0, NiceStep(Highest, std::max(2, static_cast<int>((Bottom - Top) / (2.5 * Line)))));
        // Up to a whole step: the top of the axis has its label.
        const double AxisTop = Step * std::ceil(Highest / Step);
        const std::vector<double> Ticks = LinearTicks(0, AxisTop, Step);
        qreal CountWidth = 0;
        for (const double Tick : Ticks)
            CountWidth = std::max(CountWidth, Metrics.horizontalAdvance(CountText(
                                                  static_cast<std::int64_t>(Tick), Locale)));

        QRectF Plot(QPointF(Inside.left() + CountWidth + Gap, Top),
                    QPointF(Inside.right(), Bottom));
        Plot =
            QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
                   QSizeF(std::max<qreal>(1, OnDevicePixels(Plot.width(), Ratio)),
                          std::max<qreal>(1, OnDevicePixels(Plot.height(), Ratio))));
        const bool Roomy =
            Plot.width() >= kLeastPlotWidthLines * Line && Plot.height() >= kLeastPlotLines * Line;
        if (!Roomy && LeftOut < kLegendLeftOut)
            continue;
        Layout.Plot = Plot;
        Layout.Top = AxisTop;
        Layout.Ticks = Ticks;

        // The legend first, then the figures, thinned out where they would
        // crowd, then the axis's name, each kept where it meets none before.
        std::vector<TPictureLabel> Figures;
        std::vector<QRectF> Boxes;
        for (const double Tick : Ticks)
        {
            const QString Text = CountText(static_cast<std::int64_t>(Tick), Locale);
            const qreal Width = Metrics.horizontalAdvance(Text);
            Figures.push_back(LineLabel(
                Text, QPointF(Plot.left() - Gap - Width, Layout.Y(Tick) - Line / 2), Metrics));
            Boxes.push_back(Figures.back().Box);
        }
        for (const std::size_t Kept : EveryNth(Boxes, Line / 4, Area))
            Labels.push_back(Figures[Kept]);
        Figures.clear();
        Boxes.clear();
        for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
        {
            const QString Text = CountText(Face, Locale);
            const qreal Width = Metrics.horizontalAdvance(Text);
            const qreal Middle = Plot.left() + (Face - 0.5) * Layout.Slot();
            Figures.push_back(
                LineLabel(Text, QPointF(Middle - Width / 2, Plot.bottom() + Gap / 2), Metrics));
            Boxes.push_back(Figures.back().Box);
        }
        for (const std::size_t Kept : EveryNth(Boxes, Line / 2, Area))
            Labels.push_back(Figures[Kept]);
        if (Named)
        {
            TPictureLabel Name = LineLabel(AxisName, {}, Metrics);
            Name.Box.moveCenter(
                QPointF(Plot.center().x(), Plot.bottom() + Gap / 2 + Line + Gap / 4 + Line / 2));
            Name.Box.moveLeft(
                std::clamp(Name.Box.left(), Inside.left(),
                           std::max(Inside.left(), Inside.right() - Name.Box.width())));
            Name.DrawIn = Name.Box;
            Labels.push_back(Name);
        }
        Layout.Labels = KeepApart(std::move(Labels), Area, Plot);
        return Layout;
    }
}

} // namespace

QSize TFaceChart::sizeHint() const
{
    const QFontMetricsF Metrics(font());
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const qreal Sample = 2 * Line;
    qreal Legend = 2 * Gap;
    for (const QString& Text : {tr("Times each face came up"), tr("Expected of fair dice")})
        Legend += Sample + Gap / 2 + Metrics.horizontalAdvance(Text) + 2 * Gap;
    const qreal Height = 2 * Gap + Line + Gap / 2 + Line / 2 + (kLeastPlotLines + 0.5) * Line +
                         Gap / 2 + 2 * Line + Gap / 4;
    return QSizeF(std::max(Legend, 36 * Metrics.averageCharWidth()), Height).toSize() + QSize(1, 1);
}

QSize TFaceChart::minimumSizeHint() const
{
    const QFontMetricsF Metrics(font());
    return QSizeF(16 * Metrics.averageCharWidth(), 5 * Metrics.height()).toSize();
}

TPictureLabels TFaceChart::LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                                    qreal Ratio) const
{
    TFaceLayout Layout = LayOutFaces(FFaces, FLocale, Area, Metrics, Ratio);
    return {Layout.Plot, std::move(Layout.Labels)};
}

void TFaceChart::Paint(QPainter& Painter, const QRectF& Area, const TPictureColours& Colours) const
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    Painter.fillRect(Area, Colours.Ground);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    const TFaceLayout Layout = LayOutFaces(FFaces, FLocale, Area, Metrics, Ratio);
    const QRectF& Plot = Layout.Plot;
    const auto Y = [&Layout](double Count) { return Layout.Y(Count); };
    const qreal Slot = Layout.Slot();
    const double Expected = static_cast<double>(FFaces.Total()) / kHighestFace;

    const qreal Hair = 1 / Ratio;
    for (const double Tick : Layout.Ticks)
        FillAcross(Painter, Plot.left(), Plot.right(), Y(Tick), Hair, Colours.Grid);
    PaintLabels(Painter, Layout.Labels, Colours);
    for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
    {
        const qreal Left = Plot.left() + (Face - 1) * Slot;
        // Whole device pixels on every side: crisp at any scale.
        const QRectF Bar(QPointF(OnDevicePixels(Left + Slot * 0.18, Ratio),
                                 OnDevicePixels(Y(static_cast<double>(FFaces.Count(Face))), Ratio)),
                         QPointF(OnDevicePixels(Left + Slot * 0.82, Ratio), Plot.bottom()));
        if (Bar.height() > 0)
            Painter.fillRect(Bar, Colours.Measured);
    }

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
