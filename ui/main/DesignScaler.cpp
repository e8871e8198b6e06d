// SPDX-License-Identifier: MIT
#include "ui/main/DesignScaler.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include "ui/common/PoolFields.h"
#include "ui/common/WindowPlacement.h"
#include "ui/main/DesignScale.h"

namespace vorlane
{

namespace
{

// The designed faces, each followed by its stand-ins where it is missing: a
// metric-compatible face for Arial, so the texts fit their places, and
// monospaced ones for Lucida Console, so the result line keeps its columns.
constexpr std::array<const char*, 2> kSansFaces{"Arial", "Liberation Sans"};
constexpr std::array<const char*, 3> kMonospacedFaces{"Lucida Console", "Liberation Mono",
                                                      "DejaVu Sans Mono"};

// The first of Faces that is Installed, else the first. Looked up in the
// list of the families installed: a substitution, or a font naming them all,
// has the font system rank its fallbacks for every face it names, and asking
// for each face resolves its aliases, all at every start.
template <std::size_t N>
QString InstalledFace(const std::array<const char*, N>& Faces, const QStringList& Installed)
{
    for (const char* Face : Faces)
        if (Installed.contains(QLatin1String(Face), Qt::CaseInsensitive))
            return QString::fromLatin1(Face);
    return QString::fromLatin1(Faces.front());
}

QFont DesignFont(const QString& Family, int PixelSize, QFont::StyleHint Hint)
{
    QFont Font(Family);
    Font.setStyleHint(Hint);
    Font.setPixelSize(PixelSize);
    Font.setBold(true);
    return Font;
}

} // namespace

TDesignScaler::TDesignScaler(QWidget& Window) : FWindow(Window), FZoom(kLeastZoom) {}

void TDesignScaler::Record(QWidget& Control, TSizing Sizing)
{
    FDesigned.push_back({&Control, Control.geometry(), Sizing});
}

QRect& TDesignScaler::Place(const QWidget& Control)
{
    const auto Found = std::find_if(FDesigned.begin(), FDesigned.end(),
                                    [&Control](const TDesigned& Designed)
                                    { return Designed.Control == &Control; });
    Q_ASSERT(Found != FDesigned.end());
    return Found->Place;
}

int TDesignScaler::MissingRoom(const QPushButton& Button, int Margin)
{
    // Measured in the design's fonts at its size, as the places are.
    const int Text = Button.fontMetrics().horizontalAdvance(WithoutAccelerator(Button.text()));
    return std::max(0, Text + 2 * Margin - Place(Button).width());
}

void TDesignScaler::FindFaces()
{
    if (!FSansFace.isEmpty())
        return;
    const QStringList Installed = QFontDatabase::families();
    FSansFace = InstalledFace(kSansFaces, Installed);
    FMonospacedFace = InstalledFace(kMonospacedFaces, Installed);
}

QFont TDesignScaler::SansFont(int PixelSize, double Scale)
{
    FindFaces();
    return DesignFont(FSansFace, ScaledPixels(PixelSize, Scale), QFont::SansSerif);
}

QFont TDesignScaler::MonospacedFont(int PixelSize, double Scale)
{
    FindFaces();
    return DesignFont(FMonospacedFace, ScaledPixels(PixelSize, Scale), QFont::Monospace);
}

double TDesignScaler::LargestScale() const
{
    const QRect Free = FWindow.screen()->availableGeometry();
    const QSize Frame =
        (FWindow.frameGeometry().size() - FWindow.size()).expandedTo(kFrameAllowance);
    return std::min(static_cast<double>(Free.width() - Frame.width()) / FSize.width(),
                    static_cast<double>(Free.height() - Frame.height()) / FSize.height());
}

double TDesignScaler::ScaleAt(int Zoom) const
{
    const double Wanted =
        DesktopTextRatio(QApplication::font(), FWindow.logicalDpiY()) * Zoom / 100.0;
    // Never smaller than designed, unless the screen's free area is: then
    // the largest that fits, so that the whole window shows.
    return std::min(std::max(1.0, Wanted), LargestScale());
}

bool TDesignScaler::ZoomTo(int Percent)
{
    const int Zoom = std::clamp(Percent, kLeastZoom, kMostZoom);
    // Larger than the screen holds is no larger at all: the zoom stays.
    if (Zoom > FZoom && ScaleAt(FZoom) >= LargestScale())
        return false;
    FZoom = Zoom;
    return true;
}

void TDesignScaler::Apply(double Scale)
{
    FScale = Scale;
    for (const auto& [Control, Designed, Sizing] : FDesigned)
    {
        const QRect Place = ScaledRect(Designed, FScale);
        if (Sizing == TSizing::Scaled)
        {
            Control->setGeometry(Place);
            continue;
        }
        Control->move(Place.topLeft());
        if (Sizing == TSizing::FitsText)
            Control->adjustSize();
    }
    FWindow.setFixedSize(ScaledRect(QRect(QPoint(0, 0), FSize), FScale).size());
    KeepOnScreen();
}

void TDesignScaler::KeepOnScreen()
{
    // The frame on the free area: moved back from the right and the bottom
    // only as far as it must, so that where it fits, the window keeps its
    // place.
    const QRect Free = FWindow.screen()->availableGeometry();
    const QSize Outer =
        FWindow.size() +
        (FWindow.frameGeometry().size() - FWindow.size()).expandedTo(kFrameAllowance);
    QPoint Place = FWindow.pos();
    Place.setX(std::max(std::min(Place.x(), Free.right() + 1 - Outer.width()), Free.left()));
    Place.setY(std::max(std::min(Place.y(), Free.bottom() + 1 - Outer.height()), Free.top()));
    if (Place != FWindow.pos())
        FWindow.move(Place);
}

} // namespace vorlane
