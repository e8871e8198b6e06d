// SPDX-License-Identifier: MIT
#include "ui/history/FairDicePanel.h"

#include <algorithm>
#include <cstddef>

#include <QComboBox>
#include <QFont>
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

// The width of the column beside the chart, in average characters: the
// least, and the width it asks for, at which its two answers take few lines
// and leave the table's rows their room on a laptop's screen.
constexpr int kBesideColumns = 32;
constexpr int kBesideWideColumns = 44;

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

// The column beside the chart: as wide as Columns average characters, and
// as high as its lines take there, whatever the widths its texts would like.
class TBeside : public QWidget
{
public:
    explicit TBeside(int Columns) : FColumns(Columns) {}

    QSize sizeHint() const override
    {
        const int Width = std::max(minimumWidth(), FColumns * fontMetrics().averageCharWidth());
        return {Width, layout()->heightForWidth(Width)};
    }

private:
    int FColumns;
};

QLabel* Verdict(const char* Name)
{
    auto* Made = new TWrappedLabel(kBesideColumns);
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

    // The chooser, and under it the questions it answers for, with their
    // answers, beside the chart, which keeps the height: as wide as the
    // chart leaves room for, so that they take few lines.
    FBeside = new TBeside(kBesideWideColumns);
    FBeside->setMinimumWidth(kBesideColumns * lblFairness->fontMetrics().averageCharWidth());
    // The chooser under its label: side by side they would be wider than
    // the column in some languages.
    auto* Column = new QVBoxLayout(FBeside);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->addWidget(Label);
    Column->addWidget(cmbDice, 0, Qt::AlignLeft);
    Column->addWidget(Heading(tr("Are the dice fair?")));
    Column->addWidget(lblFairness);
    Column->addWidget(Heading(tr("How lucky was the evening?")));
    Column->addWidget(lblLuck);
    Column->addStretch();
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
        std::max(FBeside->minimumWidth(),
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
