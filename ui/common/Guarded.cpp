// SPDX-License-Identifier: MIT
#include "ui/common/Guarded.h"

#include <QAbstractButton>
#include <QWidget>

namespace vorlane
{

namespace
{

void CancelMouseCapture(QWidget& Window)
{
    if (QWidget* Grabber = QWidget::mouseGrabber())
        Grabber->releaseMouse();
    for (QAbstractButton* Button : Window.findChildren<QAbstractButton*>())
        if (Button->isDown())
            Button->setDown(false);
}

} // namespace

QString CurrentErrorMessage()
{
    try
    {
        throw;
    }
    catch (const std::exception& Error)
    {
        return QString::fromUtf8(Error.what());
    }
    catch (...)
    {
        return QStringLiteral("Unexpected error");
    }
}

bool RunGuarded(QWidget& Window, const TErrorDisplay& Display, const std::function<void()>& Action)
{
    QString Message, Reason;
    try
    {
        Action();
        return true;
    }
    catch (const EExplainedError& Error)
    {
        Message = CurrentErrorMessage();
        Reason = Error.Reason();
    }
    catch (...)
    {
        Message = CurrentErrorMessage();
    }
    // Outside the handler: the display runs an event loop of its own.
    CancelMouseCapture(Window);
    Display(&Window, {ErrorDisplayText(Message), Reason});
    return false;
}

} // namespace vorlane
