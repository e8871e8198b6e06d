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
// Colour is not the only sign of the outcome: after every roll the line's
// tooltip and accessible description say "Success" or "Failure", and
// assistive technology is told of it.

#include <optional>

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRgb>
#include <QString>

namespace vorlane
{

// Colours of the result line.
inline constexpr QRgb kSuccessColour = qRgb(0, 0, 128); // navy
inline constexpr QRgb kFailureColour = qRgb(255, 0, 0); // red

// The lowest contrast either outcome colour may have against the strip.
inline constexpr double kLeastOutcomeContrast = 3.0;

// The outcome in words: "Success" or "Failure".
QString OutcomeWord(bool Success);

// A roll as a screen reader says it: the line without its trailing blank, a
// comma and the outcome word, e.g. "3 / 9, Failure".
QString SpokenRoll(const QString& Line, bool Success);

// The background the outcome colours are drawn on under Palette: its window
// colour where both colours stand out from it enough, a light grey otherwise.
QColor ResultBackground(const QPalette& Palette);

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

    // Of the line shown; none before the first roll.
    std::optional<bool> Outcome() const { return FSuccess; }

private:
    void FitFont();

    QFont FDesignedFont;
    int FDesignedCentre = 0; // of the line at the designed size, from the strip's top
    std::optional<bool> FSuccess;
};

} // namespace vorlane
