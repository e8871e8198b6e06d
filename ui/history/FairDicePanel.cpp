// SPDX-License-Identifier: MIT
#include "ui/history/FairDicePanel.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/history/FaceChart.h"
#include "ui/history/FaceCounts.h"
#include "ui/history/FairDiceText.h"
#include "ui/history/RollHistoryModel.h"

namespace vorlane
{

// Keeps a tally of the faces in the history's rolls in step with the model and shows it as a
// chart, a verdict and a save button. Model signals change FFaces at once, through single rows or
// a full Recount, and then call Changed, which redraws only a visible panel. The chart reads the
// same FFaces by reference, so it needs no copy, just an update().
TFairDicePanel::TFairDicePanel(const TRollHistoryModel& Model, const QLocale& Locale,
                               TPictureView::TGuard Guard, TPictureView::TAskPath AskPath,
                               QWidget* Parent)
    : QWidget(Parent), FModel(Model), FLocale(Locale)
{
    setObjectName(QStringLiteral("FairDice"));
    auto* Heading = new QLabel(tr("Are the dice fair?"));
    QFont Bold = Heading->font();
    Bold.setBold(true);
    Heading->setFont(Bold);
    chtFaces = new TFaceChart(FFaces, FLocale, std::move(Guard), std::move(AskPath));
    lblFairness = new QLabel;
    lblFairness->setObjectName(QStringLiteral("lblFairness"));
    lblFairness->setWordWrap(true);
    lblFairness->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //: Saves the chart of faces as a picture; the letter after "&" is unique
    //: in the roll history's window.
    btnSaveChart = new QPushButton(tr("Save C&hart..."));
    btnSaveChart->setObjectName(QStringLiteral("btnSaveChart"));
    btnSaveChart->setAutoDefault(true); // Enter presses it, as Space does
    connect(btnSaveChart, &QPushButton::clicked, chtFaces->SaveAction(), &QAction::trigger);

    auto* Verdict = new QHBoxLayout;
    Verdict->addWidget(lblFairness, 1);
    Verdict->addWidget(btnSaveChart, 0, Qt::AlignTop);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Heading);
    Layout->addWidget(chtFaces, 1);
    Layout->addLayout(Verdict);

    // A full history drops its oldest roll just before it takes the new one.
    connect(&FModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int First, int Last)
            {
                // The rows are already in the model when this signal comes, so Roll(Row) can read
                // them.
                for (int Row = First; Row <= Last; ++Row)
                    CountRollFaces(FFaces, FModel.Roll(Row));
                Changed();
            });
    connect(&FModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int First, int Last)
            {
                // This has to run before the removal: afterwards these row numbers would name
                // other rolls or none, and the faces to take back could not be read.
                for (int Row = First; Row <= Last; ++Row)
                    UncountRollFaces(FFaces, FModel.Roll(Row));
                Changed();
            });
    connect(&FModel, &QAbstractItemModel::modelReset, this, &TFairDicePanel::Recount);
    // Takes in the rolls the model held before the panel was connected.
    Recount();
}

void TFairDicePanel::Recount()
{
    // Without clearing first, rolls that are already counted would count twice.
    FFaces.Clear();
    for (int Row = 0; Row < FModel.rowCount(); ++Row)
        CountRollFaces(FFaces, FModel.Roll(Row));
    Changed();
}

void TFairDicePanel::Changed()
{
    // A hidden panel skips the work without losing anything, since showEvent refreshes from the
    // current tally.
    if (isVisible())
        Refresh();
}

void TFairDicePanel::Refresh()
{
    lblFairness->setText(FairnessVerdictText(FFaces, FLocale));
    // Enabled from the first counted die on, and disabled again when the tally is emptied.
    btnSaveChart->setEnabled(chtFaces->HasPicture());
    chtFaces->update();
}

void TFairDicePanel::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Refresh();
}

} // namespace vorlane
