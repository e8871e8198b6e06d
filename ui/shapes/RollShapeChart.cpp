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
    const QFontMetrics Metrics(font());
    return {std::max(26 * Metrics.averageCharWidth(), minimumSizeHint().width()),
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
               //: The axis under the bars: the width of a roll's best set.
               ? tr("Width of the best set")
               //: The axis under the bars: the face a success's set shows.
               : tr("Height of a success's set");
}

QString TRollShapeChart::BarLabel(int Row) const
{
    if (FModel.Part() != TRollShapeModel::kBestWidth)
        return CountText(Row + 1, FLocale);
    //: Under the first bar of the chart of widths, kept short: the rolls with no set.
    return Row == 0 ? tr("none") : CountText(BestWidthOfRow(Row), FLocale);
}

TRollShapeChart::TLayout TRollShapeChart::LayOut(const QRectF& Area, const QFont& Font,
                                                 const QPaintDevice* Device) const
{
    const QFontMetricsF Metrics(Font, Device);
    const qreal Ratio = Device->devicePixelRatioF();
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
    const qreal Bottom = Inside.bottom() - Gap / 2 - 2 * Line;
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

    std::vector<TPlacedText> Figures;
    for (const double Tick : Layout.Ticks)
        Figures.push_back({QRectF(Inside.left(), Layout.Y(Tick) - Line / 2, FigureWidth, Line),
                           Figure(Tick), Qt::AlignRight | Qt::AlignVCenter});
    std::vector<TPlacedText> Labels;
    for (int Row = 0; Row < Bars; ++Row)
    {
        const QString Label = BarLabel(Row);
        const qreal Width = Metrics.horizontalAdvance(Label);
        // Under its bar, and no further left than the bars: the scale's
        // figures stand there.
        const qreal Left = std::max(Layout.Plot.left(),
                                    Layout.Left(Row, Bars) + Layout.Slot(Bars) / 2 - Width / 2);
        Labels.push_back({QRectF(Left, Layout.Plot.bottom() + Gap / 2, Width, Line), Label});
    }
    const QString Name = AxisName();
    const qreal NameWidth = Metrics.horizontalAdvance(Name);
    const qreal NameLeft =
        std::max(Inside.left(),
                 std::min(Layout.Plot.center().x() - NameWidth / 2, Inside.right() - NameWidth));

    // In their order of importance: the labels under the bars, the figures
    // up the axis, the axis's name.
    std::vector<TPlacedText> Texts = EveryNthApart(Labels, Gap / 2, true);
    for (const TPlacedText& Kept : EveryNthApart(Figures, 0, false))
        Texts.push_back(Kept);
    Texts.push_back(
        {QRectF(NameLeft, Layout.Plot.bottom() + Gap / 2 + Line, NameWidth, Line), Name});
    Layout.Texts = KeptApart(Texts, Area, Layout.Plot);
    return Layout;
}

TRollShapeChart::TLabels TRollShapeChart::Labels() const
{
    if (!HasPicture())
        return {};
    TLayout Layout = LayOut(rect(), font(), this);
    return {Layout.Plot, std::move(Layout.Texts)};
}

void TRollShapeChart::Paint(QPainter& Painter, const QRectF& Area,
                            const TPictureColours& Colours) const
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    Painter.fillRect(Area, Colours.Ground);
    if (!HasPicture())
        return;
    const TLayout Layout = LayOut(Area, Painter.font(), Painter.device());
    const QRectF& Plot = Layout.Plot;
    const int Bars = FModel.rowCount();
    const qreal Slot = Layout.Slot(Bars);

    const qreal Hair = 1 / Ratio;
    for (const double Tick : Layout.Ticks)
        FillAcross(Painter, Plot.left(), Plot.right(), Layout.Y(Tick), Hair, Colours.Grid);
    Painter.setPen(Colours.Text);
    DrawPlacedTexts(Painter, Layout.Texts);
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
