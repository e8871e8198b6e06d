// SPDX-License-Identifier: MIT
// Where a second window opens beside the main window.

#include <gtest/gtest.h>

#include "ui/common/WindowPlacement.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

TEST(BesidePosition, RightThenLeftThenBelowWhereverItFits)
{
    const QRect Screen(0, 0, 1920, 1080);
    const QRect Main(190, 103, 525, 175);
    struct TCase
    {
        const char* Name;
        QRect Main;
        QSize Size;
        QPoint Place;
    };
    const TCase Cases[] = {
        {"right", Main, QSize(800, 400), QPoint(723, 103)},
        {"left", QRect(1300, 103, 525, 175), QSize(800, 400), QPoint(492, 103)},
        {"below", QRect(600, 100, 525, 175), QSize(800, 400), QPoint(600, 283)},
        {"nowhere: right, pushed back", QRect(600, 700, 525, 175), QSize(800, 400),
         QPoint(1120, 680)},
        {"larger than the screen", Main, QSize(2000, 1200), QPoint(0, 0)},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(BesidePosition(Case.Main, Case.Size, Screen), Case.Place) << Case.Name;
    // Wider than a small screen: below, moved left, off the main window.
    EXPECT_EQ(BesidePosition(QRect(190, 103, 521, 148), QSize(1030, 380), QRect(0, 0, 1024, 768)),
              QPoint(0, 259));
    // A second screen to the right of the first.
    EXPECT_EQ(
        BesidePosition(QRect(2000, 50, 525, 175), QSize(800, 400), QRect(1920, 0, 1920, 1080)),
        QPoint(2533, 50));
}

TEST(BesideGeometry, MadeSmallerInTheFirstRoomThatHoldsItsLeastSize)
{
    const QRect Screen(0, 0, 800, 600);
    const QRect Main(190, 103, 521, 175); // bottom at 277: 314 rows free below it
    struct TCase
    {
        const char* Name;
        QRect Main;
        QSize Size, Least;
        QRect Placed;
    };
    const TCase Cases[] = {
        {"below, moved left", Main, QSize(700, 300), QSize(300, 200), QRect(100, 286, 700, 300)},
        {"below, shorter and moved left", Main, QSize(700, 400), QSize(300, 200),
         QRect(100, 286, 700, 314)},
        {"right, narrower", QRect(0, 103, 521, 400), QSize(600, 300), QSize(200, 200),
         QRect(529, 103, 271, 300)},
        {"no room holds it: the screen's size", Main, QSize(900, 700), QSize(790, 590),
         QRect(0, 0, 800, 600)},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(BesideGeometry(Case.Main, Case.Size, Case.Least, Screen), Case.Placed)
            << Case.Name;
}

} // namespace
} // namespace vorlane
