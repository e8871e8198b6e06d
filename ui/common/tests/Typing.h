// SPDX-License-Identifier: MIT
#pragma once
// Typing over an edit's text as a user does: the whole text selected, then
// one key at a time, so that every prefix reaches the edit as a change.

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace vorlane::uitest
{

// An empty Text deletes the selected text.
inline void TypeOver(QLineEdit* Edit, const QString& Text)
{
    Edit->selectAll();
    if (Text.isEmpty())
        QTest::keyClick(Edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(Edit, Text);
}

inline void TypeOver(QLineEdit* Edit, const char* Text)
{
    TypeOver(Edit, QString::fromLatin1(Text));
}

} // namespace vorlane::uitest
