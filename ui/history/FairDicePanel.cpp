// SPDX-License-Identifier: MIT
#include "ui/history/FairDicePanel.h"

#include <algorithm>
#include <cstddef>

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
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

// Widths beside the chart, in average characters: the least of each answer,
// and what the two side by side ask for, at which they take few lines and
// leave the table's rows their room on a laptop's screen.
constexpr int kAnswerColumns = 20;
constexpr int kBesideColumns = 52;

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
    Made->setWordWrap(true);
    return Made;
}

// What is beside the chart: as wide as Columns average characters, and as
// high as its lines take there, whatever the widths its texts would like.
class TBeside : public QWidget
{
public:
    explicit TBeside(int Columns) : FColumns(Columns) {}

    QSize sizeHint() const override
    {
        const int Width =
            std::max(minimumSizeHint().width(), FColumns * fontMetrics().averageCharWidth());
        return {Width, layout()->heightForWidth(Width)};
    }

private:
    int FColumns;
};

QLabel* Verdict(const char* Name)
{
    auto* Made = new TWrappedLabel(kAnswerColumns);
    Made->setObjectName(QString::fromLatin1(Name));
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
    // Made first, as the keyboard meets it: the chart, then what is beside it.
    chtFaces = new TFaceChart(FShown, FLocale, std::move(Guard), std::move(AskPath));
    cmbDice = new QComboBox;
    cmbDice->setObjectName(QStringLiteral("cmbDice"));
    for (const TDiceChoice Choice : kDiceChoices)
        cmbDice->addItem(DiceChoiceText(Choice));
    //: Chooses the dice that the chart of faces and the luck look at; the letter after "&"
    //: is unique in the roll history's window and none of the main window's fields' letters.
    auto* Label = new QLabel(tr("Dice &tested:"));
    Label->setBuddy(cmbDice);
    lblFairness = Verdict("lblFairness");
    lblLuck = Verdict("lblLuck");

    // Beside the chart, which keeps the height: the chooser, and under it
    // the two questions it answers for side by side, each over its answer,
    // as wide as the chart leaves room for, so that they take few lines.
    FBeside = new TBeside(kBesideColumns);
    auto* Choosing = new QHBoxLayout;
    Choosing->addWidget(Label);
    Choosing->addWidget(cmbDice);
    Choosing->addStretch();
    auto* Answers = new QGridLayout(FBeside);
    Answers->setContentsMargins(0, 0, 0, 0);
    Answers->addLayout(Choosing, 0, 0, 1, 2);
    // Each question right over its answer, where the other takes more lines.
    Answers->addWidget(Heading(tr("Are the dice fair?")), 1, 0, Qt::AlignBottom);
    Answers->addWidget(lblFairness, 2, 0);
    Answers->addWidget(Heading(tr("How lucky was the evening?")), 1, 1, Qt::AlignBottom);
    Answers->addWidget(lblLuck, 2, 1);
    Answers->setColumnStretch(0, 1);
    Answers->setColumnStretch(1, 1);
    Answers->setRowStretch(3, 1);
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(chtFaces);
    Layout->addWidget(FBeside, 1);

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
    // The lines' texts from the start, so that the window that holds the
    // panel makes room for them as it sizes itself.
    Refresh();
}

TFairDicePanel::TCounted& TFairDicePanel::Counted(TDiceChoice Choice)
{
    return FCounted[IndexOf(Choice)];
}

TEveningLuck TFairDicePanel::Luck() const
{
    return FCounted[IndexOf(FChoice)].Luck.Luck();
}

QAction* TFairDicePanel::SaveAction() const
{
    return chtFaces->SaveAction();
}

int TFairDicePanel::WholeHeight(int Width) const
{
    // The column beside the chart has what the chart leaves of Width, less
    // a scroll bar, and its lines take as many lines as their texts need
    // there. Its labels, laid out first at their least width, ask for more
    // height than they end up needing; the area around the panel shows its
    // scroll bar for that, and narrowed by it they would keep it.
    const int ScrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int Column =
        std::max(FBeside->minimumSizeHint().width(),
                 Width - layout()->spacing() - chtFaces->sizeHint().width() - ScrollBar);
    return std::max(chtFaces->sizeHint().height(), FBeside->layout()->heightForWidth(Column));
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
    lblLuck->setText(EveningLuckText(Luck(), FLocale));
    chtFaces->update();
    emit PictureChanged(chtFaces->HasPicture());
}

void TFairDicePanel::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Refresh();
}

} // namespace vorlane
