// SPDX-License-Identifier: MIT
#pragma once
// Numbers as the window's labels write them: the locale's separators with
// ASCII digits, whatever digits the locale itself would use, so that every
// figure in the program reads alike.

#include <cstdint>

#include <QLocale>
#include <QString>

namespace vorlane
{

// Text with every digit, of whatever script, as its ASCII digit.
QString WithAsciiDigits(const QString& Text);

// A whole number with the locale's group separator, e.g. "52,113,004".
QString CountText(std::int64_t Value, const QLocale& Locale);

} // namespace vorlane
