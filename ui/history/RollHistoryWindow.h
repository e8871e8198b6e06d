// SPDX-License-Identifier: MIT
#pragma once
// frmRollHistory, the Roll History: the main window's TRollHistoryModel in a
// table, newest first, under a summary line (RollHistorySummary.h). A second
// window (ui/common/SecondaryWindow.h) that the main window makes on the
// first Ctrl+H.
//
// What it does:
// - It opens with the newest roll selected and the keyboard on it, the
//   current row in the focus ring; a screen reader reads a row cell by cell
//   with the column names ("Time 21:34:10, Dice 3, ..., Result 2 / 3 / 6,
//   Verdict Failure"). It opens as large as every column, the ten newest
//   rows and the whole chart take, where the screen has the room; in a
//   smaller window the table scrolls and the chart leaves labels out.
// - Enter or a double click on a roll asks for that roll's pool (PoolChosen)
//   and gives the keyboard back to the main window, Shift+Enter asks and
//   stays; the main window sets its fields to it and does not roll.
// - Ctrl+C copies the selected rolls, or the current one when none is
//   selected, tab-separated with a header line (RollHistoryExport.h).
// - Ctrl+S or Save asks for a file and saves the whole history as CSV; a
//   failed save leaves any file that was there as it was and says why. A
//   name without a suffix gets ".csv". The first save of a run starts in the
//   documents folder, each later one where the one before saved.
// - Clear empties the history once the user confirms it.
// - Escape or Ctrl+W closes the window; the history stays for the next Ctrl+H.
// - Under the table, "Are the dice fair?" (FairDicePanel.h) charts the faces
//   of the rolls listed and tests them for fairness; Ctrl+S on the chart
//   saves it as a picture.
//
// Nothing is kept between runs: the history lives in the main window's model
// and ends with the program. Save writes the one file the user chose; the
// window writes nothing else.

#include <functional>

#include <QLocale>
#include <QString>

#include "dice/PoolParameters.h"
#include "ui/common/Confirm.h"
#include "ui/common/SecondaryWindow.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QSplitter;
class QTableView;

namespace vorlane
{

class TFairDicePanel;
class TRollHistoryModel;

class TfrmRollHistory : public TSecondaryWindow
{
    Q_OBJECT

public:
    // Asks where to save, offering Suggested (a path); empty when the user
    // cancels.
    using TAskSavePath = std::function<QString(QWidget* Parent, const QString& Suggested)>;

    // QFileDialog's save dialog for CSV files, in Suggested's folder with its
    // name offered; a name typed without a suffix gets ".csv".
    static QString AskCsvSavePath(QWidget* Parent, const QString& Suggested);

    // Model outlives the window. Tests pass stand-ins for the modal boxes.
    TfrmRollHistory(TRollHistoryModel& Model, const QLocale& Locale, TErrorDisplay ErrorDisplay,
                    QWidget* Parent = nullptr, TConfirm Confirm = AskYesNo,
                    TAskSavePath AskSavePath = AskCsvSavePath);

signals:
    void PoolChosen(const vorlane::TPoolParameters& Pool);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The newest roll current and selected, the keyboard on it.
    void SelectNewest();
    void actUsePoolExecute();
    void actCopyExecute();
    void actSaveExecute();
    void btnClearClick();
    void ModelChanged();

    void SizeColumns();
    // Of the rows First to Last, the widest text of Column, with its padding.
    int GrownWidth(int Column, int First, int Last) const;
    // The faces and the sets made as wide as rows First to Last need.
    void GrowColumns(int First, int Last);
    // The window's size: every column, the newest rows, the whole chart.
    void FitContents();

    QLabel* lblSummary;
    QTableView* grdRolls;
    QPushButton* btnSave;
    QPushButton* btnSaveChart;
    QPushButton* btnClear;
    QAction* actUsePool;
    QAction* actCopy;
    QAction* actSave;
    TFairDicePanel* FFaces;
    QScrollArea* scrFaces;
    QSplitter* FPanes;
    QSize FWholeTable; // every column and the newest rows in sight

    TRollHistoryModel& FModel;
    const QLocale FLocale;
    TConfirm FConfirm;
    TAskSavePath FAskSavePath;
    QString FSaveFolder; // where the next save starts
};

} // namespace vorlane
