// SPDX-License-Identifier: MIT
#pragma once
// TFaceChart, "Are the dice fair?": a bar for each face from 1 to 10, as
// often as it came up among the dice chosen (DiceChoice.h) in this run, and
// a line at the count that fair dice would show of each. Its text to screen
// readers gives the counts and the verdict, which names the dice
// (FairDiceText.h).

#include <QLocale>

#include "dice/FaceTally.h"
#include "ui/controls/PictureView.h"
#include "ui/history/DiceChoice.h"

namespace vorlane
{

class TFaceChart : public TPictureView
{
    Q_OBJECT

public:
    // Faces outlives the chart.
    TFaceChart(const TFaceTally& Faces, const QLocale& Locale, TGuard Guard,
               TAskPath AskPath = AskPicturePath, QWidget* Parent = nullptr);

    // Whose dice Faces counts, for the summary.
    void SetChoice(TDiceChoice Choice) { FChoice = Choice; }

    QString Summary() const override;
    bool HasPicture() const override;
    // Room for every label: the legend in a row over a plot of a few lines,
    // the faces and the axis's name under it.
    QSize sizeHint() const override;
    // Smaller, it leaves labels out.
    QSize minimumSizeHint() const override;

protected:
    TPictureLabels LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                            qreal Ratio) const override;
    void Paint(QPainter& Painter, const QRectF& Area,
               const TPictureColours& Colours) const override;

private:
    const TFaceTally& FFaces;
    TDiceChoice FChoice = TDiceChoice::kProgram;
    const QLocale FLocale;
};

} // namespace vorlane
