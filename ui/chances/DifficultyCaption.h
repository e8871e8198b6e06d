// SPDX-License-Identifier: MIT
#pragma once
// A table over the chance grid whose columns show the difficulty's number
// alone (ChanceGridHeader) under one caption, "Difficulty", that begins
// where the rows' headers end: ten columns fit a laptop's screen in every
// language, and a screen reader and the copy still get "Difficulty 6".

class QLabel;
class QTableView;
class QWidget;

namespace vorlane
{

// Grid under its caption, in a new widget; the caption, named
// "lblDifficulty", in Caption.
QWidget* UnderDifficultyCaption(QTableView* Grid, QLabel*& Caption);

} // namespace vorlane
