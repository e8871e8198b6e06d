// SPDX-License-Identifier: MIT
#pragma once
// TFairDicePanel, "Are the dice fair?" under the roll history's table: the
// chart of the faces rolled (FaceChart.h), and beside it the question and
// its verdict (FairDiceText.h). The window's Save Chart saves the chart
// (SaveAction).
//
// It follows the history's model: each roll that comes in is counted, the
// oldest that leaves a full history is taken back, and Clear empties the
// counts, so that the chart always shows the rolls the history lists. The
// counting goes on while the window is hidden; the chart and the line are
// drawn only when it is seen.

#include <QLocale>
#include <QWidget>

#include "dice/FaceTally.h"
#include "ui/controls/PictureView.h"

class QAction;
class QLabel;

namespace vorlane
{

class TFaceChart;
class TRollHistoryModel;

class TFairDicePanel : public QWidget
{
    Q_OBJECT

public:
    // Model outlives the panel; Guard is the window's.
    TFairDicePanel(const TRollHistoryModel& Model, const QLocale& Locale,
                   TPictureView::TGuard Guard,
                   TPictureView::TAskPath AskPath = TPictureView::AskPicturePath,
                   QWidget* Parent = nullptr);

    const TFaceTally& Faces() const { return FFaces; }
    // Asks for a file and saves the chart; nothing without a chart.
    QAction* SaveAction() const;
    // The height it takes with the whole chart, every label in it, and the
    // whole verdict beside it.
    int WholeHeight() const;

signals:
    // The chart was drawn anew; whether it has a picture to save.
    void PictureChanged(bool HasPicture);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Recount();
    void Changed();
    void Refresh();

    const TRollHistoryModel& FModel;
    TFaceTally FFaces;
    TFaceChart* chtFaces;
    QLabel* lblFairness;
    QLabel* lblHeading;
    const QLocale FLocale;
};

} // namespace vorlane
