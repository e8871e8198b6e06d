// SPDX-License-Identifier: MIT
#include "ui/controls/ArrangeToFit.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "ui/common/WindowPlacement.h"

namespace vorlane
{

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
    for (const TArrangement& Arrangement : Arrangements)
        if (const QSize Asked = Arrange(Arrangement);
            Asked.width() <= Room.width() && Asked.height() <= Room.height())
            return Asked;
    return Arrange(Arrangements.front());
}

QSize ArrangeToFit(QBoxLayout& Body, const QWidget& Contents, const QSize& Room)
{
    return ArrangeToFit({{{&Body, QBoxLayout::TopToBottom}}, {{&Body, QBoxLayout::LeftToRight}}},
                        Contents, Room);
}

} // namespace vorlane
