// SPDX-License-Identifier: MIT
#pragma once
// frmRollHistory, the roll history window: a non-modal window of its own that
// shows the main window's TRollHistoryModel in a table, newest first, under
// a summary line (ui/RollHistorySummary.h). The main window makes it on the
// first Ctrl+H, shows and raises it on every one, and closes it with itself.
//
// What it does:
// - Enter or a double click on a roll asks for that roll's pool (PoolChosen);
//   the main window sets its fields to it and does not roll.
// - Ctrl+C copies the selected rolls, or the current one when none is
//   selected, tab-separated with a header line (ui/RollHistoryExport.h).
// - Ctrl+S or Save asks for a file and saves the whole history as CSV; a
//   failed save leaves any file that was there as it was and says why.
// - Clear empties the history once the user confirms it.
// - Escape or Ctrl+W closes the window; the history stays for the next Ctrl+H.
//
// Nothing is kept between runs: the history lives in the main window's model
// and ends with the program. Save writes the one file the user chose; the
// window writes nothing else.
//
// Errors: every action runs inside Guarded, which hands what escapes to the
// error display on behalf of this window.

#include <functional>

#include <QLocale>
#include <QMainWindow>
#include <QString>

#include "dice/PoolParameters.h"
#include "ui/ErrorDisplay.h"

class QAction;
class QLabel;
class QPushButton;
class QTableView;

namespace vorlane
{

class TRollHistoryModel;

// A main window of its own kind, so that the desktop and assistive
// technology take it for an ordinary window (a frame), not a dialog.
class TfrmRollHistory : public QMainWindow
{
    Q_OBJECT

public:
    // Asks Question on behalf of Parent; true when the user says yes.
    using TConfirm = std::function<bool(QWidget* Parent, const QString& Question)>;
    // Asks where to save, offering Suggested; empty when the user cancels.
    using TAskSavePath = std::function<QString(QWidget* Parent, const QString& Suggested)>;

    // A modal question box with Yes and No, No the default.
    static bool AskYesNo(QWidget* Parent, const QString& Question);
    // QFileDialog's save dialog for CSV files.
    static QString AskCsvSavePath(QWidget* Parent, const QString& Suggested);

    // Model outlives the window. Tests pass stand-ins for the modal boxes.
    TfrmRollHistory(TRollHistoryModel& Model, const QLocale& Locale, TErrorDisplay ErrorDisplay,
                    QWidget* Parent = nullptr, TConfirm Confirm = AskYesNo,
                    TAskSavePath AskSavePath = AskCsvSavePath);

signals:
    void PoolChosen(const vorlane::TPoolParameters& Pool);

private:
    using TAction = void (TfrmRollHistory::*)();

    void actUsePoolExecute();
    void actCopyExecute();
    void actSaveExecute();
    void btnClearClick();
    void ModelChanged();

    void Guarded(TAction Action);
    void SizeColumns();

    QLabel* lblSummary;
    QTableView* grdRolls;
    QPushButton* btnSave;
    QPushButton* btnClear;
    QAction* actUsePool;
    QAction* actCopy;
    QAction* actSave;
    QAction* actClose;

    TRollHistoryModel& FModel;
    const QLocale FLocale;
    TErrorDisplay FErrorDisplay;
    TConfirm FConfirm;
    TAskSavePath FAskSavePath;
};

} // namespace vorlane
