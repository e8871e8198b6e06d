// SPDX-License-Identifier: MIT
#include "ui/controls/PictureView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QSvgGenerator>

#include "ui/common/DesktopActions.h"
#include "ui/common/SaveFile.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/LineTextAccessible.h"

namespace vorlane
{

namespace
{

// To assistive technology a chart: named by the widget's accessible name,
// with the summary as its text and its description.
class TPictureAccessible : public TLineTextAccessible
{
public:
    explicit TPictureAccessible(TPictureView* Picture)
        : TLineTextAccessible(Picture, QAccessible::Chart)
    {
    }

    using TLineTextAccessible::text;
    QString text(QAccessible::Text Kind) const override
    {
        // Kinds other than these two, the name among them, are left to the base class.
        if (Kind == QAccessible::Description || Kind == QAccessible::Value)
            return LineText();
        return TLineTextAccessible::text(Kind);
    }

protected:
    // Asks the picture on each call, so a reader gets the summary of what is shown now. The cast
    // relies on the constructor taking a TPictureView.
    QString LineText() const override { return static_cast<TPictureView*>(widget())->Summary(); }
};

} // namespace

QString TPictureView::AskPicturePath(QWidget* Parent, const QString& Suggested)
{
    const QString Png = tr("PNG images (*.png)");
    const QString Svg = tr("SVG drawings (*.svg)");
    QFileDialog Dialog(Parent, tr("Save Picture"), Suggested, Png + QStringLiteral(";;") + Svg);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(QStringLiteral("png"));
    // The default suffix is added to a name typed without one, and FormatOf later chooses the
    // format by suffix alone. If the suffix did not follow the filter, "chart" typed under the SVG
    // filter would be saved as a PNG.
    connect(&Dialog, &QFileDialog::filterSelected, &Dialog,
            [&Dialog, Svg](const QString& Filter) {
                Dialog.setDefaultSuffix(Filter == Svg ? QStringLiteral("svg")
                                                      : QStringLiteral("png"));
            });
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

// Guard and AskPath are called later without a test for emptiness, so both must hold something
// callable.
TPictureView::TPictureView(const QString& SuggestedName, TGuard Guard, TAskPath AskPath,
                           QWidget* Parent)
    : QWidget(Parent), FSuggestedName(SuggestedName), FGuard(std::move(Guard)),
      FAskPath(std::move(AskPath))
{
    InstallAccessibleFactory<TPictureView, TPictureAccessible>();
    setFocusPolicy(Qt::StrongFocus);
    // Painted whole every time, ground included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No key of its own: the Save keys are the window's as well, and reach
    // the picture only while it has the focus (event()).
    FSave = new QAction(tr("&Save Picture..."), this);
    addAction(FSave);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(FSave, &QAction::triggered, this, &TPictureView::Save);
}

TPictureView::TFormat TPictureView::FormatOf(const QString& Path)
{
    return Path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? TFormat::Svg : TFormat::Png;
}

QByteArray TPictureView::PictureFile(TFormat Format, QSize Size, qreal Scale) const
{
    QByteArray Contents;
    QBuffer Buffer(&Contents);
    Buffer.open(QIODevice::WriteOnly);
    // The file takes the widget's current palette and font, so it looks as the picture does on the
    // screen, light or dark.
    const TPictureColours Colours = PictureColours(palette());
    const QRectF Area(QPointF(0, 0), Size);
    if (Format == TFormat::Svg)
    {
        QSvgGenerator Drawing;
        Drawing.setOutputDevice(&Buffer);
        Drawing.setSize(Size);
        // A view box equal to the size keeps one drawing unit to one logical pixel. Scale plays no
        // part in SVG.
        Drawing.setViewBox(Area);
        Drawing.setTitle(accessibleName());
        Drawing.setDescription(Summary());
        // Declared after the generator and so destroyed before it: the drawing is finished and
        // written to the buffer by the end of this block.
        QPainter Painter(&Drawing);
        Painter.setFont(font());
        Paint(Painter, Area, Colours);
    }
    else
    {
        // 300 x 200 at a scale of 1.5 gives an image of 450 x 300 pixels. Its memory starts
        // uninitialised, so Paint has to cover the whole area.
        QImage Image(Size * Scale, QImage::Format_ARGB32_Premultiplied);
        // Must be set before the painter is opened; Paint then goes on working in logical pixels,
        // 300 x 200 in the same example.
        Image.setDevicePixelRatio(Scale);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter Painter(&Image);
            Painter.setFont(font());
            Paint(Painter, Area, Colours);
        }
        if (!Image.save(&Buffer, "PNG"))
            throw std::runtime_error(
                tr("The picture could not be made into a PNG image.").toStdString());
    }
    return Contents;
}

void TPictureView::SaveTo(const QString& Path) const
{
    // The picture is complete in memory before WriteFileWhole is called, so a failure to encode it
    // throws before the file is touched.
    WriteFileWhole(Path, PictureFile(FormatOf(Path), size(), devicePixelRatioF()),
                   tr("The picture could not be saved to \"%1\": %2"));
}

void TPictureView::Save()
{
    // The dialog and the writing both run inside the guard, so an exception from either reaches it
    // instead of escaping into Qt's event handling.
    FGuard(
        [this]
        {
            // Tested here as well as in keyPressEvent, because the action can also be triggered
            // from outside through SaveAction.
            if (!HasPicture())
                return;
            const QString Path = FAskPath(this, FSuggestedName);
            if (!Path.isEmpty())
                SaveTo(Path);
        });
}

void TPictureView::paintEvent(QPaintEvent*)
{
    {
        // The block closes this painter before the focus ring is drawn, as a widget may have only
        // one active painter at a time.
        QPainter Painter(this);
        Paint(Painter, rect(), PictureColours(palette()));
    }
    if (hasFocus())
        PaintFocusRing(*this);
}

bool TPictureView::IsSaveKey(const QKeyEvent& Event) const
{
    // Compares the key together with its modifiers, so Ctrl+Shift+S does not pass for Ctrl+S.
    const QKeySequence Pressed(Event.keyCombination());
    const QList<QKeySequence> Keys = SaveKeys();
    return std::find(Keys.begin(), Keys.end(), Pressed) != Keys.end();
}

bool TPictureView::event(QEvent* Event)
{
    // Claimed ahead of the window's own Save keys, so they arrive here as a
    // key press while the picture has the focus.
    if (Event->type() == QEvent::ShortcutOverride && HasPicture() &&
        IsSaveKey(*static_cast<QKeyEvent*>(Event)))
    {
        Event->accept();
        return true;
    }
    // Brought up to date before the base class handles the event, since that is where the menu is
    // built from the actions.
    if (Event->type() == QEvent::ContextMenu)
        FSave->setEnabled(HasPicture());
    return QWidget::event(Event);
}

void TPictureView::keyPressEvent(QKeyEvent* Event)
{
    // Other keys, and the Save keys without a picture, go to the base class, which leaves them for
    // the parent widget.
    if (!HasPicture() || !IsSaveKey(*Event))
    {
        QWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
    Save();
}

// For example 10.3 at a ratio of 1.5 is 15.45 device pixels, rounded to 15, which is 10 in logical
// pixels.
qreal OnDevicePixels(qreal Position, qreal Ratio)
{
    return std::round(Position * Ratio) / Ratio;
}

std::vector<double> LinearTicks(double From, double To, double Step)
{
    std::vector<double> Ticks;
    // Each tick is a whole multiple of Step, not a running sum, so rounding errors do not build
    // up: from 0.3 to 1 by 0.2 gives 0.4, 0.6, 0.8 and 1. The tolerance of a billionth of a step
    // keeps ticks at the ends, since 3 * 0.2 comes out slightly above 0.6 in doubles. Step must be
    // above zero.
    for (double Multiple = std::ceil(From / Step - 1e-9); Multiple * Step <= To + 1e-9 * Step;
         ++Multiple)
        Ticks.push_back(Multiple * Step);
    return Ticks;
}

int DecimalsOf(double Step)
{
    // log10(0.05) is about -1.3, its floor -2, hence 2 decimals; for 20 the result would be -1 and
    // is raised to 0. The small addition keeps an exact power of ten from falling to the next
    // lower one. It counts on a step with one significant digit, as NiceStep returns.
    return std::max(0, static_cast<int>(-std::floor(std::log10(Step) + 1e-9)));
}

void DrawHairlines(QPainter& Painter, const QPolygonF& Line, const QColor& Colour, qreal Width,
                   Qt::PenStyle Style)
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    // A width of 1.5 takes 3 passes at a ratio of 2, and at least one pass is drawn however thin
    // the line.
    const int Passes = std::max(1, static_cast<int>(std::lround(Width * Ratio)));
    QPen Hairline(Colour, 1);
    // Cosmetic keeps the pen one device pixel wide whatever the painter's scale.
    Hairline.setCosmetic(true);
    Hairline.setStyle(Style);
    Painter.save();
    Painter.setPen(Hairline);
    Painter.setBrush(Qt::NoBrush);
    for (int Pass = 0; Pass < Passes; ++Pass)
    {
        Painter.save();
        // Spreads the passes evenly about the true course: three at a ratio of 2 are shifted by
        // -0.5, 0 and 0.5. The shift is vertical only, so it does not thicken a vertical line.
        // Each pass restores the painter, or the shifts would add up.
        Painter.translate(0, (Pass - (Passes - 1) / 2.0) / Ratio);
        Painter.drawPolyline(Line);
        Painter.restore();
    }
    Painter.restore();
}

void FillAcross(QPainter& Painter, qreal From, qreal To, qreal Position, qreal Width,
                const QColor& Colour, TDash Dash)
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    const TCrispLine Line = CrispLine(Position, Width, Ratio);
    const qreal Top = Line.Centre - Line.Width / 2;
    const qreal Left = OnDevicePixels(From, Ratio), Right = OnDevicePixels(To, Ratio);
    if (Dash == TDash::kSolid)
    {
        Painter.fillRect(QRectF(Left, Top, Right - Left, Line.Width), Colour);
        return;
    }
    // At a width of 2, from 0 to 30 at a ratio of 1, the dashes cover 0 to 8, 12 to 20 and 24 to
    // 30, the last cut short at the end. Line.Width is at least one device pixel, so the loop
    // always advances.
    for (qreal At = Left; At < Right; At += 6 * Line.Width)
        Painter.fillRect(QRectF(QPointF(At, Top),
                                QPointF(std::min(Right, OnDevicePixels(At + 4 * Line.Width, Ratio)),
                                        Top + Line.Width)),
                         Colour);
}

void FillDown(QPainter& Painter, qreal From, qreal To, qreal Position, qreal Width,
              const QColor& Colour)
{
    // The counterpart of FillAcross with the axes exchanged: the ends snap vertically and
    // CrispLine places the sides.
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    const TCrispLine Line = CrispLine(Position, Width, Ratio);
    const qreal Top = OnDevicePixels(From, Ratio);
    Painter.fillRect(
        QRectF(Line.Centre - Line.Width / 2, Top, Line.Width, OnDevicePixels(To, Ratio) - Top),
        Colour);
}

qreal PaintLegend(QPainter& Painter, const QRectF& Area, const std::vector<TLegendEntry>& Entries,
                  const TPictureColours& Colours)
{
    const QFontMetricsF Metrics(Painter.font(), Painter.device());
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    const qreal Line = Metrics.height();
    const qreal Sample = 2 * Line;
    const qreal Gap = std::ceil(Line / 2);
    QPointF At = Area.topLeft();
    for (const TLegendEntry& Entry : Entries)
    {
        // With a line height of 16, Sample is 32 and Gap 8, so a text 50 wide makes an entry of 32
        // + 4 + 50 = 86.
        const qreal Width = Sample + Gap / 2 + Metrics.horizontalAdvance(Entry.Text);
        // An entry wraps only if something already stands in its row. One wider than Area
        // therefore stays where it is and leaves no empty row above it.
        if (At.x() > Area.left() && At.x() + Width > Area.right())
            At = QPointF(Area.left(), At.y() + Line + Gap / 2);
        const QRectF Swatch(At.x(), At.y(), Sample, Line);
        const qreal Middle = Swatch.center().y();
        Painter.save();
        switch (Entry.Kind)
        {
        case TLegendEntry::kMeasuredLine:
            DrawHairlines(Painter,
                          QPolygonF{QPointF(Swatch.left(), Middle + Line / 6),
                                    QPointF(Swatch.right(), Middle - Line / 6)},
                          Colours.Measured, kMeasuredWidth);
            Painter.setBrush(Colours.Measured);
            Painter.setPen(Qt::NoPen);
            Painter.drawEllipse(Swatch.center(), 2.5, 2.5);
            break;
        case TLegendEntry::kMeasuredBar:
            // A quarter of the sample is left free on either side, and the edges are snapped to
            // device pixels.
            Painter.fillRect(QRectF(QPointF(OnDevicePixels(Swatch.left() + Sample / 4, Ratio),
                                            OnDevicePixels(Swatch.top(), Ratio)),
                                    QPointF(OnDevicePixels(Swatch.right() - Sample / 4, Ratio),
                                            OnDevicePixels(Swatch.bottom(), Ratio))),
                             Colours.Measured);
            break;
        case TLegendEntry::kReferenceLine:
        case TLegendEntry::kReferenceDashes:
            FillAcross(Painter, Swatch.left(), Swatch.right(), Middle, kReferenceWidth,
                       Colours.Reference,
                       Entry.Kind == TLegendEntry::kReferenceLine ? TDash::kSolid : TDash::kDashed);
            break;
        case TLegendEntry::kBand:
            Painter.fillRect(Swatch.adjusted(0, Line / 6, 0, -Line / 6), Colours.BandFill);
            for (const qreal Edge : {Swatch.top() + Line / 6, Swatch.bottom() - Line / 6})
                FillAcross(Painter, Swatch.left(), Swatch.right(), Edge, 1, Colours.BandEdge,
                           TDash::kDashed);
            break;
        }
        // Undoes the pen and brush set for the sample. The text pen set next is not undone and
        // stays with the caller's painter.
        Painter.restore();
        Painter.setPen(Colours.Text);
        // The rectangle is half a gap wider than the measured text, which leaves room for
        // rounding.
        Painter.drawText(QRectF(Swatch.right() + Gap / 2, At.y(), Width - Sample, Line),
                         Qt::AlignLeft | Qt::AlignVCenter, Entry.Text);
        At.rx() += Width + Gap * 2;
    }
    // Counts to the bottom of the last row: two rows of height 16 with a gap of 8 take 20 + 16 =
    // 36. With no entries it is still one line.
    return At.y() + Line - Area.top();
}

TCrispLine CrispLine(qreal Position, qreal Width, qreal Ratio)
{
    const qreal Drawn = std::max<qreal>(1, std::round(Width * Ratio)) / Ratio;
    // The upper edge is snapped, not the centre, because the centre of a line an odd number of
    // pixels wide lies in the middle of a pixel. At a ratio of 1, a line of width 1 at 10 gets the
    // centre 10.5 and fills the pixel from 10 to 11.
    return {OnDevicePixels(Position - Drawn / 2, Ratio) + Drawn / 2, Drawn};
}

double NiceStep(double Span, int MostSteps)
{
    // Written as a negation so that NaN is caught as well as zero and negative spans.
    if (!(Span > 0) || MostSteps < 1)
        return 1;
    const double Least = Span / MostSteps;
    const double Power = std::pow(10.0, std::floor(std::log10(Least)));
    // A span of 23 in at most 5 steps needs 4.6 or more, so the step is 5; a span of 37 needs 7.4
    // and gets 10. The tolerance keeps a value that rounding has put just above a round step from
    // being pushed to the next one.
    for (const double Multiple : {1.0, 2.0, 5.0, 10.0})
        if (Multiple * Power >= Least * (1 - 1e-9))
            return Multiple * Power;
    return 10 * Power;
}

} // namespace vorlane
