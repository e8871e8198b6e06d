// SPDX-License-Identifier: MIT
// The main window's story, in the order it happens: made and created, shown,
// a roll, a change, the display tick, the close, and the second windows it
// opens. How it is drawn is unitVorlaneText_Design.cpp; its menu and the
// actions only the menu and the keys reach, unitVorlaneText_Menu.cpp.
#include "ui/main/unitVorlaneText.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

#include "dice/RollText.h"
#include "estimate/TryLockFor.h"
#include "ui/bydice/ChanceByDiceWindow.h"
#include "ui/chances/ChancesWindow.h"
#include "ui/common/ApplicationIcon.h"
#include "ui/common/Guarded.h"
#include "ui/common/LabelNumbers.h"
#include "ui/common/Outcome.h"
#include "ui/common/PoolLimit.h"
#include "ui/common/RollReadingText.h"
#include "ui/compare/ComparePoolsWindow.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/NumberEdit.h"
#include "ui/controls/UpDown.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistoryWindow.h"
#include "ui/main/DesignScale.h"
#include "ui/main/EstimateTip.h"
#include "ui/pools/SavedPoolsWindow.h"
#include "ui/settling/SettlingWindow.h"
#include "ui/shapes/RollShapesWindow.h"
#include "ui_unitVorlaneText.h"

namespace vorlane
{

namespace
{

constexpr int kEditMaxLength = 32;
constexpr QPoint kWindowPosition{190, 103};
// The menu button, in the free corner at the top right: level with Roll, as
// tall as it, and the window's margin from its right edge.
constexpr QRect kMenuButtonPlace{438, 8, 75, 25};

// The worker's thread could not be made, or not at idle priority.
std::runtime_error EstimatorFailure(const std::system_error& Error)
{
    //: %1 is the system's reason, e.g. "Resource temporarily unavailable".
    return std::runtime_error(vorlane::TfrmVorlaneText::tr("The estimator could not be started: %1")
                                  .arg(QString::fromStdString(Error.code().message()))
                                  .toStdString());
}

} // namespace

std::unique_ptr<TRollerThread> MakeRollerThread(TRollerThread::TLock& Lock, TPoolParameters First,
                                                std::string DecimalSeparator)
{
    return std::make_unique<TRollerThread>(Lock, First, std::move(DecimalSeparator));
}

TfrmVorlaneText::TfrmVorlaneText(TErrorDisplay ErrorDisplay, TRollerFactory RollerFactory,
                                 QWidget* Parent)
    : QDialog(Parent), FForm(std::make_unique<Ui::frmVorlaneText>()),
      FErrorDisplay(std::move(ErrorDisplay)), FRollerFactory(std::move(RollerFactory)),
      FPoolKeeper(TPoolStore::DefaultPath(), FErrorDisplay), FScaler(*this)
{
    FForm->setupUi(this);
    FindFields();
    btnMenu = new TFocusRingButton(this);
    btnMenu->setObjectName(QStringLiteral("btnMenu"));
    btnMenu->setGeometry(kMenuButtonPlace);
    FAnnouncement = new TAnnouncement(FForm->Panel1);

    // A top-level window rather than Qt's dialog type, so the desktop lists
    // it like any program's window; the frame keeps only menu and close box.
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    move(kWindowPosition);

    ApplyDesignFonts(1);
    SetUpFields();
    RecordDesign();
    SetUpReadouts();

    tmrDisplay = new QTimer(this);
    tmrDisplay->setObjectName(QStringLiteral("tmrDisplay"));
    tmrDisplay->setInterval(kDisplayInterval);
    // A coarse timer may fire up to 5% early; each tick waits the full interval.
    tmrDisplay->setTimerType(Qt::PreciseTimer);

    FActions = MakeDesktopActions(*this, *FForm->Panel1);
    MakeMainMenu();
    MakeRoomForTexts();
    FForm->lblEstimate->addAction(FActions.ChanceTable);
    FForm->lblEstimate->addAction(FActions.Settling);
    FForm->lblEstimate->setContextMenuPolicy(Qt::ActionsContextMenu);
    FHistory = new TRollHistoryModel(this);
    FHistory->setObjectName(QStringLiteral("RollHistory"));

    FForm->btnRoll->setFocus();
    QList<TFieldKeys::TField> Letters;
    for (const TNumberField& Shown : FFields)
        Letters.append({Shown.Label, Shown.Edit});
    FFieldKeys.Watch(*FForm->btnRoll, Letters);
    // The estimate takes the keyboard too (Tab): the Alt keys work there.
    FForm->lblEstimate->installEventFilter(&FFieldKeys);
    for (const TNumberField& Shown : FFields)
        // No entry needs more than two digits; a pasted megabyte would make
        // every keystroke crawl.
        Shown.Edit->setMaxLength(kEditMaxLength);

    Guarded(&TfrmVorlaneText::FormCreate);
    // As large as the desktop's text asks for, from the start.
    Guarded(&TfrmVorlaneText::ApplyScale);

    // Wired only now: taking the starting values above reports nothing.
    const auto Run = [this](TAction Action) { return [this, Action] { (this->*Action)(); }; };
    Wire(FForm->btnRoll, &QPushButton::clicked, Run(&TfrmVorlaneText::btnRollClick));
    for (const TNumberField& Shown : FFields)
        Wire(Shown.Spin, &TUpDown::buddyTextChanged, Run(&TfrmVorlaneText::edtDiceChange));
    Wire(tmrDisplay, &QTimer::timeout, Run(&TfrmVorlaneText::tmrDisplayTimer));
    const std::pair<QAction*, TAction> Actions[] = {
        {FActions.Copy, &TfrmVorlaneText::actCopyExecute},
        {FActions.TypeRoll, &TfrmVorlaneText::actTypeRollExecute},
        {FActions.SayEstimate, &TfrmVorlaneText::actSayEstimateExecute},
        {FActions.Help, &TfrmVorlaneText::actHelpExecute},
        {FActions.ChanceTable, &TfrmVorlaneText::actChanceTableExecute},
        {FActions.ChanceByDice, &TfrmVorlaneText::actChanceByDiceExecute},
        {FActions.RollShapes, &TfrmVorlaneText::actRollShapesExecute},
        {FActions.ComparePools, &TfrmVorlaneText::actComparePoolsExecute},
        {FActions.History, &TfrmVorlaneText::actHistoryExecute},
        {FActions.Settling, &TfrmVorlaneText::actSettlingExecute},
        {FActions.SavedPools, &TfrmVorlaneText::actSavedPoolsExecute},
        {FActions.KeepPool, &TfrmVorlaneText::actKeepPoolExecute},
    };
    for (const auto& [Action, Handler] : Actions)
        Wire(Action, &QAction::triggered, Run(Handler));
    for (int Index = 0; Index < FActions.QuickPools.size(); ++Index)
        Wire(FActions.QuickPools[Index], &QAction::triggered,
             [this, Index] { actQuickPoolExecute(Index); });
    Wire(actKeepCounting, &QAction::triggered, Run(&TfrmVorlaneText::actKeepCountingExecute));
    Wire(actMenu, &QAction::triggered, [this] { btnMenu->showMenu(); });
    Wire(actZoomIn, &QAction::triggered, [this] { actZoomExecute(zoom() + kZoomStep); });
    Wire(actZoomOut, &QAction::triggered, [this] { actZoomExecute(zoom() - kZoomStep); });
    Wire(actZoomReset, &QAction::triggered, [this] { actZoomExecute(kLeastZoom); });
    // As the close box: through the close event, so FormClose runs.
    for (const QAction* Closing : {FActions.Quit, FActions.Close})
        FWiring << connect(Closing, &QAction::triggered, this, &QWidget::close);
}

TfrmVorlaneText::~TfrmVorlaneText()
{
    // None of what the controls still send as they are torn down may reach
    // an action of a half-destroyed window.
    for (const QMetaObject::Connection& Connection : std::as_const(FWiring))
        disconnect(Connection);
    // Before the model the history shows, which is the older child.
    qDeleteAll(SecondaryWindows());
}

template <typename TSender, typename TSignal>
void TfrmVorlaneText::Wire(TSender* Sender, TSignal Signal, std::function<void()> Handler)
{
    FWiring << connect(Sender, Signal, this,
                       [this, Handler = std::move(Handler)] { Guarded(Handler); });
}

void TfrmVorlaneText::FormCreate()
{
    // Empty, they keep their places until their first text; measuring their
    // faces now would load them before the window is on the screen.
    FForm->lblRoll->setText(QString());
    FForm->lblEstimate->setText(QString());
    FLock = std::make_unique<TRollerThread::TLock>();
    UpdateExactChance();
    try
    {
        // No lock needed: the worker's thread is parked until Start, which
        // publishes these values to it.
        FRoller = FRollerFactory(*FLock, ParametersFromSpinControls(),
                                 FLocale.decimalPoint().toStdString());
        FRoller->Pause(); // until the window is seen
        FSettle.Restart(ParametersFromSpinControls());
    }
    catch (const std::system_error& Error)
    {
        // The window goes on without an estimate; say which part is missing.
        throw EstimatorFailure(Error);
    }
}

void TfrmVorlaneText::FormShow()
{
    if (!FRoller)
        return; // FormCreate failed and has been reported: no estimate to show
    // Shown minimised, the worker starts resting and the estimate waits for
    // the window to be restored.
    FRoller->Start();
    FRefreshing = true;
    if (!FUnseen)
        tmrDisplay->start();
}

void TfrmVorlaneText::FollowVisibility()
{
    const bool Unseen = !isVisible() || isMinimized();
    if (Unseen == FUnseen || !FRoller)
        return;
    FUnseen = Unseen;
    FollowRest();
    if (FUnseen)
        tmrDisplay->stop();
    else if (FRefreshing)
        tmrDisplay->start();
}

void TfrmVorlaneText::FollowRest()
{
    // Either rest is reason enough: unseen, nobody reads the figure; settled,
    // it would not change. Restored while settled, the worker rests on, and
    // the display timer shows the last figure it counted.
    const bool Rests = FUnseen || FSettle.State().Rests();
    if (Rests == FWorkerRests || !FRoller)
        return;
    if (Rests)
        FRoller->Pause();
    else
    {
        try
        {
            FRoller->Resume(); // a resting worker has no thread: it makes one
        }
        catch (const std::system_error& Error)
        {
            throw EstimatorFailure(Error); // it rests on; the next reason to count tries again
        }
    }
    FWorkerRests = Rests;
}

void TfrmVorlaneText::btnRollClick()
{
    FRandom.ReseedFromClock(); // presses queued into one millisecond still differ
    const TPoolParameters Pool = ParametersFromSpinControls();
    // "Too Large" ends here, with no roll, and says why.
    const TPoolRoll Roll = [&]
    {
        try
        {
            return RollPool(Pool, FRandom);
        }
        catch (const ERangeError&)
        {
            if (PoolSize(Pool) <= kMaxPoolSize)
                throw;
            //: The error box's message for a pool of more than ten dice, which is not rolled.
            throw EExplainedError(tr("Too Large").toStdString(), PoolLimitReason(PoolSize(Pool)));
        }
    }();
    ShowRoll(Pool, Roll);
}

void TfrmVorlaneText::ShowRoll(const TPoolParameters& Pool, const TPoolRoll& Roll, bool Typed)
{
    const QString Line = QString::fromStdString(FormatRollText(Roll.Faces));
    const TRollReading Reading = ReadRoll(Pool, Roll.Faces);
    FForm->lblRoll->ShowRoll(Line, Roll.Success,
                             {Reading.Line, ReadingSummary(Reading), ReadingTip(Pool, Reading)});
    FAnnouncement->Announce(SpokenReadRoll(Line, Reading));
    FShownRoll = {Pool, Line, Reading, Typed};
    FActions.Copy->setEnabled(true);
    FHistory->Append({QDateTime::currentDateTime(), Pool, Line, Roll.Success, Typed});
}

void TfrmVorlaneText::edtDiceChange()
{
    // Lowering udDice rewrites edtDice, whose change runs this action again,
    // nested; the run that lowers the dice hands the final set over itself.
    if (FLimiting)
        return;
    TUpDown& udDice = *FForm->udDice;
    const std::int32_t DiceBefore = udDice.position();
    {
        const QScopedValueRollback Limiting(FLimiting, true);
        // A step at a time, so that the edit shows each lowered value.
        while (const std::optional<TPoolParameters> Lowered =
                   LowerDiceOnce(ParametersFromSpinControls()))
            udDice.setPosition(Lowered->Dice);
    }
    if (udDice.position() < DiceBefore)
    {
        // The dice gave way to Hard or Wiggle: said, and shown at the field.
        const QString Note = tr("Number of Dice lowered to %1: the pool holds at most %2 dice")
                                 .arg(udDice.position())
                                 .arg(kMaxPoolSize);
        udDice.ShowNotice(Note);
        FAnnouncement->Announce(Note);
    }
    if (FRoller)
        FRoller->SetParameters(ParametersFromSpinControls());
    // A new set is counted from the start, and settles on its own.
    FSettle.Restart(ParametersFromSpinControls());
    FollowRest();
    UpdateExactChance();
    ShowPoolLimit();
}

void TfrmVorlaneText::UpdateExactChance()
{
    // Worked out here, on every change, so each tick only has to show it.
    const TPoolParameters Parameters = ParametersFromSpinControls();
    FExactChance.reset();
    if (PoolSize(Parameters) <= kMaxPoolSize)
        FExactChance = ExactChance(Parameters);
    FPoolTrail.Follow(Parameters);
    ShowPoolFigures(Parameters);
}

void TfrmVorlaneText::ShowPoolFigures(const TPoolParameters& Pool)
{
    if (frmChances)
        frmChances->ShowPool(Pool);
    if (frmChanceByDice)
        frmChanceByDice->ShowPool(Pool);
    if (frmRollShapes)
        frmRollShapes->ShowPool(Pool);
    if (frmComparePools)
        frmComparePools->ShowPools(Pool, FPoolTrail.Before());
}

void TfrmVorlaneText::ShowPoolLimit()
{
    // Only Hard and Wiggle can hold a pool above ten dice: the dice have
    // given way as far as they can. They are marked as typed nonsense is,
    // with the reason, until the pool fits again.
    const std::int64_t Size = PoolSize(ParametersFromSpinControls());
    const QString Reason = Size > kMaxPoolSize ? PoolLimitReason(Size) : QString();
    FForm->udHard->setConflict(Reason);
    FForm->udWiggle->setConflict(Reason);
}

void TfrmVorlaneText::tmrDisplayTimer()
{
    tmrDisplay->stop();
    FRefreshing = false; // until this tick has ended well
    // The worker holds the lock a few nanoseconds per trial, but at idle
    // priority on a busy machine it can be preempted holding it for seconds.
    // Then this tick reads nothing: a stuck worker changes nothing.
    std::unique_lock Held(*FLock, std::defer_lock);
    if (TryLockFor(Held, TRollerThread::kReadPatience))
    {
        const std::string Text = FRoller->EstimateText(Held);
        const std::int64_t Trials = FRoller->Trials(Held);
        const std::int64_t Hits = FRoller->Hits(Held);
        const TPoolParameters Of = FRoller->Parameters(Held);
        Held.unlock();
        // At rest the counts stand still, and so does all that they draw.
        const bool Moved = Trials != FShownEstimate.Trials || Hits != FShownEstimate.Hits ||
                           Of != FShownEstimate.Of;
        const TSettleState::TKind Before = FSettle.State().Kind;
        FShownEstimate = {Trials, Hits, Of, QString::fromStdString(Text)};
        FSettling.Follow(Of, Trials, Hits);
        FSettle.Follow(Of, Trials, Hits);
        FollowRest();
        if (frmSettling && (Moved || FSettle.State().Kind != Before))
            frmSettling->CurveChanged();
    }
    // Until the worker has taken up the latest set, what it counted is
    // another pool's: the label shows no figure rather than a wrong one, and
    // the figure comes back at the first tick after the take-up.
    const bool OfTheLatestSet = FShownEstimate.Of == FRoller->LatestParameters();
    FForm->lblEstimate->ShowFigure(OfTheLatestSet ? FShownEstimate.Figure : QString());
    // Not reached after an error: the estimate then stops refreshing.
    FRefreshing = true;
    tmrDisplay->start();
}

QString TfrmVorlaneText::EstimateTip() const
{
    // The figure was counted from the set the worker had taken up at the
    // last tick; until it takes up the latest one, that count is another
    // set's and is not given beside the latest set's exact chance.
    TRollsBehind Rolls;
    if (FRoller && !FShownEstimate.Figure.isEmpty())
    {
        Rolls.Trials = FShownEstimate.Trials;
        Rolls.State = FShownEstimate.Of == FRoller->LatestParameters() ? TRollsBehind::kCounted
                                                                       : TRollsBehind::kRestarting;
        Rolls.Rest = FSettle.State();
    }
    return EstimateTipText(FExactChance, Rolls, PoolSize(ParametersFromSpinControls()), FLocale);
}

void TfrmVorlaneText::FormClose()
{
    // From here on no action runs: the lock and the worker are going away.
    FClosing = true;
    // Neither step needs the lock, which a preempted worker may be holding.
    tmrDisplay->stop();
    if (FRoller)
        FRoller->RequestStop();
    // Off the screen before the wait: at idle priority on a busy machine the
    // worker can take a while to be given the processor to end its trial.
    // The second windows only hide: they have nothing to finish.
    for (TSecondaryWindow* Second : SecondaryWindows())
        Second->close();
    hide();
    if (FRoller)
    {
        FRoller->WaitUntilEnded(); // the trial in flight needs the lock to finish
        FRoller.reset();
    }
    FLock.reset();
}

void TfrmVorlaneText::actChanceTableExecute()
{
    OpenOnFirstUse(frmChances, *this,
                   [this]
                   {
                       auto* Made = new TfrmChances(FLocale, FErrorDisplay, this);
                       Made->ShareKeys(FActions.All());
                       Made->ShowPool(ParametersFromSpinControls());
                       connect(Made, &TfrmChances::PoolChosen, this,
                               &TfrmVorlaneText::UsePoolAndSayIt);
                       return Made;
                   });
}

void TfrmVorlaneText::actChanceByDiceExecute()
{
    OpenOnFirstUse(frmChanceByDice, *this,
                   [this]
                   {
                       auto* Made = new TfrmChanceByDice(FLocale, FErrorDisplay, this);
                       Made->ShareKeys(FActions.All());
                       Made->ShowPool(ParametersFromSpinControls());
                       connect(Made, &TfrmChanceByDice::PoolChosen, this,
                               &TfrmVorlaneText::UsePoolAndSayIt);
                       return Made;
                   });
}

void TfrmVorlaneText::actRollShapesExecute()
{
    OpenOnFirstUse(frmRollShapes, *this,
                   [this]
                   {
                       auto* Made = new TfrmRollShapes(FLocale, FErrorDisplay, this);
                       Made->ShareKeys(FActions.All());
                       Made->ShowPool(ParametersFromSpinControls());
                       return Made;
                   });
}

void TfrmVorlaneText::actComparePoolsExecute()
{
    OpenOnFirstUse(
        frmComparePools, *this,
        [this]
        {
            auto* Made = new TfrmComparePools(FPoolKeeper.Path(), FLocale, FErrorDisplay, this);
            Made->ShareKeys(FActions.All());
            Made->ShowPools(ParametersFromSpinControls(), FPoolTrail.Before());
            connect(Made, &TfrmComparePools::PoolChosen, this, &TfrmVorlaneText::UsePoolAndSayIt);
            return Made;
        });
}

void TfrmVorlaneText::actHistoryExecute()
{
    OpenOnFirstUse(frmRollHistory, *this,
                   [this]
                   {
                       auto* Made = new TfrmRollHistory(*FHistory, FLocale, FErrorDisplay, this);
                       Made->ShareKeys(FActions.All());
                       connect(Made, &TfrmRollHistory::PoolChosen, this,
                               &TfrmVorlaneText::UsePoolAndSayIt);
                       return Made;
                   });
}

void TfrmVorlaneText::actSettlingExecute()
{
    OpenOnFirstUse(frmSettling, *this,
                   [this]
                   {
                       auto* Made = new TfrmSettling(FSettling, FLocale, FErrorDisplay, this);
                       Made->ShareKeys(FActions.All());
                       Made->setRestNote([this]
                                         { return SettledSentence(FSettle.State(), FLocale); });
                       return Made;
                   });
}

void TfrmVorlaneText::actSavedPoolsExecute()
{
    OpenOnFirstUse(frmSavedPools, *this,
                   [this]
                   {
                       auto* Made = new TfrmSavedPools(FPoolKeeper.Path(), FErrorDisplay, this);
                       // Ctrl+D there too, for the pool this window holds.
                       Made->ShareKeys(FActions.All());
                       connect(Made, &TfrmSavedPools::PoolChosen, this,
                               &TfrmVorlaneText::UseSavedPool);
                       return Made;
                   });
}

void TfrmVorlaneText::UseSavedPool(const TSavedPool& Saved)
{
    SetPool(Saved.Pool);
    FAnnouncement->Announce(SpokenSavedPool(Saved));
}

void TfrmVorlaneText::UsePoolAndSayIt(const TPoolParameters& Pool)
{
    const TPoolParameters Before = ParametersFromSpinControls();
    SetPool(Pool);
    // What was set, as the fields now read: the fields it changed, or all of
    // them where it changed none, "Width 3, Difficulty 6 set".
    const TPoolParameters After = ParametersFromSpinControls();
    QStringList Said, All;
    for (const TNumberField& Shown : FFields)
    {
        //: A field in what a screen reader says was set: its name, then its
        //: number, e.g. "Width 3".
        const QString Part =
            tr("%1 %2").arg(FieldColumn(*Shown.Field), CountText(Shown.Field->Of(After), FLocale));
        All << Part;
        if (Shown.Field->Of(After) != Shown.Field->Of(Before))
            Said << Part;
    }
    //: Said when a cell of the chance table or a roll of the history set the
    //: fields: %1 the fields set with their numbers, e.g. "Width 3,
    //: Difficulty 6".
    FAnnouncement->Announce(tr("%1 set").arg((Said.isEmpty() ? All : Said).join(tr(", "))));
}

void TfrmVorlaneText::UsePool(const TPoolParameters& Pool)
{
    SetPool(Pool);
}

void TfrmVorlaneText::SetPool(const TPoolParameters& Pool)
{
    Guarded(
        [this, Pool]
        {
            // Through the spin controls, so that each write runs edtDiceChange
            // as a user's would. The numbers that go down go first: no step on
            // the way holds more than ten dice, which would make the dice give
            // way. A field that keeps its number is written the same text,
            // which changes nothing.
            const TPoolTrail::TOneChange OneChange(FPoolTrail);
            const TPoolParameters Now = ParametersFromSpinControls();
            for (const TNumberField& Shown : FFields)
                if (Shown.Field->Of(Pool) < Shown.Field->Of(Now))
                    Shown.Spin->setPosition(Shown.Field->Of(Pool));
            for (const TNumberField& Shown : FFields)
                Shown.Spin->setPosition(Shown.Field->Of(Pool));
        });
}

TPoolParameters TfrmVorlaneText::ParametersFromSpinControls() const
{
    TPoolParameters Pool;
    for (const TNumberField& Shown : FFields)
        Pool.*Shown.Field->Member = Shown.Spin->position();
    return Pool;
}

QList<TSecondaryWindow*> TfrmVorlaneText::SecondaryWindows() const
{
    return findChildren<TSecondaryWindow*>(Qt::FindDirectChildrenOnly);
}

void TfrmVorlaneText::Guarded(TAction Action)
{
    Guarded([this, Action] { (this->*Action)(); });
}

void TfrmVorlaneText::Guarded(const std::function<void()>& Action)
{
    // Once the close has begun, nothing runs: the lock and the worker are
    // going away.
    if (!FClosing)
        RunGuarded(*this, FErrorDisplay, Action);
}

bool TfrmVorlaneText::event(QEvent* Event)
{
    const bool Handled = QDialog::event(Event);
    // The desktop's text size changed: the window follows it.
    if (Event->type() == QEvent::ApplicationFontChange)
        Guarded(&TfrmVorlaneText::ApplyScale);
    // After the focus has come back, which the activation moves next.
    if (Event->type() == QEvent::WindowActivate && FTypedRoll)
        QTimer::singleShot(0, this, [this] { Guarded(&TfrmVorlaneText::ShowTypedRoll); });
    return Handled;
}

void TfrmVorlaneText::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    Guarded(&TfrmVorlaneText::FollowVisibility);
    // A spontaneous show is the desktop restoring the window, not a show.
    if (!Event->spontaneous())
        Guarded(&TfrmVorlaneText::FormShow);
}

void TfrmVorlaneText::hideEvent(QHideEvent* Event)
{
    QDialog::hideEvent(Event);
    Guarded(&TfrmVorlaneText::FollowVisibility);
}

void TfrmVorlaneText::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange)
        Guarded(&TfrmVorlaneText::FollowVisibility);
}

void TfrmVorlaneText::closeEvent(QCloseEvent* Event)
{
    Guarded(&TfrmVorlaneText::FormClose);
    // QDialog's close rejects, which hides the window; nothing refuses it.
    QDialog::closeEvent(Event);
}

void TfrmVorlaneText::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Cancel))
    {
        // QDialog would reject, and so close, on Escape; this window stays.
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

} // namespace vorlane
