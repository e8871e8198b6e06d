// SPDX-License-Identifier: MIT
#include "ui/history/FairDicePanel.h"

#include <algorithm>

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/WrappedLabel.h"
#include "ui/history/FaceChart.h"
#include "ui/history/FaceCounts.h"
#include "ui/history/FairDiceText.h"
#include "ui/history/RollHistoryModel.h"

namespace vorlane
{

namespace
{

// The verdict's width beside the chart, in average characters.
constexpr int kVerdictColumns = 32;

} // namespace

TFairDicePanel::TFairDicePanel(const TRollHistoryModel& Model, const QLocale& Locale,
                               TPictureView::TGuard Guard, TPictureView::TAskPath AskPath,
                               QWidget* Parent)
    : QWidget(Parent), FModel(Model), FLocale(Locale)
{
    setObjectName(QStringLiteral("FairDice"));
    auto* Heading = lblHeading = new QLabel(tr("Are the dice fair?"));
    QFont Bold = Heading->font();
    Bold.setBold(true);
    Heading->setFont(Bold);
    chtFaces = new TFaceChart(FFaces, FLocale, std::move(Guard), std::move(AskPath));
    lblFairness = new TWrappedLabel(kVerdictColumns);
    lblFairness->setObjectName(QStringLiteral("lblFairness"));
    lblFairness->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The question and its answer beside the chart, which keeps the height.
    const int Beside = kVerdictColumns * lblFairness->fontMetrics().averageCharWidth();
    lblFairness->setFixedWidth(Beside);
    Heading->setWordWrap(true);
    Heading->setFixedWidth(Beside);
    auto* Verdict = new QVBoxLayout;
    Verdict->addWidget(Heading);
    Verdict->addWidget(lblFairness);
    Verdict->addStretch();
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(chtFaces, 1);
    Layout->addLayout(Verdict);

    // A full history drops its oldest roll just before it takes the new one.
    connect(&FModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int First, int Last)
            {
                for (int Row = First; Row <= Last; ++Row)
                    CountRollFaces(FFaces, FModel.Roll(Row));
                Changed();
            });
    connect(&FModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int First, int Last)
            {
                for (int Row = First; Row <= Last; ++Row)
                    UncountRollFaces(FFaces, FModel.Roll(Row));
                Changed();
            });
    connect(&FModel, &QAbstractItemModel::modelReset, this, &TFairDicePanel::Recount);
    Recount();
}

QAction* TFairDicePanel::SaveAction() const
{
    return chtFaces->SaveAction();
}

int TFairDicePanel::WholeHeight() const
{
    const int Beside = lblFairness->width();
    return std::max(chtFaces->sizeHint().height(), lblHeading->heightForWidth(Beside) +
                                                       layout()->spacing() +
                                                       lblFairness->heightForWidth(Beside));
}

void TFairDicePanel::Recount()
{
    FFaces.Clear();
    for (int Row = 0; Row < FModel.rowCount(); ++Row)
        CountRollFaces(FFaces, FModel.Roll(Row));
    Changed();
}

void TFairDicePanel::Changed()
{
    if (isVisible())
        Refresh();
}

void TFairDicePanel::Refresh()
{
    lblFairness->setText(FairnessVerdictText(FFaces, FLocale));
    chtFaces->update();
    emit PictureChanged(chtFaces->HasPicture());
}

void TFairDicePanel::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Refresh();
}

} // namespace vorlane
