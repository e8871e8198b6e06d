// SPDX-License-Identifier: MIT
#include "ui/NumberText.h"

namespace vorlane
{

QString WithAsciiDigits(const QString& Text)
{
    // Read by code point: some scripts' digits lie outside 16 bits.
    QString Ascii;
    for (const char32_t Point : Text.toUcs4())
    {
        if (QChar::isDigit(Point))
            Ascii += QChar(u'0' + QChar::digitValue(Point));
        else
            Ascii += QChar::fromUcs4(Point);
    }
    return Ascii;
}

QString CountText(std::int64_t Value, const QLocale& Locale)
{
    return WithAsciiDigits(Locale.toString(static_cast<qlonglong>(Value)));
}

} // namespace vorlane
