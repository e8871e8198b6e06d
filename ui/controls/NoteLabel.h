// SPDX-License-Identifier: MIT
#pragma once
// A line of text beside a table or a picture (a note, a legend, an answer),
// wrapped at the width its place in the layout gives it: the tables and the
// pictures set a window's width, and a long text never widens it, only
// takes more lines, as many as it needs.

#include <QString>

class QLabel;

namespace vorlane
{

// A new such label, named Name for tests and the accessibility tree.
QLabel* NoteLabel(const QString& Name);

} // namespace vorlane
