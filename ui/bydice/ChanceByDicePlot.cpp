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
// guides across it, its legend's rows and its labels.
struct TByDiceLayout
{
    QRectF Plot;
    std::vector<double> PercentTicks;
    bool Legend = true;
    std::vector<QRectF> LegendRows;
    std::vector<TPlacedText> Texts;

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

// The rows PaintLegend draws Entries in along the top of Area.
std::vector<QRectF> LegendRows(const QRectF& Area, const std::vector<TLegendEntry>& Entries,
                               const QFontMetricsF& Metrics)
{
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    std::vector<QRectF> Rows;
    QPointF At = Area.topLeft();
    for (const TLegendEntry& Entry : Entries)
    {
        const qreal Width = 2 * Line + Gap / 2 + Metrics.horizontalAdvance(Entry.Text);
        if (At.x() > Area.left() && At.x() + Width > Area.right())
            At = QPointF(Area.left(), At.y() + Line + Gap / 2);
        if (Rows.empty() || Rows.back().top() != At.y())
            Rows.emplace_back(At, QSizeF(0, Line));
        Rows.back().setRight(At.x() + Width);
        At.rx() += Width + Gap * 2;
    }
    return Rows;
}

// The names of Lines beside Plot, level with each line's end and moved
// apart, between Top and Bottom: the least important, the widest other
// widths, go where they cannot all stand there.
std::vector<TPlacedText> LineNames(std::vector<const TPlottedWidth*> Lines,
                                   const TByDiceLayout& Layout, qreal Top, qreal Bottom,
                                   qreal Width, const QLocale& Locale, const QFontMetricsF& Metrics)
{
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    while (!Lines.empty())
    {
        std::vector<TPlacedText> Names;
        for (const TPlottedWidth* Plotted : Lines)
            Names.push_back(
                {QRectF(Layout.Plot.right() + Gap / 2,
                        Layout.Y(Plotted->Points.back().Chance.Value()) - Line / 2, Width, Line),
                 LineName(Plotted->Width, Locale), Qt::AlignLeft | Qt::AlignVCenter,
                 Plotted->Current});
        std::sort(Names.begin(), Names.end(),
                  [](const TPlacedText& A, const TPlacedText& B)
                  { return A.Box.top() < B.Box.top(); });
        for (std::size_t Index = 1; Index < Names.size(); ++Index)
            if (Names[Index].Box.top() < Names[Index - 1].Box.bottom())
                Names[Index].Box.moveTop(Names[Index - 1].Box.bottom());
        qreal Lowest = Bottom;
        for (std::size_t Index = Names.size(); Index-- > 0;)
        {
            if (Names[Index].Box.bottom() > Lowest)
                Names[Index].Box.moveBottom(Lowest);
            Lowest = Names[Index].Box.top();
        }
        const auto Others =
            std::count_if(Lines.begin(), Lines.end(),
                          [](const TPlottedWidth* Plotted) { return !Plotted->Current; });
        if (Lowest >= Top || Others == 0)
            return Names;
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

TByDiceLayout LayOut(const std::vector<TPlottedWidth>& Lines, const TPoolParameters& Pool,
                     int TargetPercent, const QLocale& Locale, const QRectF& Area,
                     const QFont& Font, const QPaintDevice* Device)
{
    const QFontMetricsF Metrics(Font, Device);
    QFont BoldFont = Font;
    BoldFont.setBold(true);
    const QFontMetricsF Bold(BoldFont, Device);
    const qreal Ratio = Device->devicePixelRatioF();
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);

    qreal NameWidth = 0;
    for (const TPlottedWidth& Plotted : Lines)
        NameWidth = std::max(NameWidth, Bold.horizontalAdvance(LineName(Plotted.Width, Locale)));
    const qreal PercentWidth = Metrics.horizontalAdvance(WholePercentText(100, Locale));

    TByDiceLayout Layout;
    for (const bool Legend : {true, false})
    {
        Layout.Legend = Legend;
        Layout.LegendRows =
            Legend ? LegendRows(Inside, LegendEntries(Pool, TargetPercent, Locale), Metrics)
                   : std::vector<QRectF>{};
        const qreal LegendBottom =
            Layout.LegendRows.empty() ? Inside.top() : Layout.LegendRows.back().bottom() + Gap / 2;
        // Room above for the top figure, centred on its guide; below for
        // the figures under the axis and the axis's name.
        const qreal Top = LegendBottom + Line / 2;
        const qreal Bottom = Inside.bottom() - Gap / 2 - 2 * Line;
        const QRectF Plot(QPointF(Inside.left() + PercentWidth + Gap, Top),
                          QPointF(Inside.right() - NameWidth - Gap, std::max(Top + 1, Bottom)));
        Layout.Plot =
            QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
                   QSizeF(std::max<qreal>(1, OnDevicePixels(Plot.width(), Ratio)),
                          std::max<qreal>(1, OnDevicePixels(Plot.height(), Ratio))));
        const bool LegendFits =
            std::all_of(Layout.LegendRows.begin(), Layout.LegendRows.end(),
                        [&Inside](const QRectF& Row) { return Inside.contains(Row); });
        if (LegendFits && Layout.Plot.height() >= kLeastPlotLines * Line)
            break;
    }
    const QRectF& Plot = Layout.Plot;

    // Guides every tenth or more, as many as stand a line and a half apart.
    const int MostSteps = std::max(1, static_cast<int>(Plot.height() / (1.5 * Line)));
    Layout.PercentTicks = LinearTicks(0, 100, std::max(10.0, NiceStep(100, MostSteps)));
    std::vector<TPlacedText> Percents;
    for (const double Tick : Layout.PercentTicks)
        Percents.push_back(
            {QRectF(Inside.left(), Layout.Y(Tick / 100) - Line / 2, PercentWidth, Line),
             WholePercentText(Tick, Locale), Qt::AlignRight | Qt::AlignVCenter});
    std::vector<TPlacedText> Dice;
    for (std::int32_t Count = kDiceRange.Lowest; Count <= kDiceRange.Highest; ++Count)
    {
        const QString Text = CountText(Count, Locale);
        const qreal Width = Metrics.horizontalAdvance(Text);
        Dice.push_back(
            {QRectF(Layout.X(Count) - Width / 2, Plot.bottom() + Gap / 2, Width, Line), Text});
    }
    //: The axis under the plot: how many dice are rolled.
    const QString AxisName = TChanceByDicePlot::tr("Dice rolled");
    const qreal AxisNameWidth = Metrics.horizontalAdvance(AxisName);
    const qreal AxisNameLeft =
        std::max(Inside.left(),
                 std::min(Plot.center().x() - AxisNameWidth / 2, Inside.right() - AxisNameWidth));

    std::vector<const TPlottedWidth*> Named;
    for (const TPlottedWidth& Plotted : Lines)
        Named.push_back(&Plotted);
    const std::vector<TPlacedText> Names = LineNames(
        Named, Layout, Plot.top() - Line / 2, Plot.bottom() + Gap / 2, NameWidth, Locale, Metrics);

    // In their order of importance: the figures under the axis, the
    // current width's name, the figures up the axis, the other names, the
    // axis's name.
    std::vector<TPlacedText> Texts = EveryNthApart(Dice, Gap, true);
    for (const TPlacedText& Name : Names)
        if (Name.Bold)
            Texts.push_back(Name);
    for (const TPlacedText& Percent : EveryNthApart(Percents, 0, false))
        Texts.push_back(Percent);
    for (const TPlacedText& Name : Names)
        if (!Name.Bold)
            Texts.push_back(Name);
    Texts.push_back(
        {QRectF(AxisNameLeft, Plot.bottom() + Gap / 2 + Line, AxisNameWidth, Line), AxisName});
    Layout.Texts = KeptApart(Texts, Area, Plot, Layout.LegendRows);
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

TChanceByDicePlot::TLabels TChanceByDicePlot::LabelsIn(const QRectF& Area, const QFont& Font,
                                                       const QPaintDevice* Device) const
{
    if (!HasPicture())
        return {};
    TByDiceLayout Layout = LayOut(FLines, FPool, FTargetPercent, FLocale, Area, Font, Device);
    return {Layout.Plot, std::move(Layout.Texts), std::move(Layout.LegendRows)};
}

TChanceByDicePlot::TLabels TChanceByDicePlot::Labels() const
{
    return LabelsIn(rect(), font(), this);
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
    const TByDiceLayout Layout =
        LayOut(FLines, FPool, FTargetPercent, FLocale, Area, Painter.font(), Painter.device());
    if (Layout.Legend)
        PaintLegend(Painter, Inside, LegendEntries(FPool, FTargetPercent, FLocale), Colours);
    const QRectF& Plot = Layout.Plot;

    const qreal Hair = 1 / Ratio;
    for (const double Tick : Layout.PercentTicks)
        FillAcross(Painter, Plot.left(), Plot.right(), Layout.Y(Tick / 100), Hair, Colours.Grid);
    for (std::int32_t Dice = kDiceRange.Lowest; Dice <= kDiceRange.Highest; ++Dice)
        FillDown(Painter, Plot.top(), Plot.bottom(), Layout.X(Dice), Hair, Colours.Grid);
    Painter.setPen(Colours.Text);
    DrawPlacedTexts(Painter, Layout.Texts);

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
