// SPDX-License-Identifier: MIT
#pragma once
// The keyboard focus, drawn so that it shows on any colour scheme: a ring
// two pixels wide over the control's frame, in the scheme's highlight colour
// where that stands out by at least 3:1 (the contrast a focus indicator
// needs) from every surface it can border in this window (the window, the
// buttons' faces, the edits' background), and otherwise in the first of the
// scheme's text colours that does. The styles draw no focus of their own on
// a default button and little on an edit; this is drawn over whatever they
// draw.

#include <QColor>
#include <QList>
#include <QPalette>
#include <QPushButton>

class QWidget;

namespace vorlane
{

// The least contrast the ring has against what it is drawn on.
inline constexpr double kLeastFocusContrast = 3.0;

// Width of the ring, drawn from the control's outer edge inwards, as
// designed; a window drawn larger draws it wider in proportion.
inline constexpr int kFocusRingWidth = 2;

QColor FocusRingColour(const QPalette& Palette);

// The ring's colour by the same rule over other Surfaces: the scheme's
// highlight, else the first of its text colours, that stands out from every
// one of them by kLeastFocusContrast; else black or white, whichever stands
// out more. Over a single surface one of those two always does.
QColor FocusRingColour(const QPalette& Palette, const QList<QColor>& Surfaces);

// Draws the ring, Width pixels wide, on Widget; call it from the widget's
// paintEvent, after the style has drawn the widget.
void PaintFocusRing(QWidget& Widget, int Width = kFocusRingWidth);

// A push button that shows its keyboard focus with the ring.
class TFocusRingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TFocusRingButton(QWidget* Parent = nullptr);

    int focusRingWidth() const { return FRingWidth; }
    void setFocusRingWidth(int Width);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    int FRingWidth = kFocusRingWidth;
};

} // namespace vorlane
