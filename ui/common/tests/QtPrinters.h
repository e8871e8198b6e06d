// SPDX-License-Identifier: MIT
#pragma once
// Lets GoogleTest print Qt's strings and geometry in failure messages (and
// testing::PrintToString). Qt's types live in the global namespace, so their
// printers must too.

#include <ostream>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

inline void PrintTo(const QPoint& Point, std::ostream* Out)
{
    *Out << '(' << Point.x() << ", " << Point.y() << ')';
}

inline void PrintTo(const QSize& Size, std::ostream* Out)
{
    *Out << Size.width() << 'x' << Size.height();
}

inline void PrintTo(const QRect& Rect, std::ostream* Out)
{
    *Out << Rect.width() << 'x' << Rect.height() << " at (" << Rect.x() << ", " << Rect.y() << ')';
}
