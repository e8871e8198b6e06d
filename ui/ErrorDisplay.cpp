// SPDX-License-Identifier: MIT
#include "ui/ErrorDisplay.h"

#include <QMessageBox>

namespace vorlane
{

// Words an error message and shows one; ShowErrorBox displays its text as given, so a caller
// wanting the closing "." applies ErrorDisplayText first.
QString ErrorDisplayText(const QString& Message)
{
    if (!Message.isEmpty() && Message.back().unicode() > u'.')
        return Message + u'.';
    return Message;
}

void ShowErrorBox(QWidget* Parent, const QString& Text)
{
    QMessageBox Box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), Text,
                    QMessageBox::Ok, Parent);
    Box.exec();
}

} // namespace vorlane
