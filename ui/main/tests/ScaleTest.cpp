// SPDX-License-Identifier: MIT
// The window drawn larger as one piece: for a desktop text larger than the
// design's, and by the zoom keys; and as designed, to the pixel, otherwise.

#include <array>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ui/common/tests/QtPrinters.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/NumberEdit.h"
#include "ui/main/DesignScale.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// A font of the desktop's, in points, as a platform theme sets it.
QFont DesktopFont(double Points)
{
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPointSizeF(Points);
    return Font;
}

TEST(DesktopTextRatio, IsTheTextsHeightOverThirteenPixelsAndNeverBelowOne)
{
    struct TCase
    {
        QFont Font;
        double Dpi;
        double Ratio;
    };
    QFont Pixels13, Pixels26;
    Pixels13.setPixelSize(13);
    Pixels26.setPixelSize(26);
    const TCase Cases[] = {
        {DesktopFont(9), 96, 1.0},
        {DesktopFont(9.75), 96, 1.0},
        {DesktopFont(10), 96, 13.333 / 13},
        {DesktopFont(11), 96, 14.667 / 13},
        {DesktopFont(14), 96, 18.667 / 13},
        {DesktopFont(14), 120, 23.333 / 13},
        {DesktopFont(7), 120, 1.0},
        {Pixels13, 192, 1.0},
        {Pixels26, 96, 2.0},
    };
    for (const TCase& Case : Cases)
        EXPECT_NEAR(DesktopTextRatio(Case.Font, Case.Dpi), Case.Ratio, 0.001)
            << Case.Font.toString().toStdString() << " at " << Case.Dpi << " dpi";
}

TEST(ScaledRect, ScalesEdgesSoThatNeighboursStillTouch)
{
    EXPECT_EQ(ScaledRect(QRect(8, 40, 25, 24), 1), QRect(8, 40, 25, 24));
    EXPECT_EQ(ScaledRect(QRect(8, 40, 25, 24), 1.5), QRect(12, 60, 38, 36));
    // An edit and its spin buttons: where one ends the other begins.
    for (const double Scale : {1.1, 1.2, 1.3, 1.436, 1.5, 1.7, 2.0})
    {
        const QRect Edit = ScaledRect(QRect(8, 40, 25, 24), Scale);
        const QRect Spin = ScaledRect(QRect(33, 40, 15, 24), Scale);
        EXPECT_EQ(Edit.right() + 1, Spin.left()) << Scale;
        EXPECT_EQ(Edit.top(), Spin.top()) << Scale;
        EXPECT_EQ(Edit.height(), Spin.height()) << Scale;
        EXPECT_LE(std::abs(Edit.width() - 25 * Scale), 1.0) << Scale;
    }
}

// The desktop's font is the application's: each test leaves it as it was.
class TWindowScale : public TWindowFixture
{
protected:
    ~TWindowScale() override
    {
        Window.reset();
        QApplication::setFont(FDesktop);
    }

    void Press(const QKeySequence& Key, int Times = 1)
    {
        for (int Press = 0; Press < Times; ++Press)
            QTest::keySequence(Window.get(), Key);
    }

    // Every control's place now, by name.
    std::vector<QRect> Places() const
    {
        std::vector<QRect> Found;
        for (const char* Name : kControls)
            Found.push_back(Control(Name)->geometry());
        return Found;
    }

    const std::vector<const char*> kControls =
        DesignedNames({"btnRoll", "lblEstimate"}, {"Panel1", "lblRoll", "btnMenu"});

    const QKeySequence ZoomIn{Qt::CTRL | Qt::Key_Plus};
    const QKeySequence ZoomOut{Qt::CTRL | Qt::Key_Minus};
    const QKeySequence ZoomReset{Qt::CTRL | Qt::Key_0};

private:
    QFont FDesktop = QApplication::font();
};

// Run on a laptop's screen, 1366 by 768, which holds the window at 200%.
TEST_F(TWindowScale, OnALaptopScreenAt150PercentEachControlIsOneAndAHalfTimesItsDesignedPlace)
{
    ShowActive();
    ASSERT_EQ(Window->designScale(), 1.0);
    const std::vector<QRect> Designed = Places();
    const int DesignedRing = Control<TNumberEdit>("edtDice")->focusRingWidth();
    Press(ZoomIn, 5);
    EXPECT_EQ(Window->zoom(), 150);
    ASSERT_DOUBLE_EQ(Window->designScale(), 1.5);
    EXPECT_EQ(Window->size(), QSize(782, 222)) << "521 by 148, half as large again";
    for (std::size_t Index = 0; Index < kControls.size(); ++Index)
    {
        const char* Name = kControls[Index];
        SCOPED_TRACE(Name);
        const QRect Was = Designed[Index];
        const QRect Now = Control(Name)->geometry();
        EXPECT_LE(std::abs(Now.x() - 1.5 * Was.x()), 1.0);
        EXPECT_LE(std::abs(Now.y() - 1.5 * Was.y()), 1.0);
        auto* Text = qobject_cast<QLabel*>(Control(Name));
        if (Text && Text->text().isEmpty())
            continue; // the estimate and the result, before there is one
        if (Text)
        {
            // A label fits its size to its text, in a font half as large again.
            EXPECT_EQ(Now.size(), Text->sizeHint());
            EXPECT_LE(std::abs(Now.height() - 1.5 * Was.height()), 1.0);
            EXPECT_LE(std::abs(Now.width() - 1.5 * Was.width()), 0.05 * 1.5 * Was.width());
            continue;
        }
        EXPECT_LE(std::abs(Now.width() - 1.5 * Was.width()), 1.0);
        EXPECT_LE(std::abs(Now.height() - 1.5 * Was.height()), 1.0);
    }
    // The fonts by the same factor, in whole pixels.
    EXPECT_EQ(Window->font().pixelSize(), 20);
    EXPECT_EQ(RollButton()->font().pixelSize(), 32);
    EXPECT_EQ(Label("lblEstimate")->font().pixelSize(), 29);
    EXPECT_EQ(Label("Label1")->font().pixelSize(), 20);
    EXPECT_EQ(Control<TNumberEdit>("edtDice")->focusRingWidth(), 3);
    EXPECT_EQ(DesignedRing, kFocusRingWidth);
    // Each spin control against its edit, its arrows filling it.
    for (std::size_t Field = 0; Field < kEditNames.size(); ++Field)
    {
        const QRect Edit = Control(kEditNames[Field])->geometry();
        TUpDown* Arrows = Spin(kSpinNames[Field]);
        EXPECT_EQ(Arrows->geometry().left(), Edit.right() + 1) << kSpinNames[Field];
        EXPECT_EQ(Arrows->geometry().top(), Edit.top()) << kSpinNames[Field];
        EXPECT_EQ(Arrows->height(), Edit.height()) << kSpinNames[Field];
        EXPECT_EQ(Arrows->upButton()->height() + Arrows->downButton()->height(), Arrows->height());
        EXPECT_EQ(Arrows->upButton()->width(), Arrows->width());
    }
    // A roll's line, in the strip drawn larger.
    SetAll({2, 2, 0, 2, 1});
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    EXPECT_EQ(Label("lblRoll")->font().pixelSize(), 29);
    EXPECT_EQ(Label("lblRoll")->x(), 12);
}

TEST_F(TWindowScale, OnALaptopScreenTheZoomKeysGoFrom100To200PercentAndCtrl0Restores)
{
    ShowActive();
    const std::vector<QRect> Designed = Places();
    const QSize DesignedSize = Window->size();
    Press(ZoomOut);
    EXPECT_EQ(Window->zoom(), 100) << "never below the usual size";
    Press(ZoomIn);
    EXPECT_EQ(Window->zoom(), 110);
    EXPECT_DOUBLE_EQ(Window->designScale(), 1.1);
    // Ctrl+= is Ctrl+Plus without the Shift that Plus needs on many keyboards.
    Press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(Window->zoom(), 120);
    Press(ZoomIn, 12);
    EXPECT_EQ(Window->zoom(), 200) << "never above twice";
    EXPECT_DOUBLE_EQ(Window->designScale(), 2.0);
    EXPECT_EQ(Window->size(), DesignedSize * 2);
    const QRect Free = Window->screen()->availableGeometry();
    EXPECT_TRUE(Free.contains(Window->frameGeometry()))
        << testing::PrintToString(Window->frameGeometry());
    Press(ZoomOut);
    EXPECT_EQ(Window->zoom(), 190);
    Press(ZoomReset);
    EXPECT_EQ(Window->zoom(), 100);
    EXPECT_EQ(Window->designScale(), 1.0);
    EXPECT_EQ(Window->size(), DesignedSize);
    EXPECT_EQ(Places(), Designed) << "back to the designed pixels";
    EXPECT_EQ(Window->font().pixelSize(), 13);
    EXPECT_EQ(Control<TNumberEdit>("edtDice")->focusRingWidth(), kFocusRingWidth);
    EXPECT_TRUE(Shown.empty());
}

// The desktop's text as a platform theme sets it, before the window is made
// and while it is open.
TEST_F(TWindowScale, OnALaptopScreenADesktopTextAboveThirteenPixelsDrawsTheDesignLarger)
{
    struct TCase
    {
        double Points;
        double Scale;
    };
    const TCase Cases[] = {{9, 1.0}, {11, 14.667 / 13}, {14, 18.667 / 13}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Points);
        QApplication::setFont(DesktopFont(Case.Points));
        MakeWindow();
        ShowActive();
        EXPECT_NEAR(Window->designScale(), Case.Scale, 0.001);
        EXPECT_EQ(Window->width(), std::lround(521 * Window->designScale()));
        EXPECT_EQ(Control("edtDice")->geometry(), ScaledRect(QRect(8, 40, 25, 24), Case.Scale));
        // Zoomed from there.
        Press(ZoomIn, 2);
        EXPECT_NEAR(Window->designScale(), Case.Scale * 1.2, 0.001);
        Press(ZoomReset);
        EXPECT_NEAR(Window->designScale(), Case.Scale, 0.001);
    }
    // A change of the desktop's text while the window is open.
    QApplication::setFont(DesktopFont(9));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window->designScale() == 1.0; }));
    EXPECT_EQ(Window->size(), QSize(521, 148));
    QApplication::setFont(DesktopFont(14));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window->designScale() > 1.4; }));
}

} // namespace
} // namespace vorlane
