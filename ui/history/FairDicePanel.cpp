// SPDX-License-Identifier: MIT
#include "ui/history/FairDicePanel.h"

#include <algorithm>
#include <cstddef>

#include <QComboBox>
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

namespace
{

std::size_t IndexOf(TDiceChoice Choice)
{
    return static_cast<std::size_t>(std::find(kDiceChoices.begin(), kDiceChoices.end(), Choice) -
                                    kDiceChoices.begin());
}

QLabel* Heading(const QString& Text)
{
    auto* Made = new QLabel(Text);
    QFont Bold = Made->font();
    Bold.setBold(true);
    Made->setFont(Bold);
    return Made;
}

QLabel* Verdict(const char* Name)
{
    auto* Made = new QLabel;
    Made->setObjectName(QString::fromLatin1(Name));
    Made->setWordWrap(true);
    Made->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return Made;
}

} // namespace

TFairDicePanel::TFairDicePanel(const TRollHistoryModel& Model, const QLocale& Locale,
                               TPictureView::TGuard Guard, TPictureView::TAskPath AskPath,
                               QWidget* Parent)
    : QWidget(Parent), FModel(Model), FLocale(Locale)
{
    setObjectName(QStringLiteral("FairDice"));
    cmbDice = new QComboBox;
    cmbDice->setObjectName(QStringLiteral("cmbDice"));
    for (const TDiceChoice Choice : kDiceChoices)
        cmbDice->addItem(DiceChoiceText(Choice));
    //: Chooses the dice that the chart of faces and the luck look at; the letter after "&"
    //: is unique in the roll history's window and none of the main window's fields' letters.
    auto* Chooser = new QLabel(tr("Dice &tested:"));
    Chooser->setBuddy(cmbDice);
    chtFaces = new TFaceChart(FShown, FLocale, std::move(Guard), std::move(AskPath));
    lblFairness = Verdict("lblFairness");
    lblLuck = Verdict("lblLuck");
    //: Saves the chart of faces as a picture; the letter after "&" is unique
    //: in the roll history's window.
    btnSaveChart = new QPushButton(tr("Save C&hart..."));
    btnSaveChart->setObjectName(QStringLiteral("btnSaveChart"));
    btnSaveChart->setAutoDefault(true); // Enter presses it, as Space does
    connect(btnSaveChart, &QPushButton::clicked, chtFaces->SaveAction(), &QAction::trigger);

    auto* Choosing = new QHBoxLayout;
    Choosing->addWidget(Chooser);
    Choosing->addWidget(cmbDice);
    Choosing->addStretch();
    auto* Verdicts = new QHBoxLayout;
    Verdicts->addWidget(lblFairness, 1);
    Verdicts->addWidget(btnSaveChart, 0, Qt::AlignTop);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addLayout(Choosing);
    Layout->addWidget(Heading(tr("Are the dice fair?")));
    Layout->addWidget(chtFaces, 1);
    Layout->addLayout(Verdicts);
    Layout->addWidget(Heading(tr("How lucky was the evening?")));
    Layout->addWidget(lblLuck);

    connect(cmbDice, &QComboBox::activated, this, &TFairDicePanel::cmbDiceActivated);
    // A full history drops its oldest roll just before it takes the new one.
    connect(&FModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int First, int Last)
            {
                // The newest is row 0: counted oldest first, as they came.
                for (int Row = Last; Row >= First; --Row)
                    Count(FModel.Roll(Row));
                FollowTyped();
                Changed();
            });
    connect(&FModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int First, int Last)
            {
                for (int Row = Last; Row >= First; --Row)
                    UncountOldest(FModel.Roll(Row));
                Changed();
            });
    connect(&FModel, &QAbstractItemModel::modelReset, this, &TFairDicePanel::Recount);
    Recount();
}

TFairDicePanel::TCounted& TFairDicePanel::Counted(TDiceChoice Choice)
{
    return FCounted[IndexOf(Choice)];
}

TEveningLuck TFairDicePanel::Luck() const
{
    return FCounted[IndexOf(FChoice)].Luck.Luck();
}

void TFairDicePanel::Count(const TRollRecord& Roll)
{
    const std::optional<TLuckRoll> Luck = LuckRollOf(Roll);
    for (const TDiceChoice Choice : kDiceChoices)
        if (Chooses(Choice, Roll))
        {
            TCounted& Into = Counted(Choice);
            CountRollFaces(Into.Faces, Roll);
            if (Luck)
                Into.Luck.Add(*Luck);
            ++Into.Rolls;
        }
}

void TFairDicePanel::UncountOldest(const TRollRecord& Roll)
{
    // The oldest roll of the history is the oldest of each choice it counts
    // toward.
    const bool Lucky = LuckRollOf(Roll).has_value();
    for (const TDiceChoice Choice : kDiceChoices)
        if (Chooses(Choice, Roll))
        {
            TCounted& From = Counted(Choice);
            UncountRollFaces(From.Faces, Roll);
            if (Lucky)
                From.Luck.DropOldest();
            --From.Rolls;
        }
}

void TFairDicePanel::Recount()
{
    for (TCounted& Counts : FCounted)
        Counts = TCounted();
    for (int Row = FModel.rowCount() - 1; Row >= 0; --Row)
        Count(FModel.Roll(Row));
    FollowTyped();
    Changed();
}

void TFairDicePanel::FollowTyped()
{
    if (FChosen)
        return;
    FChoice = Counted(TDiceChoice::kTyped).Rolls > 0 ? TDiceChoice::kTyped : TDiceChoice::kProgram;
    cmbDice->setCurrentIndex(static_cast<int>(IndexOf(FChoice)));
}

void TFairDicePanel::cmbDiceActivated(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(kDiceChoices.size()))
        return;
    FChoice = kDiceChoices[static_cast<std::size_t>(Index)];
    FChosen = true;
    Changed();
}

void TFairDicePanel::Changed()
{
    FShown = Counted(FChoice).Faces;
    chtFaces->SetChoice(FChoice);
    if (isVisible())
        Refresh();
}

void TFairDicePanel::Refresh()
{
    lblFairness->setText(NamedFairnessVerdictText(FChoice, FShown, FLocale));
    lblLuck->setText(EveningLuckText(Luck(), FChoice, FLocale));
    btnSaveChart->setEnabled(chtFaces->HasPicture());
    chtFaces->update();
}

void TFairDicePanel::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Refresh();
}

} // namespace vorlane
