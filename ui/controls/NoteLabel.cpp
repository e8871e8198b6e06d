// SPDX-License-Identifier: MIT
#include "ui/controls/NoteLabel.h"

#include <QLabel>

namespace vorlane
{

QLabel* NoteLabel(const QString& Name)
{
    auto* Note = new QLabel;
    Note->setObjectName(Name);
    Note->setWordWrap(true);
    Note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy Policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A new QSizePolicy starts without this flag, and the layout needs it to ask how high the text
    // is once wrapped.
    Policy.setHeightForWidth(true);
    Note->setSizePolicy(Policy);
    return Note;
}

} // namespace vorlane
