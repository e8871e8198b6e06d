// SPDX-License-Identifier: MIT
#pragma once
// frmVorlaneText, the main window: the five numbers, Roll, the estimate and
// the result line, as designed.
//
// How the program is put together: the entry (app/VorlaneText.cpp) makes the
// application and this window and runs the event loop. The dice engine
// (dice/) is pure functions; the estimator worker (estimate/RollerThread.h)
// rolls on a thread of its own; each second window has a folder of its own
// (ui/chances, ui/history, ui/pools, ui/settling), and ui/common holds what
// they share: the pool's fields described once (PoolFields.h), the help
// box, the usual keys, the one guard and the base of the second windows.
//
// Who owns what. The window owns:
// - its form FForm, the controls laid out in unitVorlaneText.ui under their
//   designed names, each a child of the window; FFields says which of them
//   show each field of the pool (FieldControls.h), and the code beside them
//   makes btnMenu, its menu mnuMain, tmrDisplay and FAnnouncement, which
//   says each roll to screen readers from the result strip;
// - the lock FLock and the worker FRoller, made in FormCreate and freed in
//   FormClose, the worker first;
// - FRandom, a TRandomSource of its own for Roll, never the worker's;
// - FHistory, the rolls of this run, which Roll appends to and the Roll
//   History shows; FSettling, the course of the estimate, which every display
//   tick feeds and the Settling window draws; FExactChance of the current
//   set, worked out on every change;
// - the second windows, each made on first use (OpenOnFirstUse) and closed
//   and ended with this one: the windows of figures, each fed every change
//   while it exists (ShowPoolFigures): frmChances (F2), frmChanceByDice
//   (F6), frmRollShapes (F7) and frmComparePools (F8); then frmRollHistory
//   (Ctrl+H); frmSavedPools (F3); frmSettling (F4). Each asks for a pool by a signal, which runs
//   UsePool; none calls back into this window;
// - FPoolTrail, the pool held now and the one held before the last change,
//   which the Compare Pools window sets beside it; UsePool makes one change
//   of the fields it writes;
// - FPoolKeeper, what Ctrl+D and Ctrl+1 to Ctrl+9 do with the saved pools'
//   file, which is read only when a key asks for it;
// - FScaler, which draws the design at the factor the desktop's text and
//   the zoom keys ask for (DesignScaler.h), and FFieldKeys, the fields'
//   Alt letters (FieldKeys.h).
//
// Threads: the user-interface thread runs all of Qt and every action of the
// window; the worker's own thread runs trials and nothing else. FLock guards
// the worker's counts, its estimate text and the set they were counted
// from. The worker runs at idle priority and may be preempted while it holds
// FLock, so the window never waits for it: the display tick only tries FLock
// for a moment and otherwise leaves the estimate as it is, a change hands
// its set over through the worker's lock-free mailbox, and the close stops
// the worker through an atomic flag. Nothing else is shared between threads.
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
// Where things go. unitVorlaneText.cpp tells the window's story in the
// order it happens: create, show, roll, change, tick, close, and the second
// windows it opens. unitVorlaneText_Design.cpp draws the design: the fields
// from the table of fields, the fonts, the room for longer translations, the
// scale. unitVorlaneText_Menu.cpp makes the menu and holds the actions that
// only the menu and the keys reach (copy, help, zoom, the saved pools' keys).
// So:
// - what a roll shows and records (the result line with its reading, what
//   is announced, what Copy takes, the history's row): ShowRoll, which
//   btnRollClick hands each roll to; a roll made with real dice and typed in
//   (Ctrl+T, TTypedRollBox) goes the same way from actTypeRollExecute,
//   marked as typed;
// - what a change hands on (the worker, the exact chance, the trail of
//   pools, the windows of figures): edtDiceChange;
// - what the display shows every tick, what it feeds the Settling window and
//   whether the worker may rest: tmrDisplayTimer;
// - a new column of the roll history: TRollHistoryModel's column enum, which
//   the table, its copy and the CSV file iterate;
// - a new second window: its action's handler here and its entry in
//   TDesktopActions, which puts it in the menu, the strip's menu and the help
//   (ui/common/SecondaryWindow.h has the recipe); what every second window
//   does, such as fitting itself and giving the keyboard back, is
//   TSecondaryWindow's;
// - a new entry of the menu, or a key of the window's own: MakeMainMenu, and
//   the list of actions actHelpExecute hands the help; a new line of the
//   help: ui/common/HelpBox.cpp;
// - a new field of the pool: its member in dice/PoolParameters.h, its row in
//   ui/common/PoolFields.h, its controls in unitVorlaneText.ui and
//   FieldControls.h, and its number in the sentences that name a pool's
//   numbers (ui/pools/SavedPool.cpp).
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
// Language: the design holds the English texts, and the fields' labels come
// from the table of fields. A longer translation of a button or a field's
// label makes room for itself before the design is scaled
// (MakeRoomForTexts): the button widens and what follows on its row moves
// along, the left column's labels push the right column along, and the
// window widens by what then passes its right edge. In English nothing
// moves.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QPointer>

#include "dice/ExactChance.h"
#include "dice/PoolParameters.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"
#include "dice/RollReading.h"
#include "estimate/RollerThread.h"
#include "stats/SettlingCurve.h"
#include "ui/common/DesktopActions.h"
#include "ui/common/ErrorDisplay.h"
#include "ui/common/PoolFields.h"
#include "ui/main/DesignScaler.h"
#include "ui/main/FieldControls.h"
#include "ui/main/FieldKeys.h"
#include "ui/main/PoolTrail.h"
#include "ui/main/SettleWatch.h"
#include "ui/pools/PoolKeeper.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;

namespace Ui
{
class frmVorlaneText;
}

namespace vorlane
{

class TAnnouncement;
class TFocusRingButton;
class TfrmChanceByDice;
class TfrmChances;
class TfrmComparePools;
class TfrmRollShapes;
class TSecondaryWindow;
class TfrmRollHistory;
class TfrmSavedPools;
class TfrmSettling;
class TNumberEdit;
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
    double designScale() const { return FScaler.Scale(); }
    // The zoom of this run, in percent of the desktop text's size: 100 to 200.
    int zoom() const { return FScaler.Zoom(); }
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

private:
    using TAction = void (TfrmVorlaneText::*)();

    // One field of the pool as the window shows it: its label, its edit and
    // the spin control bound to it.
    struct TNumberField
    {
        const TPoolField* Field;
        QLabel* Label;
        TNumberEdit* Edit;
        TUpDown* Spin;
        TFieldControls::TColumn Column;
    };

    // The story, in unitVorlaneText.cpp.
    void FormCreate();
    void FormShow();
    void FollowVisibility();
    void FollowRest();
    void btnRollClick();
    // Typed: made with real dice at the table, its faces typed in.
    void ShowRoll(const TPoolParameters& Pool, const TPoolRoll& Roll, bool Typed = false);
    void edtDiceChange();
    void UpdateExactChance();
    void ShowPoolFigures(const TPoolParameters& Pool);
    void ShowPoolLimit();
    void tmrDisplayTimer();
    QString EstimateTip() const;
    void FormClose();
    void actChanceTableExecute();
    void actChanceByDiceExecute();
    void actRollShapesExecute();
    void actComparePoolsExecute();
    void actHistoryExecute();
    void actSettlingExecute();
    void actSavedPoolsExecute();
    void UseSavedPool(const TSavedPool& Saved);
    // A cell's or a roll's pool, and what it set said to screen readers.
    void UsePoolAndSayIt(const TPoolParameters& Pool);
    void SetPool(const TPoolParameters& Pool);
    TPoolParameters ParametersFromSpinControls() const;
    // Those made so far.
    QList<TSecondaryWindow*> SecondaryWindows() const;

    void Guarded(TAction Action);
    void Guarded(const std::function<void()>& Action);
    // Runs Handler, guarded, on every Signal of Sender, until the window goes.
    template <typename TSender, typename TSignal>
    void Wire(TSender* Sender, TSignal Signal, std::function<void()> Handler);

    // The design, in unitVorlaneText_Design.cpp.
    void FindFields();
    void SetUpFields();
    void SetUpReadouts();
    void ApplyDesignFonts(double Scale);
    void RecordDesign();
    void MakeRoomForTexts();
    void ApplyScale();

    // The menu and the keys, in unitVorlaneText_Menu.cpp.
    void MakeMainMenu();
    void actCopyExecute();
    void actTypeRollExecute();
    void ShowTypedRoll();
    void actSayEstimateExecute();
    void actHelpExecute();
    void actZoomExecute(int Percent);
    void actKeepPoolExecute();
    void actQuickPoolExecute(int Index);
    void actKeepCountingExecute();

    const std::unique_ptr<Ui::frmVorlaneText> FForm; // the designed controls
    std::array<TNumberField, kPoolFieldCount> FFields{};
    TFocusRingButton* btnMenu;    // opens mnuMain
    QMenu* mnuMain;               // every window and action, with its key
    QTimer* tmrDisplay;           // the display tick
    TAnnouncement* FAnnouncement; // in Panel1; says each roll to screen readers

    TDesktopActions FActions; // the usual keys and the result strip's menu
    QAction* actMenu;         // F10: opens mnuMain
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actZoomReset;
    QAction* actKeepCounting; // checked: the worker never rests while shown
    TErrorDisplay FErrorDisplay;
    TRollerFactory FRollerFactory;
    TRandomSource FRandom;                     // Roll's alone, never the worker's
    const QLocale FLocale = QLocale::system(); // the user's regional number format
    std::optional<TExactChance> FExactChance;  // of the current set; empty when oversize
    // The roll the result line shows, for Copy; none before the first.
    struct TShownRoll
    {
        TPoolParameters Pool;
        QString Line;
        TRollReading Reading;
        bool Typed = false;
    };
    std::optional<TShownRoll> FShownRoll;
    // A roll typed in whose box has closed, shown once the window has the
    // keyboard back: a screen reader says the move of the focus first, and
    // would cut short a roll said before it.
    struct TTypedRoll
    {
        TPoolParameters Pool;
        TPoolRoll Roll;
    };
    std::optional<TTypedRoll> FTypedRoll;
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
    TSettleWatch FSettle{TPoolParameters{}};     // whether the figure shown is settled
    TPoolTrail FPoolTrail;                       // the pool held now and the one before
    std::unique_ptr<TRollerThread::TLock> FLock; // declared before FRoller: freed after it
    std::unique_ptr<TRollerThread> FRoller;      // uses *FLock
    TRollHistoryModel* FHistory;                 // a child of the window
    QPointer<TfrmChances> frmChances;            // a child; made on the first F2
    QPointer<TfrmChanceByDice> frmChanceByDice;  // a child; made on the first F6
    QPointer<TfrmRollShapes> frmRollShapes;      // a child; made on the first F7
    QPointer<TfrmComparePools> frmComparePools;  // a child; made on the first F8
    QPointer<TfrmRollHistory> frmRollHistory;    // a child; made on the first Ctrl+H
    QPointer<TfrmSettling> frmSettling;          // a child; made on the first F4
    QPointer<TfrmSavedPools> frmSavedPools;      // a child; made on the first F3
    TPoolKeeper FPoolKeeper;                     // Ctrl+D and Ctrl+1 to Ctrl+9
    TDesignScaler FScaler;                       // the design, drawn at one factor
    TFieldKeys FFieldKeys;                       // the fields' Alt letters
    // What Wire connected, cut before the controls go: tearing them down can
    // still move the focus and so rewrite an edit.
    QList<QMetaObject::Connection> FWiring;
    bool FLimiting = false;   // edtDiceChange is lowering udDice
    bool FUnseen = true;      // the worker and the display timer rest
    bool FWorkerRests = true; // unseen, or the figure shown is settled: paused
    bool FRefreshing = false; // the display timer runs when the window is seen
    bool FClosing = false;
};

} // namespace vorlane
