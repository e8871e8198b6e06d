// SPDX-License-Identifier: MIT
#include "ui/common/Confirm.h"

#include <memory>

#include <QMessageBox>

#include "ui/common/ErrorDisplay.h"

namespace vorlane
{

// Runs the box modally and owns it until the answer is in; No is the default, so a hasty Enter
// declines, as does Escape.
bool AskYesNo(QWidget* Parent, const QString& Question)
{
    const std::unique_ptr<QMessageBox> Box =
        MakeMessageBox(QMessageBox::Question, Question, Parent);
    Box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    Box->setDefaultButton(QMessageBox::No);
    return Box->exec() == QMessageBox::Yes;
}

} // namespace vorlane
