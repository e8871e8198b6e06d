// SPDX-License-Identifier: MIT
#include "ui/controls/ArrangeToFit.h"

#include <algorithm>
#include <optional>

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "ui/common/WindowPlacement.h"

namespace vorlane
{

namespace
{

int ScrollBarWidth(const QWidget& Contents)
{
    return Contents.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Contents);
}

} // namespace

QSize RoomOnScreen(const QWidget* Window)
{
    const QScreen* Screen = Window ? Window->screen() : nullptr;
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->availableGeometry().size() - kFrameAllowance : QSize();
}

QSize AskedSize(const QWidget& Contents)
{
    const QSize Asked = Contents.sizeHint();
    return Contents.hasHeightForWidth()
               ? QSize(Asked.width(),
                       std::max(Asked.height(), Contents.heightForWidth(Asked.width())))
               : Asked;
}

QSize OpeningSize(const QSize& Asked, const QWidget& Contents, const QSize& Room)
{
    return Asked.height() > Room.height() ? Asked + QSize(ScrollBarWidth(Contents), 0) : Asked;
}

QSize ArrangeToFit(const std::vector<TArrangement>& Arrangements, const QWidget& Contents,
                   const QSize& Room)
{
    const auto Arrange = [&](const TArrangement& Arrangement)
    {
        for (const auto& [Box, Direction] : Arrangement)
        {
            Box->setDirection(Direction);
            // Each widget between the box and Contents keeps the size it
            // asked for until told, and a layout the size of each widget in
            // it.
            for (QWidget* Laid = Box->parentWidget(); Laid && Laid != &Contents;
                 Laid = Laid->parentWidget())
            {
                Laid->updateGeometry();
                if (Laid->layout())
                    Laid->layout()->invalidate();
            }
            // A box within a box keeps the sizes it reckoned until told.
            for (QLayout* Within = Box; Within; Within = qobject_cast<QLayout*>(Within->parent()))
                Within->invalidate();
        }
        Contents.layout()->invalidate();
        return AskedSize(Contents);
    };
    // Where none fits, the one that, with the scroll bar, is as wide as
    // Room at most and the least too high: it scrolls the least, and only
    // up and down.
    const int Bar = ScrollBarWidth(Contents);
    const TArrangement* Least = &Arrangements.front();
    std::optional<int> LeastHeight;
    for (const TArrangement& Arrangement : Arrangements)
    {
        const QSize Asked = Arrange(Arrangement);
        if (Asked.width() <= Room.width() && Asked.height() <= Room.height())
            return Asked;
        if (Asked.width() + Bar <= Room.width() && (!LeastHeight || Asked.height() < *LeastHeight))
        {
            Least = &Arrangement;
            LeastHeight = Asked.height();
        }
    }
    return OpeningSize(Arrange(*Least), Contents, Room);
}

QSize ArrangeToFit(QBoxLayout& Body, const QWidget& Contents, const QSize& Room)
{
    return ArrangeToFit({{{&Body, QBoxLayout::TopToBottom}}, {{&Body, QBoxLayout::LeftToRight}}},
                        Contents, Room);
}

} // namespace vorlane
