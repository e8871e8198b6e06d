// SPDX-License-Identifier: MIT
#include "ui/common/Guarded.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

namespace vorlane
{

namespace
{

//: An error of no known kind, shown as the error box's message.
const char* const kUnexpectedError = QT_TRANSLATE_NOOP("Guarded", "Unexpected error");

void CancelMouseCapture(QWidget& Window)
{
    if (QWidget* Grabber = QWidget::mouseGrabber())
        Grabber->releaseMouse();
    for (QAbstractButton* Button : Window.findChildren<QAbstractButton*>())
        if (Button->isDown())
            Button->setDown(false);
}

// The message of the exception being handled, or Unexpected for one of no
// known kind.
QString MessageOr(const QString& Unexpected)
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
        return Unexpected;
    }
}

} // namespace

QString CurrentErrorMessage()
{
    return MessageOr(QCoreApplication::translate("Guarded", kUnexpectedError));
}

QString CurrentErrorMessage(const TTranslations& Words)
{
    return MessageOr(Words.translate("Guarded", kUnexpectedError));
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
