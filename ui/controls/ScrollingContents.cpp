// SPDX-License-Identifier: MIT
#include "ui/controls/ScrollingContents.h"

#include <QScrollArea>

namespace vorlane
{

QScrollArea* ScrollingContents(QWidget* Contents)
{
    auto* Area = new QScrollArea;
    Area->setObjectName(QStringLiteral("scrContents"));
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(true);
    Area->setWidget(Contents);
    return Area;
}

} // namespace vorlane
