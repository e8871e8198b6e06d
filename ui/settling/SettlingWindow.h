// SPDX-License-Identifier: MIT
#pragma once
// frmSettling, the Settling window: how the running estimate settles for the
// current pool. The plot (SettlingPlot.h) over its one-line summary
// (SettlingSummary.h), which every reader gets and screen readers read as the
// plot's text. A second window (ui/common/SecondaryWindow.h) that the main
// window makes on the first F4, or from the estimate's context menu.
//
// It shows the main window's TSettlingCurve, which the display tick feeds
// from what it reads under the worker's lock anyway, from the first tick on,
// whether the window was open then or not. After each tick the main window
// calls CurveChanged; while this window is hidden or minimised nothing is
// drawn, and it catches up when it is seen again. The main window also says,
// after the summary, whether its count rests (setRestNote): the summary is
// asked for it at every refresh.
//
// Ctrl+S or Save Picture asks for a file and saves the plot as PNG or SVG; a
// failed save leaves any file that was there as it was and says why.

#include <QLocale>

#include "stats/SettlingCurve.h"
#include "ui/common/SecondaryWindow.h"
#include "ui/controls/PictureView.h"
#include "ui/settling/SettlingPlot.h"

class QLabel;
class QPushButton;

namespace vorlane
{

class TfrmSettling : public TSecondaryWindow
{
    Q_OBJECT

public:
    // Curve outlives the window. Tests pass a stand-in for the file dialog.
    TfrmSettling(const TSettlingCurve& Curve, const QLocale& Locale, TErrorDisplay ErrorDisplay,
                 QWidget* Parent = nullptr,
                 TPictureView::TAskPath AskPath = TPictureView::AskPicturePath);

    // The curve has a new point, or has started again, or the note has changed.
    void CurveChanged();

    // The sentence said after the summary; empty says nothing.
    void setRestNote(TSettlingPlot::TNoteSource Source);

    // What it shows.
    const TSettlingCurve& Curve() const { return FCurve; }

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    bool Seen() const;
    void Refresh();

    const TSettlingCurve& FCurve;
    TSettlingPlot* pltSettling;
    QLabel* lblSummary;
    QPushButton* btnSave;
};

} // namespace vorlane
