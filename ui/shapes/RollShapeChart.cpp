// SPDX-License-Identifier: MIT
#include "ui/shapes/RollShapeChart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include "ui/chances/ChanceCell.h"
#include "ui/common/LabelNumbers.h"

namespace vorlane
{

QString RollShapeSummary(const TRollShapeModel& Model, const QLocale& Locale)
{
    if (!Model.HasFigures())
        return {};
    QString Shares;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const std::optional<TExactChance> Share = Model.ShareAt(Row);
        if (!Share || Share->Successes == 0)
            continue;
        //: A bar of the chart in words: %1 its row, e.g. "no set", "3×" or "×7", %2 its
        //: share, e.g. "12.0%".
        const QString Part = TRollShapeChart::tr("%1 %2").arg(
            Model.headerData(Row, Qt::Vertical).toString(), ChanceCellText(*Share, Locale));
        //: Parts of a list in a sentence, e.g. "no set 30.2%, 2× 55.1%".
        Shares = Shares.isEmpty() ? Part : TRollShapeChart::tr("%1, %2").arg(Shares, Part);
    }
    return Model.Part() == TRollShapeModel::kBestWidth
               //: The chart in words: %1 the share of every width the best set can have, e.g.
               //: "no set 30.2%, 2× 55.1%, 3× 12.0%".
               ? TRollShapeChart::tr("The best set of all rolls: %1; no other width.").arg(Shares)
               //: The chart in words: %1 the share of every height a success can have, e.g.
               //: "×6 7.3%, ×10 70.7%".
               : TRollShapeChart::tr("The height of a success's set: %1; no other height.")
                     .arg(Shares);
}

TRollShapeChart::TRollShapeChart(const TRollShapeModel& Model, const QLocale& Locale, TGuard Guard,
                                 TAskPath AskPath, QWidget* Parent)
    : TPictureView(Model.Part() == TRollShapeModel::kBestWidth
                       ? QStringLiteral("best-set.png")
                       : QStringLiteral("success-height.png"),
                   std::move(Guard), std::move(AskPath), Parent),
      FModel(Model), FLocale(Locale)
{
    const bool Widths = Model.Part() == TRollShapeModel::kBestWidth;
    setObjectName(Widths ? QStringLiteral("chtBestWidth") : QStringLiteral("chtSuccessHeight"));
    //: The chart's name to screen readers and in a saved SVG's title.
    setAccessibleName(Widths ? tr("How wide the best set is")
                             //: The chart's name to screen readers and in a saved SVG's title.
                             : tr("How high a success's set is"));
    connect(&Model, &QAbstractItemModel::dataChanged, this, [this] { update(); });
}

QString TRollShapeChart::Summary() const
{
    return RollShapeSummary(FModel, FLocale);
}

bool TRollShapeChart::HasPicture() const
{
    return FModel.HasFigures();
}

QSize TRollShapeChart::sizeHint() const
{
    // Room for every bar's label and the scale's figures beside them.
    const QFontMetrics Metrics(font());
    const int Gap = (Metrics.height() + 1) / 2;
    const int Labels = FModel.rowCount() * (Metrics.horizontalAdvance(BarLabel(9)) + Gap) +
                       Metrics.horizontalAdvance(QStringLiteral("100%")) + 4 * Gap;
    return {std::max({26 * Metrics.averageCharWidth(), minimumSizeHint().width(), Labels}),
            10 * Metrics.lineSpacing()};
}

QSize TRollShapeChart::minimumSizeHint() const
{
    // The axis's name on one line, and room for the bars.
    const QFontMetrics Metrics(font());
    return {std::max(22 * Metrics.averageCharWidth(),
                     Metrics.horizontalAdvance(AxisName()) + 2 * Metrics.lineSpacing()),
            8 * Metrics.lineSpacing()};
}

QString TRollShapeChart::AxisName() const
{
    return FModel.Part() == TRollShapeModel::kBestWidth
               //: The axis under the bars: the width of a roll's best set, 0 where the
               //: roll holds no set.
               ? tr("Width of the best set, 0 for no set")
               //: The axis under the bars: the face a success's set shows.
               : tr("Height of a success's set");
}

QString TRollShapeChart::BarLabel(int Row) const
{
    if (FModel.Part() != TRollShapeModel::kBestWidth)
        return CountText(Row + 1, FLocale);
    // No set is a best set of no width, as the axis's name says.
    return CountText(BestWidthOfRow(Row), FLocale);
}

TRollShapeChart::TLayout TRollShapeChart::LayOut(const QRectF& Area, const QFontMetricsF& Metrics,
                                                 qreal Ratio) const
{
    const qreal Line = Metrics.height();
    const qreal Gap = std::ceil(Line / 2);
    const QRectF Inside = Area.adjusted(Gap, Gap, -Gap, -Gap);
    const int Bars = FModel.rowCount();
    TLayout Layout;

    double Highest = 0;
    for (int Row = 0; Row < Bars; ++Row)
        if (const std::optional<TExactChance> Share = FModel.ShareAt(Row))
            Highest = std::max(Highest, 100 * Share->Value());
    // Room above for the top figure, centred on its guide, and below for
    // the figures under the bars and the axis's name.
    const qreal Top = Inside.top() + Line / 2;
    // A pixel between the bars' labels and the name, as KeepApart keeps them.
    const qreal Bottom = Inside.bottom() - Gap / 2 - 2 * Line - 1;
    const int MostSteps = std::max(1, static_cast<int>((Bottom - Top) / (1.5 * Line)));
    const double Step = std::max(1.0, NiceStep(std::max(Highest, 1.0), MostSteps));
    Layout.AxisTop = Step * std::ceil(std::max(Highest, 1.0) / Step);
    Layout.Ticks = LinearTicks(0, Layout.AxisTop, Step);
    const auto Figure = [this](double Tick) -> QString
    { return DecimalText(Tick, 0, FLocale) + u'%'; };
    const qreal FigureWidth = Metrics.horizontalAdvance(Figure(Layout.AxisTop));

    const QRectF Plot(QPointF(Inside.left() + FigureWidth + Gap, Top),
                      QPointF(Inside.right(), std::max(Top + 1, Bottom)));
    Layout.Plot =
        QRectF(QPointF(OnDevicePixels(Plot.left(), Ratio), OnDevicePixels(Plot.top(), Ratio)),
               QPointF(OnDevicePixels(Plot.right(), Ratio), OnDevicePixels(Plot.bottom(), Ratio)));

    // Each label at its place, and the places of those that stand apart.
    const auto Along = [&Area](std::vector<TPictureLabel> Labels, qreal Apart)
    {
        std::vector<QRectF> Boxes;
        for (TPictureLabel& Label : Labels)
        {
            Label.DrawIn = Label.Box;
            Boxes.push_back(Label.Box);
        }
        std::vector<TPictureLabel> Kept;
        for (const std::size_t Index : EveryNth(Boxes, Apart, Area))
            Kept.push_back(Labels[Index]);
        return Kept;
    };
    std::vector<TPictureLabel> Figures;
    for (const double Tick : Layout.Ticks)
    {
        Figures.push_back(LineLabel(Figure(Tick), {}, Metrics));
        Figures.back().Box.moveTopRight(
            QPointF(Layout.Plot.left() - Gap, Layout.Y(Tick) - Line / 2));
    }
    std::vector<TPictureLabel> Under;
    for (int Row = 0; Row < Bars; ++Row)
    {
        // Under its bar, and no further left than the bars: the scale's
        // figures stand there.
        Under.push_back(LineLabel(BarLabel(Row), {}, Metrics));
        QRectF& Box = Under.back().Box;
        Box.moveTopLeft(
            QPointF(std::max(Layout.Plot.left(),
                             Layout.Left(Row, Bars) + Layout.Slot(Bars) / 2 - Box.width() / 2),
                    Layout.Plot.bottom() + Gap / 2));
    }
    TPictureLabel Name = LineLabel(AxisName(), {}, Metrics);
    Name.Box.moveTopLeft(
        QPointF(std::max(Inside.left(), std::min(Layout.Plot.center().x() - Name.Box.width() / 2,
                                                 Inside.right() - Name.Box.width())),
                Layout.Plot.bottom() + Gap / 2 + Line + 1));
    Name.DrawIn = Name.Box;

    // In their order of importance: the labels under the bars, the figures
    // up the axis, the axis's name.
    std::vector<TPictureLabel> Labels = Along(Under, Gap / 2);
    for (const TPictureLabel& Kept : Along(Figures, 0))
        Labels.push_back(Kept);
    Labels.push_back(Name);
    Layout.Labels = KeepApart(std::move(Labels), Area, Layout.Plot);
    return Layout;
}

TPictureLabels TRollShapeChart::LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                                         qreal Ratio) const
{
    if (!HasPicture())
        return {};
    TLayout Layout = LayOut(Area, Metrics, Ratio);
    return {Layout.Plot, std::move(Layout.Labels)};
}

void TRollShapeChart::Paint(QPainter& Painter, const QRectF& Area,
                            const TPictureColours& Colours) const
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    Painter.fillRect(Area, Colours.Ground);
    if (!HasPicture())
        return;
    const TLayout Layout = LayOut(Area, QFontMetricsF(Painter.font(), Painter.device()), Ratio);
    const QRectF& Plot = Layout.Plot;
    const int Bars = FModel.rowCount();
    const qreal Slot = Layout.Slot(Bars);

    const qreal Hair = 1 / Ratio;
    for (const double Tick : Layout.Ticks)
        FillAcross(Painter, Plot.left(), Plot.right(), Layout.Y(Tick), Hair, Colours.Grid);
    PaintLabels(Painter, Layout.Labels, Colours);
    for (int Row = 0; Row < Bars; ++Row)
        if (const std::optional<TExactChance> Share = FModel.ShareAt(Row);
            Share && Share->Successes > 0)
        {
            // A share that is not none is at least a device pixel tall.
            const qreal Left = Layout.Left(Row, Bars);
            const qreal Height = std::max(
                Plot.bottom() - OnDevicePixels(Layout.Y(100 * Share->Value()), Ratio), Hair);
            Painter.fillRect(
                QRectF(QPointF(OnDevicePixels(Left + Slot * 0.15, Ratio), Plot.bottom() - Height),
                       QPointF(OnDevicePixels(Left + Slot * 0.85, Ratio), Plot.bottom())),
                Colours.Measured);
        }

    FillDown(Painter, Plot.top(), Plot.bottom() + Hair, Plot.left() - Hair / 2, Hair, Colours.Text);
    FillAcross(Painter, Plot.left() - Hair, Plot.right(), Plot.bottom() + Hair / 2, Hair,
               Colours.Text);
}

} // namespace vorlane
