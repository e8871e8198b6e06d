// SPDX-License-Identifier: MIT
#pragma once
// Holding the reading the result line draws to its place: the bars under the
// best set's dice, the boxes round the hard dice, the summary after the
// outcome's mark, each inked in the line's colour, inside the line and the
// strip's margins, and none over another or over the dice.

#include <algorithm>
#include <cstddef>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include "dice/RollReading.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/main/ResultStrip.h"

namespace vorlane::uitest
{

// Where the digits of each die of Line lie, in the line's coordinates, as
// its font writes them: "4 / 10 / W " gives three.
inline QList<QRect> DigitPlaces(const TResultLine& Shown)
{
    QList<QRect> Places;
    const QString Line = Shown.text();
    const QFontMetrics Metrics(Shown.font());
    // One line, centred as QLabel draws it.
    const int Baseline = (Shown.height() - Metrics.height()) / 2 + Metrics.ascent();
    qsizetype First = 0;
    while (First < Line.size() && Line[First] != u' ')
    {
        qsizetype Last = Line.indexOf(u' ', First);
        const int Left = Metrics.horizontalAdvance(Line.left(First));
        const int Right = Metrics.horizontalAdvance(Line.left(Last));
        Places.append(
            QRect(QPoint(Left, Baseline - Metrics.capHeight()), QPoint(Right - 1, Baseline - 1)));
        First = Last + 3; // past " / "
    }
    return Places;
}

// Device pixels of Rect in Colour on Picture, a grab of Widget.
inline int Inked(const QImage& Picture, const QRect& Rect, const QColor& Colour)
{
    const double Scale = Picture.devicePixelRatio();
    int Count = 0;
    for (int Y = qRound(Rect.top() * Scale); Y < qRound((Rect.bottom() + 1) * Scale); ++Y)
        for (int X = qRound(Rect.left() * Scale); X < qRound((Rect.right() + 1) * Scale); ++X)
            Count += Picture.pixelColor(X, Y) == Colour ? 1 : 0;
    return Count;
}

// The reading Line shows, held against Reading: a box round each hard die
// and only there, bars that cover the best set's dice and no other, the
// summary (where SummaryExpected) after the mark in a smaller size of the
// line's face, the marks inside the line and the summary, which the strip
// draws, beside it, all inside the strip's margins.
inline void ExpectReadingDrawnWhole(TResultLine& Line, QWidget& Strip, const TRollReading& Reading,
                                    const QString& Summary, bool SummaryExpected)
{
    const QList<QRect> Digits = DigitPlaces(Line);
    ASSERT_EQ(static_cast<std::size_t>(Digits.size()), Reading.Line.size())
        << Line.text().toStdString();
    const int Margin = Line.x();
    EXPECT_LE(Line.geometry().right() + 1, Strip.width() - Margin) << "inside the strip's margins";
    EXPECT_EQ(Line.size(), Line.sizeHint()) << "never cut";
    const QRect Inside = Line.rect();
    const QImage Picture = Line.grab().toImage();
    const QColor Ink = Line.palette().color(QPalette::WindowText);

    QList<QRect> Boxes, Bars;
    for (const TDieMark& Mark : Line.dieMarks())
    {
        EXPECT_TRUE(Inside.contains(Mark.Place))
            << testing::PrintToString(Mark.Place) << " in " << testing::PrintToString(Inside);
        EXPECT_GT(Inked(Picture, Mark.Place, Ink), 0) << "drawn in the line's colour";
        (Mark.Kind == TDieMark::kHardDie ? Boxes : Bars).append(Mark.Place);
    }
    qsizetype Hard = 0;
    for (std::size_t Die = 0; Die < Reading.Line.size(); ++Die)
    {
        const QRect& Digit = Digits[static_cast<qsizetype>(Die)];
        SCOPED_TRACE(testing::Message()
                     << "die " << Die << " at " << testing::PrintToString(Digit));
        if (Reading.Line[Die].Kind == TDieKind::Hard)
        {
            ++Hard;
            EXPECT_TRUE(std::any_of(Boxes.begin(), Boxes.end(),
                                    [&](const QRect& Box)
                                    { return Box.adjusted(1, 1, -1, -1).contains(Digit); }))
                << "a box round the hard die's digits";
        }
        const bool Under =
            std::any_of(Bars.begin(), Bars.end(),
                        [&](const QRect& Bar)
                        { return Bar.left() <= Digit.left() && Bar.right() >= Digit.right(); });
        EXPECT_EQ(Under, Reading.Line[Die].Role == TDieRole::InBestSet)
            << "a bar under each die of the best set, and under no other";
    }
    EXPECT_EQ(Boxes.size(), Hard) << "a box for each hard die";
    for (const QRect& Bar : Bars)
        for (const QRect& Digit : Digits)
            EXPECT_FALSE(Bar.intersects(Digit)) << "under the digits, not over them";
    for (const QRect& Bar : Bars)
        for (const QRect& Box : Boxes)
            EXPECT_FALSE(Bar.intersects(Box))
                << testing::PrintToString(Bar) << " over the box " << testing::PrintToString(Box);

    EXPECT_FALSE(Line.mark().isEmpty());
    if (!SummaryExpected)
        return;
    EXPECT_EQ(Line.summary(), Summary) << "the summary beside the dice";
    if (Line.summary().isEmpty())
        return;
    // Drawn by the strip, after the line's mark and within the strip's margins.
    const QRect Place = Line.summaryRect().translated(Line.pos());
    const QRect Room(Margin, 0, Strip.width() - 2 * Margin, Strip.height());
    EXPECT_TRUE(Room.contains(Place))
        << testing::PrintToString(Place) << " in " << testing::PrintToString(Room);
    EXPECT_GT(Place.left(), Line.markRect().translated(Line.pos()).right()) << "after the mark";
    EXPECT_EQ(Line.summaryFont().family(), Line.font().family()) << "in the line's face";
    EXPECT_LT(QFontInfo(Line.summaryFont()).pixelSize(), QFontInfo(Line.font()).pixelSize());
    EXPECT_GT(Inked(Strip.grab().toImage(), Place, Ink), 10) << "drawn in the line's colour";
}

} // namespace vorlane::uitest
