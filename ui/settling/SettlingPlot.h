// SPDX-License-Identifier: MIT
#pragma once
// TSettlingPlot, the settling of the estimate for the current pool: the
// estimate in percent at each display tick against the rolls counted, on a
// logarithmic axis from the first tick to the latest; the exact chance as a
// line; and around it the band where 95% of estimates fall at each count
// (stats/EstimateBand.h). The points wander at first and close in on the
// line, inside the band, as the count grows. Its text to screen readers is
// the summary line (SettlingSummary.h).
//
// It draws the curve it is given (stats/SettlingCurve.h), at most a few
// thousand points; where more points than pixels meet at the axis's end, only
// the lowest, the highest, the first and the last of each column of pixels
// are drawn, which looks the same.

#include <QLocale>

#include "stats/SettlingCurve.h"
#include "ui/controls/PictureView.h"

namespace vorlane
{

class TSettlingPlot : public TPictureView
{
    Q_OBJECT

public:
    // Curve outlives the plot.
    TSettlingPlot(const TSettlingCurve& Curve, const QLocale& Locale, TGuard Guard,
                  TAskPath AskPath = AskPicturePath, QWidget* Parent = nullptr);

    QString Summary() const override;
    bool HasPicture() const override;
    QSize sizeHint() const override { return {720, 400}; }
    // Smaller, it leaves labels out.
    QSize minimumSizeHint() const override;

protected:
    TPictureLabels LabelsIn(const QRectF& Area, const QFontMetricsF& Metrics,
                            qreal Ratio) const override;
    void Paint(QPainter& Painter, const QRectF& Area,
               const TPictureColours& Colours) const override;

private:
    // With nothing to plot: the summary in the middle.
    std::vector<TPictureLabel> SummaryLabels(const QRectF& Area,
                                             const QFontMetricsF& Metrics) const;

    const TSettlingCurve& FCurve;
    const QLocale FLocale;
};

} // namespace vorlane
