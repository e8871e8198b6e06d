// SPDX-License-Identifier: MIT
#include "ui/chances/DifficultyCaption.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace vorlane
{

QWidget* UnderDifficultyCaption(QTableView* Grid, QLabel*& Caption)
{
    //: Over the chance table's columns, which show the difficulty's number
    //: alone: the lowest value that counts, 1 to 10.
    Caption = new QLabel(QCoreApplication::translate("vorlane::TfrmChances", "Difficulty"));
    Caption->setObjectName(QStringLiteral("lblDifficulty"));
    Caption->setAlignment(Qt::AlignCenter);
    auto* Captioned = new QWidget;
    auto* Layout = new QGridLayout(Captioned);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addItem(new QSpacerItem(Grid->verticalHeader()->sizeHint().width() + Grid->frameWidth(),
                                    0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                    0, 0);
    Layout->addWidget(Caption, 0, 1);
    Layout->addWidget(Grid, 1, 0, 1, 2);
    Layout->setRowStretch(1, 1);
    return Captioned;
}

} // namespace vorlane
