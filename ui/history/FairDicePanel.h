// SPDX-License-Identifier: MIT
#pragma once
// TFairDicePanel, "Are the dice fair?" and "How lucky was the evening?"
// under the roll history's table: the chart of the faces rolled
// (FaceChart.h), and beside it a chooser of the dice looked at (the rolls
// typed in from real dice, the program's, or both: DiceChoice.h) over the
// two questions side by side, each over its answer: the test's verdict,
// which names the dice tested, and the evening's luck with the same rolls
// (FairDiceText.h). The
// window's Save Chart saves the chart (SaveAction).
//
// The chooser starts on the typed-in dice when the history holds some, and
// on the program's otherwise; until the player chooses, the first roll typed
// in turns it to the typed-in dice. What the player chooses stays.
//
// It follows the history's model: each roll that comes in is counted toward
// its own dice and toward both, the oldest that leaves a full history is
// taken back, and Clear empties the counts, so that the chart and the luck
// always show the rolls the history lists. The luck follows a roll at a time
// (TLuckTally), which needs the model to drop only its oldest rolls, as it
// does. The counting goes on while the window is hidden; the chart and the
// lines are drawn only when it is seen.

#include <array>
#include <cstdint>

#include <QLocale>
#include <QWidget>

#include "dice/FaceTally.h"
#include "stats/EveningLuck.h"
#include "ui/controls/PictureView.h"
#include "ui/history/DiceChoice.h"

class QAction;
class QComboBox;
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

    TDiceChoice Choice() const { return FChoice; }
    // The faces of the dice chosen, as the chart shows them.
    const TFaceTally& Faces() const { return FShown; }
    // The luck of the rolls chosen, as the luck line says it.
    TEveningLuck Luck() const;
    // Asks for a file and saves the chart; nothing without a chart.
    QAction* SaveAction() const;
    // The height it takes Width wide, with the whole chart, every label in
    // it, and everything beside it whole.
    int WholeHeight(int Width) const;

signals:
    // The chart was drawn anew; whether it has a picture to save.
    void PictureChanged(bool HasPicture);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // What the rolls of one choice come to.
    struct TCounted
    {
        TFaceTally Faces;
        TLuckTally Luck;
        std::int64_t Rolls = 0;
    };

    void Recount();
    void Count(const TRollRecord& Roll);
    void UncountOldest(const TRollRecord& Roll);
    TCounted& Counted(TDiceChoice Choice);
    // Unless the player has chosen: the typed-in dice where there are some.
    void FollowTyped();
    void cmbDiceActivated(int Index);
    void Changed();
    void Refresh();

    const TRollHistoryModel& FModel;
    std::array<TCounted, kDiceChoices.size()> FCounted; // in the order of kDiceChoices
    TFaceTally FShown;                                  // the choice's, which the chart shows
    TDiceChoice FChoice = TDiceChoice::kProgram;
    bool FChosen = false; // by the player
    QComboBox* cmbDice;
    TFaceChart* chtFaces;
    QWidget* FBeside; // the chooser, the questions and their answers
    QLabel* lblFairness;
    QLabel* lblLuck;
    const QLocale FLocale;
};

} // namespace vorlane
