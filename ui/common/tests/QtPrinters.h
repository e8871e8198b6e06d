// SPDX-License-Identifier: MIT
#pragma once
// Lets GoogleTest print Qt's strings in failure messages. QString lives in
// the global namespace, so its printer must too.

#include <ostream>

#include <QString>

inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}
