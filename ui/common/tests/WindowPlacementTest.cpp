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

// Its whole size beside the main window where a room holds it; where none
// does, its whole size over the main window rather than a smaller one
// beside it; the screen's size where even that is too large.
TEST(BesideGeometry, TakesTheSizeItNeedsOverTheMainWindowWhereNoRoomHoldsIt)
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
        // 314 rows below would hold its least: over the main window's foot
        // instead, at its size, as little over it as can be.
        {"too tall for below: over the foot of the main window", Main, QSize(700, 400),
         QSize(300, 200), QRect(0, 200, 700, 400)},
        {"too wide for the right: over the main window", QRect(0, 103, 521, 400), QSize(600, 300),
         QSize(200, 200), QRect(200, 0, 600, 300)},
        {"no room holds it: the screen's size", Main, QSize(900, 700), QSize(790, 590),
         QRect(0, 0, 800, 600)},
        {"least larger than the screen: still on it", Main, QSize(1000, 800), QSize(900, 700),
         QRect(0, 0, 800, 600)},
    };
    for (const TCase& Case : Cases)
    {
        const QRect Placed = BesideGeometry(Case.Main, Case.Size, Case.Least, Screen);
        EXPECT_EQ(Placed, Case.Placed) << Case.Name;
        EXPECT_EQ(Placed.size(), Case.Size.boundedTo(Screen.size())) << Case.Name;
    }
}

// A laptop's screen with the roll history open to the right of the main
// window: the next window goes below the main window, clear of the history,
// at its full size; where no place clear of both holds that size, over as
// little of the main window, then of the history, as can be.
TEST(BesideGeometry, KeepsClearOfTheOtherWindowsShownWhereItCan)
{
    const QRect Screen(0, 0, 1366, 768);
    const QRect Main(190, 103, 537, 196); // right edge 726, bottom 298
    const QRect History(735, 103, 500, 400);
    struct TCase
    {
        const char* Name;
        QList<QRect> Others;
        QSize Size, Least;
        QRect Placed;
        bool OverMain;
    };
    const TCase Cases[] = {
        {"alone: right of the main window",
         {},
         QSize(560, 420),
         QSize(300, 200),
         QRect(735, 103, 560, 420),
         false},
        {"below, left of the history",
         {History},
         QSize(560, 420),
         QSize(300, 200),
         QRect(167, 307, 560, 420),
         false},
        // Too wide for below the main window beside the history: below both,
        // at its size, over a corner of the history.
        {"below, over a corner of the history",
         {History},
         QSize(800, 300),
         QSize(600, 200),
         QRect(0, 468, 800, 300),
         false},
        // Too tall for below the main window: over as little of it as can be.
        {"over the foot of the main window",
         {History},
         QSize(900, 500),
         QSize(800, 400),
         QRect(466, 268, 900, 500),
         true},
    };
    for (const TCase& Case : Cases)
    {
        const QRect Placed = BesideGeometry(Main, Case.Size, Case.Least, Screen, Case.Others);
        EXPECT_EQ(Placed, Case.Placed) << Case.Name;
        EXPECT_TRUE(Screen.contains(Placed)) << Case.Name;
        EXPECT_EQ(Placed.intersects(Main), Case.OverMain) << Case.Name;
    }
}

// A main window in the middle of a small screen leaves no room beside it for
// the window's size: it goes where it covers the least of the main window,
// at that size.
TEST(BesideGeometry, CoversTheLeastOfTheMainWindowWhereNothingFits)
{
    const QRect Screen(0, 0, 800, 600);
    const QRect Main(100, 100, 600, 300);
    const QRect Placed = BesideGeometry(Main, QSize(500, 400), QSize(200, 250), Screen);
    EXPECT_EQ(Placed, QRect(0, 200, 500, 400));
    const QRect Over = Placed.intersected(Main);
    EXPECT_EQ(Over.width() * Over.height(), 400 * 200);
    for (const QPoint Corner : {QPoint(0, 0), QPoint(300, 0), QPoint(300, 200)})
    {
        const QRect Other = QRect(Corner, QSize(500, 400)).intersected(Main);
        EXPECT_GE(Other.width() * Other.height(), Over.width() * Over.height());
    }
}

// A window manager that sizes a window in the steps Qt asks for (2 screen
// pixels at 1.5) trims a size of an odd number of screen pixels by one: the
// size asked for is the least one that comes back whole.
TEST(KeptWhole, AsksForTheLeastSizeThatComesBackWholeFromTheStepsOfTheScreen)
{
    struct TCase
    {
        qreal Ratio;
        QSize Size;
        QSize Kept;
    };
    const TCase Cases[] = {
        {1.0, QSize(301, 302), QSize(301, 302)},
        {2.0, QSize(301, 302), QSize(301, 302)},
        {1.25, QSize(301, 302), QSize(301, 302)}, // steps of one screen pixel
        // 450 and 452 screen pixels, even: whole.
        {1.5, QSize(300, 301), QSize(300, 301)},
        // 453 screen pixels, trimmed to 452, come back as 301; 303 asks for
        // 455, trimmed to 454, which come back as 303.
        {1.5, QSize(302, 778), QSize(303, 779)},
        {1.5, QSize(), QSize()},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(KeptWhole(Case.Size, Case.Ratio), Case.Kept)
            << Case.Ratio << " " << testing::PrintToString(Case.Size);
}

} // namespace
} // namespace vorlane
