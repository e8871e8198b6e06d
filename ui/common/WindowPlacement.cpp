// SPDX-License-Identifier: MIT
#include "ui/common/WindowPlacement.h"

#include <algorithm>
#include <array>

#include <QScreen>
#include <QWidget>

namespace vorlane
{

namespace
{

// The places beside Main in the order they are tried: right, left, below.
std::array<QPoint, 3> PlacesBeside(const QRect& Main, const QSize& Size)
{
    return {
        QPoint(Main.right() + 1 + kWindowGap, Main.top()),
        QPoint(Main.left() - kWindowGap - Size.width(), Main.top()),
        QPoint(Main.left(), Main.bottom() + 1 + kWindowGap),
    };
}

// Place moved as little as it takes for Size to lie within Area; pushed back
// from the right and bottom first, so that a window larger than Area keeps
// its top-left corner (and its title) in it.
QPoint MovedInto(QPoint Place, const QSize& Size, const QRect& Area)
{
    Place.setX(std::max(std::min(Place.x(), Area.right() + 1 - Size.width()), Area.left()));
    Place.setY(std::max(std::min(Place.y(), Area.bottom() + 1 - Size.height()), Area.top()));
    return Place;
}

} // namespace

QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Screen)
{
    const std::array<QPoint, 3> Places = PlacesBeside(Main, Size);
    for (const QPoint& Place : Places)
        if (Screen.contains(QRect(Place, Size)))
            return Place;
    for (const QPoint& Place : Places)
        if (const QPoint Moved = MovedInto(Place, Size, Screen);
            !QRect(Moved, Size).intersects(Main))
            return Moved;
    return MovedInto(Places[0], Size, Screen);
}

QRect BesideGeometry(const QRect& Main, const QSize& Size, const QSize& Least, const QRect& Screen)
{
    for (const QPoint& Place : PlacesBeside(Main, Size))
        if (Screen.contains(QRect(Place, Size)))
            return {Place, Size};
    const std::array<QRect, 3> Rooms{
        QRect(QPoint(Main.right() + 1 + kWindowGap, Screen.top()), Screen.bottomRight()),
        QRect(Screen.topLeft(), QPoint(Main.left() - 1 - kWindowGap, Screen.bottom())),
        QRect(QPoint(Screen.left(), Main.bottom() + 1 + kWindowGap), Screen.bottomRight()),
    };
    for (std::size_t Side = 0; Side < Rooms.size(); ++Side)
    {
        const QRect& Room = Rooms[Side];
        if (Room.width() < Least.width() || Room.height() < Least.height())
            continue;
        const QSize Fitted = Size.boundedTo(Room.size());
        return {MovedInto(PlacesBeside(Main, Fitted)[Side], Fitted, Room), Fitted};
    }
    const QSize Fitted = Size.boundedTo(Screen.size()).expandedTo(Least);
    return {BesidePosition(Main, Fitted, Screen), Fitted};
}

void PlaceBeside(QWidget& Window, const QWidget& Main)
{
    const QSize Frame = Window.isVisible() ? Window.frameGeometry().size() - Window.size()
                                           : Main.frameGeometry().size() - Main.size();
    const QSize Least = Window.minimumSizeHint().expandedTo(Window.minimumSize());
    const QRect Screen = Main.screen()->availableGeometry();
    const QRect Placed =
        BesideGeometry(Main.frameGeometry(), Window.size() + Frame, Least + Frame, Screen);
    Window.resize(Placed.size() - Frame);
    Window.move(Placed.topLeft()); // of the frame, as a window's own place is
}

} // namespace vorlane
