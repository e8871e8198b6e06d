// SPDX-License-Identifier: MIT
#include "ui/main/ResultStrip.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "ui/common/Outcome.h"

namespace vorlane
{

TResultStrip::TResultStrip(QWidget* Parent) : QFrame(Parent) {}

void TResultStrip::paintEvent(QPaintEvent* Event)
{
    // Painted rather than set as a palette, so that it follows every change
    // of the scheme that the strip inherits.
    {
        QPainter Painter(this);
        Painter.fillRect(contentsRect(), ResultBackground(palette()));
        // Beside the line, not in it: the line's own size stays its text's
        // and its mark's, and so does what a drag across it selects.
        for (const TResultLine* Line : findChildren<TResultLine*>(Qt::FindDirectChildrenOnly))
        {
            Painter.save();
            Painter.translate(Line->pos());
            Line->drawSummary(Painter);
            Painter.restore();
        }
    }
    QFrame::paintEvent(Event);
}

namespace
{

constexpr char16_t kSuccessMark[] = u"\u2713"; // a tick
constexpr char16_t kFailureMark[] = u"\u2717"; // a cross

// The summary's sizes, in nineteenths of the line's designed size: the
// largest that fits, down to the least.
constexpr int kLargestSummary = 15;
constexpr int kLeastSummary = 11;
constexpr int kDesignedLine = 19;

// Where each die's digits lie along Line, in characters: [first, last).
struct TDieSpan
{
    qsizetype First;
    qsizetype Last;
};

QList<TDieSpan> DieSpans(const QString& Line)
{
    QList<TDieSpan> Spans;
    const QString Between = QStringLiteral(" / ");
    qsizetype First = 0;
    const qsizetype End = Line.endsWith(u' ') ? Line.size() - 1 : Line.size();
    while (First < End)
    {
        qsizetype Last = Line.indexOf(Between, First);
        if (Last < 0 || Last > End)
            Last = End;
        Spans.append({First, Last});
        First = Last + Between.size();
    }
    return Spans;
}

// A length of the marks at the line's size, from its length at the designed
// size; never less than a pixel.
int MarkPixels(int Designed, int LinePixels)
{
    return std::max(1, static_cast<int>(std::lround(Designed * LinePixels /
                                                    static_cast<double>(kDesignedLine))));
}

} // namespace

TResultLine::TResultLine(QWidget* Parent) : QLabel(Parent) {}

void TResultLine::setDesignedFont(const QFont& Font)
{
    FDesignedFont = Font;
    setFont(Font);
    // Measured at the first roll: nothing need load the face before then.
    FDesignedTop = y();
    FDesignedCentre.reset();
}

QString TResultLine::MarkOf(bool WithWord) const
{
    if (!FSuccess)
        return QString();
    const QString Mark = QString::fromUtf16(*FSuccess ? kSuccessMark : kFailureMark);
    //: The mark after the result line: a tick or a cross, then "Success" or "Failure".
    return WithWord ? tr("%1 %2").arg(Mark, OutcomeWord(*FSuccess)) : Mark;
}

QRect TResultLine::markRect() const
{
    if (FMark.isEmpty())
        return {};
    const QFontMetrics Metrics(font());
    // The line ends in a blank, which parts it from the mark.
    const int Left = Metrics.horizontalAdvance(text()) +
                     (text().endsWith(u' ') ? 0 : Metrics.horizontalAdvance(u' '));
    return {Left, 0, Metrics.horizontalAdvance(FMark), height()};
}

QRect TResultLine::summaryRect() const
{
    if (FSummary.isEmpty())
        return {};
    const QFontMetrics Metrics(FSummaryFont);
    // A blank of the line's own size parts it from the mark.
    const int Left = markRect().right() + 1 + QFontMetrics(font()).horizontalAdvance(u' ');
    return {Left, std::max(0, Baseline() - Metrics.ascent()), Metrics.horizontalAdvance(FSummary),
            Metrics.height()};
}

int TResultLine::Baseline() const
{
    // As QLabel draws one line, centred.
    const QFontMetrics Metrics(font());
    return (height() - Metrics.height()) / 2 + Metrics.ascent();
}

QList<TDieMark> TResultLine::dieMarks() const
{
    QList<TDieMark> Marks;
    const QList<TDieSpan> Spans = DieSpans(text());
    if (FReading.Dice.empty() || Spans.size() != static_cast<qsizetype>(FReading.Dice.size()))
        return Marks;
    const QFontMetrics Metrics(font());
    const int Pixels = QFontInfo(font()).pixelSize();
    const int Pen = MarkPixels(1, Pixels);
    const int Pad = MarkPixels(2, Pixels);
    const int Bar = MarkPixels(2, Pixels);
    const int Base = Baseline();
    const int DigitsTop = Base - Metrics.capHeight();
    // Below the boxes' lower edge, within the line.
    const int BarTop = std::min(Base + Pad + Pen, height() - Bar);
    const auto Left = [&](qsizetype Die)
    { return Metrics.horizontalAdvance(text().left(Spans[Die].First)); };
    const auto Right = [&](qsizetype Die)
    { return Metrics.horizontalAdvance(text().left(Spans[Die].Last)); };

    for (qsizetype Die = 0; Die < Spans.size(); ++Die)
        if (FReading.Dice[static_cast<std::size_t>(Die)].Kind == TDieKind::Hard)
            Marks.append({TDieMark::kHardDie, QRect(QPoint(Left(Die) - Pad, DigitsTop - Pad),
                                                    QPoint(Right(Die) + Pad - 1, Base + Pad - 1))});
    for (qsizetype Die = 0; Die < Spans.size(); ++Die)
    {
        if (FReading.Dice[static_cast<std::size_t>(Die)].Role != TDieRole::InBestSet)
            continue;
        qsizetype Last = Die;
        while (Last + 1 < Spans.size() &&
               FReading.Dice[static_cast<std::size_t>(Last + 1)].Role == TDieRole::InBestSet)
            ++Last;
        // The line's first die starts at its left edge.
        Marks.append({TDieMark::kBestSet, QRect(QPoint(std::max(0, Left(Die) - Pad), BarTop),
                                                QPoint(Right(Last) + Pad - 1, BarTop + Bar - 1))});
        Die = Last;
    }
    return Marks;
}

int TResultLine::ContentWidth() const
{
    const QFontMetrics Metrics(font());
    if (!FMark.isEmpty())
        return markRect().right() + 1;
    return Metrics.horizontalAdvance(text());
}

QSize TResultLine::sizeHint() const
{
    QSize Hint = QLabel::sizeHint();
    Hint.rwidth() = std::max(Hint.width(), ContentWidth());
    return Hint;
}

QSize TResultLine::minimumSizeHint() const
{
    return sizeHint();
}

void TResultLine::paintEvent(QPaintEvent* Event)
{
    QLabel::paintEvent(Event);
    if (FMark.isEmpty())
        return;
    QPainter Painter(this);
    const QColor Ink = palette().color(QPalette::WindowText);
    Painter.setFont(font());
    Painter.setPen(Ink);
    Painter.drawText(markRect(), Qt::AlignLeft | Qt::AlignVCenter, FMark);
    // Whole pixels, so that the bars and boxes stay sharp at every scale.
    const int Pen = MarkPixels(1, QFontInfo(font()).pixelSize());
    for (const TDieMark& Mark : dieMarks())
    {
        if (Mark.Kind == TDieMark::kBestSet)
        {
            Painter.fillRect(Mark.Place, Ink);
            continue;
        }
        const QRect& Round = Mark.Place;
        Painter.fillRect(QRect(Round.left(), Round.top(), Round.width(), Pen), Ink);
        Painter.fillRect(QRect(Round.left(), Round.bottom() - Pen + 1, Round.width(), Pen), Ink);
        Painter.fillRect(QRect(Round.left(), Round.top(), Pen, Round.height()), Ink);
        Painter.fillRect(QRect(Round.right() - Pen + 1, Round.top(), Pen, Round.height()), Ink);
    }
}

void TResultLine::drawSummary(QPainter& Painter) const
{
    if (FSummary.isEmpty())
        return;
    Painter.setFont(FSummaryFont);
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawText(QPoint(summaryRect().left(), Baseline()), FSummary);
}

void TResultLine::ShowRoll(const QString& Line, bool Success)
{
    ShowRoll(Line, Success, TLineReading());
}

void TResultLine::ShowRoll(const QString& Line, bool Success, const TLineReading& Reading)
{
    setText(Line);
    FSuccess = Success;
    FReading = Reading;
    Refit();

    QPalette Colours = palette();
    Colours.setColor(QPalette::WindowText, QColor(Success ? kSuccessColour : kFailureColour));
    setPalette(Colours);

    const QString Word = OutcomeWord(Success);
    setToolTip(Reading.Tip.isEmpty() ? Word : Reading.Tip);
    if (accessibleDescription() != Word)
    {
        setAccessibleDescription(Word); // which tells assistive technology itself
    }
    else
    {
        // The same word as after the roll before, but a new roll: told all the same.
        QAccessibleEvent Told(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Told);
    }
}

void TResultLine::Refit()
{
    FitFont();
    adjustSize();
    if (!FDesignedCentre)
        FDesignedCentre = FDesignedTop + QFontMetrics(FDesignedFont).height() / 2;
    move(x(), *FDesignedCentre - height() / 2);
    update();
    parentWidget()->update(); // which draws the summary
}

void TResultLine::FitFont()
{
    // The strip's left margin on both sides.
    const int Room = parentWidget()->width() - 2 * x();
    setFont(FDesignedFont);
    FSummary.clear();
    // The summary before the word; the line at its designed size before both.
    for (const bool WithWord : {true, false})
    {
        FMark = MarkOf(WithWord);
        if (FitSummary(Room))
            return;
    }
    FMark = MarkOf(true);
    if (sizeHint().width() <= Room)
        return;
    FMark = MarkOf(false);
    QFont Font = FDesignedFont;
    for (int Size = FDesignedFont.pixelSize(); Size > 1; --Size)
    {
        Font.setPixelSize(Size);
        setFont(Font);
        if (sizeHint().width() <= Room)
            return;
    }
}

bool TResultLine::FitSummary(int Room)
{
    if (FReading.Summary.isEmpty() || FMark.isEmpty())
        return false;
    FSummaryFont = FDesignedFont;
    const int Designed = QFontInfo(FDesignedFont).pixelSize();
    FSummary = FReading.Summary;
    for (int Size = MarkPixels(kLargestSummary, Designed);
         Size >= MarkPixels(kLeastSummary, Designed); --Size)
    {
        FSummaryFont.setPixelSize(Size);
        if (sizeHint().width() <= Room && summaryRect().right() + 1 <= Room)
            return true;
    }
    FSummary.clear();
    return false;
}

} // namespace vorlane
