// SPDX-License-Identifier: MIT
#include "ui/bydice/ChanceByDiceWindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/bydice/ChanceByDiceModel.h"
#include "ui/bydice/ChanceByDicePlot.h"
#include "ui/bydice/ChanceByDiceText.h"
#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/chances/PoolChanceText.h"
#include "ui/common/DesktopActions.h"
#include "ui/common/PoolLimit.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/ArrangeToFit.h"
#include "ui/controls/NoteLabel.h"
#include "ui/controls/ScrollingContents.h"
#include "ui/controls/TableFit.h"
#include "ui/controls/TableGrid.h"

namespace vorlane
{

QString TfrmChanceByDice::LegendText()
{
    //: The line under the table of chances by number of dice; %1 is the key that copies,
    //: e.g. "Ctrl+C".
    return tr("Rows: dice rolled, with the main window's other numbers; beside them, one more "
              "hard or wiggle die. Bold and framed: its number of dice. Enter or a double click "
              "takes a cell's pool; %1 copies.")
        .arg(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
}

TfrmChanceByDice::TfrmChanceByDice(const QLocale& Locale, TErrorDisplay ErrorDisplay,
                                   QWidget* Owner, TPictureView::TAskPath AskPath)
    //: The window's title, and what a screen reader names its table: the chance for every
    //: number of dice.
    : TSecondaryWindow(QStringLiteral("frmChanceByDice"), tr("Chance by Dice"),
                       std::move(ErrorDisplay), Owner),
      FLocale(Locale)
{
    FModel = new TChanceByDiceModel(FLocale, this);

    //: The label of the target chance; the letter after & is its Alt key and must differ
    //: from the main window's fields' letters.
    lblTarget = new QLabel(tr("&Target:"));
    spnTarget = new QSpinBox;
    spnTarget->setObjectName(QStringLiteral("spnTarget"));
    spnTarget->setRange(kLeastTargetPercent, 100);
    spnTarget->setValue(kFirstTargetPercent);
    spnTarget->setSuffix(QStringLiteral("%"));
    spnTarget->setLocale(FLocale);
    //: What a screen reader calls the target's field.
    spnTarget->setAccessibleName(tr("Target chance"));
    lblTarget->setBuddy(spnTarget);
    lblFewest = NoteLabel(QStringLiteral("lblFewest"));
    lblFewest->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QString Legend = LegendText();
    grdDice = new TTableGrid;
    grdDice->setObjectName(QStringLiteral("grdDice"));
    grdDice->setAccessibleName(tr("Chance by Dice"));
    grdDice->setAccessibleDescription(Legend);
    grdDice->setModel(FModel);
    grdDice->setItemDelegate(new TChanceCellDelegate(grdDice));
    grdDice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDice->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdDice->setTabKeyNavigation(false);
    grdDice->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    FModel->ShowPool({});
    FitTable(*grdDice, {{{ChanceCellText({1, 10'000}, FLocale), ChanceCellText({1, 1}, FLocale),
                          ChanceCellText({888, 1000}, FLocale),
                          PoolChanceText({{}, TChanceNote::TooLarge, {}}, FLocale)}}});

    lblNote = NoteLabel(QStringLiteral("lblNote"));
    // Its line kept whether a note is due or not: the window does not jump
    // as the pool changes, and is sized with it.
    lblNote->setMinimumHeight(lblNote->fontMetrics().lineSpacing());
    lblLegend = NoteLabel(QStringLiteral("lblLegend"));
    lblLegend->setText(Legend);

    pltDice = new TChanceByDicePlot(
        FLocale, [this](const std::function<void()>& Action) { Guarded(Action); },
        std::move(AskPath));

    lblNoChances = NoteLabel(QStringLiteral("lblNoChances"));
    lblNoChances->setAlignment(Qt::AlignCenter);

    // The table with its note, and the legend and the plot under it or
    // beside it.
    auto* Figures = new QWidget;
    auto* Body = new QBoxLayout(QBoxLayout::TopToBottom, Figures);
    Body->setContentsMargins({});
    auto* Table = new QVBoxLayout;
    Table->addWidget(grdDice, 0, Qt::AlignHCenter);
    Table->addWidget(lblNote);
    Table->addStretch(1);
    auto* Plot = new QVBoxLayout;
    Plot->addWidget(lblLegend);
    Plot->addWidget(pltDice, 1);
    Body->addLayout(Table);
    Body->addLayout(Plot, 1);
    FPages = new QStackedWidget;
    FPages->addWidget(Figures);
    FPages->addWidget(lblNoChances);

    auto* Target = new QHBoxLayout;
    Target->addWidget(lblTarget);
    Target->addWidget(spnTarget);
    Target->addWidget(lblFewest, 1);
    auto* Contents = new QWidget;
    auto* Layout = new QVBoxLayout(Contents);
    Layout->addLayout(Target);
    Layout->addWidget(FPages, 1);
    // A row of figures, not a record: each move is told as the cell alone.
    FAnnouncement = new TAnnouncement(Contents);
    grdDice->TellCellsBy(FAnnouncement);
    setCentralWidget(ScrollingContents(Contents));
    setTabOrder(grdDice, pltDice);
    setTabOrder(pltDice, spnTarget);

    actCopy = AddAction(*this, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy));
    grdDice->addAction(actCopy);
    grdDice->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The window's Save keys save the plot wherever the focus is; the plot
    // takes them itself while it has the focus.
    QAction* Save = AddAction(*this, tr("&Save Picture..."), SaveKeys());
    connect(Save, &QAction::triggered, pltDice->SaveAction(), &QAction::trigger);

    connect(actCopy, &QAction::triggered, this, [this] { Guarded([this] { actCopyExecute(); }); });
    AddUseKeys(*grdDice,
               [this] { Guarded([this] { grdDiceActivated(grdDice->currentIndex()); }); });
    connect(spnTarget, &QSpinBox::valueChanged, this,
            [this] { Guarded([this] { ShowTarget(); }); });

    // All of it where the screen has room, the plot beside the table where
    // the screen is too short for it under; the window is placed and fitted
    // to the screen when it opens, and scrolls where it is smaller.
    // Sized with the longest answer and a note, which a pool whose width is
    // out of reach for its fewest dice brings.
    ShowPool({kDiceRange.Lowest, 0, 0, 3, 6});
    resize(ArrangeToFit(*Body, *Contents, RoomOnScreen(Owner)));
    grdDice->setFocus();
}

void TfrmChanceByDice::ShowPool(const TPoolParameters& Pool)
{
    FModel->ShowPool(Pool);
    actCopy->setEnabled(FModel->HasChances());
    if (!FModel->HasChances())
    {
        lblNoChances->setText(PoolLimitReason(PoolSize(Pool)));
        lblFewest->clear();
        FPages->setCurrentWidget(lblNoChances);
        pltDice->Show(FModel->Figures(), Pool, spnTarget->value());
        return;
    }
    const bool TableWasAway = FPages->currentWidget() != FPages->widget(0);
    FPages->setCurrentIndex(0);
    lblNote->setText(FModel->NoteText());
    grdDice->selectionModel()->setCurrentIndex(FModel->CurrentCell(),
                                               QItemSelectionModel::NoUpdate);
    ShowTarget();
    if (TableWasAway && isActiveWindow())
        grdDice->setFocus(Qt::OtherFocusReason);
}

void TfrmChanceByDice::ShowTarget()
{
    const int Percent = spnTarget->value();
    lblFewest->setText(FewestDiceText(FModel->Figures(), Percent, FLocale));
    pltDice->Show(FModel->Figures(), FModel->Pool(), Percent);
}

void TfrmChanceByDice::grdDiceActivated(const QModelIndex& Index)
{
    const TPoolChance* Figure = FModel->FigureAt(Index);
    if (!Figure || !Figure->Chance)
        return;
    emit PoolChosen(Figure->Pool);
}

void TfrmChanceByDice::actCopyExecute()
{
    if (FModel->HasChances())
        QGuiApplication::clipboard()->setText(
            ChanceCopyText(*FModel, grdDice->selectionModel()->selectedIndexes()));
}

} // namespace vorlane
