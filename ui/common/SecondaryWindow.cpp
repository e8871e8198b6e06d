// SPDX-License-Identifier: MIT
#include "ui/common/SecondaryWindow.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QShortcut>

#include "ui/common/DesktopActions.h"
#include "ui/common/Guarded.h"
#include "ui/common/Identity.h"
#include "ui/common/WindowPlacement.h"

namespace vorlane
{

// Moves the keyboard between a second window and its owner, and hides the window without ending
// it. The Close action ends in QWidget::close, which hides the window through setVisible; there
// the keyboard goes back and the native window's removal is queued, and the next Open shows the
// same object with its contents. Choices made in a table reach the owner by another path,
// GiveKeyboardBack, which leaves this window open. Both paths find the owner through parentWidget,
// so without a parent they do nothing.
TSecondaryWindow::TSecondaryWindow(const QString& ObjectName, const QString& Name,
                                   TErrorDisplay ErrorDisplay, QWidget* Owner)
    : QMainWindow(Owner, Qt::Window), FErrorDisplay(std::move(ErrorDisplay))
{
    setObjectName(ObjectName);
    //: A second window's title: %1 its name, e.g. "Chances", %2 the program's name.
    setWindowTitle(tr("%1 - %2").arg(Name, QString::fromUtf8(kApplicationTitle)));
    FClose = AddAction(*this, tr("&Close"), SecondWindowCloseKeys());
    connect(FClose, &QAction::triggered, this, &QWidget::close);
}

void TSecondaryWindow::Open(const QWidget& Main)
{
    if (!FPlaced)
    {
        // Before show(), so that the window appears in its place at once; while it is still
        // hidden, PlaceBeside reckons with FrameBeforeShown.
        PlaceBeside(*this, Main);
        FPlaced = true;
    }
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TSecondaryWindow::ShareKeys(const QList<QAction*>& MainActions)
{
    // A snapshot: an action added to this window after this call is not seen, so ShareKeys belongs
    // after the window's own actions are made.
    QList<QKeySequence> Own;
    for (const QAction* Action : findChildren<QAction*>())
        Own << Action->shortcuts();
    for (QAction* Action : MainActions)
    {
        const QList<QKeySequence> Keys = Action->shortcuts();
        // One key in common leaves out the whole action, its other keys included. Qt treats a key
        // held by two enabled actions in one window as ambiguous and triggers neither.
        if (!Keys.isEmpty() &&
            std::none_of(Keys.begin(), Keys.end(),
                         [&](const QKeySequence& Key) { return Own.contains(Key); }))
            addAction(Action);
    }
}

void TSecondaryWindow::AddUseKeys(QAbstractItemView& Table, const std::function<void()>& Set,
                                  QAction* Use)
{
    // Set is captured by copy, because the connections outlive this call and its reference
    // parameter.
    const auto AndBack = [this, Set]
    {
        Set();
        GiveKeyboardBack();
    };
    // On the table only: on a button Enter presses the button.
    for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Enter})
    {
        auto* Back = new QShortcut(QKeySequence(Key), &Table);
        Back->setContext(Qt::WidgetShortcut);
        connect(Back, &QShortcut::activated, this, AndBack);
        auto* Stay = new QShortcut(QKeySequence(Qt::SHIFT | Key), &Table);
        Stay->setContext(Qt::WidgetShortcut);
        connect(Stay, &QShortcut::activated, this, Set);
    }
    connect(&Table, &QAbstractItemView::doubleClicked, this, AndBack);
    if (Use)
        connect(Use, &QAction::triggered, this, AndBack);
}

void TSecondaryWindow::GiveKeyboardBack()
{
    QWidget* Main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!Main || !Main->isVisible())
        return;
    if (Main->isMinimized())
        Main->showNormal();
    Main->raise();
    Main->activateWindow();
}

void TSecondaryWindow::setVisible(bool Visible)
{
    // Asked before the base class hides the window, after which it may no longer be the active
    // one.
    const bool HadKeyboard = !Visible && QApplication::activeWindow() == this;
    QMainWindow::setVisible(Visible);
    if (Visible)
        return;
    // A minimised main window stays minimised here, unlike in GiveKeyboardBack: closing this
    // window is no request to see the other.
    if (QWidget* Main = parentWidget() ? parentWidget()->window() : nullptr;
        HadKeyboard && Main && Main->isVisible() && !Main->isMinimized())
        Main->activateWindow();
    // Out of the tree with its native window, which the next show makes
    // anew; not here, where a key of this window's may still be on its way.
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            // Asked again when the queued call runs: an Open in between may have shown the window,
            // and destroy() would then take it off the screen.
            if (!isVisible() && windowHandle())
                destroy();
        },
        Qt::QueuedConnection);
}

void TSecondaryWindow::Guarded(const std::function<void()>& Action)
{
    RunGuarded(*this, FErrorDisplay, Action);
}

} // namespace vorlane
