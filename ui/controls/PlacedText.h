// SPDX-License-Identifier: MIT
#pragma once
// The labels a picture draws, laid out before they are drawn: each text with
// the box it takes, kept only where it lies inside the picture, off its data
// and off every label kept before it, the more important first; what does not
// fit is left out rather than drawn over another.

#include <vector>

#include <QRectF>
#include <QString>

class QPainter;

namespace vorlane
{

struct TPlacedText
{
    QRectF Box;
    QString Text;
    int Flags = Qt::AlignCenter;
    bool Bold = false;
};

// Of Texts, in their order of importance, those that lie within Area, off
// Data and off Taken (what is drawn there already, such as a legend) and off
// every text kept before them.
std::vector<TPlacedText> KeptApart(const std::vector<TPlacedText>& Texts, const QRectF& Area,
                                   const QRectF& Data, const std::vector<QRectF>& Taken = {});

// Of the figures along one axis, in their order, every Nth, at the least N
// that keeps each at least Gap from the next: every other figure, then
// every third, rather than two drawn over each other. Across for an axis
// along the picture, else up it.
std::vector<TPlacedText> EveryNthApart(const std::vector<TPlacedText>& Figures, qreal Gap,
                                       bool Across);

// Draws each of Texts in its box, in the painter's pen, bold where it says.
void DrawPlacedTexts(QPainter& Painter, const std::vector<TPlacedText>& Texts);

} // namespace vorlane
