// SPDX-License-Identifier: MIT
#include "ui/main/unitVorlaneText.h"

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

#include "dice/PoolRoll.h"
#include "dice/RollText.h"
#include "estimate/TryLockFor.h"
#include "ui/chances/ChancesWindow.h"
#include "ui/common/ApplicationIcon.h"
#include "ui/common/Guarded.h"
#include "ui/common/HelpBox.h"
#include "ui/common/Outcome.h"
#include "ui/common/PoolLimit.h"
#include "ui/common/WindowPlacement.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/NumberEdit.h"
#include "ui/controls/UpDown.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistoryWindow.h"
#include "ui/main/DesignScale.h"
#include "ui/main/EstimateLabel.h"
#include "ui/main/EstimateTip.h"
#include "ui/main/ResultStrip.h"
#include "ui/pools/SavedPoolsWindow.h"
#include "ui/settling/SettlingWindow.h"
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
// The least room between a button's text and its edge, as the design has it
// for "Roll"; between a label and the next column's field; and between the
// window's edge and what is in it.
constexpr int kButtonTextMargin = 8;
constexpr int kColumnGap = 8;
constexpr int kWindowMargin = 8;

// The designed faces, each followed by its stand-ins where it is missing: a
// metric-compatible face for Arial, so the texts fit their places, and
// monospaced ones for Lucida Console, so the result line keeps its columns.
constexpr std::array<const char*, 2> kSansFaces{"Arial", "Liberation Sans"};
constexpr std::array<const char*, 3> kMonospacedFaces{"Lucida Console", "Liberation Mono",
                                                      "DejaVu Sans Mono"};

// The first of Faces that is Installed, else the first. Looked up in the
// list of the families installed: a substitution, or a font naming them all,
// has the font system rank its fallbacks for every face it names, and asking
// for each face resolves its aliases, all at every start.
template <std::size_t N>
QString InstalledFace(const std::array<const char*, N>& Faces, const QStringList& Installed)
{
    for (const char* Face : Faces)
        if (Installed.contains(QLatin1String(Face), Qt::CaseInsensitive))
            return QString::fromLatin1(Face);
    return QString::fromLatin1(Faces.front());
}

QFont DesignFont(const QString& Family, int PixelSize, QFont::StyleHint Hint)
{
    QFont Font(Family);
    Font.setStyleHint(Hint);
    Font.setPixelSize(PixelSize);
    Font.setBold(true);
    return Font;
}

QString WithoutAccelerator(QString Text)
{
    for (qsizetype Index = Text.indexOf(u'&'); Index >= 0; Index = Text.indexOf(u'&', Index + 1))
        Text.remove(Index, 1); // "&&" stands for one literal "&" and keeps it
    return Text;
}

} // namespace

std::unique_ptr<TRollerThread> MakeRollerThread(TRollerThread::TLock& Lock, TPoolParameters First,
                                                std::string DecimalSeparator)
{
    return std::make_unique<TRollerThread>(Lock, First, std::move(DecimalSeparator));
}

TfrmVorlaneText::TfrmVorlaneText(TErrorDisplay ErrorDisplay, TRollerFactory RollerFactory,
                                 QWidget* Parent)
    : QDialog(Parent), FErrorDisplay(std::move(ErrorDisplay)),
      FRollerFactory(std::move(RollerFactory)),
      FPoolKeeper(TPoolStore::DefaultPath(), FErrorDisplay)
{
    Ui::frmVorlaneText Form;
    Form.setupUi(this);
    edtDice = Form.edtDice;
    udDice = Form.udDice;
    btnRoll = Form.btnRoll;
    edtWidth = Form.edtWidth;
    udWidth = Form.udWidth;
    edtHard = Form.edtHard;
    udHard = Form.udHard;
    edtWiggle = Form.edtWiggle;
    udWiggle = Form.udWiggle;
    edtDifficulty = Form.edtDifficulty;
    udDifficulty = Form.udDifficulty;
    Label1 = Form.Label1;
    Label2 = Form.Label2;
    Label3 = Form.Label3;
    Label4 = Form.Label4;
    Label5 = Form.Label5;
    lblEstimate = Form.lblEstimate;
    Panel1 = Form.Panel1;
    lblRoll = Form.lblRoll;
    btnMenu = new TFocusRingButton(this);
    btnMenu->setObjectName(QStringLiteral("btnMenu"));
    btnMenu->setGeometry(kMenuButtonPlace);
    FAnnouncement = new TAnnouncement(Panel1);

    // A top-level window rather than Qt's dialog type, so the desktop lists
    // it like any program's window; the frame keeps only menu and close box.
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    move(kWindowPosition);

    ApplyDesignFonts(1);
    for (const TNumberField& Field : NumberFields())
        Field.Label->adjustSize();
    BindSpinControls();
    RecordDesign();
    NameFieldsForAccessibility();
    //: %1 is the key that rolls, "Enter".
    btnRoll->setToolTip(tr("Roll the pool once (%1)")
                            .arg(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)));
    lblRoll->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblRoll->setContextMenuPolicy(Qt::NoContextMenu); // the strip's menu, not a label's
    lblEstimate->setTipSource([this] { return EstimateTip(); });

    tmrDisplay = new QTimer(this);
    tmrDisplay->setObjectName(QStringLiteral("tmrDisplay"));
    tmrDisplay->setInterval(kDisplayInterval);
    // A coarse timer may fire up to 5% early; each tick waits the full interval.
    tmrDisplay->setTimerType(Qt::PreciseTimer);

    FActions = MakeDesktopActions(*this, *Panel1);
    MakeMainMenu();
    MakeRoomForTexts();
    lblEstimate->addAction(FActions.ChanceTable);
    lblEstimate->addAction(FActions.Settling);
    lblEstimate->setContextMenuPolicy(Qt::ActionsContextMenu);
    FHistory = new TRollHistoryModel(this);
    FHistory->setObjectName(QStringLiteral("RollHistory"));

    btnRoll->setFocus();
    btnRoll->installEventFilter(this);
    for (const TNumberField& Field : NumberFields())
    {
        Field.Edit->installEventFilter(this);
        // No entry needs more than two digits; a pasted megabyte would make
        // every keystroke crawl.
        Field.Edit->setMaxLength(kEditMaxLength);
    }

    Guarded(&TfrmVorlaneText::FormCreate);
    // As large as the desktop's text asks for, from the start.
    Guarded(&TfrmVorlaneText::ApplyScale);

    // Connected only now: taking the starting values above reports nothing.
    connect(btnRoll, &QPushButton::clicked, this,
            [this] { Guarded(&TfrmVorlaneText::btnRollClick); });
    for (const TNumberField& Field : NumberFields())
        connect(Field.Spin, &TUpDown::buddyTextChanged, this,
                [this] { Guarded(&TfrmVorlaneText::edtDiceChange); });
    connect(tmrDisplay, &QTimer::timeout, this,
            [this] { Guarded(&TfrmVorlaneText::tmrDisplayTimer); });
    connect(FActions.Copy, &QAction::triggered, this,
            [this] { Guarded(&TfrmVorlaneText::actCopyExecute); });
    connect(FActions.Help, &QAction::triggered, this,
            [this] { Guarded(&TfrmVorlaneText::actHelpExecute); });
    connect(FActions.ChanceTable, &QAction::triggered, this,
            [this] { Guarded(&TfrmVorlaneText::actChanceTableExecute); });
    connect(FActions.History, &QAction::triggered, this,
            [this] { Guarded(&TfrmVorlaneText::actHistoryExecute); });
    connect(FActions.Settling, &QAction::triggered, this,
            [this] { Guarded(&TfrmVorlaneText::actSettlingExecute); });
    connect(actMenu, &QAction::triggered, this,
            [this] { Guarded([this] { btnMenu->showMenu(); }); });
    connect(actZoomIn, &QAction::triggered, this,
            [this] { Guarded([this] { actZoomExecute(FZoom + kZoomStep); }); });
    connect(actZoomOut, &QAction::triggered, this,
            [this] { Guarded([this] { actZoomExecute(FZoom - kZoomStep); }); });
    connect(actZoomReset, &QAction::triggered, this,
            [this] { Guarded([this] { actZoomExecute(kLeastZoom); }); });
    connect(FActions.SavedPools, &QAction::triggered, this,
            [this] { Guarded(&TfrmVorlaneText::actSavedPoolsExecute); });
    connect(FActions.KeepPool, &QAction::triggered, this,
            [this] { Guarded(&TfrmVorlaneText::actKeepPoolExecute); });
    for (int Index = 0; Index < FActions.QuickPools.size(); ++Index)
        connect(FActions.QuickPools[Index], &QAction::triggered, this,
                [this, Index] { Guarded([this, Index] { actQuickPoolExecute(Index); }); });
    // As the close box: through the close event, so FormClose runs.
    connect(FActions.Quit, &QAction::triggered, this, &QWidget::close);
    connect(FActions.Close, &QAction::triggered, this, &QWidget::close);
}

TfrmVorlaneText::~TfrmVorlaneText()
{
    // Tearing down the controls can still move the focus and so rewrite an
    // edit; none of that may reach an action of a half-destroyed window.
    disconnect(btnRoll, nullptr, this, nullptr);
    disconnect(tmrDisplay, nullptr, this, nullptr);
    for (const TNumberField& Field : NumberFields())
        disconnect(Field.Spin, nullptr, this, nullptr);
    for (const QAction* Action : FActions.All())
        disconnect(Action, nullptr, this, nullptr);
    for (const QAction* Action : {actMenu, actZoomIn, actZoomOut, actZoomReset})
        disconnect(Action, nullptr, this, nullptr);
    // Before the model the history shows, which is the older child.
    qDeleteAll(SecondaryWindows());
}

void TfrmVorlaneText::ApplyDesignFonts(double Scale)
{
    if (FSansFace.isEmpty())
    {
        const QStringList Installed = QFontDatabase::families();
        FSansFace = InstalledFace(kSansFaces, Installed);
        FMonospacedFace = InstalledFace(kMonospacedFaces, Installed);
    }
    setFont(DesignFont(FSansFace, ScaledPixels(kDesignedTextPixels, Scale), QFont::SansSerif));
    btnRoll->setFont(DesignFont(FSansFace, ScaledPixels(21, Scale), QFont::SansSerif));
    lblEstimate->setFont(DesignFont(FMonospacedFace, ScaledPixels(19, Scale), QFont::Monospace));
    // After the line's place: its designed font is taken where it stands.
    lblRoll->setDesignedFont(
        DesignFont(FMonospacedFace, ScaledPixels(19, Scale), QFont::Monospace));
}

void TfrmVorlaneText::MakeMainMenu()
{
    //: The main menu's button; the letter after & is its Alt key and must differ from the
    //: fields'.
    btnMenu->setText(tr("&Menu"));
    btnMenu->setAccessibleName(tr("Main menu"));
    btnMenu->setAccessibleDescription(tr("Every window and action, with its key"));
    btnMenu->setToolTip(tr("Every window and action, with its key (F10)"));
    // Enter anywhere in the window rolls, here too.
    btnMenu->setAutoDefault(false);
    setTabOrder(edtDifficulty, btnMenu);

    actMenu = AddAction(*this, tr("&Menu"), {QKeySequence(Qt::Key_F10)});
    actMenu->setWhatsThis(
        tr("open the menu of every window and action, with their keys (also Alt+M)."));
    QList<QKeySequence> Larger =
        KeysWith(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Where Plus needs Shift, the key it shares.
    Larger.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    actZoomIn = AddAction(*this, tr("Zoom &In"), Larger);
    actZoomIn->setWhatsThis(tr("draw the window larger, up to twice its usual size."));
    actZoomOut = AddAction(*this, tr("Zoom &Out"),
                           KeysWith(QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)));
    actZoomOut->setWhatsThis(tr("draw the window smaller again."));
    actZoomReset = AddAction(*this, tr("&Normal Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    actZoomReset->setWhatsThis(tr("draw the window at its usual size, which follows the "
                                  "desktop's text size."));

    mnuMain = new QMenu(btnMenu);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    mnuMain->setAccessibleName(tr("Main menu"));
    mnuMain->addActions(FActions.Windows());
    mnuMain->addSeparator();
    mnuMain->addActions({FActions.Copy, FActions.KeepPool});
    mnuMain->addSeparator();
    mnuMain->addActions({actZoomIn, actZoomOut, actZoomReset});
    mnuMain->addSeparator();
    mnuMain->addAction(FActions.Help);
    mnuMain->addAction(FActions.Quit);
    btnMenu->setMenu(mnuMain);
    // Opened from the keyboard (F10, Alt+M, Space), the menu starts on its
    // first entry, as a menu bar's does: the arrows go on from there, and a
    // screen reader says where the user is.
    connect(mnuMain, &QMenu::aboutToShow, this,
            [this]
            {
                if (QGuiApplication::mouseButtons() != Qt::NoButton)
                    return;
                QTimer::singleShot(0, mnuMain,
                                   [this]
                                   {
                                       if (mnuMain->isVisible() && !mnuMain->activeAction())
                                           mnuMain->setActiveAction(mnuMain->actions().value(0));
                                   });
            });
}

void TfrmVorlaneText::RecordDesign()
{
    FDesignedSize = size();
    for (QWidget* Control : std::initializer_list<QWidget*>{
             btnRoll,   lblEstimate, edtDice, udDice, Label1,        edtWidth,     udWidth,
             Label2,    edtHard,     udHard,  Label3, edtDifficulty, udDifficulty, Label5,
             edtWiggle, udWiggle,    Label4,  Panel1, lblRoll,       btnMenu})
        FDesigned.push_back({Control, Control->geometry()});
}

void TfrmVorlaneText::MakeRoomForTexts()
{
    // Measured in the design's fonts at its size, as the places are.
    const auto Place = [this](const QWidget* Control) -> QRect&
    {
        const auto Found = std::find_if(FDesigned.begin(), FDesigned.end(),
                                        [Control](const TDesignedPlace& Designed)
                                        { return Designed.Control == Control; });
        Q_ASSERT(Found != FDesigned.end());
        return Found->Place;
    };
    const auto MoveRight = [&](std::initializer_list<const QWidget*> Controls, int By)
    {
        for (const QWidget* Control : Controls)
            Place(Control).translate(By, 0);
    };
    // The room a button's text needs: the text, and the margins "Roll" has
    // in its designed 75 pixels.
    const auto ButtonExtra = [&](const QPushButton* Button)
    {
        const int Text = Button->fontMetrics().horizontalAdvance(
            QString(Button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
        return std::max(0, Text + 2 * kButtonTextMargin - Place(Button).width());
    };

    if (const int Extra = ButtonExtra(btnRoll); Extra > 0)
    {
        Place(btnRoll).setWidth(Place(btnRoll).width() + Extra);
        MoveRight({lblEstimate}, Extra);
    }
    if (const int Extra = ButtonExtra(btnMenu); Extra > 0)
        Place(btnMenu).setLeft(Place(btnMenu).left() - Extra); // the right edge stays

    // The left column's labels end a gap before the right column's fields.
    int LeftEnd = 0;
    for (const QLabel* Label : {Label1, Label3, Label4})
        LeftEnd = std::max(LeftEnd, Place(Label).left() + Label->width());
    if (const int Extra = LeftEnd + kColumnGap - Place(edtWidth).left(); Extra > 0)
        MoveRight({edtWidth, udWidth, Label2, edtDifficulty, udDifficulty, Label5}, Extra);

    // Everything within the window's margin, and the estimate clear of the
    // menu button.
    int RightEnd = Place(lblEstimate).right() + 1 + kColumnGap + Place(btnMenu).width() +
                   (FDesignedSize.width() - Place(btnMenu).right() - 1);
    for (const QLabel* Label : {Label2, Label5})
        RightEnd = std::max(RightEnd, Place(Label).left() + Label->width() + kWindowMargin);
    if (const int Extra = RightEnd - FDesignedSize.width(); Extra > 0)
    {
        FDesignedSize.rwidth() += Extra;
        Place(Panel1).setWidth(Place(Panel1).width() + Extra);
        MoveRight({btnMenu}, Extra);
    }
}

double TfrmVorlaneText::LargestScale() const
{
    const QRect Free = screen()->availableGeometry();
    const QSize Frame = (frameGeometry().size() - size()).expandedTo(kFrameAllowance);
    return std::min(static_cast<double>(Free.width() - Frame.width()) / FDesignedSize.width(),
                    static_cast<double>(Free.height() - Frame.height()) / FDesignedSize.height());
}

double TfrmVorlaneText::ShownScale(int Zoom) const
{
    const double Wanted = DesktopTextRatio(QApplication::font(), logicalDpiY()) * Zoom / 100.0;
    return std::max(1.0, std::min(Wanted, LargestScale()));
}

void TfrmVorlaneText::ApplyScale()
{
    const double Scale = ShownScale(FZoom);
    FScale = Scale;
    ApplyDesignFonts(Scale);
    for (const auto& [Control, Designed] : FDesigned)
    {
        const QRect Place = ScaledRect(Designed, Scale);
        if (auto* Label = qobject_cast<QLabel*>(Control))
        {
            // Labels keep their place and fit their size to their text.
            Label->move(Place.topLeft());
            if (Label != lblRoll)
                Label->adjustSize();
        }
        else
            Control->setGeometry(Place);
    }
    lblRoll->setDesignedFont(
        DesignFont(FMonospacedFace, ScaledPixels(19, Scale), QFont::Monospace));
    lblRoll->Refit();
    Panel1->setLineWidth(std::max(1, ScaledPixels(1, Scale)));
    const int Ring = ScaledPixels(kFocusRingWidth, Scale);
    btnRoll->setFocusRingWidth(Ring);
    btnMenu->setFocusRingWidth(Ring);
    for (const TNumberField& Field : NumberFields())
    {
        Field.Edit->setFocusRingWidth(Ring);
        // The text keeps its designed gap from the wider ring.
        const int Gap = Ring - kFocusRingWidth;
        Field.Edit->setTextMargins(Gap, 0, Gap, 0);
    }
    setFixedSize(ScaledRect(QRect(QPoint(0, 0), FDesignedSize), Scale).size());
    KeepOnScreen();
}

void TfrmVorlaneText::KeepOnScreen()
{
    // The frame on the free area: moved back from the right and the bottom
    // only as far as it must, so that where it fits, the window keeps its
    // place.
    const QRect Free = screen()->availableGeometry();
    const QSize Outer = size() + (frameGeometry().size() - size()).expandedTo(kFrameAllowance);
    QPoint Place = pos();
    Place.setX(std::max(std::min(Place.x(), Free.right() + 1 - Outer.width()), Free.left()));
    Place.setY(std::max(std::min(Place.y(), Free.bottom() + 1 - Outer.height()), Free.top()));
    if (Place != pos())
        move(Place);
}

void TfrmVorlaneText::actZoomExecute(int Percent)
{
    const int Zoom = std::clamp(Percent, kLeastZoom, kMostZoom);
    // Larger than the screen holds is no larger at all: the zoom stays.
    if (Zoom > FZoom && ShownScale(FZoom) >= LargestScale())
        return;
    FZoom = Zoom;
    ApplyScale();
}

bool TfrmVorlaneText::event(QEvent* Event)
{
    const bool Handled = QDialog::event(Event);
    // The desktop's text size changed: the window follows it.
    if (Event->type() == QEvent::ApplicationFontChange)
        Guarded(&TfrmVorlaneText::ApplyScale);
    return Handled;
}

std::array<TfrmVorlaneText::TNumberField, 5> TfrmVorlaneText::NumberFields() const
{
    return {{
        //: What Number of Dice means; %1 to %2 is its range.
        {Label1, edtDice, udDice, kDiceRange,
         QT_TR_NOOP("Ten-sided dice that are rolled, %1 to %2; with the hard and wiggle dice at "
                    "most 10 in all.")},
        //: What Hard means: dice of a kind that always counts as 10; %1 to %2 is its range.
        {Label3, edtHard, udHard, kHardRange,
         QT_TR_NOOP("Dice that always count as 10, %1 to %2.")},
        //: What Wiggle means: dice of a kind that matches any value; %1 to %2 is its range.
        {Label4, edtWiggle, udWiggle, kWiggleRange,
         QT_TR_NOOP("Dice that match whichever value is being counted, %1 to %2.")},
        //: What Required Width means; %1 to %2 is its range.
        {Label2, edtWidth, udWidth, kWidthRange,
         QT_TR_NOOP("How many dice must show the same value for a success, %1 to %2.")},
        //: What Difficulty means; %1 to %2 is its range.
        {Label5, edtDifficulty, udDifficulty, kDifficultyRange,
         QT_TR_NOOP("The lowest value that counts toward a success, %1 to %2.")},
    }};
}

void TfrmVorlaneText::BindSpinControls()
{
    for (const TNumberField& Field : NumberFields())
    {
        Field.Spin->setRange(Field.Range.Lowest, Field.Range.Highest);
        Field.Spin->setPosition(Field.Range.Default);
        Field.Spin->setBuddy(Field.Edit);
    }
}

QString TfrmVorlaneText::FieldName(const TNumberField& Field)
{
    return WithoutAccelerator(Field.Label->text());
}

QString TfrmVorlaneText::FieldExplanation(const TNumberField& Field)
{
    return tr(Field.Explanation)
        .arg(QString::number(Field.Range.Lowest), QString::number(Field.Range.Highest));
}

void TfrmVorlaneText::NameFieldsForAccessibility()
{
    for (const TNumberField& Field : NumberFields())
    {
        const QString Name = FieldName(Field);
        const QString Explanation = FieldExplanation(Field);
        Field.Edit->setAccessibleName(Name);
        Field.Spin->setField(Name, Explanation);
        Field.Label->setToolTip(Explanation);
    }
    lblRoll->setAccessibleDescription(tr("Result of the last roll"));
    lblEstimate->setAccessibleName(tr("Estimated chance of success"));
}

TPoolParameters TfrmVorlaneText::ParametersFromSpinControls() const
{
    return TPoolParameters{
        .Dice = udDice->position(),
        .Hard = udHard->position(),
        .Wiggle = udWiggle->position(),
        .Width = udWidth->position(),
        .Difficulty = udDifficulty->position(),
    };
}

QList<TSecondaryWindow*> TfrmVorlaneText::SecondaryWindows() const
{
    return findChildren<TSecondaryWindow*>(Qt::FindDirectChildrenOnly);
}

void TfrmVorlaneText::FormCreate()
{
    // Empty, they keep their places until their first text; measuring their
    // faces now would load them before the window is on the screen.
    lblRoll->setText(QString());
    lblEstimate->setText(QString());
    FLock = std::make_unique<TRollerThread::TLock>();
    UpdateExactChance();
    try
    {
        // No lock needed: the worker's thread is parked until Start, which
        // publishes these values to it.
        FRoller = FRollerFactory(*FLock, ParametersFromSpinControls(),
                                 FLocale.decimalPoint().toStdString());
        FRoller->Pause(); // until the window is seen
    }
    catch (const std::system_error& Error)
    {
        // The window goes on without an estimate; say which part is missing.
        //: %1 is the system's reason, e.g. "Resource temporarily unavailable".
        throw std::runtime_error(tr("The estimator could not be started: %1")
                                     .arg(QString::fromStdString(Error.code().message()))
                                     .toStdString());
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
    if (!FResting)
        tmrDisplay->start();
}

void TfrmVorlaneText::FollowVisibility()
{
    const bool Resting = !isVisible() || isMinimized();
    if (Resting == FResting || !FRoller)
        return;
    FResting = Resting;
    if (FResting)
    {
        FRoller->Pause();
        tmrDisplay->stop();
    }
    else
    {
        FRoller->Resume();
        if (FRefreshing)
            tmrDisplay->start();
    }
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
    // The table and the history only hide: they have nothing to finish.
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
    const QString Line = QString::fromStdString(FormatRollText(Roll.Faces));
    lblRoll->ShowRoll(Line, Roll.Success);
    FAnnouncement->Announce(SpokenRoll(Line, Roll.Success));
    FActions.Copy->setEnabled(true);
    FHistory->Append({QDateTime::currentDateTime(), Pool, Line, Roll.Success});
}

void TfrmVorlaneText::edtDiceChange()
{
    // Lowering udDice rewrites edtDice, whose change runs this action again,
    // nested; the run that lowers the dice hands the final set over itself.
    if (FLimiting)
        return;
    const std::int32_t DiceBefore = udDice->position();
    {
        const QScopedValueRollback Limiting(FLimiting, true);
        // A step at a time, so that the edit shows each lowered value.
        while (const std::optional<TPoolParameters> Lowered =
                   LowerDiceOnce(ParametersFromSpinControls()))
            udDice->setPosition(Lowered->Dice);
    }
    if (udDice->position() < DiceBefore)
    {
        // The dice gave way to Hard or Wiggle: said, and shown at the field.
        const QString Note = tr("Number of Dice lowered to %1: the pool holds at most %2 dice")
                                 .arg(udDice->position())
                                 .arg(kMaxPoolSize);
        udDice->ShowNotice(Note);
        FAnnouncement->Announce(Note);
    }
    if (FRoller)
        FRoller->SetParameters(ParametersFromSpinControls());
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
    if (frmChances)
        frmChances->ShowPool(Parameters);
}

void TfrmVorlaneText::ShowPoolLimit()
{
    // Only Hard and Wiggle can hold a pool above ten dice: the dice have
    // given way as far as they can. They are marked as typed nonsense is,
    // with the reason, until the pool fits again.
    const std::int64_t Size = PoolSize(ParametersFromSpinControls());
    const QString Reason = Size > kMaxPoolSize ? PoolLimitReason(Size) : QString();
    udHard->setConflict(Reason);
    udWiggle->setConflict(Reason);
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
    }
    return EstimateTipText(FExactChance, Rolls, PoolSize(ParametersFromSpinControls()), FLocale);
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
        FShownEstimate = {Trials, Hits, Of, QString::fromStdString(Text)};
        FSettling.Follow(Of, Trials, Hits);
        if (frmSettling)
            frmSettling->CurveChanged();
    }
    // Until the worker has taken up the latest set, what it counted is
    // another pool's: the label shows no figure rather than a wrong one, and
    // the figure comes back at the first tick after the take-up.
    const bool OfTheLatestSet = FShownEstimate.Of == FRoller->LatestParameters();
    lblEstimate->ShowFigure(OfTheLatestSet ? FShownEstimate.Figure : QString());
    // Not reached after an error: the estimate then stops refreshing.
    FRefreshing = true;
    tmrDisplay->start();
}

void TfrmVorlaneText::actCopyExecute()
{
    // Part of the line selected with the mouse is copied as it is; otherwise
    // the whole line with its verdict.
    if (lblRoll->hasSelectedText())
        QGuiApplication::clipboard()->setText(lblRoll->selectedText());
    else if (const std::optional<bool> Success = lblRoll->Outcome())
        QGuiApplication::clipboard()->setText(ResultCopyText(lblRoll->text(), *Success));
}

void TfrmVorlaneText::actHelpExecute()
{
    // Modal, in a nested event loop: the timer and the worker go on meanwhile.
    QStringList Fields;
    for (const TNumberField& Field : NumberFields())
        Fields << HelpLine(FieldName(Field), FieldExplanation(Field));
    // The keys of the actions are read off the actions, which take the
    // platform's; Enter (the default button) and the fields' keys are fixed.
    //: What Enter does, after the key in the help: a verb.
    const QString Rolls = tr("roll.");
    QStringList Keys{
        KeyHelpLine({{QKeySequence(Qt::Key_Enter)}}, Rolls),
        //: %1 is the Alt key with its "+" ("Alt+"): with any letter.
        HelpLine(tr("%1letter").arg(QKeySequence(Qt::ALT).toString(QKeySequence::NativeText)),
                 tr("go to the field whose label has that letter underlined.")),
        //: The keys as they are printed on the keyboard.
        HelpLine(tr("Up, Down, Page Up, Page Down or the mouse wheel"),
                 tr("step the number in a field.")),
    };
    for (const QAction* Action : QList<QAction*>{FActions.Copy} + FActions.Windows() +
                                     QList<QAction*>{actMenu, actZoomIn, actZoomOut, actZoomReset})
        Keys << KeyHelpLine({Action->shortcuts()}, Action->whatsThis());
    Keys << KeyHelpLine({FActions.KeepPool->shortcuts()}, FActions.KeepPool->whatsThis())
         << tr("%1 to %2: set the first, second, up to the ninth saved pool.")
                .arg(FActions.QuickPools.first()->shortcut().toString(QKeySequence::NativeText),
                     FActions.QuickPools.last()->shortcut().toString(QKeySequence::NativeText));
    Keys << KeyHelpLine({SaveKeys()},
                        tr("save the roll history, in its window, as a CSV file; in the Settling "
                           "window, or on the chart of faces, the picture as PNG or SVG."))
         << KeyHelpLine({FActions.Quit->shortcuts(), FActions.Close->shortcuts()},
                        FActions.Close->whatsThis());
    ShowHelpBox(this, Fields, Keys, FPoolKeeper.Path());
}

void TfrmVorlaneText::actChanceTableExecute()
{
    OpenOnFirstUse(frmChances, *this,
                   [this]
                   {
                       auto* Made = new TfrmChances(FLocale, FErrorDisplay, this);
                       Made->ShowPool(ParametersFromSpinControls());
                       connect(Made, &TfrmChances::PoolChosen, this, &TfrmVorlaneText::UsePool);
                       return Made;
                   });
}

void TfrmVorlaneText::actHistoryExecute()
{
    OpenOnFirstUse(frmRollHistory, *this,
                   [this]
                   {
                       auto* Made = new TfrmRollHistory(*FHistory, FLocale, FErrorDisplay, this);
                       connect(Made, &TfrmRollHistory::PoolChosen, this, &TfrmVorlaneText::UsePool);
                       return Made;
                   });
}

void TfrmVorlaneText::actSettlingExecute()
{
    OpenOnFirstUse(frmSettling, *this,
                   [this] { return new TfrmSettling(FSettling, FLocale, FErrorDisplay, this); });
}

void TfrmVorlaneText::actSavedPoolsExecute()
{
    OpenOnFirstUse(frmSavedPools, *this,
                   [this]
                   {
                       auto* Made = new TfrmSavedPools(FPoolKeeper.Path(), FErrorDisplay, this);
                       // Ctrl+D there too, for the pool this window holds.
                       Made->addAction(FActions.KeepPool);
                       connect(Made, &TfrmSavedPools::PoolChosen, this,
                               &TfrmVorlaneText::UseSavedPool);
                       return Made;
                   });
}

void TfrmVorlaneText::actKeepPoolExecute()
{
    // From the Saved Pools too, whose Ctrl+D this is: the name is asked for
    // over the window the player is in.
    QWidget& Over = frmSavedPools && frmSavedPools->isActiveWindow()
                        ? static_cast<QWidget&>(*frmSavedPools)
                        : static_cast<QWidget&>(*this);
    const std::optional<TSavedPool> Kept = FPoolKeeper.Keep(Over, ParametersFromSpinControls());
    if (!Kept)
        return;
    FAnnouncement->Announce(SpokenKeptPool(*Kept));
    if (frmSavedPools)
        frmSavedPools->Reload();
}

void TfrmVorlaneText::actQuickPoolExecute(int Index)
{
    if (const std::optional<TSavedPool> Saved = FPoolKeeper.Saved(*this, Index))
    {
        UseSavedPool(*Saved);
        return;
    }
    QApplication::beep();
    FAnnouncement->Announce(
        tr("No saved pool %1. %2 keeps the current pool.")
            .arg(QString::number(Index + 1),
                 FActions.KeepPool->shortcut().toString(QKeySequence::NativeText)));
}

void TfrmVorlaneText::UseSavedPool(const TSavedPool& Saved)
{
    UsePool(Saved.Pool);
    FAnnouncement->Announce(SpokenSavedPool(Saved));
}

void TfrmVorlaneText::UsePool(const TPoolParameters& Pool)
{
    Guarded(
        [this, Pool]
        {
            // Through the spin controls, so that each write runs edtDiceChange
            // as a user's would. The counts that go down go first: no step on
            // the way holds more than ten dice, which would make the dice give
            // way. A field that keeps its number is written the same text,
            // which changes nothing.
            const TPoolParameters Now = ParametersFromSpinControls();
            const std::array<std::pair<TUpDown*, std::int32_t>, 3> Counts{{
                {udDice, Pool.Dice},
                {udHard, Pool.Hard},
                {udWiggle, Pool.Wiggle},
            }};
            const std::array<std::int32_t, 3> Before{Now.Dice, Now.Hard, Now.Wiggle};
            for (std::size_t Index = 0; Index < Counts.size(); ++Index)
                if (Counts[Index].second < Before[Index])
                    Counts[Index].first->setPosition(Counts[Index].second);
            for (const auto& [Spin, Count] : Counts)
                Spin->setPosition(Count);
            udWidth->setPosition(Pool.Width);
            udDifficulty->setPosition(Pool.Difficulty);
        });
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

bool TfrmVorlaneText::eventFilter(QObject* Watched, QEvent* Event)
{
    // The accelerators are handled here, ahead of the focused control and of
    // the labels' own shortcuts: an edit would take Alt+Shift+letter as
    // typing, and a label's shortcut selects nothing in an edit that already
    // has the focus. Claiming the shortcut override keeps the key from the
    // shortcut map, so it arrives here again as a key press.
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::ShortcutOverride && Type != QEvent::KeyPress)
        return QDialog::eventFilter(Watched, Event);
    const auto& Key = *static_cast<const QKeyEvent*>(Event);
    // An edit with nothing selected has nothing of its own to copy: left
    // unclaimed, Copy reaches the window's action and copies the result.
    if (Type == QEvent::ShortcutOverride && Key.matches(QKeySequence::Copy))
        if (const auto* Edit = qobject_cast<const QLineEdit*>(Watched);
            Edit && !Edit->hasSelectedText())
            return true;
    // A focused push button clicks on Enter whatever the modifiers; with
    // Shift, Ctrl or Alt held, Enter presses Roll from nowhere in the window.
    if (Watched == btnRoll && Type == QEvent::KeyPress &&
        (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) &&
        (Key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return true;
    QLineEdit* Field = FieldOfAccelerator(Key);
    if (!Field)
        return QDialog::eventFilter(Watched, Event);
    if (Type == QEvent::KeyPress)
    {
        Field->setFocus(Qt::ShortcutFocusReason);
        Field->selectAll();
    }
    Event->accept();
    return true;
}

QLineEdit* TfrmVorlaneText::FieldOfAccelerator(const QKeyEvent& Event) const
{
    // Alt with the letter in either case, and the bare letter while the Roll
    // button, which takes no typing, has the focus.
    const Qt::KeyboardModifiers Modifiers =
        Event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool BareOnRoll = Modifiers == Qt::NoModifier && focusWidget() == btnRoll;
    if (!BareOnRoll && Modifiers != Qt::AltModifier)
        return nullptr;
    for (const TNumberField& Field : NumberFields())
    {
        const QKeySequence Accelerator = QKeySequence::mnemonic(Field.Label->text());
        if (!Accelerator.isEmpty() && Accelerator[0].key() == Event.key())
            return Field.Edit;
    }
    return nullptr;
}

} // namespace vorlane
