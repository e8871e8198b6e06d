// SPDX-License-Identifier: MIT
#pragma once
// frmVorlaneText, the main window: the five numbers, Roll, the estimate and
// the result line, as designed.
//
// How the program is put together: the entry (app/VorlaneText.cpp) makes the
// application and this window and runs the event loop. The window owns its
// controls (laid out in unitVorlaneText.ui), the display timer, a
// TRandomSource of its own for Roll, the lock FLock and the estimator worker
// FRoller (estimate/RollerThread.h); the dice engine (dice/) is pure functions.
// Each roll is also said to screen readers through FAnnouncement, which sits
// in the result strip (ui/controls/Announcement.h).
//
// Beside it, second windows of its own (ui/common/SecondaryWindow.h), each
// made on first use and closed with this one: frmChances (F2), the exact
// chance of every Required Width and Difficulty, fed every change while it
// exists; frmRollHistory (Ctrl+H), the rolls of this run, which Roll appends
// to FHistory, a model the window owns from the start; frmSavedPools (F3),
// the pools kept between runs. Each asks for a pool through a signal that
// runs UsePool. The saved pools' file is read only when a key asks for it:
// Ctrl+D keeps the current pool there and Ctrl+1 to Ctrl+9 set the first
// nine (FPoolKeeper, ui/pools/PoolKeeper.h). frmSettling (F4) draws
// FSettling, the course of the estimate, which every display tick feeds from
// the figures it has read under the lock, from the first tick on.
//
// Threads: the user-interface thread runs all of Qt and every action of the
// window; the worker's own thread runs trials and nothing else. FLock guards
// the worker's counts and estimate text. The worker runs at idle priority and
// may be preempted while it holds FLock, so the window never waits for it:
// the display tick only tries FLock for a moment and otherwise leaves the
// estimate as it is, a change hands its set over through the worker's
// lock-free mailbox, and the close stops the worker through an atomic flag.
//
// Life: FormCreate (from the constructor) creates FLock, then a parked
// FRoller with the spin positions. FormShow (every show) starts the worker,
// which only happens once, and the display timer. While the window is hidden
// or minimised, nobody can read the estimate: the worker and the timer rest
// (FollowVisibility) and go on where they were once it is seen again.
// FormClose (on close) stops the timer, asks the worker to stop and takes the
// window and its second windows off the screen, then waits for the worker's
// end, frees it and last the lock. Once the close has begun, nothing the
// window still receives runs an action.
//
// Errors: every action runs inside Guarded, which hands what escapes to the
// one guard (ui/common/Guarded.h) and so to the error display; nothing
// unwinds through Qt.
//
// Size: the window is drawn as designed, to the pixel, while the desktop's
// text (QApplication::font(), from the platform theme) is no larger than the
// design's 13 pixels. A larger desktop text, and the zoom keys (Ctrl+Plus,
// Ctrl+Minus, Ctrl+0: 100% to 200% of that, for this run), draw the whole
// design larger as one piece: every place, size and font, the focus ring and
// the strip's bevel, by one factor (ApplyScale), never larger than the
// screen's free area holds.
//
// The menu button at the top right (btnMenu, F10, Alt+M), after the designed
// controls in the Tab order, lists every window and action with its key.
//
// Language: the design holds the English texts. A longer translation of a
// button or a field's label makes room for itself before the design is
// scaled (MakeRoomForTexts): the button widens and what follows on its row
// moves along, the left column's labels push the right column along, and
// the window widens by what then passes its right edge. In English nothing
// moves.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QPointer>

#include "dice/ExactChance.h"
#include "dice/PoolParameters.h"
#include "dice/RandomSource.h"
#include "estimate/RollerThread.h"
#include "stats/SettlingCurve.h"
#include "ui/common/DesktopActions.h"
#include "ui/common/ErrorDisplay.h"
#include "ui/pools/PoolKeeper.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace vorlane
{

class TAnnouncement;
class TEstimateLabel;
class TFocusRingButton;
class TfrmChances;
class TSecondaryWindow;
class TfrmRollHistory;
class TfrmSavedPools;
class TfrmSettling;
class TNumberEdit;
class TResultLine;
class TResultStrip;
class TRollHistoryModel;
class TUpDown;

// Makes the estimator worker: its lock, its first set and the decimal
// separator of the estimate. The window takes one at construction, so that
// tests can keep the worker in sight or make its creation fail.
using TRollerFactory = std::function<std::unique_ptr<TRollerThread>(
    TRollerThread::TLock& Lock, TPoolParameters First, std::string DecimalSeparator)>;

std::unique_ptr<TRollerThread> MakeRollerThread(TRollerThread::TLock& Lock, TPoolParameters First,
                                                std::string DecimalSeparator);

class TfrmVorlaneText : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVorlaneText(TErrorDisplay ErrorDisplay = ShowErrorBox,
                             TRollerFactory RollerFactory = MakeRollerThread,
                             QWidget* Parent = nullptr);
    ~TfrmVorlaneText() override;

    // The factor the design is drawn at now: 1 as designed.
    double designScale() const { return FScale; }
    // The zoom of this run, in percent of the desktop text's size: 100 to 200.
    int zoom() const { return FZoom; }
    // Sets the five fields to Pool through the spin controls, as a user
    // would; the second windows' choices and the command line's --pool.
    void UsePool(const TPoolParameters& Pool);

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    using TAction = void (TfrmVorlaneText::*)();

    // One number field: its label, its edit and the spin control bound to it.
    struct TNumberField
    {
        QLabel* Label;
        TNumberEdit* Edit;
        TUpDown* Spin;
        TParameterRange Range;
        const char* Explanation; // a sentence with %1 to %2 for the range
    };
    std::array<TNumberField, 5> NumberFields() const;
    // The field's label without its accelerator mark, e.g. "Number of Dice".
    static QString FieldName(const TNumberField& Field);
    // What the number means, with its range, e.g. "Dice that always count as
    // 10, 0 to 10."
    static QString FieldExplanation(const TNumberField& Field);

    void FormCreate();
    void FormShow();
    void FormClose();
    void btnRollClick();
    void edtDiceChange();
    void tmrDisplayTimer();
    void FollowVisibility();
    void actCopyExecute();
    void actHelpExecute();
    void actChanceTableExecute();
    void actHistoryExecute();
    void actSettlingExecute();
    void actZoomExecute(int Percent);
    void actSavedPoolsExecute();
    void actKeepPoolExecute();
    void actQuickPoolExecute(int Index);
    void UseSavedPool(const TSavedPool& Saved);

    void Guarded(TAction Action);
    void Guarded(const std::function<void()>& Action);

    void ApplyDesignFonts(double Scale);
    void MakeMainMenu();
    void RecordDesign();
    void MakeRoomForTexts();
    // The factor FZoom asks for, no larger than fits the screen, never below 1.
    double ShownScale(int Zoom) const;
    // The largest factor whose window fits the screen's free area.
    double LargestScale() const;
    void ApplyScale();
    void KeepOnScreen();
    void BindSpinControls();
    void NameFieldsForAccessibility();
    QLineEdit* FieldOfAccelerator(const QKeyEvent& Event) const;
    TPoolParameters ParametersFromSpinControls() const;
    // Those made so far.
    QList<TSecondaryWindow*> SecondaryWindows() const;
    void UpdateExactChance();
    void ShowPoolLimit();
    QString EstimateTip() const;

    // The controls, laid out in unitVorlaneText.ui; children of the window.
    TNumberEdit* edtDice;
    TUpDown* udDice;
    TFocusRingButton* btnRoll;
    TNumberEdit* edtWidth;
    TUpDown* udWidth;
    TNumberEdit* edtHard;
    TUpDown* udHard;
    TNumberEdit* edtWiggle;
    TUpDown* udWiggle;
    TNumberEdit* edtDifficulty;
    TUpDown* udDifficulty;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    TEstimateLabel* lblEstimate;
    QTimer* tmrDisplay;
    TResultStrip* Panel1;
    TResultLine* lblRoll;
    TFocusRingButton* btnMenu;    // opens mnuMain
    QMenu* mnuMain;               // every window and action, with its key
    TAnnouncement* FAnnouncement; // in Panel1; says each roll to screen readers

    TDesktopActions FActions; // the usual keys and the result strip's menu
    QAction* actMenu;         // F10: opens mnuMain
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actZoomReset;
    TErrorDisplay FErrorDisplay;
    TRollerFactory FRollerFactory;
    TRandomSource FRandom;                     // Roll's alone, never the worker's
    const QLocale FLocale = QLocale::system(); // the user's regional number format
    std::optional<TExactChance> FExactChance;  // of the current set; empty when oversize
    // The worker's figure as the last tick that got the lock read it, with
    // what it was counted from, copied in the same hold of the lock.
    struct TShownEstimate
    {
        std::int64_t Trials = 0;
        std::int64_t Hits = 0;
        TPoolParameters Of;
        QString Figure; // empty while there is none
    } FShownEstimate;
    TSettlingCurve FSettling;                    // the figures of each tick, for frmSettling
    std::unique_ptr<TRollerThread::TLock> FLock; // declared before FRoller: freed after it
    std::unique_ptr<TRollerThread> FRoller;      // uses *FLock
    TRollHistoryModel* FHistory;                 // a child of the window
    QPointer<TfrmChances> frmChances;            // a child; made on the first F2
    QPointer<TfrmRollHistory> frmRollHistory;    // a child; made on the first Ctrl+H
    QPointer<TfrmSettling> frmSettling;          // a child; made on the first F4
    QPointer<TfrmSavedPools> frmSavedPools;      // a child; made on the first F3
    TPoolKeeper FPoolKeeper;                     // Ctrl+D and Ctrl+1 to Ctrl+9
    bool FLimiting = false;                      // edtDiceChange is lowering udDice
    bool FResting = true;                        // unseen: the worker and the display timer rest
    bool FRefreshing = false;                    // the display timer runs when the window is seen
    bool FClosing = false;
    // The designed faces, or their stand-ins where they are missing; found once.
    QString FSansFace;
    QString FMonospacedFace;
    // Each control's place as designed, which ApplyScale draws at FScale.
    struct TDesignedPlace
    {
        QWidget* Control;
        QRect Place;
    };
    std::vector<TDesignedPlace> FDesigned;
    QSize FDesignedSize;
    double FScale = 1;
    int FZoom = 100;
};

} // namespace vorlane
