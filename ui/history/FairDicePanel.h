// SPDX-License-Identifier: MIT
#pragma once
// TFairDicePanel, "Are the dice fair?" under the roll history's table: the
// chart of the faces rolled (FaceChart.h) over its verdict line
// (FairDiceText.h), with Save Chart beside it.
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

class QLabel;
class QPushButton;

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
    QPushButton* btnSaveChart;
    const QLocale FLocale;
};

} // namespace vorlane
