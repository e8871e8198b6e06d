// SPDX-License-Identifier: MIT
#pragma once
// TDesignScaler: a window drawn as designed, larger as one piece. It keeps
// what the design says, each control's place, the window's size and the
// faces of its fonts, and draws it all at the factor that the desktop's
// text and the zoom ask for (DesignScale.h), never larger than the screen's
// free area holds, and below the design only where the screen holds no
// less, the window kept on the screen. The window that owns it says which controls and which fonts;
// the design's places can be changed before they are drawn, so that a longer translation makes room
// for itself.

#include <vector>

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

namespace vorlane
{

class TDesignScaler
{
public:
    // How a control takes its place at a factor.
    enum class TSizing
    {
        Scaled,      // its whole designed place, scaled
        FitsText,    // a label: its designed corner, its size fitted to its text
        SizesItself, // its designed corner; it sizes itself afterwards
    };

    // Draws Window, whose designed size and controls are given next.
    explicit TDesignScaler(QWidget& Window);

    // Control's place now is its designed place.
    void Record(QWidget& Control, TSizing Sizing = TSizing::Scaled);

    // The designed place of Control, recorded before, and the window's
    // designed size; changed before the design is drawn, they change it.
    QRect& Place(const QWidget& Control);
    QSize& Size() { return FSize; }
    const QSize& Size() const { return FSize; }

    // The room Button's text needs beyond its designed width: the text, and
    // on each side Margin, the designed least room.
    int MissingRoom(const QPushButton& Button, int Margin);

    // The designed faces, or their stand-ins where they are missing, found
    // once: a bold font of one, at the designed PixelSize drawn at Scale.
    QFont SansFont(int PixelSize, double Scale);
    QFont MonospacedFont(int PixelSize, double Scale);

    // The factor the design is drawn at now: 1 as designed.
    double Scale() const { return FScale; }
    // The zoom of this run, in percent of the desktop text's size.
    int Zoom() const { return FZoom; }

    // The factor the zoom asks for now, no larger than fits the screen:
    // never below 1 where the design fits, the largest that fits where it
    // does not (a small screen at twice the scale, a long translation).
    double ShownScale() const { return ScaleAt(FZoom); }
    // Sets the zoom to Percent, within its bounds; false, and the zoom
    // unchanged, where a larger zoom would draw no larger on this screen.
    bool ZoomTo(int Percent);
    // Draws every recorded control and the window's fixed size at Scale
    // (ShownScale, once the owner has set its fonts for it), and keeps the
    // window on the screen.
    void Apply(double Scale);

private:
    struct TDesigned
    {
        QWidget* Control;
        QRect Place;
        TSizing Sizing;
    };

    double ScaleAt(int Zoom) const;
    // The largest factor whose window fits the screen's free area.
    double LargestScale() const;
    void KeepOnScreen();
    void FindFaces();

    QWidget& FWindow;
    std::vector<TDesigned> FDesigned;
    QSize FSize;
    double FScale = 1;
    int FZoom;
    QString FSansFace;
    QString FMonospacedFace;
};

} // namespace vorlane
