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

QSize ArrangeToFit(QBoxLayout& Body, const QWidget& Contents, const QSize& Room)
{
    const auto Arrange = [&](QBoxLayout::Direction Direction)
    {
        Body.setDirection(Direction);
        // Each widget between Body and Contents keeps the size it asked for
        // until told, and a layout the size of each widget in it.
        for (QWidget* Laid = Body.parentWidget(); Laid && Laid != &Contents;
             Laid = Laid->parentWidget())
        {
            Laid->updateGeometry();
            if (Laid->layout())
                Laid->layout()->invalidate();
        }
        Contents.layout()->invalidate();
        return AskedSize(Contents);
    };
    for (const QBoxLayout::Direction Direction : {QBoxLayout::TopToBottom, QBoxLayout::LeftToRight})
        if (const QSize Asked = Arrange(Direction);
            Asked.width() <= Room.width() && Asked.height() <= Room.height())
            return Asked;
    return Arrange(QBoxLayout::TopToBottom);
}

} // namespace vorlane
