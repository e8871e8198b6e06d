// SPDX-License-Identifier: MIT
#include "ui/common/SecondaryWindow.h"

#include <QAction>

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
    setWindowTitle(QStringLiteral("%1 - %2").arg(Name, QString::fromUtf8(kApplicationTitle)));
    FClose = AddAction(*this, QStringLiteral("&Close"), SecondWindowCloseKeys());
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

void TSecondaryWindow::Guarded(const std::function<void()>& Action)
{
    RunGuarded(*this, FErrorDisplay, Action);
}

} // namespace vorlane
