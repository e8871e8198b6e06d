// SPDX-License-Identifier: MIT
#include "ui/controls/PlacedText.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace vorlane
{

// Goes through Texts in order and keeps each one that lies inside Area and is clear of Taken, of
// Data and of the texts kept before it, so earlier texts win. Boxes that only share an edge do not
// intersect and may both stay.
std::vector<TPlacedText> KeptApart(const std::vector<TPlacedText>& Texts, const QRectF& Area,
                                   const QRectF& Data, const std::vector<QRectF>& Taken)
{
    std::vector<QRectF> Used = Taken;
    Used.push_back(Data);
    std::vector<TPlacedText> Kept;
    for (const TPlacedText& Text : Texts)
    {
        const bool Inside = Area.contains(Text.Box);
        const bool Apart = std::none_of(
            Used.begin(), Used.end(), [&](const QRectF& Box) { return Box.intersects(Text.Box); });
        if (!Inside || !Apart)
            continue;
        Kept.push_back(Text);
        // A rejected text is not recorded, so it does not block the space for later ones.
        Used.push_back(Text.Box);
    }
    return Kept;
}

// Tries strides of 1, 2 and so on until neighbours are far enough apart, always starting from the
// first figure. Figures must be in order along the axis, as only neighbours are compared.
std::vector<TPlacedText> EveryNthApart(const std::vector<TPlacedText>& Figures, qreal Gap,
                                       bool Across)
{
    for (std::size_t Every = 1; Every < Figures.size(); ++Every)
    {
        std::vector<TPlacedText> Kept;
        for (std::size_t Index = 0; Index < Figures.size(); Index += Every)
            Kept.push_back(Figures[Index]);
        bool Apart = true;
        for (std::size_t Index = 1; Index < Kept.size() && Apart; ++Index)
        {
            const QRectF& A = Kept[Index - 1].Box;
            const QRectF& B = Kept[Index].Box;
            // The centres must be at least half of both sizes plus Gap apart along the chosen
            // axis. Boxes 40 wide every 30 with a Gap of 5 need 45: a stride of 1 gives 30 and
            // fails, a stride of 2 gives 60.
            Apart = Across ? std::abs(B.center().x() - A.center().x()) >=
                                 (A.width() + B.width()) / 2 + Gap
                           : std::abs(B.center().y() - A.center().y()) >=
                                 (A.height() + B.height()) / 2 + Gap;
        }
        if (Apart)
            return Kept;
    }
    // Reached with no figures, with a single one, or when no stride kept two apart; then the first
    // stands alone.
    return Figures.empty() ? Figures : std::vector<TPlacedText>{Figures.front()};
}

void DrawPlacedTexts(QPainter& Painter, const std::vector<TPlacedText>& Texts)
{
    const QFont Plain = Painter.font();
    QFont Bold = Plain;
    Bold.setBold(true);
    for (const TPlacedText& Text : Texts)
    {
        Painter.setFont(Text.Bold ? Bold : Plain);
        Painter.drawText(Text.Box, Text.Flags, Text.Text);
    }
    // Gives the painter back the font it came with, whichever the last text used.
    Painter.setFont(Plain);
}

} // namespace vorlane
