// SPDX-License-Identifier: MIT
#include "ui/common/SecondaryWindow.h"

#include <QAction>
#include <QApplication>

#include "ui/common/DesktopActions.h"
#include "ui/common/Guarded.h"
#include "ui/common/Identity.h"
#include "ui/common/WindowPlacement.h"

namespace vorlane
{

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
        PlaceBeside(*this, Main);
        FPlaced = true;
    }
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TSecondaryWindow::setVisible(bool Visible)
{
    const bool HadKeyboard = !Visible && QApplication::activeWindow() == this;
    QMainWindow::setVisible(Visible);
    if (Visible)
        return;
    if (QWidget* Main = parentWidget() ? parentWidget()->window() : nullptr;
        HadKeyboard && Main && Main->isVisible() && !Main->isMinimized())
        Main->activateWindow();
    // Out of the tree with its native window, which the next show makes
    // anew; not here, where a key of this window's may still be on its way.
    QMetaObject::invokeMethod(
        this,
        [this]
        {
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
