// SPDX-License-Identifier: MIT
#include "ui/common/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include <QScreen>
#include <QWidget>

namespace vorlane
{

namespace
{

// The places beside Main in the order they are tried: right, left, below.
std::array<QPoint, 3> PlacesBeside(const QRect& Main, const QSize& Size)
{
    // QRect::right() and bottom() are the last pixel inside, hence the + 1. With Main at (100,
    // 100), 800 by 600, and a Size 300 wide: right is x 899 + 1 + 8 = 908, left is x 100 - 8 - 300
    // = -208, below is y 699 + 1 + 8 = 708. BesideGeometry uses the index as the side, so the
    // order must match its Sides.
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
    // In an Area from 0 to 1919, a place at 1700 for a width of 400 moves to min(1700, 1520) =
    // 1520. A width of 2000 gives -80, which the outer max brings back to 0.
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

QRect BesideGeometry(const QRect& Main, const QSize& Size, const QSize& Least, const QRect& Screen,
                     const QList<QRect>& Others)
{
    // Smallest <= Most <= Screen holds from here on, so a Least larger than the screen or than
    // Size still leaves a size that can be placed.
    const QSize Most = Size.boundedTo(Screen.size());
    const QSize Smallest = Least.boundedTo(Most);

    // The rooms beside Main, in the order of PlacesBeside, and the parts of
    // each on either side of every other window.
    const std::array<QRect, 3> Sides{
        QRect(QPoint(Main.right() + 1 + kWindowGap, Screen.top()), Screen.bottomRight()),
        QRect(Screen.topLeft(), QPoint(Main.left() - 1 - kWindowGap, Screen.bottom())),
        QRect(QPoint(Screen.left(), Main.bottom() + 1 + kWindowGap), Screen.bottomRight()),
    };
    // Each room keeps the index of its side, because a part cut from it is still placed by that
    // side's entry in PlacesBeside.
    std::vector<std::pair<std::size_t, QRect>> Rooms;
    for (std::size_t Side = 0; Side < Sides.size(); ++Side)
    {
        const QRect& Room = Sides[Side];
        Rooms.emplace_back(Side, Room);
        for (const QRect& Other : Others)
        {
            // adjusted() adds to an edge, so the offset is the new edge less the old one. With
            // Room's bottom at 1079 and Other's top at 500 it is 500 - 1 - 8 - 1079 = -588: the
            // bottom becomes 491 and 8 rows stay free. The next three do the same for the top,
            // right and left edges. Each part is cut for one window only; what it covers of
            // another is left to Cost.
            Rooms.emplace_back(
                Side, Room.adjusted(0, 0, 0, Other.top() - 1 - kWindowGap - Room.bottom()));
            Rooms.emplace_back(
                Side, Room.adjusted(0, Other.bottom() + 1 + kWindowGap - Room.top(), 0, 0));
            Rooms.emplace_back(
                Side, Room.adjusted(0, 0, Other.left() - 1 - kWindowGap - Room.right(), 0));
            Rooms.emplace_back(
                Side, Room.adjusted(Other.right() + 1 + kWindowGap - Room.left(), 0, 0, 0));
        }
    }

    std::vector<QRect> Candidates;
    for (const auto& [Side, Room] : Rooms)
    {
        // Where Main ends at x 1919 on a screen 1920 wide, the right room runs from 1928 to 1919,
        // a width of -8, and is dropped here too.
        if (Room.width() < Smallest.width() || Room.height() < Smallest.height())
            continue;
        const QSize Fitted = Most.boundedTo(Room.size());
        Candidates.emplace_back(MovedInto(PlacesBeside(Main, Fitted)[Side], Fitted, Room), Fitted);
    }
    // Where no room holds it whole: over Main, as little of it as can be.
    for (const QSize& Fitted : {Most, Smallest})
    {
        // Added whatever the rooms gave, so Candidates is never empty and the result of
        // min_element can be dereferenced.
        Candidates.emplace_back(BesidePosition(Main, Fitted, Screen), Fitted);
        for (const QPoint& Place : PlacesBeside(Main, Fitted))
            Candidates.emplace_back(MovedInto(Place, Fitted, Screen), Fitted);
        for (const QPoint& Corner :
             {Screen.topLeft(), Screen.topRight(), Screen.bottomLeft(), Screen.bottomRight()})
            Candidates.emplace_back(MovedInto(Corner, Fitted, Screen), Fitted);
    }

    const auto Covered = [](const QRect& Frame, const QRect& Other) -> std::int64_t
    {
        const QRect Both = Frame.intersected(Other);
        return Both.isEmpty() ? 0 : std::int64_t{Both.width()} * Both.height();
    };
    // Tuples compare from the left, so covering Main matters only between frames of equal area.
    // With Most 600 by 400, a frame of 500 by 400 beside Main has lost 40000 and yields to a whole
    // one that covers Main entirely.
    const auto Cost = [&](const QRect& Frame)
    {
        std::int64_t OverOthers = 0;
        for (const QRect& Other : Others)
            OverOthers += Covered(Frame, Other);
        const std::int64_t Lost = std::int64_t{Most.width()} * Most.height() -
                                  std::int64_t{Frame.width()} * Frame.height();
        return std::make_tuple(Lost, Covered(Frame, Main), OverOthers);
    };
    // The first of the cheapest: the order above breaks ties.
    return *std::min_element(Candidates.begin(), Candidates.end(),
                             [&](const QRect& First, const QRect& Second)
                             { return Cost(First) < Cost(Second); });
}

QSize KeptWhole(const QSize& Size, qreal Ratio)
{
    // At least 1, since a Ratio below 0.5 rounds to 0 and the remainder below would divide by it.
    const int Step = std::max(1, qRound(Ratio));
    const auto Kept = [&](int Length)
    {
        // Tries sizes upwards until one survives the trimming. At 1.5, with Step 2, a Length of
        // 102 is 153 pixels, trimmed to 152, which is 101 again: too short. 103 is 155 pixels,
        // trimmed to 154, which rounds to 103, so 103 is returned.
        for (int Asked = Length;; ++Asked)
        {
            const int Pixels = qRound(Asked * Ratio);
            if (qRound((Pixels - Pixels % Step) / Ratio) >= Length)
                return Asked;
        }
    };
    return Size.isValid() ? QSize(Kept(Size.width()), Kept(Size.height())) : Size;
}

QSize FrameBeforeShown(const QWidget& Main)
{
    const QSize MainFrame = Main.frameGeometry().size() - Main.size();
    return MainFrame.isEmpty() ? MainFrame : MainFrame + QSize(0, kSizingHandleAllowance);
}

void PlaceBeside(QWidget& Window, const QWidget& Main)
{
    // Size without the frame is what resize() takes, size with it is what BesideGeometry takes;
    // Frame is the difference, added to both sizes going in and taken off the result.
    const QSize Frame =
        Window.isVisible() ? Window.frameGeometry().size() - Window.size() : FrameBeforeShown(Main);
    const QSize Least = Window.minimumSizeHint().expandedTo(Window.minimumSize());
    const QRect Screen = Main.screen()->availableGeometry();
    QList<QRect> Others;
    // Finds windows only as direct children of Main, so a second window with another parent would
    // not be kept clear of.
    for (const QWidget* Other : Main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (Other != &Window && Other->isWindow() && Other->isVisible() && !Other->isMinimized())
            Others << Other->frameGeometry();
    // Applied to the content before Frame is added, because it is the content that must not lose a
    // pixel.
    const QSize Needed = KeptWhole(Window.size(), Window.devicePixelRatioF());
    const QRect Placed =
        BesideGeometry(Main.frameGeometry(), Needed + Frame, Least + Frame, Screen, Others);
    Window.resize(Placed.size() - Frame);
    Window.move(Placed.topLeft()); // of the frame, as a window's own place is
}

} // namespace vorlane
