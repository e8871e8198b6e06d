// SPDX-License-Identifier: MIT
#pragma once
// TPictureView, a picture that the program draws with QPainter (the
// estimate's settling, the faces' chart), made for every reader:
// - drawn in logical pixels at the screen's own scale, so that it stays sharp
//   at a scale factor of 1.5 or 2; bars and straight lines are set on whole
//   device pixels (OnDevicePixels), and the colours are PictureColours for the
//   widget's palette, light or dark;
// - its Summary, a sentence or two with the picture's numbers, is what it is
//   to assistive technology: a chart named by its accessible name, whose text
//   and description are the summary;
// - it takes the keyboard focus (Tab), shows it with the focus ring and, while
//   it has it, saves the picture on the Save keys (Ctrl+S); its context menu
//   has Save Picture as well (SaveAction). Without a picture to save it
//   leaves the keys to the window.
// - it lays out its labels (the legend's entries, the axes' figures, their
//   names) before it draws them: no two overlap, none covers the data, each
//   lies inside the picture; where not all of them fit, the less important
//   are left out rather than drawn over each other. It reports them
//   (Labels), and to assistive technology they are the chart's children,
//   static texts with their places on the screen.
// Saving asks for a file and writes the picture at its size on the screen as
// PNG (at the screen's scale) or SVG, by the file's suffix, through
// WriteFileWhole: whole or not at all, and an old file stays as it was when
// it fails. The save runs in the guard of the window the picture is in, which
// shows what fails. SVG is drawn by Qt Svg's QSvgGenerator.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/common/PictureColours.h"

class QAction;
class QFontMetricsF;
class QPainter;
class QPolygonF;

namespace vorlane
{

// One entry of a picture's legend: a sample of what is drawn, and its name.
struct TLegendEntry
{
    enum TKind
    {
        kMeasuredLine, // the measured course: a line with its points
        kMeasuredBar,
        kReferenceLine, // solid and thick
        kReferenceDashes,
        kBand
    };
    TKind Kind;
    QString Text;
};

// A text that a picture draws, and where, in the picture's logical pixels:
// Box is all it covers (its text's own box, and a legend's sample beside
// it), the text is drawn in DrawIn with Flags, and a legend's entry has its
// sample in Swatch.
struct TPictureLabel
{
    QRectF Box;
    QString Text;
    QRectF DrawIn;
    int Flags = Qt::AlignCenter;
    std::optional<TLegendEntry::TKind> Sample;
    QRectF Swatch;
};

// A label of one line, Text's own width and the font's height, at TopLeft.
TPictureLabel LineLabel(const QString& Text, QPointF TopLeft, const QFontMetricsF& Metrics);

// The labels a picture draws and the area of its data, inside its axes.
struct TPictureLabels
{
    QRectF Data;
    std::vector<TPictureLabel> Labels;
};

class TPictureView : public QWidget
{
    Q_OBJECT

public:
    // Runs Action and shows what escapes it on the window's behalf.
    using TGuard = std::function<void(const std::function<void()>& Action)>;
    // Asks where to save, offering Suggested; empty when the user cancels.
    using TAskPath = std::function<QString(QWidget* Parent, const QString& Suggested)>;

    // QFileDialog's save dialog for PNG and SVG files.
    static QString AskPicturePath(QWidget* Parent, const QString& Suggested);

    // SuggestedName e.g. "settling.png". Tests pass a stand-in for the dialog.
    TPictureView(const QString& SuggestedName, TGuard Guard, TAskPath AskPath = AskPicturePath,
                 QWidget* Parent = nullptr);

    // What the picture shows, in words and numbers.
    virtual QString Summary() const = 0;
    // Its labels as it lays them out at its size on the screen, in its own
    // coordinates: no two overlap, none covers Data, each lies inside it.
    TPictureLabels Labels() const;
    // Whether it has anything to show but its summary; only then can it be
    // saved.
    virtual bool HasPicture() const = 0;

    enum class TFormat
    {
        Png,
        Svg
    };
    // Svg for a path ending in ".svg" in any case, Png for any other.
    static TFormat FormatOf(const QString& Path);
    // The picture drawn at Size in logical pixels as a file of Format; a PNG
    // has Scale device pixels to each logical one.
    QByteArray PictureFile(TFormat Format, QSize Size, qreal Scale) const;
    // Writes the picture as it is on the screen to Path; throws with the
    // file and the reason when it cannot.
    void SaveTo(const QString& Path) const;

    // Asks for a file and saves the picture there, in the guard; nothing
    // without a picture.
    QAction* SaveAction() const { return FSave; }

protected:
    // The labels as the picture lays them out in Area, measured in Metrics
    // at Ratio device pixels to a logical one; Paint draws them as laid out.
    virtual TPictureLabels LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                                    qreal Ratio) const = 0;
    // Draws the whole picture into Area, its ground as well.
    virtual void Paint(QPainter& Painter, const QRectF& Area,
                       const TPictureColours& Colours) const = 0;

    void paintEvent(QPaintEvent* Event) override;
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Save();
    bool IsSaveKey(const QKeyEvent& Event) const;

    QString FSuggestedName;
    TGuard FGuard;
    TAskPath FAskPath;
    QAction* FSave;
};

// Position moved to the nearest edge between device pixels at Ratio device
// pixels to a logical one: a bar's side or a line's edge set there is crisp.
qreal OnDevicePixels(qreal Position, qreal Ratio);

// Where to centre a straight line of Width logical pixels that runs at
// Position, and how wide to draw it, so that it covers whole device pixels.
struct TCrispLine
{
    qreal Centre;
    qreal Width;
};
TCrispLine CrispLine(qreal Position, qreal Width, qreal Ratio);

// A step of 1, 2 or 5 times a power of ten that divides Span into at most
// MostSteps steps.
double NiceStep(double Span, int MostSteps);

// The multiples of Step from From to To.
std::vector<double> LinearTicks(double From, double To, double Step);

// The decimals that write Step and its multiples exactly: 0 for 5, 2 for 0.05.
int DecimalsOf(double Step);

// Entries laid out in rows along the top of Area, each a sample and its text,
// a row wrapping where the next does not fit, and a text wider than Area
// wrapping within it.
std::vector<TPictureLabel> LegendLabels(const QRectF& Area,
                                        const std::vector<TLegendEntry>& Entries,
                                        const QFontMetricsF& Metrics);

// The bottom of the lowest of Labels; Top where there are none.
qreal BottomOf(const std::vector<TPictureLabel>& Labels, qreal Top);

// Of the labels along one axis, in their order, the places of every Nth of
// those that lie within Bounds, at the least N that keeps each kept one at
// least Gap from the one kept before: every other figure, then every third,
// rather than two drawn over each other.
std::vector<std::size_t> EveryNth(const std::vector<QRectF>& Boxes, qreal Gap,
                                  const QRectF& Bounds);

// Labels in their order of importance, the most important first, each kept
// where it lies within Area and a pixel or more off Data and off every label
// kept before it.
std::vector<TPictureLabel> KeepApart(std::vector<TPictureLabel> Labels, const QRectF& Area,
                                     const QRectF& Data);

// Draws Labels in Colours: each text, and a legend entry's sample.
void PaintLabels(QPainter& Painter, const std::vector<TPictureLabel>& Labels,
                 const TPictureColours& Colours);

// Where the expected is drawn, a line this many logical pixels wide.
inline constexpr qreal kReferenceWidth = 2;

// Line drawn Width logical pixels thick as hairlines a device pixel apart,
// one above the other: Qt draws a one-pixel cosmetic pen some fifty times
// faster than a wider pen, and a course of a thousand points would take
// milliseconds otherwise. Dashed in Qt's dashes where asked.
void DrawHairlines(QPainter& Painter, const QPolygonF& Line, const QColor& Colour, qreal Width,
                   Qt::PenStyle Style = Qt::SolidLine);

// The widths of the measured course and of the band's edges.
inline constexpr qreal kMeasuredWidth = 1.5;
inline constexpr qreal kBandEdgeWidth = 1;

// A straight line across or down the picture from From to To at Position,
// Width logical pixels wide, filled on whole device pixels: crisp at any
// scale and cheap to draw. Dashed as Qt's dashes are, four widths on and two
// off.
enum class TDash
{
    kSolid,
    kDashed
};
void FillAcross(QPainter& Painter, qreal From, qreal To, qreal Position, qreal Width,
                const QColor& Colour, TDash Dash = TDash::kSolid);
void FillDown(QPainter& Painter, qreal From, qreal To, qreal Position, qreal Width,
              const QColor& Colour);

} // namespace vorlane
