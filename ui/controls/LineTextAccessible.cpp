// SPDX-License-Identifier: MIT
#include "ui/controls/LineTextAccessible.h"

#include <QFontMetrics>
#include <QWidget>

namespace vorlane
{

// Answers assistive technology's questions about a one-line widget by calling LineText() afresh
// each time, so no copy of the text can go stale. Offsets count from the line's start. Pixel
// positions are measured in the widget's font from LineLeft(), so an override of it moves
// characterRect and offsetAtPoint together.
TLineTextAccessible::TLineTextAccessible(QWidget* Widget, QAccessible::Role Role)
    : QAccessibleWidget(Widget, Role)
{
}

void* TLineTextAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    // With two base classes, the void pointer must hold the address of the text interface part,
    // hence the cast before returning.
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

void TLineTextAccessible::selection(int, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = 0;
}

int TLineTextAccessible::selectionCount() const
{
    return 0;
}

void TLineTextAccessible::addSelection(int, int) {}

void TLineTextAccessible::removeSelection(int) {}

void TLineTextAccessible::setSelection(int, int, int) {}

int TLineTextAccessible::cursorPosition() const
{
    return 0;
}

void TLineTextAccessible::setCursorPosition(int) {}

QString TLineTextAccessible::text(int StartOffset, int EndOffset) const
{
    // A reversed range must stop here: text(3, 2) would call mid(3, -1), which returns everything
    // from offset 3 on.
    if (StartOffset > EndOffset)
        return {};
    return LineText().mid(StartOffset, EndOffset - StartOffset);
}

int TLineTextAccessible::characterCount() const
{
    return static_cast<int>(LineText().size());
}

int TLineTextAccessible::LineLeft() const
{
    return widget()->contentsRect().left();
}

QRect TLineTextAccessible::characterRect(int Offset) const
{
    const QString Line = LineText();
    if (Offset < 0 || Offset >= Line.size())
        return {};
    const QFontMetrics Metrics(widget()->font());
    const QRect Contents = widget()->contentsRect();
    // The left edge is the width of the text before Offset; the height is the whole contents
    // area's.
    const QRect Character(LineLeft() + Metrics.horizontalAdvance(Line.left(Offset)), Contents.top(),
                          Metrics.horizontalAdvance(Line.at(Offset)), Contents.height());
    return Character.translated(widget()->mapToGlobal(QPoint(0, 0)));
}

int TLineTextAccessible::offsetAtPoint(const QPoint& Point) const
{
    const QString Line = LineText();
    const int X = widget()->mapFromGlobal(Point).x() - LineLeft();
    if (X < 0)
        return -1;
    const QFontMetrics Metrics(widget()->font());
    // The first prefix wider than X wins: with prefix widths 7, 14 and 21, X = 14 gives offset 2
    // and X = 21 gives -1. The point's height is ignored.
    for (int Offset = 0; Offset < Line.size(); ++Offset)
        if (X < Metrics.horizontalAdvance(Line.left(Offset + 1)))
            return Offset;
    return -1;
}

void TLineTextAccessible::scrollToSubstring(int, int) {}

QString TLineTextAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = Offset; // plain text: no attributes
    return {};
}

} // namespace vorlane
