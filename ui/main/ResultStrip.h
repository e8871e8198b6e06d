// SPDX-License-Identifier: MIT
#pragma once
// The sunken strip along the bottom of the window and the result line in it:
// the sorted dice of the latest roll, navy for a success and red for a
// failure.
//
// The line is always shown whole. A line too wide for the strip at the
// designed font (ten tens take about 550 pixels of bold monospace at 19) is
// shown at the largest smaller size of the same face that leaves the strip's
// left margin free on the right as well; the next line that fits gets the
// designed size back.
//
// The designed navy and red need a light background: on a dark colour scheme
// navy all but vanishes. Where the window's background leaves either colour
// below a contrast of 3 (the floor for large bold text), the strip draws a
// light background of its own; on other schemes it looks as it always did.
//
// Colour is not the only sign of the outcome. On the screen, a mark follows
// the dice in the same colour and face: a tick for a success and a cross for
// a failure, two shapes that differ without their colours, with the outcome
// word beside it where the strip has room for the word at the designed size
// ("3 / 9  \u2717 Failure"); a line too long for that keeps the bare mark, and
// one too long even for that is made smaller with its mark, so that both show
// whole. After every roll the line's tooltip and accessible description give
// the outcome word, and assistive technology is told of it; the mark is drawn
// beside the text, so the line's text, its selection and its copy stay the
// dice alone. The words and colours are ui/common/Outcome.h's.

#include <optional>

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QString>

namespace vorlane
{

class TResultStrip : public QFrame
{
    Q_OBJECT

public:
    explicit TResultStrip(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TResultLine : public QLabel
{
    Q_OBJECT

public:
    explicit TResultLine(QWidget* Parent = nullptr);

    // The face and the largest size of the line; the line's place as it
    // stands now is its designed place.
    void setDesignedFont(const QFont& Font);

    // Shows Line in the outcome's colour and words.
    void ShowRoll(const QString& Line, bool Success);

    // Fits the line shown again, after a change of its designed font or place.
    void Refit();

    // Of the line shown; none before the first roll.
    std::optional<bool> Outcome() const { return FSuccess; }

    // The mark drawn after the dice ("\u2713 Success", or the bare mark), and
    // where, in the line's coordinates; empty before the first roll.
    QString mark() const { return FMark; }
    QRect markRect() const;

    // The text and its mark.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void FitFont();
    QString MarkOf(bool WithWord) const;

    QFont FDesignedFont;
    QString FMark;
    int FDesignedTop = 0;               // the line's designed place, from the strip's top
    std::optional<int> FDesignedCentre; // of the line at the designed size; once measured
    std::optional<bool> FSuccess;
};

} // namespace vorlane
