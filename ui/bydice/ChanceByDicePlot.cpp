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

// A text of the plot and the box it is drawn in.
struct TPlotText
{
    QRectF Box;
    QString Text;
    int Flags = Qt::AlignCenter;
    bool Bold = false;
};

// How the plot lays itself out at one size: the area of its lines, the
// figures along its axes, the axis's name and each line's name at its end.
// The names are moved apart where lines end close together; the figures
// under the axis thin out to every other one where they would crowd.
struct TByDiceLayout
{
    QRectF Plot;
    std::vector<double> PercentTicks;
    std::vector<TPlotText> Texts;

    qreal X(std::int32_t Dice) const
    {
        return Plot.left() +
               (Dice - kDiceRange.Lowest) * Plot.width() / (kDiceRange.Highest - kDiceRange.Lowest);
    }
    qreal Y(double Share) const { return Plot.bottom() - Share * Plot.height(); }
};

QString LineName(std::int32_t Width, const QLocale& Locale)
{
    //: The name of a line of the plot at its end, a Required Width, e.g. "width 3".
    return TChanceByDicePlot::tr("width %1").arg(CountText(Width, Locale));
}

TByDiceLayout LayOut(const std::vector<TPlottedWidth>& Lines, const QLocale& Locale,
                     const QRectF& Inside, qreal LegendHeight, const QFont& Font,
                     QPaintDevice* Device)
{
    TByDiceLayout Layout;
    const QFontMetricsF Metrics(Font, Device);
    QFont BoldFont = Font;
    BoldFont.setBold(true);
    const QFontMetricsF Bold(BoldFont, Device);
    const qreal Ratio = Device->devicePixelRatioF();
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);

    qreal NameWidth = 0;
    for (const TPlottedWidth& Plotted : Lines)
        NameWidth = std::max(NameWidth, Bold.horizontalAdvance(LineName(Plotted.Width, Locale)));
    const QString Hundred = WholePercentText(100, Locale);
    const qreal PercentWidth = Metrics.horizontalAdvance(Hundred);
    // Room above for the top figure, centred on its guide; below for the
    // figures under the axis and the axis's name.
    const qreal Top = Inside.top() + LegendHeight + Gap / 2 + Line / 2;
    const qreal Bottom = Inside.bottom() - Gap / 2 - 2 * Line;
    QRectF Plot(QPointF(Inside.left() + PercentWidth + Gap, Top),
                QPointF(Inside.right() - NameWidth - Gap, std::max(Top + 1, Bottom)));
    Layout.Plot =
        QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
               QSizeF(std::max<qreal>(1, OnDevicePixels(Plot.width(), Ratio)),
                      std::max<qreal>(1, OnDevicePixels(Plot.height(), Ratio))));
    Plot = Layout.Plot;

    // As many guides as stand a line and a half apart, at least the ends.
    const int MostSteps = std::max(1, static_cast<int>(Plot.height() / (1.5 * Line)));
    Layout.PercentTicks = LinearTicks(0, 100, std::max(10.0, NiceStep(100, MostSteps)));
    for (const double Tick : Layout.PercentTicks)
        Layout.Texts.push_back(
            {QRectF(Inside.left(), Layout.Y(Tick / 100) - Line / 2, PercentWidth, Line),
             WholePercentText(Tick, Locale), Qt::AlignRight | Qt::AlignVCenter});

    qreal DiceWidth = 0;
    for (std::int32_t Dice = kDiceRange.Lowest; Dice <= kDiceRange.Highest; ++Dice)
        DiceWidth = std::max(DiceWidth, Metrics.horizontalAdvance(CountText(Dice, Locale)));
    const qreal Spacing = Layout.X(kDiceRange.Lowest + 1) - Layout.X(kDiceRange.Lowest);
    const int Every = std::max(1, static_cast<int>(std::ceil((DiceWidth + Gap) / Spacing)));
    for (std::int32_t Dice = kDiceRange.Lowest; Dice <= kDiceRange.Highest; Dice += Every)
    {
        const QString Text = CountText(Dice, Locale);
        const qreal Width = Metrics.horizontalAdvance(Text);
        Layout.Texts.push_back(
            {QRectF(Layout.X(Dice) - Width / 2, Plot.bottom() + Gap / 2, Width, Line), Text});
    }
    //: The axis under the plot: how many dice are rolled.
    const QString AxisName = TChanceByDicePlot::tr("Dice rolled");
    const qreal AxisNameWidth = std::min(Inside.width(), Metrics.horizontalAdvance(AxisName));
    const qreal AxisNameLeft = std::clamp(Plot.center().x() - AxisNameWidth / 2, Inside.left(),
                                          Inside.right() - AxisNameWidth);
    Layout.Texts.push_back(
        {QRectF(AxisNameLeft, Plot.bottom() + Gap / 2 + Line, AxisNameWidth, Line), AxisName});

    // Each line's name right of the plot, level with the line's end (a
    // line that ends short of ten dice leaves the plot to the target's
    // line), moved down where it would meet the one above, then all of them
    // up where the lowest would reach the figures under the axis.
    std::vector<TPlotText> Names;
    for (const TPlottedWidth& Plotted : Lines)
    {
        const TPlottedPoint& End = Plotted.Points.back();
        Names.push_back({QRectF(Plot.right() + Gap / 2, Layout.Y(End.Chance.Value()) - Line / 2,
                                NameWidth, Line),
                         LineName(Plotted.Width, Locale), Qt::AlignLeft | Qt::AlignVCenter,
                         Plotted.Current});
    }
    std::sort(Names.begin(), Names.end(),
              [](const TPlotText& A, const TPlotText& B) { return A.Box.top() < B.Box.top(); });
    for (std::size_t Index = 1; Index < Names.size(); ++Index)
        if (Names[Index].Box.top() < Names[Index - 1].Box.bottom())
            Names[Index].Box.moveTop(Names[Index - 1].Box.bottom());
    qreal Lowest = Plot.bottom() + Gap / 2;
    for (std::size_t Index = Names.size(); Index-- > 0;)
    {
        if (Names[Index].Box.bottom() > Lowest)
            Names[Index].Box.moveBottom(Lowest);
        Lowest = Names[Index].Box.top();
    }
    Layout.Texts.insert(Layout.Texts.end(), Names.begin(), Names.end());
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
    return {34 * Metrics.averageCharWidth(), 13 * Metrics.lineSpacing()};
}

QSize TChanceByDicePlot::minimumSizeHint() const
{
    const QFontMetrics Metrics(font());
    return {26 * Metrics.averageCharWidth(), 12 * Metrics.lineSpacing()};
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
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);
    if (!HasPicture())
        return;
    const QString Current = LineName(FPool.Width, FLocale);
    const qreal LegendHeight =
        PaintLegend(Painter, Inside,
                    //: The plot's legend: the thick line of the current Required Width, e.g. "width
                    //: 3, the current width", then the dashed line across at the target chance,
                    //: e.g. "target 75%".
                    {{TLegendEntry::kMeasuredLine, tr("%1, the current width").arg(Current)},
                     {TLegendEntry::kReferenceDashes,
                      tr("target %1").arg(WholePercentText(FTargetPercent, FLocale))}},
                    Colours);
    const TByDiceLayout Layout =
        LayOut(FLines, FLocale, Inside, LegendHeight, Painter.font(), Painter.device());
    const QRectF& Plot = Layout.Plot;

    const qreal Hair = 1 / Ratio;
    for (const double Tick : Layout.PercentTicks)
        FillAcross(Painter, Plot.left(), Plot.right(), Layout.Y(Tick / 100), Hair, Colours.Grid);
    for (std::int32_t Dice = kDiceRange.Lowest; Dice <= kDiceRange.Highest; ++Dice)
        FillDown(Painter, Plot.top(), Plot.bottom(), Layout.X(Dice), Hair, Colours.Grid);
    const QFont Plain = Painter.font();
    QFont Bold = Plain;
    Bold.setBold(true);
    Painter.setPen(Colours.Text);
    for (const TPlotText& Text : Layout.Texts)
    {
        Painter.setFont(Text.Bold ? Bold : Plain);
        Painter.drawText(Text.Box, Text.Flags, Text.Text);
    }
    Painter.setFont(Plain);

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
