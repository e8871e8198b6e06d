// SPDX-License-Identifier: MIT
#pragma once
// Reading the result line back in tests.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vorlane::uitest
{

// The faces of a result line, "3 / 3 / 7 / 10 / W ", as texts; none when the
// line has another shape.
inline QStringList FacesOf(const QString& Line)
{
    static const QRegularExpression Shape(
        QStringLiteral("^(?:(?:[1-9]|10|W) / )*(?:[1-9]|10|W) $"));
    if (!Shape.match(Line).hasMatch())
        return {};
    return Line.trimmed().split(QStringLiteral(" / "));
}

} // namespace vorlane::uitest
