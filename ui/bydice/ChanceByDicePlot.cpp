// SPDX-License-Identifier: MIT
#include "ui/bydice/ChanceByDicePlot.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "ui/bydice/ChanceByDiceText.h"
#include "ui/common/LabelNumbers.h"

namespace vorlane
{

std::vector<TPlottedWidth> PlottedWidths(const TChanceByDice& Figures, const TPoolParameters& Pool)
{
    std::vector<TPlottedWidth> Lines;
    const auto Add = [&](std::int32_t Width, const auto& FigureOfRow)
    {
        TPlottedWidth Line{Width, Width == Pool.Width, {}};
        for (std::size_t Row = 0; Row < kDiceCount; ++Row)
            if (const std::optional<TExactChance>& Chance = FigureOfRow(Figures.Rows[Row]).Chance)
                Line.Points.push_back({DiceOfRow(Row), *Chance});
        if (!Line.Points.empty())
            Lines.push_back(std::move(Line));
    };
    for (std::size_t Index = 0; Index < kPlottedWidthCount; ++Index)
        Add(PlottedWidth(Index),
            [Index](const TDiceCountRow& Row) -> const TPoolChance& { return Row.ByWidth[Index]; });
    if (Pool.Width > PlottedWidth(kPlottedWidthCount - 1))
        Add(Pool.Width, [](const TDiceCountRow& Row) -> const TPoolChance& { return Row.Chance; });
    return Lines;
}

namespace
{

// How the plot lays itself out at one size: the area of its lines, the
// guides across it and its labels, the legend's among them.
struct TByDiceLayout
{
    QRectF Plot;
    std::vector<double> PercentTicks;
    std::vector<TPictureLabel> Labels;

    qreal X(std::int32_t Dice) const
    {
        return Plot.left() +
               (Dice - kDiceRange.Lowest) * Plot.width() / (kDiceRange.Highest - kDiceRange.Lowest);
    }
    qreal Y(double Share) const { return Plot.bottom() - Share * Plot.height(); }
};

// The least height of the lines' area, in lines of text, that is worth the
// legend's room.
constexpr qreal kLeastPlotLines = 3;
// Between labels placed one after another: KeepApart keeps only those a
// pixel or more apart.
constexpr qreal kApart = 1;

QString LineName(std::int32_t Width, const QLocale& Locale)
{
    //: The name of a line of the plot at its end, a Required Width, e.g. "width 3".
    return TChanceByDicePlot::tr("width %1").arg(CountText(Width, Locale));
}

std::vector<TLegendEntry> LegendEntries(const TPoolParameters& Pool, int TargetPercent,
                                        const QLocale& Locale)
{
    //: The plot's legend: the thick line of the current Required Width, e.g. "width 3, the
    //: current width", then the dashed line across at the target chance, e.g. "target 75%".
    return {{TLegendEntry::kMeasuredLine,
             TChanceByDicePlot::tr("%1, the current width").arg(LineName(Pool.Width, Locale))},
            {TLegendEntry::kReferenceDashes,
             TChanceByDicePlot::tr("target %1").arg(WholePercentText(TargetPercent, Locale))}};
}

// The lines' names beside the plot: the current width's, which is the more
// important, and the others'.
struct TLineNames
{
    std::optional<TPictureLabel> Current;
    std::vector<TPictureLabel> Others;
};

// The names of Lines beside the plot, level with each line's end and moved
// apart, between Top and Bottom: the least important, the widest other
// widths, go where they cannot all stand there.
TLineNames LineNames(std::vector<const TPlottedWidth*> Lines, const TByDiceLayout& Layout,
                     qreal Top, qreal Bottom, const QLocale& Locale, const QFontMetricsF& Metrics)
{
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    while (!Lines.empty())
    {
        // Each with the line it names, from the top.
        std::vector<std::pair<TPictureLabel, bool>> Names;
        for (const TPlottedWidth* Plotted : Lines)
        {
            TPictureLabel Name = LineLabel(LineName(Plotted->Width, Locale), {}, Metrics);
            Name.Box.moveTopLeft(
                QPointF(Layout.Plot.right() + Gap / 2,
                        Layout.Y(Plotted->Points.back().Chance.Value()) - Name.Box.height() / 2));
            Names.emplace_back(Name, Plotted->Current);
        }
        std::sort(Names.begin(), Names.end(),
                  [](const auto& A, const auto& B)
                  { return A.first.Box.top() < B.first.Box.top(); });
        // A pixel apart, as the labels keep apart (KeepApart).
        for (std::size_t Index = 1; Index < Names.size(); ++Index)
            if (QRectF& Box = Names[Index].first.Box;
                Box.top() < Names[Index - 1].first.Box.bottom() + kApart)
                Box.moveTop(Names[Index - 1].first.Box.bottom() + kApart);
        qreal Lowest = Bottom;
        for (std::size_t Index = Names.size(); Index-- > 0;)
        {
            QRectF& Box = Names[Index].first.Box;
            if (Box.bottom() > Lowest)
                Box.moveBottom(Lowest);
            Lowest = Box.top() - kApart;
        }
        const auto Others =
            std::count_if(Lines.begin(), Lines.end(),
                          [](const TPlottedWidth* Plotted) { return !Plotted->Current; });
        if (Lowest + kApart >= Top || Others == 0)
        {
            TLineNames Laid;
            for (auto& [Name, Current] : Names)
            {
                Name.DrawIn = Name.Box;
                if (Current)
                    Laid.Current = Name;
                else
                    Laid.Others.push_back(Name);
            }
            return Laid;
        }
        // The widest of the other widths goes first.
        auto Widest = Lines.end();
        for (auto Plotted = Lines.begin(); Plotted != Lines.end(); ++Plotted)
            if (!(*Plotted)->Current &&
                (Widest == Lines.end() || (*Plotted)->Width > (*Widest)->Width))
                Widest = Plotted;
        Lines.erase(Widest);
    }
    return {};
}

// Of Figures along one axis, every Nth, at the least N that keeps them Gap
// apart within Bounds.
std::vector<TPictureLabel> Thinned(const std::vector<TPictureLabel>& Figures, qreal Gap,
                                   const QRectF& Bounds)
{
    std::vector<QRectF> Boxes;
    for (const TPictureLabel& Figure : Figures)
        Boxes.push_back(Figure.Box);
    std::vector<TPictureLabel> Kept;
    for (const std::size_t Index : EveryNth(Boxes, Gap, Bounds))
        Kept.push_back(Figures[Index]);
    return Kept;
}

TByDiceLayout LayOut(const std::vector<TPlottedWidth>& Lines, const TPoolParameters& Pool,
                     int TargetPercent, const QLocale& Locale, const QRectF& Area,
                     const QFontMetricsF& Metrics, qreal Ratio)
{
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);

    qreal NameWidth = 0;
    for (const TPlottedWidth& Plotted : Lines)
        NameWidth = std::max(NameWidth, Metrics.horizontalAdvance(LineName(Plotted.Width, Locale)));
    const qreal PercentWidth = Metrics.horizontalAdvance(WholePercentText(100, Locale));

    TByDiceLayout Layout;
    std::vector<TPictureLabel> Legend;
    for (const bool WithLegend : {true, false})
    {
        Legend = WithLegend
                     ? LegendLabels(Inside, LegendEntries(Pool, TargetPercent, Locale), Metrics)
                     : std::vector<TPictureLabel>{};
        // Room above for the top figure, centred on its guide; below for
        // the figures under the axis and the axis's name.
        const qreal Top =
            (Legend.empty() ? Inside.top() : BottomOf(Legend, Inside.top()) + Gap / 2) + Line / 2;
        const qreal Bottom = Inside.bottom() - Gap / 2 - 2 * Line - kApart;
        const QRectF Plot(QPointF(Inside.left() + PercentWidth + Gap, Top),
                          QPointF(Inside.right() - NameWidth - Gap, std::max(Top + 1, Bottom)));
        Layout.Plot =
            QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
                   QSizeF(std::max<qreal>(1, OnDevicePixels(Plot.width(), Ratio)),
                          std::max<qreal>(1, OnDevicePixels(Plot.height(), Ratio))));
        if (Layout.Plot.height() >= kLeastPlotLines * Line)
            break;
    }
    const QRectF& Plot = Layout.Plot;

    // Guides every tenth or more, as many as stand a line and a half apart.
    const int MostSteps = std::max(1, static_cast<int>(Plot.height() / (1.5 * Line)));
    Layout.PercentTicks = LinearTicks(0, 100, std::max(10.0, NiceStep(100, MostSteps)));
    std::vector<TPictureLabel> Percents;
    for (const double Tick : Layout.PercentTicks)
    {
        TPictureLabel Figure = LineLabel(WholePercentText(Tick, Locale), {}, Metrics);
        Figure.Box.moveTopRight(QPointF(Plot.left() - Gap, Layout.Y(Tick / 100) - Line / 2));
        Figure.DrawIn = Figure.Box;
        Percents.push_back(Figure);
    }
    std::vector<TPictureLabel> Dice;
    for (std::int32_t Count = kDiceRange.Lowest; Count <= kDiceRange.Highest; ++Count)
    {
        TPictureLabel Figure = LineLabel(CountText(Count, Locale), {}, Metrics);
        Figure.Box.moveTopLeft(
            QPointF(Layout.X(Count) - Figure.Box.width() / 2, Plot.bottom() + Gap / 2));
        Figure.DrawIn = Figure.Box;
        Dice.push_back(Figure);
    }
    //: The axis under the plot: how many dice are rolled.
    TPictureLabel AxisName = LineLabel(TChanceByDicePlot::tr("Dice rolled"), {}, Metrics);
    AxisName.Box.moveTopLeft(
        QPointF(std::max(Inside.left(), std::min(Plot.center().x() - AxisName.Box.width() / 2,
                                                 Inside.right() - AxisName.Box.width())),
                Plot.bottom() + Gap / 2 + Line + kApart));
    AxisName.DrawIn = AxisName.Box;

    std::vector<const TPlottedWidth*> Named;
    for (const TPlottedWidth& Plotted : Lines)
        Named.push_back(&Plotted);
    const TLineNames Names = LineNames(Named, Layout, Plot.top() - Line / 2,
                                       Plot.bottom() + Gap / 2 - kApart, Locale, Metrics);

    // In their order of importance: the legend, the figures under the axis,
    // the current width's name, the figures up the axis, the other names,
    // the axis's name.
    std::vector<TPictureLabel> Labels = Legend;
    for (const TPictureLabel& Figure : Thinned(Dice, Gap, Area))
        Labels.push_back(Figure);
    if (Names.Current)
        Labels.push_back(*Names.Current);
    for (const TPictureLabel& Figure : Thinned(Percents, 0, Area))
        Labels.push_back(Figure);
    Labels.insert(Labels.end(), Names.Others.begin(), Names.Others.end());
    Labels.push_back(AxisName);
    Layout.Labels = KeepApart(std::move(Labels), Area, Plot);
    return Layout;
}

} // namespace

TChanceByDicePlot::TChanceByDicePlot(const QLocale& Locale, TGuard Guard, TAskPath AskPath,
                                     QWidget* Parent)
    : TPictureView(QStringLiteral("chance-by-dice.png"), std::move(Guard), std::move(AskPath),
                   Parent),
      FLocale(Locale)
{
    setObjectName(QStringLiteral("pltChanceByDice"));
    //: The plot's name to screen readers and in a saved SVG's title.
    setAccessibleName(tr("Chance against the number of dice"));
}

void TChanceByDicePlot::Show(const TChanceByDice& Figures, const TPoolParameters& Pool,
                             int TargetPercent)
{
    FFigures = Figures;
    FPool = Pool;
    FTargetPercent = TargetPercent;
    FLines = PlottedWidths(Figures, Pool);
    update();
}

QSize TChanceByDicePlot::sizeHint() const
{
    const QFontMetrics Metrics(font());
    return {34 * Metrics.averageCharWidth(), 11 * Metrics.lineSpacing()};
}

QSize TChanceByDicePlot::minimumSizeHint() const
{
    const QFontMetrics Metrics(font());
    return {26 * Metrics.averageCharWidth(), 9 * Metrics.lineSpacing()};
}

TPictureLabels TChanceByDicePlot::LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                                           qreal Ratio) const
{
    if (!HasPicture())
        return {};
    TByDiceLayout Layout = LayOut(FLines, FPool, FTargetPercent, FLocale, Area, Metrics, Ratio);
    return {Layout.Plot, std::move(Layout.Labels)};
}

QString TChanceByDicePlot::Summary() const
{
    return ChanceByDiceSummary(FFigures, FPool, FTargetPercent, FLocale);
}

bool TChanceByDicePlot::HasPicture() const
{
    return !FLines.empty();
}

void TChanceByDicePlot::Paint(QPainter& Painter, const QRectF& Area,
                              const TPictureColours& Colours) const
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    Painter.fillRect(Area, Colours.Ground);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    if (!HasPicture())
        return;
    const TByDiceLayout Layout =
        LayOut(FLines, FPool, FTargetPercent, FLocale, Area, Metrics, Ratio);
    const QRectF& Plot = Layout.Plot;

    const qreal Hair = 1 / Ratio;
    for (const double Tick : Layout.PercentTicks)
        FillAcross(Painter, Plot.left(), Plot.right(), Layout.Y(Tick / 100), Hair, Colours.Grid);
    for (std::int32_t Dice = kDiceRange.Lowest; Dice <= kDiceRange.Highest; ++Dice)
        FillDown(Painter, Plot.top(), Plot.bottom(), Layout.X(Dice), Hair, Colours.Grid);
    PaintLabels(Painter, Layout.Labels, Colours);

    FillAcross(Painter, Plot.left(), Plot.right(), Layout.Y(FTargetPercent / 100.0),
               kReferenceWidth, Colours.Reference, TDash::kDashed);
    // The other widths first, thin, and the current one over them.
    std::vector<const TPlottedWidth*> InOrder;
    for (const TPlottedWidth& Plotted : FLines)
        InOrder.push_back(&Plotted);
    std::stable_partition(InOrder.begin(), InOrder.end(),
                          [](const TPlottedWidth* Plotted) { return !Plotted->Current; });
    for (const TPlottedWidth* Plotted : InOrder)
    {
        QPolygonF Course;
        for (const TPlottedPoint& Point : Plotted->Points)
            Course << QPointF(Layout.X(Point.Dice), Layout.Y(Point.Chance.Value()));
        if (!Plotted->Current)
        {
            DrawHairlines(Painter, Course, Colours.BandEdge, kBandEdgeWidth);
            continue;
        }
        DrawHairlines(Painter, Course, Colours.Measured, 2 * kMeasuredWidth);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Colours.Measured);
        constexpr qreal kDot = 3.5;
        for (const QPointF& Point : Course)
            Painter.drawEllipse(Point, kDot, kDot);
        for (const TPlottedPoint& Point : Plotted->Points)
            if (Point.Dice == FPool.Dice)
            {
                // The main window's number of dice, ringed.
                const QPointF At(Layout.X(Point.Dice), Layout.Y(Point.Chance.Value()));
                Painter.setBrush(Qt::NoBrush);
                Painter.setPen(QPen(Colours.Ground, 2));
                Painter.drawEllipse(At, kDot + 1, kDot + 1);
                Painter.setPen(QPen(Colours.Measured, 2));
                Painter.drawEllipse(At, kDot + 3, kDot + 3);
            }
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Qt::NoBrush);
    }

    FillDown(Painter, Plot.top(), Plot.bottom() + Hair, Plot.left() - Hair / 2, Hair, Colours.Text);
    FillAcross(Painter, Plot.left() - Hair, Plot.right(), Plot.bottom() + Hair / 2, Hair,
               Colours.Text);
}

} // namespace vorlane
