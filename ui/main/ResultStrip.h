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
// whole. After every roll the line's accessible description gives the
// outcome word, and assistive technology is told of it; the mark is drawn
// beside the text, so the line's text, its selection and its copy stay the
// dice alone. The words and colours are ui/common/Outcome.h's.
//
// A roll shown with its reading (dice/RollReading.h) is also read on the
// screen, by more than colour: a bar under the dice of the best set (one bar
// for each run of them along the line, the wiggle dice at its end included)
// and a box round each hard die's 10, both drawn in the line's colour in the
// room the face leaves above and below its digits. After the mark follows
// the reading's summary, the best set or why the roll failed ("\u2713 Success
// 4\u00d710"), in a smaller size of the same face, the largest from 15/19 to
// 11/19 of the line's designed size that fits, drawn by the strip beside the
// line, so that the line's own size, and what a drag across it selects, stay
// those of its text and its mark. The line comes first: where
// the summary has no room beside the outcome word, the word gives way to it
// ("\u2713 4\u00d710"); where it has none at all, it is left to the tooltip,
// which holds the whole reading, and the line is fitted as before.

#include <optional>

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>

#include "dice/RollReading.h"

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

// What the line shows of a roll beyond its dice and outcome.
struct TLineReading
{
    TReadLine Dice;  // each die of the line, in its order: ReadRoll's Line
    QString Summary; // after the outcome's mark: "4\u00d710", "2\u00d74, needs 3\u00d75"
    QString Tip;     // the line's tooltip; none: the outcome word
};

// A mark drawn along the dice, in the line's coordinates.
struct TDieMark
{
    enum TKind
    {
        kBestSet, // a bar under a run of the best set's dice
        kHardDie, // a box round a hard die's 10
    };
    TKind Kind;
    QRect Place;
};

class TResultLine : public QLabel
{
    Q_OBJECT

public:
    explicit TResultLine(QWidget* Parent = nullptr);

    // The face and the largest size of the line; the line's place as it
    // stands now is its designed place.
    void setDesignedFont(const QFont& Font);

    // Shows Line in the outcome's colour and words, with what Reading tells
    // of it; Reading.Dice is empty or has one entry for each die of Line.
    void ShowRoll(const QString& Line, bool Success, const TLineReading& Reading);
    // The same without a reading: the dice and the outcome alone.
    void ShowRoll(const QString& Line, bool Success);

    // Fits the line shown again, after a change of its designed font or place.
    void Refit();

    // Of the line shown; none before the first roll.
    std::optional<bool> Outcome() const { return FSuccess; }

    // The mark drawn after the dice ("\u2713 Success", or the bare mark), and
    // where, in the line's coordinates; empty before the first roll.
    QString mark() const { return FMark; }
    QRect markRect() const;

    // The summary as drawn after the mark, where, in the line's coordinates
    // though beyond its right edge, and in which font; empty where it has no
    // room. The strip draws it, with drawSummary.
    QString summary() const { return FSummary; }
    QRect summaryRect() const;
    QFont summaryFont() const { return FSummaryFont; }
    void drawSummary(QPainter& Painter) const;

    // The bars and boxes drawn along the dice.
    QList<TDieMark> dieMarks() const;

    // The text and its mark.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void FitFont();
    bool FitSummary(int Room);
    QString MarkOf(bool WithWord) const;
    int Baseline() const;
    int ContentWidth() const;

    QFont FDesignedFont;
    QString FMark;
    TLineReading FReading;
    QString FSummary; // FReading.Summary where it fits, else empty
    QFont FSummaryFont;
    int FDesignedTop = 0;               // the line's designed place, from the strip's top
    std::optional<int> FDesignedCentre; // of the line at the designed size; once measured
    std::optional<bool> FSuccess;
};

} // namespace vorlane
