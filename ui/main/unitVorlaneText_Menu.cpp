// SPDX-License-Identifier: MIT
// The main window's menu button and its menu, and the actions that only the
// menu and the keys reach: copy the result, the help, the zoom, and keeping
// and setting the saved pools. Its story is unitVorlaneText.cpp.
#include "ui/main/unitVorlaneText.h"

#include <optional>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "ui/common/HelpBox.h"
#include "ui/common/RollReadingText.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/MenuItemAccessible.h"
#include "ui/main/TypedRollBox.h"
#include "ui/pools/SavedPoolsWindow.h"
#include "ui/settling/SettlingWindow.h"
#include "ui_unitVorlaneText.h"

namespace vorlane
{

namespace
{

// How long a roll typed in waits for the window to have the keyboard back.
constexpr int kActivationPatience = 1000; // ms

} // namespace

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
    setTabOrder(FFields.back().Edit, btnMenu);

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

    //: A check item of the main menu, for this run: while checked, the estimate counts on
    //: even once its figure is settled. The letter after & must differ from the menu's others.
    actKeepCounting = new QAction(tr("Keep Co&unting"), this);
    actKeepCounting->setObjectName(QStringLiteral("actKeepCounting"));
    actKeepCounting->setCheckable(true);

    // A screen reader hears each entry with its key, as the menu shows it.
    InstallMenuItemAccessible();

    mnuMain = new QMenu(btnMenu);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    mnuMain->setAccessibleName(tr("Main menu"));
    mnuMain->addActions(FActions.Windows());
    mnuMain->addSeparator();
    mnuMain->addActions(
        {FActions.TypeRoll, FActions.Copy, FActions.SayEstimate, FActions.KeepPool});
    mnuMain->addSeparator();
    mnuMain->addActions({actZoomIn, actZoomOut, actZoomReset});
    mnuMain->addSeparator();
    mnuMain->addAction(actKeepCounting);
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

void TfrmVorlaneText::actCopyExecute()
{
    // Part of the line selected with the mouse is copied as it is; otherwise
    // the whole roll, its pool, its verdict and its reading, as one line for
    // a chat.
    const TResultLine& lblRoll = *FForm->lblRoll;
    QString Copied;
    if (lblRoll.hasSelectedText())
        Copied = lblRoll.selectedText();
    else if (FShownRoll)
        Copied = ReadRollCopyText(FShownRoll->Pool, FShownRoll->Line, FShownRoll->Reading,
                                  FShownRoll->Typed);
    if (Copied.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(Copied);
    //: Said to a screen reader after Ctrl+C: %1 what was copied, e.g.
    //: "4 / 4 / 6, Success".
    FAnnouncement->Announce(tr("Copied: %1").arg(Copied.simplified()));
}

void TfrmVorlaneText::actTypeRollExecute()
{
    // For the pool as it stands: the box is modal, so it cannot change
    // meanwhile. Once the box has closed, the keyboard goes back to the
    // control that had it, and only then is the roll shown and said.
    const TPoolParameters Pool = ParametersFromSpinControls();
    const QPointer<QWidget> Had = focusWidget();
    TTypedRollBox Box(Pool, FErrorDisplay, this);
    const bool Taken = Box.exec() == QDialog::Accepted;
    if (FClosing)
        return;
    activateWindow();
    if (Had)
        Had->setFocus(Qt::OtherFocusReason);
    if (!Taken || !Box.Roll())
        return;
    FTypedRoll = TTypedRoll{Pool, *Box.Roll()};
    if (isActiveWindow())
        ShowTypedRoll();
    else // shown by the activation, or at the latest after a moment without it
        QTimer::singleShot(kActivationPatience, this,
                           [this] { Guarded(&TfrmVorlaneText::ShowTypedRoll); });
}

void TfrmVorlaneText::ShowTypedRoll()
{
    if (!FTypedRoll)
        return;
    const TTypedRoll Typed = *std::exchange(FTypedRoll, std::nullopt);
    ShowRoll(Typed.Pool, Typed.Roll, true);
}

void TfrmVorlaneText::actSayEstimateExecute()
{
    // The label's name with its figure, then what its tooltip says: the
    // rolls behind the figure and the exact chance.
    QAccessibleInterface* Estimate = QAccessible::queryAccessibleInterface(FForm->lblEstimate);
    QStringList Said{Estimate ? Estimate->text(QAccessible::Name) : QString()};
    for (QString Line : EstimateTip().split(u'\n', Qt::SkipEmptyParts))
    {
        while (Line.endsWith(u'.'))
            Line.chop(1);
        Said << Line;
    }
    //: Between the sentences the Say Estimate key says: the estimate with its
    //: figure, then the lines of its tooltip.
    FAnnouncement->Announce(Said.join(tr(". ")) + u'.');
}

void TfrmVorlaneText::actHelpExecute()
{
    // Modal, in a nested event loop: the timer and the worker go on meanwhile.
    ShowHelpBox(this, FActions, {actMenu, actZoomIn, actZoomOut, actZoomReset}, FPoolKeeper.Path());
}

void TfrmVorlaneText::actZoomExecute(int Percent)
{
    if (FScaler.ZoomTo(Percent))
        ApplyScale();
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

void TfrmVorlaneText::actKeepCountingExecute()
{
    FSettle.SetKeepCounting(actKeepCounting->isChecked());
    FollowRest();
    if (frmSettling)
        frmSettling->CurveChanged(); // its note of the rest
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

} // namespace vorlane
