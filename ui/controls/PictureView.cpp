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
#include <QPointer>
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

// One of a picture's labels to assistive technology: a static text with its
// place on the screen. It asks the picture for its labels each time, so it
// tells of them as they are drawn now; one past the last is no longer valid.
class TPictureLabelAccessible final : public QAccessibleInterface
{
public:
    // The picture is held through a QPointer because a reader may keep this interface after the
    // widget is destroyed. The pointer is null from then on, and the methods that need the picture
    // check it, directly or through Label().
    TPictureLabelAccessible(TPictureView* Picture, int Index) : FPicture(Picture), FIndex(Index) {}

    int Index() const { return FIndex; }

    bool isValid() const override { return Label().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return FPicture ? FPicture->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // Qt caches one interface per object, so this gives the same TPictureAccessible each time;
        // its indexOfChild() relies on that when it compares the pointer with itself.
        return FPicture ? QAccessible::queryAccessibleInterface(FPicture.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text Kind) const override
    {
        const std::optional<TPictureLabel> Shown = Label();
        return Shown && Kind == QAccessible::Name ? Shown->Text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const std::optional<TPictureLabel> Shown = Label();
        if (!Shown)
            return {};
        // Box is in the picture's own coordinates, so the widget's origin on the screen is added.
        // toAlignedRect() rounds outwards to whole pixels, and the pixel that KeepApart leaves
        // between boxes keeps neighbours from overlapping after that.
        return Shown->Box.translated(FPicture->mapToGlobal(QPointF(0, 0))).toAlignedRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.readOnly = true;
        State.invisible = !FPicture || !FPicture->isVisible();
        return State;
    }

private:
    // Has the picture lay out its labels afresh on each call, so a resize or a change of font
    // shows at once without any notice to this object. Holds nothing once the widget is gone or
    // the layout has fewer labels than FIndex needs.
    std::optional<TPictureLabel> Label() const
    {
        if (!FPicture)
            return std::nullopt;
        std::vector<TPictureLabel> Labels = FPicture->Labels().Labels;
        if (FIndex < 0 || static_cast<std::size_t>(FIndex) >= Labels.size())
            return std::nullopt;
        // The vector is a local copy, so the label can be moved out of it.
        return std::move(Labels[static_cast<std::size_t>(FIndex)]);
    }

    QPointer<TPictureView> FPicture;
    const int FIndex;
};

// To assistive technology a chart: named by the widget's accessible name,
// with the summary as its text and its description, and its labels as its
// children.
class TPictureAccessible : public TLineTextAccessible
{
public:
    explicit TPictureAccessible(TPictureView* Picture)
        : TLineTextAccessible(Picture, QAccessible::Chart)
    {
    }
    // Registering handed the label interfaces to Qt's accessibility cache, which knows them by id.
    // They are deleted through that cache, as a plain delete would leave their ids behind.
    ~TPictureAccessible() override
    {
        for (const QAccessible::Id Id : FLabels)
            QAccessible::deleteAccessibleInterface(Id);
    }
    TPictureAccessible(const TPictureAccessible&) = delete;
    TPictureAccessible& operator=(const TPictureAccessible&) = delete;

    using TLineTextAccessible::text;
    // The summary answers for both the description and the value, since readers differ in which of
    // the two they speak; the other kinds, the name among them, come from the base class.
    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Description || Kind == QAccessible::Value)
            return LineText();
        return TLineTextAccessible::text(Kind);
    }

    int childCount() const override { return static_cast<int>(Picture()->Labels().Labels.size()); }
    // Fills FLabels up to Index, so asking for child 3 first also registers 0, 1 and 2, and a
    // label's place in FLabels equals its FIndex. When a later layout has fewer labels the surplus
    // interfaces stay registered but turn invalid, and they serve again if the labels come back.
    QAccessibleInterface* child(int Index) const override
    {
        if (Index < 0 || Index >= childCount())
            return nullptr;
        // Made once for each place and kept while the picture lives: a
        // reader may hold on to it.
        while (FLabels.size() <= static_cast<std::size_t>(Index))
            FLabels.push_back(QAccessible::registerAccessibleInterface(
                new TPictureLabelAccessible(Picture(), static_cast<int>(FLabels.size()))));
        return QAccessible::accessibleInterface(FLabels[static_cast<std::size_t>(Index)]);
    }
    // The cast yields null for a null Child or for an interface of another class, and the test of
    // the parent turns away the labels of other pictures; all of these give -1.
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        const auto* Label = dynamic_cast<const TPictureLabelAccessible*>(Child);
        return Label && Label->parent() == this ? Label->Index() : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
    QString LineText() const override { return Picture()->Summary(); }

private:
    TPictureView* Picture() const { return static_cast<TPictureView*>(widget()); }

    // Ids of the interfaces made so far, by label index. Mutable because child() is const yet
    // creates them on demand.
    mutable std::vector<QAccessible::Id> FLabels;
};

} // namespace

QString TPictureView::AskPicturePath(QWidget* Parent, const QString& Suggested)
{
    const QString Png = tr("PNG images (*.png)");
    const QString Svg = tr("SVG drawings (*.svg)");
    QFileDialog Dialog(Parent, tr("Save Picture"), Suggested, Png + QStringLiteral(";;") + Svg);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(QStringLiteral("png"));
    // The default suffix is added only to a name typed without one, and FormatOf later goes by the
    // suffix alone. Keeping it in step with the filter makes "chart" under the SVG filter come
    // back as "chart.svg" and so be written as SVG.
    connect(&Dialog, &QFileDialog::filterSelected, &Dialog,
            [&Dialog, Svg](const QString& Filter) {
                Dialog.setDefaultSuffix(Filter == Svg ? QStringLiteral("svg")
                                                      : QStringLiteral("png"));
            });
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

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
    // Qt::ActionsContextMenu builds the menu from the widget's own actions, so the action has to
    // be added here as well as being the widget's child.
    addAction(FSave);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(FSave, &QAction::triggered, this, &TPictureView::Save);
}

TPictureView::TFormat TPictureView::FormatOf(const QString& Path)
{
    return Path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? TFormat::Svg : TFormat::Png;
}

// Paints through the same Paint() as the screen, with the widget's palette and font, into a buffer
// in memory. Size stays in logical pixels for both formats; Scale only matters to the PNG.
QByteArray TPictureView::PictureFile(TFormat Format, QSize Size, qreal Scale) const
{
    QByteArray Contents;
    QBuffer Buffer(&Contents);
    Buffer.open(QIODevice::WriteOnly);
    const TPictureColours Colours = PictureColours(palette());
    const QRectF Area(QPointF(0, 0), Size);
    if (Format == TFormat::Svg)
    {
        QSvgGenerator Drawing;
        Drawing.setOutputDevice(&Buffer);
        Drawing.setSize(Size);
        Drawing.setViewBox(Area);
        Drawing.setTitle(accessibleName());
        Drawing.setDescription(Summary());
        // The painter is declared after the generator and so is destroyed first, which finishes
        // the SVG document in the buffer before Contents is returned.
        QPainter Painter(&Drawing);
        Painter.setFont(font());
        Paint(Painter, Area, Colours);
    }
    else
    {
        // The image has Size times Scale device pixels, and the ratio set on it lets Paint go on
        // in logical ones: 400 by 300 at a scale of 1.5 gives 600 by 450 pixels, still painted as
        // 400 by 300.
        QImage Image(Size * Scale, QImage::Format_ARGB32_Premultiplied);
        Image.setDevicePixelRatio(Scale);
        {
            // The block ends the painter before the image is saved, so that all drawing has
            // reached the image.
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

// The contents are complete before WriteFileWhole is called, so a picture that cannot be encoded
// throws before the file at Path is touched.
void TPictureView::SaveTo(const QString& Path) const
{
    WriteFileWhole(Path, PictureFile(FormatOf(Path), size(), devicePixelRatioF()),
                   tr("The picture could not be saved to \"%1\": %2"));
}

// Everything, the dialog included, runs inside FGuard, so what SaveTo throws reaches the guard and
// not Qt's event loop.
void TPictureView::Save()
{
    FGuard(
        [this]
        {
            // Tested here too because the action can be triggered by means other than the context
            // menu, which is where event() brings its enabled state up to date.
            if (!HasPicture())
                return;
            const QString Path = FAskPath(this, FSuggestedName);
            if (!Path.isEmpty())
                SaveTo(Path);
        });
}

// Uses the same rectangle as paintEvent, with the widget's own font and pixel ratio, so that the
// labels reported are those of the picture on the screen.
TPictureLabels TPictureView::Labels() const
{
    return LabelsIn(rect(), QFontMetricsF(font(), this), devicePixelRatioF());
}

void TPictureView::paintEvent(QPaintEvent*)
{
    {
        // The painter ends with this block, before the focus ring is painted: a widget can have
        // only one active painter at a time.
        QPainter Painter(this);
        Paint(Painter, rect(), PictureColours(palette()));
    }
    if (hasFocus())
        PaintFocusRing(*this);
}

// The comparison takes in the modifiers, so Ctrl+Shift+S does not pass for Ctrl+S.
bool TPictureView::IsSaveKey(const QKeyEvent& Event) const
{
    const QKeySequence Pressed(Event.keyCombination());
    const QList<QKeySequence> Keys = SaveKeys();
    return std::find(Keys.begin(), Keys.end(), Pressed) != Keys.end();
}

// Accepting the ShortcutOverride makes Qt deliver the key as an ordinary key press instead of
// firing a shortcut, and keyPressEvent then saves. The two must agree on their conditions: a key
// claimed here but not handled there would do nothing in the window either.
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
    // Set just before QWidget::event opens the menu, so the entry is greyed out while there is no
    // picture.
    if (Event->type() == QEvent::ContextMenu)
        FSave->setEnabled(HasPicture());
    return QWidget::event(Event);
}

void TPictureView::keyPressEvent(QKeyEvent* Event)
{
    if (!HasPicture() || !IsSaveKey(*Event))
    {
        // The base class ignores keys it has no use for, which lets them travel on to the parent.
        QWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
    Save();
}

// Rounds in device pixels and converts back: 10.3 at a ratio of 1.5 is 15.45 device pixels,
// rounded to 15, which is 10 again in logical ones. Ratio must be above zero.
qreal OnDevicePixels(qreal Position, qreal Ratio)
{
    return std::round(Position * Ratio) / Ratio;
}

// Counts whole multiples and multiplies each time rather than adding Step up, so rounding errors
// do not pile up. The small tolerances keep a tick that lies on either end: 3 * 0.1 comes out just
// above 0.3 and still counts for a To of 0.3. Step must be above zero; with From beyond To the
// result is empty.
std::vector<double> LinearTicks(double From, double To, double Step)
{
    std::vector<double> Ticks;
    for (double Multiple = std::ceil(From / Step - 1e-9); Multiple * Step <= To + 1e-9 * Step;
         ++Multiple)
        Ticks.push_back(Multiple * Step);
    return Ticks;
}

// Takes the decimal place of the leading digit: for 0.05 the logarithm is about -1.3, its floor
// -2, hence 2 decimals, while 20 would give -1 and is raised to 0. This is enough for steps of one
// significant digit, such as NiceStep returns; 0.25 would get 1. The tolerance guards powers of
// ten whose logarithm falls just short of a whole number.
int DecimalsOf(double Step)
{
    return std::max(0, static_cast<int>(-std::floor(std::log10(Step) + 1e-9)));
}

void DrawHairlines(QPainter& Painter, const QPolygonF& Line, const QColor& Colour, qreal Width,
                   Qt::PenStyle Style)
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    // At least one pass, so that a thin line does not vanish. A width of 1.5 at a ratio of 2 takes
    // 3 passes.
    const int Passes = std::max(1, static_cast<int>(std::lround(Width * Ratio)));
    QPen Hairline(Colour, 1);
    Hairline.setCosmetic(true);
    Hairline.setStyle(Style);
    Painter.save();
    Painter.setPen(Hairline);
    Painter.setBrush(Qt::NoBrush);
    for (int Pass = 0; Pass < Passes; ++Pass)
    {
        Painter.save();
        // Spreads the passes evenly about the line: 3 passes at a ratio of 2 are shifted by -0.5,
        // 0 and 0.5 logical pixels, which is one device pixel between neighbours.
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
    // Left and Line.Width are whole device pixels, so each dash starts on one too. With a width of
    // 2 at a ratio of 1, dashes run from 0 to 8, then from 12 to 20; the last is cut at Right.
    // CrispLine never returns a width of zero, so the loop moves on.
    for (qreal At = Left; At < Right; At += 6 * Line.Width)
        Painter.fillRect(QRectF(QPointF(At, Top),
                                QPointF(std::min(Right, OnDevicePixels(At + 4 * Line.Width, Ratio)),
                                        Top + Line.Width)),
                         Colour);
}

// The thickness goes through CrispLine, while each end is rounded by itself, so two strips that
// share an end meet without a gap.
void FillDown(QPainter& Painter, qreal From, qreal To, qreal Position, qreal Width,
              const QColor& Colour)
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    const TCrispLine Line = CrispLine(Position, Width, Ratio);
    const qreal Top = OnDevicePixels(From, Ratio);
    Painter.fillRect(
        QRectF(Line.Centre - Line.Width / 2, Top, Line.Width, OnDevicePixels(To, Ratio) - Top),
        Colour);
}

// The box fits the text exactly and serves as the drawing area too, so centring leaves the text
// where it was measured. Without a sample, PaintLabels draws only the text.
TPictureLabel LineLabel(const QString& Text, QPointF TopLeft, const QFontMetricsF& Metrics)
{
    const QRectF Box(TopLeft, QSizeF(Metrics.horizontalAdvance(Text), Metrics.height()));
    return {Box, Text, Box, Qt::AlignCenter, std::nullopt, {}};
}

// Places the entries from left to right, At being the top left of the next one. With a line height
// of 16 the sample is 32 wide, the text starts 36 from the entry's left and the next entry begins
// 16 after the box. In an area 200 wide, texts of 60 and 80 need two rows: the second would start
// at 112 and end at 228, so it goes to the left edge at 20 down.
std::vector<TPictureLabel> LegendLabels(const QRectF& Area,
                                        const std::vector<TLegendEntry>& Entries,
                                        const QFontMetricsF& Metrics)
{
    const qreal Line = Metrics.height();
    const qreal Sample = 2 * Line;
    const qreal Gap = std::ceil(Line / 2);
    std::vector<TPictureLabel> Placed;
    QPointF At = Area.topLeft();
    qreal RowBottom = At.y() + Line;
    for (const TLegendEntry& Entry : Entries)
    {
        const qreal TextWidth = Metrics.horizontalAdvance(Entry.Text);
        // An entry already at the left edge stays in its row, since a new row would give it no
        // more room.
        if (At.x() > Area.left() && At.x() + Sample + Gap / 2 + TextWidth > Area.right())
            At = QPointF(Area.left(), RowBottom + Gap / 2);
        // Alone in its row and still too wide: the text wraps beside its
        // sample.
        const qreal Room = std::max<qreal>(1, Area.right() - At.x() - Sample - Gap / 2);
        // The height of 64 lines is only room for wrapping; the box reported comes from the text
        // as measured. Room is kept at 1 or more so that the rectangle stays valid in a very
        // narrow area.
        const QRectF DrawIn(At.x() + Sample + Gap / 2, At.y(), Room, 64 * Line);
        const int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        QRectF Text = Metrics.boundingRect(DrawIn, Flags, Entry.Text);
        // An empty text still takes up a full line.
        Text.setHeight(std::max(Text.height(), Line));
        const QRectF Swatch(At.x(), At.y(), Sample, Line);
        Placed.push_back({Swatch.united(Text), Entry.Text, DrawIn, Flags, Entry.Kind, Swatch});
        // The lowest box so far sets where the next row starts, so a wrapped text pushes that row
        // down by its whole height.
        RowBottom = std::max(RowBottom, Placed.back().Box.bottom());
        At.setX(Placed.back().Box.right() + Gap * 2);
    }
    return Placed;
}

qreal BottomOf(const std::vector<TPictureLabel>& Labels, qreal Top)
{
    qreal Bottom = Top;
    for (const TPictureLabel& Label : Labels)
        Bottom = std::max(Bottom, Label.Box.bottom());
    return Bottom;
}

// Returns indexes into Boxes, not into the filtered list. Boxes must be in order along the axis,
// because each is compared only with the one kept before it.
std::vector<std::size_t> EveryNth(const std::vector<QRectF>& Boxes, qreal Gap, const QRectF& Bounds)
{
    std::vector<std::size_t> Within;
    for (std::size_t Index = 0; Index < Boxes.size(); ++Index)
        if (Bounds.contains(Boxes[Index]))
            Within.push_back(Index);
    // Tries ever wider strides until no neighbours collide. Boxes 30 wide set every 25 overlap at
    // a stride of 1 but are 20 apart at 2, so of five the places 0, 2 and 4 are kept. If even the
    // widest stride fails, or a single box lies within Bounds, only the first remains.
    for (std::size_t Nth = 1; Nth < Within.size(); ++Nth)
    {
        std::vector<std::size_t> Kept;
        bool Apart = true;
        for (std::size_t At = 0; At < Within.size() && Apart; At += Nth)
        {
            const QRectF Widened = Boxes[Within[At]].adjusted(-Gap, -Gap, Gap, Gap);
            Apart = Kept.empty() || !Widened.intersects(Boxes[Kept.back()]);
            Kept.push_back(Within[At]);
        }
        if (Apart)
            return Kept;
    }
    if (Within.empty())
        return {};
    return {Within.front()};
}

// Greedy: a label once kept is not given up for a later one, so the order of Labels decides which
// of two colliding ones survives. Labels is taken by value so that those kept can be moved out. A
// box without width or height is not contained in Area by Qt's rules, which drops empty texts.
std::vector<TPictureLabel> KeepApart(std::vector<TPictureLabel> Labels, const QRectF& Area,
                                     const QRectF& Data)
{
    // A pixel apart at the least: the boxes stay apart when they are read
    // in whole pixels, as a screen reader's extents are.
    const auto Widened = [](const QRectF& Box) { return Box.adjusted(-1, -1, 1, 1); };
    std::vector<TPictureLabel> Kept;
    for (TPictureLabel& Label : Labels)
        if (Area.contains(Label.Box) && !Widened(Label.Box).intersects(Data) &&
            std::none_of(Kept.begin(), Kept.end(),
                         [&](const TPictureLabel& Other)
                         { return Widened(Other.Box).intersects(Label.Box); }))
            Kept.push_back(std::move(Label));
    return Kept;
}

namespace
{

// Draws one legend sample with the same helpers and colours that a chart has for its data. The
// painter's state is saved around it because the brush and pen change for the point on the
// measured line.
void PaintSample(QPainter& Painter, TLegendEntry::TKind Kind, const QRectF& Swatch,
                 const TPictureColours& Colours)
{
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    const qreal Line = Swatch.height();
    const qreal Middle = Swatch.center().y();
    Painter.save();
    switch (Kind)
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
        Painter.fillRect(QRectF(QPointF(OnDevicePixels(Swatch.left() + Swatch.width() / 4, Ratio),
                                        OnDevicePixels(Swatch.top(), Ratio)),
                                QPointF(OnDevicePixels(Swatch.right() - Swatch.width() / 4, Ratio),
                                        OnDevicePixels(Swatch.bottom(), Ratio))),
                         Colours.Measured);
        break;
    case TLegendEntry::kReferenceLine:
    case TLegendEntry::kReferenceDashes:
        FillAcross(Painter, Swatch.left(), Swatch.right(), Middle, kReferenceWidth,
                   Colours.Reference,
                   Kind == TLegendEntry::kReferenceLine ? TDash::kSolid : TDash::kDashed);
        break;
    case TLegendEntry::kBand:
        // The band is inset by a sixth of the line height above and below, and its dashed edges
        // run at the same two heights as the fill ends.
        Painter.fillRect(Swatch.adjusted(0, Line / 6, 0, -Line / 6), Colours.BandFill);
        for (const qreal Edge : {Swatch.top() + Line / 6, Swatch.bottom() - Line / 6})
            FillAcross(Painter, Swatch.left(), Swatch.right(), Edge, 1, Colours.BandEdge,
                       TDash::kDashed);
        break;
    }
    Painter.restore();
}

} // namespace

void PaintLabels(QPainter& Painter, const std::vector<TPictureLabel>& Labels,
                 const TPictureColours& Colours)
{
    for (const TPictureLabel& Label : Labels)
    {
        if (Label.Sample)
            PaintSample(Painter, *Label.Sample, Label.Swatch, Colours);
        // Set for each label, so the text colour does not depend on the pen the caller left
        // behind.
        Painter.setPen(Colours.Text);
        Painter.drawText(Label.DrawIn, Label.Flags, Label.Text);
    }
}

// Rounds the width to whole device pixels, one at the least, then puts the line's leading edge on
// a pixel boundary and works the centre out from it. Position 10 and width 1.5 at a ratio of 2
// give 3 device pixels; the edge at 9.25 moves to 9.5, so the centre is 10.25 and the line covers
// 9.5 to 11.
TCrispLine CrispLine(qreal Position, qreal Width, qreal Ratio)
{
    const qreal Drawn = std::max<qreal>(1, std::round(Width * Ratio)) / Ratio;
    return {OnDevicePixels(Position - Drawn / 2, Ratio) + Drawn / 2, Drawn};
}

double NiceStep(double Span, int MostSteps)
{
    // Written as a negation so that a NaN span is caught along with zero and negative ones; the
    // step is then 1.
    if (!(Span > 0) || MostSteps < 1)
        return 1;
    const double Least = Span / MostSteps;
    const double Power = std::pow(10.0, std::floor(std::log10(Least)));
    // Takes the first round multiple not below the least step allowed. A span of 7 in at most 5
    // steps needs 1.4, so 1 is too small and 2 is chosen; a span of 30 in at most 4 needs 7.5 and
    // gets 10. The tolerance stops a rounding error from passing over an exact fit.
    for (const double Multiple : {1.0, 2.0, 5.0, 10.0})
        if (Multiple * Power >= Least * (1 - 1e-9))
            return Multiple * Power;
    return 10 * Power;
}

} // namespace vorlane
