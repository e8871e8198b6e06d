// SPDX-License-Identifier: MIT
#include "ui/controls/WrappedLabel.h"

#include <algorithm>

#include <QResizeEvent>

namespace vorlane
{

// Ties a word-wrapped label's minimum height to its width: minimumSizeHint() measures the text
// through heightForWidth(), and resizeEvent() has the layout ask for that hint again once the
// width changes, while a change of height alone asks nothing.
TWrappedLabel::TWrappedLabel(int LeastColumns, QWidget* Parent)
    : QLabel(Parent), FLeastColumns(LeastColumns)
{
    setWordWrap(true);
}

QSize TWrappedLabel::minimumSizeHint() const
{
    const QSize Words = QLabel::minimumSizeHint();
    const QMargins Around = contentsMargins();
    const int Width = std::max(Words.width(), FLeastColumns * fontMetrics().averageCharWidth() +
                                                  Around.left() + Around.right() + 2 * margin());
    // A label not yet sized or shown reports a default width that no layout gave it, so the least
    // width counts instead.
    const int Laid =
        testAttribute(Qt::WA_Resized) || isVisible() ? std::max(width(), Width) : Width;
    return {Width, std::max(Words.height(), heightForWidth(Laid))};
}

void TWrappedLabel::resizeEvent(QResizeEvent* Event)
{
    QLabel::resizeEvent(Event);
    if (Event->size().width() != Event->oldSize().width())
        updateGeometry();
}

} // namespace vorlane
