// SPDX-License-Identifier: MIT
#pragma once
// A roll's outcome as every window shows, says and copies it: its word, its
// colours on light and dark schemes, and the result line as it is spoken and
// exported. A roll with its reading, as the main window says and copies it,
// is ui/common/RollReadingText.h's.
//
// The result line as FormatRollText writes it ends in one blank
// ("3 / 3 / 7 / 10 / W "); the window shows it so, and everything that hands
// the line on to a reader or another program drops that blank.

#include <QColor>
#include <QRgb>
#include <QString>

class QPalette;

namespace vorlane
{

// The outcome in words, in the user's language: "Success" or "Failure".
QString OutcomeWord(bool Success);

// The outcome in English whatever the language, for files that other
// programs read (the roll history's CSV): the source of OutcomeWord.
QString EnglishOutcomeWord(bool Success);

// The result line without its trailing blank.
QString WithoutTrailingBlank(const QString& Line);

// A roll as a screen reader says it: the line, a comma and the outcome word,
// e.g. "3 / 9, Failure" (in English).
QString SpokenRoll(const QString& Line, bool Success);

// The result line's colours: navy for a success, red for a failure.
inline constexpr QRgb kSuccessColour = qRgb(0, 0, 128);
inline constexpr QRgb kFailureColour = qRgb(255, 0, 0);

// The lowest contrast either outcome colour may have against the result
// strip: the floor for large bold text.
inline constexpr double kLeastOutcomeContrast = 3.0;

// The background the line's colours are drawn on under Palette: its window
// colour where both colours stand out from it enough, a light grey otherwise
// (on a dark scheme navy all but vanishes).
QColor ResultBackground(const QPalette& Palette);

// The outcome word in a table, in text of the table's size on a white cell of
// its own whatever the scheme: navy as on the strip, and for a failure a
// deeper red, since pure red on white reaches only 4:1, below the 4.5:1 such
// text needs (#cc0000: 5.9:1; navy 16:1).
inline constexpr QRgb kTableSuccessColour = kSuccessColour;
inline constexpr QRgb kTableFailureColour = qRgb(0xcc, 0, 0);
inline constexpr QRgb kTableOutcomeBackground = qRgb(0xff, 0xff, 0xff);

} // namespace vorlane
