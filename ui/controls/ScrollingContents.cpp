// SPDX-License-Identifier: MIT
#include "ui/controls/ScrollingContents.h"

#include <algorithm>

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace vorlane
{

namespace
{

// QScrollArea weighs a widget whose height depends on its width at the
// width the viewport has now: once a scroll bar shows (say while a longer
// note is shown), the narrower width asks for more height and the bar stays
// when the note has gone. This one weighs again at the whole width.
class TContentsArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    bool event(QEvent* Event) override
    {
        const bool Handled = QScrollArea::event(Event);
        if (Event->type() == QEvent::LayoutRequest)
            DropNeedlessBar();
        return Handled;
    }

    void resizeEvent(QResizeEvent* Event) override
    {
        QScrollArea::resizeEvent(Event);
        DropNeedlessBar();
    }

private:
    // Hides the vertical bar where the widget, at the viewport's whole
    // width, fits without it.
    void DropNeedlessBar()
    {
        const QWidget* Contents = widget();
        if (FDropping || !Contents || !verticalScrollBar()->isVisibleTo(this))
            return;
        const QSize Whole = maximumViewportSize();
        const QSize Least = Contents->minimumSizeHint();
        const int High = Contents->hasHeightForWidth() ? Contents->heightForWidth(Whole.width())
                                                       : Least.height();
        if (Least.width() > Whole.width() || std::max(High, Least.height()) > Whole.height())
            return;
        // Its policy set again weighs the bars again, now at the whole width.
        FDropping = true;
        const Qt::ScrollBarPolicy Policy = verticalScrollBarPolicy();
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Policy);
        FDropping = false;
    }

    bool FDropping = false;
};

} // namespace

QScrollArea* ScrollingContents(QWidget* Contents)
{
    auto* Area = new TContentsArea;
    Area->setObjectName(QStringLiteral("scrContents"));
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(true);
    Area->setWidget(Contents);
    return Area;
}

} // namespace vorlane
