// SPDX-License-Identifier: MIT
#include "ui/settling/SettlingPlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/common/LabelNumbers.h"
#include "ui/settling/SettlingSummary.h"

namespace vorlane
{

namespace
{

// A line rising in x, as it shows at Ratio device pixels to a logical one:
// of the points in one column of device pixels the first, the lowest, the
// highest and the last, in their order.
QPolygonF ByPixelColumn(const QPolygonF& Line, qreal Ratio)
{
    QPolygonF Shown;
    Shown.reserve(std::min<qsizetype>(Line.size(), 4096));
    for (qsizetype First = 0; First < Line.size();)
    {
        const qreal Column = std::floor(Line[First].x() * Ratio);
        qsizetype Last = First, Lowest = First, Highest = First;
        while (Last + 1 < Line.size() && std::floor(Line[Last + 1].x() * Ratio) == Column)
        {
            ++Last;
            if (Line[Last].y() > Line[Lowest].y())
                Lowest = Last;
            if (Line[Last].y() < Line[Highest].y())
                Highest = Last;
        }
        Shown << Line[First];
        for (const qsizetype Index : {std::min(Lowest, Highest), std::max(Lowest, Highest), Last})
            if (Index != First && Shown.back() != Line[Index])
                Shown << Line[Index];
        First = Last + 1;
    }
    return Shown;
}

// The rolls counted at the axis's ticks: 1, 2 and 5 times the powers of ten
// within From to To, fewer where their labels would crowd, and plain steps
// where the axis spans too little for two of them.
std::vector<double> CountTicks(double From, double To, qreal Width, qreal LabelWidth)
{
    const double Decades = std::log10(To) - std::log10(From);
    const qreal PerDecade = Width / Decades;
    std::vector<double> Multiples{1, 2, 5};
    if (PerDecade < 4 * LabelWidth)
        Multiples = {1};
    int EveryNth = 1;
    while (PerDecade * EveryNth < 1.5 * LabelWidth)
        ++EveryNth;
    std::vector<double> Ticks;
    for (int Power = static_cast<int>(std::floor(std::log10(From)));
         Power <= static_cast<int>(std::ceil(std::log10(To))); ++Power)
        if (Power % EveryNth == 0)
            for (const double Multiple : Multiples)
                if (const double Tick = Multiple * std::pow(10.0, Power);
                    Tick >= From && Tick <= To)
                    Ticks.push_back(Tick);
    if (Ticks.size() >= 2)
        return Ticks;
    const int Most = std::max(2, static_cast<int>(Width / (1.5 * LabelWidth)));
    Ticks.clear();
    for (const double Tick : LinearTicks(From, To, NiceStep(To - From, std::min(Most, 5))))
        if (Tick >= 1)
            Ticks.push_back(std::round(Tick));
    return Ticks;
}

} // namespace

TSettlingPlot::TSettlingPlot(const TSettlingCurve& Curve, const QLocale& Locale, TGuard Guard,
                             TAskPath AskPath, QWidget* Parent)
    : TPictureView(QStringLiteral("settling.png"), std::move(Guard), std::move(AskPath), Parent),
      FCurve(Curve), FLocale(Locale)
{
    setObjectName(QStringLiteral("pltSettling"));
    setAccessibleName(tr("Estimate against the rolls counted"));
}

void TSettlingPlot::setNote(TNoteSource Source)
{
    FNote = std::move(Source);
}

QString TSettlingPlot::Summary() const
{
    QString Text = SettlingSummaryText(FCurve, FLocale);
    if (const QString Note = FNote ? FNote() : QString(); !Note.isEmpty())
        Text += u' ' + Note;
    return Text;
}

bool TSettlingPlot::HasPicture() const
{
    return FCurve.Chance() && !FCurve.Points().empty();
}

void TSettlingPlot::Paint(QPainter& Painter, const QRectF& Area,
                          const TPictureColours& Colours) const
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    Painter.fillRect(Area, Colours.Ground);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);

    const std::vector<TSettlingPoint>& Points = FCurve.Points();
    if (!HasPicture())
    {
        Painter.setPen(Colours.Text);
        Painter.drawText(Inside, Qt::AlignCenter | Qt::TextWordWrap, Summary());
        return;
    }
    const qreal LegendHeight =
        PaintLegend(Painter, Inside,
                    {{TLegendEntry::kMeasuredLine, tr("Estimate at each refresh")},
                     {TLegendEntry::kReferenceLine, tr("Exact chance")},
                     {TLegendEntry::kBand, tr("Where 95% of estimates fall")}},
                    Colours);

    // The estimate's range: every point, its band and the exact chance.
    const double Chance = FCurve.Chance()->Value();
    double Lowest = Chance, Highest = Chance;
    for (const TSettlingPoint& Point : Points)
    {
        Lowest = std::min({Lowest, Point.Estimate(), Point.Band.Low});
        Highest = std::max({Highest, Point.Estimate(), Point.Band.High});
    }
    const double Room = std::max((Highest - Lowest) * 0.06, 1e-6);
    Lowest = std::max(0.0, Lowest - Room);
    Highest = std::min(1.0, Highest + Room);

    // The rolls' range, in decades, with a little room at either end for
    // the first and the latest point.
    double FirstDecade = std::log10(static_cast<double>(Points.front().Trials));
    double LastDecade = std::log10(static_cast<double>(Points.back().Trials));
    if (LastDecade - FirstDecade < 1e-3)
    {
        FirstDecade -= 0.5;
        LastDecade += 0.5;
    }
    const double Margin = (LastDecade - FirstDecade) * 0.02;
    FirstDecade -= Margin;
    LastDecade += Margin;

    // At least two labelled ticks, however short the plot.
    int MostSteps = std::max(2, static_cast<int>((Inside.height() - LegendHeight) / (3 * Line)));
    double PercentStep = NiceStep(100 * (Highest - Lowest), MostSteps);
    std::vector<double> PercentTicks = LinearTicks(100 * Lowest, 100 * Highest, PercentStep);
    while (PercentTicks.size() < 2 && MostSteps < 64)
    {
        PercentStep = NiceStep(100 * (Highest - Lowest), MostSteps *= 2);
        PercentTicks = LinearTicks(100 * Lowest, 100 * Highest, PercentStep);
    }
    const int PercentDecimals = DecimalsOf(PercentStep);
    qreal PercentWidth = 0;
    for (const double Tick : PercentTicks)
        PercentWidth =
            std::max(PercentWidth,
                     Metrics.horizontalAdvance(DecimalText(Tick, PercentDecimals, FLocale) + u'%'));

    const QString LongestCount = CountText(Points.back().Trials * 10, FLocale);
    const qreal CountWidth = Metrics.horizontalAdvance(LongestCount);
    QRectF Plot(Inside.left() + PercentWidth + Gap, Inside.top() + LegendHeight + Gap,
                Inside.width() - PercentWidth - Gap - CountWidth / 2,
                Inside.height() - LegendHeight - Gap - 2 * Line - Gap);
    Plot =
        QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
               QPointF(OnDevicePixels(Plot.right(), Ratio), OnDevicePixels(Plot.bottom(), Ratio)));
    const auto X = [&](double Trials)
    {
        return Plot.left() +
               (std::log10(Trials) - FirstDecade) / (LastDecade - FirstDecade) * Plot.width();
    };
    const auto Y = [&](double Share)
    { return Plot.bottom() - (Share - Lowest) / (Highest - Lowest) * Plot.height(); };

    // The guides and their labels.
    const qreal Hair = 1 / Ratio;
    const double FirstRolls = std::pow(10.0, FirstDecade);
    const double LastRolls = std::pow(10.0, LastDecade);
    const std::vector<double> RollTicks =
        CountTicks(FirstRolls, LastRolls, Plot.width(), CountWidth);
    for (const double Tick : PercentTicks)
        FillAcross(Painter, Plot.left(), Plot.right(), Y(Tick / 100), Hair, Colours.Grid);
    for (const double Tick : RollTicks)
        FillDown(Painter, Plot.top(), Plot.bottom(), X(Tick), Hair, Colours.Grid);
    Painter.setPen(Colours.Text);
    for (const double Tick : PercentTicks)
        Painter.drawText(QRectF(Inside.left(), Y(Tick / 100) - Line / 2, PercentWidth, Line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         DecimalText(Tick, PercentDecimals, FLocale) + u'%');
    for (const double Tick : RollTicks)
    {
        const QString Label = CountText(static_cast<std::int64_t>(Tick), FLocale);
        const qreal Width = Metrics.horizontalAdvance(Label);
        Painter.drawText(QRectF(X(Tick) - Width / 2, Plot.bottom() + Gap / 2, Width, Line),
                         Qt::AlignCenter, Label);
    }
    Painter.drawText(QRectF(Plot.left(), Plot.bottom() + Gap / 2 + Line, Plot.width(), Line),
                     Qt::AlignCenter, tr("Rolls counted for this pool (logarithmic scale)"));

    // The band, with its edges, then the exact chance across it.
    QPolygonF Upper, Lower, Course;
    Upper.reserve(static_cast<qsizetype>(Points.size()));
    Lower.reserve(static_cast<qsizetype>(Points.size()));
    Course.reserve(static_cast<qsizetype>(Points.size()));
    for (const TSettlingPoint& Point : Points)
    {
        const qreal At = X(static_cast<double>(Point.Trials));
        Upper << QPointF(At, Y(Point.Band.High));
        Lower << QPointF(At, Y(Point.Band.Low));
        Course << QPointF(At, Y(Point.Estimate()));
    }
    Upper = ByPixelColumn(Upper, Ratio);
    Lower = ByPixelColumn(Lower, Ratio);
    Course = ByPixelColumn(Course, Ratio);
    Painter.save();
    Painter.setClipRect(Plot);
    QPolygonF Band = Upper;
    for (auto Point = Lower.crbegin(); Point != Lower.crend(); ++Point)
        Band << *Point;
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colours.BandFill);
    Painter.drawPolygon(Band);
    Painter.setBrush(Qt::NoBrush);
    for (const QPolygonF* Edge : {&Upper, &Lower})
        DrawHairlines(Painter, *Edge, Colours.BandEdge, kBandEdgeWidth, Qt::DashLine);
    FillAcross(Painter, Plot.left(), Plot.right(), Y(Chance), kReferenceWidth, Colours.Reference);

    // The estimate: its course, a dot at each tick where they stand apart,
    // and the latest one larger, ringed in the ground's colour.
    DrawHairlines(Painter, Course, Colours.Measured, kMeasuredWidth);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colours.Measured);
    constexpr qreal kDot = 2.5;
    for (qsizetype Index = 0; Index < Course.size(); ++Index)
    {
        const bool Apart =
            (Index == 0 || Course[Index].x() - Course[Index - 1].x() >= 4 * kDot) &&
            (Index + 1 == Course.size() || Course[Index + 1].x() - Course[Index].x() >= 4 * kDot);
        if (Apart)
            Painter.drawEllipse(Course[Index], kDot, kDot);
    }
    Painter.setPen(QPen(Colours.Ground, 1.5));
    Painter.drawEllipse(Course.back(), 2 * kDot, 2 * kDot);
    Painter.restore();

    // The axes over everything, just outside the plot.
    FillDown(Painter, Plot.top(), Plot.bottom() + Hair, Plot.left() - Hair / 2, Hair, Colours.Text);
    FillAcross(Painter, Plot.left() - Hair, Plot.right(), Plot.bottom() + Hair / 2, Hair,
               Colours.Text);
}

} // namespace vorlane
