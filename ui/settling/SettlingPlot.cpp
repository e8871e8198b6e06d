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
    // Walks the line one column at a time and adds at most four points for each, so the result is
    // bounded by the columns covered and not by the points given. An empty line gives an empty
    // result.
    QPolygonF Shown;
    Shown.reserve(std::min<qsizetype>(Line.size(), 4096));
    for (qsizetype First = 0; First < Line.size();)
    {
        // Columns are counted in device pixels: at a ratio of 2, x = 10.3 falls in column 20 and x
        // = 10.6 in column 21.
        const qreal Column = std::floor(Line[First].x() * Ratio);
        qsizetype Last = First, Lowest = First, Highest = First;
        while (Last + 1 < Line.size() && std::floor(Line[Last + 1].x() * Ratio) == Column)
        {
            ++Last;
            // y grows downwards, so the larger y is the lower point on the screen.
            if (Line[Last].y() > Line[Lowest].y())
                Lowest = Last;
            if (Line[Last].y() < Line[Highest].y())
                Highest = Last;
        }
        Shown << Line[First];
        // Taking the two extremes by index keeps the points in their order, so the drawn line does
        // not run backwards. A point that plays two parts, such as the lowest that is also the
        // last, is added once.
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
    // To must be greater than From, and From above zero. Otherwise the width of a decade is not a
    // positive number and the loop for EveryNth may not end.
    const double Decades = std::log10(To) - std::log10(From);
    const qreal PerDecade = Width / Decades;
    std::vector<double> Multiples{1, 2, 5};
    // With 600 pixels for 6 decades a decade has 100. Labels 60 wide would need 240, so just the
    // powers of ten stay.
    if (PerDecade < 4 * LabelWidth)
        Multiples = {1};
    int EveryNth = 1;
    // Skips decades when even those crowd: at 60 pixels a decade and labels 60 wide, 60 is under
    // 90 but 120 is not, so every second power is kept.
    while (PerDecade * EveryNth < 1.5 * LabelWidth)
        ++EveryNth;
    std::vector<double> Ticks;
    // Rounds outwards to take in the decades that are partly covered; the test on Tick then drops
    // what lies outside the range.
    for (int Power = static_cast<int>(std::floor(std::log10(From)));
         Power <= static_cast<int>(std::ceil(std::log10(To))); ++Power)
        if (Power % EveryNth == 0)
            for (const double Multiple : Multiples)
                if (const double Tick = Multiple * std::pow(10.0, Power);
                    Tick >= From && Tick <= To)
                    Ticks.push_back(Tick);
    if (Ticks.size() >= 2)
        return Ticks;
    // From 1,200 to 1,800 there is no 1, 2 or 5 times a power of ten, so evenly spaced counts are
    // used, with at most 5 steps asked for. They are rounded, because rolls are counted whole.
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

QString TSettlingPlot::Summary() const
{
    return SettlingSummaryText(FCurve, FLocale);
}

bool TSettlingPlot::HasPicture() const
{
    // Paint() relies on both parts: it reads the chance's value and the first and last points
    // without a further check.
    return FCurve.Chance() && !FCurve.Points().empty();
}

namespace
{

// How the plot lays itself out at one size: the area of its data, the
// ranges it spans, the guides across it and its labels.
struct TSettlingLayout
{
    QRectF Plot;
    double Lowest = 0, Highest = 1;
    double FirstDecade = 0, LastDecade = 1;
    std::vector<double> PercentTicks, RollTicks;
    std::vector<TPictureLabel> Labels;

    qreal X(double Trials) const
    {
        return Plot.left() +
               (std::log10(Trials) - FirstDecade) / (LastDecade - FirstDecade) * Plot.width();
    }
    qreal Y(double Share) const
    {
        return Plot.bottom() - (Share - Lowest) / (Highest - Lowest) * Plot.height();
    }
};

// What of the labels is left out where the picture is too small for them
// all, one step at a time: the band's entry in the legend, then the name of
// the axis, then the whole legend. The figures along the axes thin out on
// their own, every other one first.
enum TLeftOut
{
    kNothingLeftOut,
    kBandEntryLeftOut,
    kAxisNameLeftOut,
    kLegendLeftOut
};

// The least data area worth drawing: below it, labels give way to it.
constexpr qreal kLeastPlotLines = 3;
constexpr qreal kLeastPlotWidthLines = 8;

TSettlingLayout LayOutSettling(const TSettlingCurve& Curve, const QLocale& Locale,
                               const QRectF& Area, const QFontMetricsF& Metrics, qreal Ratio)
{
    const std::vector<TSettlingPoint>& Points = Curve.Points();
    TSettlingLayout Layout;
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);

    // The estimate's range: every point, its band and the exact chance.
    const double Chance = Curve.Chance()->Value();
    double Lowest = Chance, Highest = Chance;
    for (const TSettlingPoint& Point : Points)
    {
        Lowest = std::min({Lowest, Point.Estimate(), Point.Band.Low});
        Highest = std::max({Highest, Point.Estimate(), Point.Band.High});
    }
    const double Room = std::max((Highest - Lowest) * 0.06, 1e-6);
    Layout.Lowest = std::max(0.0, Lowest - Room);
    Layout.Highest = std::min(1.0, Highest + Room);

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
    Layout.FirstDecade = FirstDecade - Margin;
    Layout.LastDecade = LastDecade + Margin;

    const QString LongestCount = CountText(Points.back().Trials * 10, Locale);
    const qreal CountWidth = Metrics.horizontalAdvance(LongestCount);
    const QString AxisName = TSettlingPlot::tr("Rolls counted for this pool (logarithmic scale)");

    for (int LeftOut = kNothingLeftOut;; ++LeftOut)
    {
        std::vector<TLegendEntry> Entries;
        if (LeftOut < kLegendLeftOut)
        {
            Entries = {{TLegendEntry::kMeasuredLine, TSettlingPlot::tr("Estimate at each refresh")},
                       {TLegendEntry::kReferenceLine, TSettlingPlot::tr("Exact chance")}};
            if (LeftOut < kBandEntryLeftOut)
                Entries.push_back(
                    {TLegendEntry::kBand, TSettlingPlot::tr("Where 95% of estimates fall")});
        }
        std::vector<TPictureLabel> Legend = LegendLabels(Inside, Entries, Metrics);
        const qreal LegendBottom = BottomOf(Legend, Inside.top());

        // The axis's name across the foot, wrapped where it is wider.
        std::optional<TPictureLabel> Name;
        if (LeftOut < kAxisNameLeftOut)
        {
            const int Flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
            const QRectF Box = Metrics.boundingRect(Inside, Flags, AxisName);
            Name = TPictureLabel{Box, AxisName, Inside, Flags, std::nullopt, {}};
        }
        const qreal Foot = (Name ? Name->Box.height() + Gap / 4 : 0) + Line + Gap / 2;
        // Room above for the top figure, centred on its guide.
        const qreal Top = (Legend.empty() ? Inside.top() : LegendBottom + Gap / 2) + Line / 2;
        const qreal Bottom = Inside.bottom() - Foot;

        // Guides a few lines apart, at least two however short the plot.
        int MostSteps = std::max(1, static_cast<int>((Bottom - Top) / (3 * Line)));
        double PercentStep = NiceStep(100 * (Layout.Highest - Layout.Lowest), MostSteps);
        std::vector<double> PercentTicks =
            LinearTicks(100 * Layout.Lowest, 100 * Layout.Highest, PercentStep);
        while (PercentTicks.size() < 2 && MostSteps < 64)
        {
            PercentStep = NiceStep(100 * (Layout.Highest - Layout.Lowest), MostSteps *= 2);
            PercentTicks = LinearTicks(100 * Layout.Lowest, 100 * Layout.Highest, PercentStep);
        }
        const int PercentDecimals = DecimalsOf(PercentStep);
        std::vector<QString> PercentTexts;
        qreal PercentWidth = 0;
        for (const double Tick : PercentTicks)
        {
            PercentTexts.push_back(DecimalText(Tick, PercentDecimals, Locale) + u'%');
            PercentWidth = std::max(PercentWidth, Metrics.horizontalAdvance(PercentTexts.back()));
        }

        QRectF Plot(QPointF(Inside.left() + PercentWidth + Gap, Top),
                    QPointF(Inside.right() - CountWidth / 2, Bottom));
        Plot =
            QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
                   QSizeF(std::max<qreal>(1, OnDevicePixels(Plot.width(), Ratio)),
                          std::max<qreal>(1, OnDevicePixels(Plot.height(), Ratio))));
        const bool Roomy =
            Plot.width() >= kLeastPlotWidthLines * Line && Plot.height() >= kLeastPlotLines * Line;
        if (!Roomy && LeftOut < kLegendLeftOut)
            continue;
        Layout.Plot = Plot;
        Layout.PercentTicks = PercentTicks;
        Layout.RollTicks = CountTicks(std::pow(10.0, Layout.FirstDecade),
                                      std::pow(10.0, Layout.LastDecade), Plot.width(), CountWidth);

        // The figures, thinned out where they would crowd; the legend
        // first, then the figures and the axis's name, each kept where it
        // meets none before it.
        std::vector<TPictureLabel> Labels = std::move(Legend);
        std::vector<TPictureLabel> Figures;
        for (std::size_t Index = 0; Index < PercentTicks.size(); ++Index)
        {
            const qreal Width = Metrics.horizontalAdvance(PercentTexts[Index]);
            Figures.push_back(LineLabel(
                PercentTexts[Index],
                QPointF(Plot.left() - Gap - Width, Layout.Y(PercentTicks[Index] / 100) - Line / 2),
                Metrics));
        }
        std::vector<QRectF> Boxes;
        for (const TPictureLabel& Figure : Figures)
            Boxes.push_back(Figure.Box);
        for (const std::size_t Kept : EveryNth(Boxes, Line / 4, Area))
            Labels.push_back(Figures[Kept]);
        Figures.clear();
        Boxes.clear();
        for (const double Tick : Layout.RollTicks)
        {
            const QString Text = CountText(static_cast<std::int64_t>(Tick), Locale);
            const qreal Width = Metrics.horizontalAdvance(Text);
            Figures.push_back(LineLabel(
                Text, QPointF(Layout.X(Tick) - Width / 2, Plot.bottom() + Gap / 2), Metrics));
            Boxes.push_back(Figures.back().Box);
        }
        for (const std::size_t Kept : EveryNth(Boxes, Line / 2, Area))
            Labels.push_back(Figures[Kept]);
        if (Name)
        {
            // Under the figures, centred on the plot as far as the picture
            // allows.
            QRectF& Box = Name->Box;
            Box.moveTop(Plot.bottom() + Gap / 2 + Line + Gap / 4);
            Box.moveLeft(std::clamp(Plot.center().x() - Box.width() / 2, Inside.left(),
                                    std::max(Inside.left(), Inside.right() - Box.width())));
            Name->DrawIn = Box;
            Name->Flags = Qt::AlignCenter | Qt::TextWordWrap;
            // Drawn in a box a little wider than its own, so that it breaks
            // its lines where it was measured.
            Name->DrawIn.adjust(-1, 0, 1, 0);
            Labels.push_back(*Name);
        }
        Layout.Labels = KeepApart(std::move(Labels), Area, Plot);
        return Layout;
    }
}

} // namespace

QSize TSettlingPlot::minimumSizeHint() const
{
    const QFontMetricsF Metrics(font());
    return QSizeF(24 * Metrics.averageCharWidth(), 7.5 * Metrics.height()).toSize();
}

TPictureLabels TSettlingPlot::LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                                       qreal Ratio) const
{
    if (!HasPicture())
        return {{}, SummaryLabels(Area, Metrics)};
    TSettlingLayout Layout = LayOutSettling(FCurve, FLocale, Area, Metrics, Ratio);
    return {Layout.Plot, std::move(Layout.Labels)};
}

std::vector<TPictureLabel> TSettlingPlot::SummaryLabels(const QRectF& Area,
                                                        const QFontMetricsF& Metrics) const
{
    const qreal Gap = std::ceil(Metrics.height() / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);
    const int Flags = Qt::AlignCenter | Qt::TextWordWrap;
    const QString Text = Summary();
    return KeepApart(
        {{Metrics.boundingRect(Inside, Flags, Text), Text, Inside, Flags, std::nullopt, {}}}, Area,
        {});
}

void TSettlingPlot::Paint(QPainter& Painter, const QRectF& Area,
                          const TPictureColours& Colours) const
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    Painter.fillRect(Area, Colours.Ground);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    if (!HasPicture())
    {
        PaintLabels(Painter, SummaryLabels(Area, Metrics), Colours);
        return;
    }
    const TSettlingLayout Layout = LayOutSettling(FCurve, FLocale, Area, Metrics, Ratio);
    const QRectF& Plot = Layout.Plot;
    const auto X = [&Layout](double Trials) { return Layout.X(Trials); };
    const auto Y = [&Layout](double Share) { return Layout.Y(Share); };

    // The guides and the labels.
    const qreal Hair = 1 / Ratio;
    for (const double Tick : Layout.PercentTicks)
        FillAcross(Painter, Plot.left(), Plot.right(), Y(Tick / 100), Hair, Colours.Grid);
    for (const double Tick : Layout.RollTicks)
        FillDown(Painter, Plot.top(), Plot.bottom(), X(Tick), Hair, Colours.Grid);
    PaintLabels(Painter, Layout.Labels, Colours);

    // The band, with its edges, then the exact chance across it.
    const std::vector<TSettlingPoint>& Points = FCurve.Points();
    const double Chance = FCurve.Chance()->Value();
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
