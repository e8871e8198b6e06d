// SPDX-License-Identifier: MIT
#include "ui/compare/ComparePoolsWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/chances/DifficultyCaption.h"
#include "ui/common/DesktopActions.h"
#include "ui/common/PoolLimit.h"
#include "ui/compare/ComparisonModel.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/ArrangeToFit.h"
#include "ui/controls/NoteLabel.h"
#include "ui/controls/ScrollingContents.h"
#include "ui/controls/TableFit.h"
#include "ui/controls/TableGrid.h"
#include "ui/pools/PoolStore.h"

namespace vorlane
{

namespace
{

// The first choice of the list, before the saved pools.
constexpr int kBeforeChoice = 0;

TTableGrid* MakeGrid(const QString& Name, QAbstractItemModel* Model)
{
    auto* Grid = new TTableGrid;
    Grid->setObjectName(Name);
    Grid->setModel(Model);
    Grid->setItemDelegate(new TChanceCellDelegate(Grid));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setTabKeyNavigation(false);
    Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return Grid;
}

} // namespace

QString TfrmComparePools::LegendText()
{
    //: The line under the comparison's grid; %1 is the key that copies, e.g. "Ctrl+C".
    return tr("Each cell: this pool's chance minus the other's with that Required Width and "
              "Difficulty, in percentage points. Purple: this pool is likelier; orange: the "
              "other is; pale: about the same. Bold and framed: the main window's set. "
              "Double-click or Enter takes a cell's set; %1 copies.")
        .arg(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
}

TfrmComparePools::TfrmComparePools(const QString& PoolsPath, const QLocale& Locale,
                                   TErrorDisplay ErrorDisplay, QWidget* Owner)
    //: The window's title: this pool beside another.
    : TSecondaryWindow(QStringLiteral("frmComparePools"), tr("Compare Pools"),
                       std::move(ErrorDisplay), Owner),
      FPoolsPath(PoolsPath), FLocale(Locale)
{
    FSideBySide = new TSideBySideModel(FLocale, this);
    FComparison = new TComparisonModel(FLocale, this);

    //: The label of the list of pools to compare with; the letter after & is its Alt key and
    //: must differ from the main window's fields' letters.
    lblOther = new QLabel(tr("&Other pool:"));
    cboOther = new QComboBox;
    cboOther->setObjectName(QStringLiteral("cboOther"));
    // Long names scroll in the list rather than widen the window.
    cboOther->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboOther->setMinimumContentsLength(24);
    lblOther->setBuddy(cboOther);

    grdSideBySide = MakeGrid(QStringLiteral("grdSideBySide"), FSideBySide);
    //: What a screen reader names the table of the two pools side by side.
    grdSideBySide->setAccessibleName(tr("The two pools"));
    grdSideBySide->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const QString Legend = LegendText();
    grdComparison = MakeGrid(QStringLiteral("grdComparison"), FComparison);
    //: What a screen reader names the grid of differences.
    grdComparison->setAccessibleName(tr("Difference"));
    grdComparison->setAccessibleDescription(Legend);
    grdComparison->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FComparison->Show({{}, TPoolParameters{}, {}});
    FitTable(*grdComparison, {{{ChanceCellText({1, 10'000}, FLocale) + FLocale.positiveSign(),
                                ChanceCellText({888, 1000}, FLocale) + FLocale.negativeSign(),
                                ChanceCellText({1, 1}, FLocale) + FLocale.negativeSign()}}});
    lblLegend = NoteLabel(QStringLiteral("lblLegend"));
    lblLegend->setText(Legend);
    lblNote = NoteLabel(QStringLiteral("lblNote"));
    // Its line kept whether a note is due or not: the window does not jump.
    lblNote->setMinimumHeight(lblNote->fontMetrics().lineSpacing());
    lblNoComparison = NoteLabel(QStringLiteral("lblNoComparison"));
    lblNoComparison->setAlignment(Qt::AlignCenter);

    auto* Grid = new QWidget;
    auto* GridLayout = new QVBoxLayout(Grid);
    GridLayout->setContentsMargins({});
    // The columns' caption over their numbers, as the Chance Table has it.
    GridLayout->addWidget(UnderDifficultyCaption(grdComparison, lblDifficulty), 1);
    GridLayout->addWidget(lblNote);
    GridLayout->addWidget(lblLegend);
    FPages = new QStackedWidget;
    FPages->addWidget(Grid);
    FPages->addWidget(lblNoComparison);

    auto* Other = new QHBoxLayout;
    Other->addWidget(lblOther);
    Other->addWidget(cboOther, 1);
    auto* Contents = new QWidget;
    auto* Layout = new QVBoxLayout(Contents);
    Layout->addLayout(Other);
    Layout->addWidget(grdSideBySide);
    Layout->addWidget(FPages, 1);
    // A row of figures, not a record: each move is told as the cell alone.
    FAnnouncement = new TAnnouncement(Contents);
    grdComparison->TellCellsBy(FAnnouncement);
    setCentralWidget(ScrollingContents(Contents));

    actCopy = AddAction(*this, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy));
    grdComparison->addAction(actCopy);
    grdComparison->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actCopy, &QAction::triggered, this, [this] { Guarded([this] { actCopyExecute(); }); });
    AddUseKeys(*grdComparison, [this]
               { Guarded([this] { grdComparisonActivated(grdComparison->currentIndex()); }); });
    connect(cboOther, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { Refresh(); }); });

    ReloadSavedPools();
    Refresh();
    // All of it where the screen has room; the window is placed and fitted
    // to the screen when it opens, and scrolls where it is smaller.
    resize(OpeningSize(AskedSize(*Contents), *Contents, RoomOnScreen(Owner)));
    cboOther->setFocus();
}

void TfrmComparePools::ShowPools(const TPoolParameters& This,
                                 const std::optional<TPoolParameters>& Before)
{
    FThis = This;
    FBefore = Before;
    FillChoices();
    Refresh();
}

void TfrmComparePools::ReloadSavedPools()
{
    const QList<TSavedPool> Saved = TPoolStore(FPoolsPath).Read().Pools;
    if (Saved == FSaved && cboOther->count() > 0)
        return;
    FSaved = Saved;
    FillChoices();
}

void TfrmComparePools::FillChoices()
{
    // The choice stays by name where the pool still is; each saved pool's
    // choice holds its name.
    const QString Chosen = cboOther->currentData().toString();
    const QSignalBlocker Quiet(cboOther);
    cboOther->clear();
    cboOther->addItem(FBefore
                          //: The first choice of the pools to compare with: %1 the numbers of
                          //: the pool held before the main window's last change.
                          ? tr("A moment ago: %1").arg(ProposedPoolName(*FBefore))
                          //: The first choice of the pools to compare with, before the main
                          //: window's numbers have changed once.
                          : tr("A moment ago: none yet"));
    int Current = kBeforeChoice;
    for (qsizetype Index = 0; Index < FSaved.size(); ++Index)
    {
        const TSavedPool& Saved = FSaved[Index];
        //: A choice of the pools to compare with: %1 a saved pool's name, %2 its numbers.
        cboOther->addItem(tr("%1: %2").arg(Saved.Name, ProposedPoolName(Saved.Pool)), Saved.Name);
        if (!Chosen.isEmpty() && SameName(Saved.Name, Chosen))
            Current = static_cast<int>(Index) + 1;
    }
    cboOther->setCurrentIndex(Current);
}

TComparedPools TfrmComparePools::Compared() const
{
    const int Choice = cboOther->currentIndex();
    if (Choice > kBeforeChoice && Choice - 1 < FSaved.size())
        return {FThis, FSaved[Choice - 1].Pool, FSaved[Choice - 1].Name};
    //: The column of the pool held before the main window's last change.
    return {FThis, FBefore, tr("A moment ago")};
}

void TfrmComparePools::Refresh()
{
    const TComparedPools Pools = Compared();
    FSideBySide->Show(Pools);
    FComparison->Show(Pools);
    // Each column as wide as its pool's words, the other's name among them.
    FitTable(*grdSideBySide, {{}, false});
    actCopy->setEnabled(FComparison->HasFigures());
    lblNote->setText(FComparison->NoteText());
    if (FComparison->HasFigures())
    {
        const bool GridWasAway = FPages->currentIndex() != 0;
        FPages->setCurrentIndex(0);
        grdComparison->selectionModel()->setCurrentIndex(FComparison->CurrentSet(),
                                                         QItemSelectionModel::NoUpdate);
        if (GridWasAway && isActiveWindow() && lblNoComparison->hasFocus())
            grdComparison->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (PoolSize(Pools.This) > kMaxPoolSize)
        lblNoComparison->setText(PoolLimitReason(PoolSize(Pools.This)));
    else if (!Pools.Other)
        //: In place of the comparison, before the main window's numbers have changed once.
        lblNoComparison->setText(tr("No pool held before yet: change a number in the main "
                                    "window, or pick a saved pool."));
    else
        //: In place of the comparison: %1 the other pool's name, %2 why it has no chances.
        lblNoComparison->setText(
            tr("%1: %2").arg(Pools.OtherName, PoolLimitReason(PoolSize(*Pools.Other))));
    FPages->setCurrentWidget(lblNoComparison);
}

bool TfrmComparePools::event(QEvent* Event)
{
    // Turning to the window offers what another window may have saved.
    if (Event->type() == QEvent::WindowActivate)
        Guarded(
            [this]
            {
                ReloadSavedPools();
                Refresh();
            });
    return TSecondaryWindow::event(Event);
}

void TfrmComparePools::grdComparisonActivated(const QModelIndex& Index)
{
    if (!FComparison->DifferenceAt(Index))
        return;
    TPoolParameters Chosen = FThis;
    Chosen.Width = WidthOf(Index);
    Chosen.Difficulty = DifficultyOf(Index);
    emit PoolChosen(Chosen);
}

void TfrmComparePools::actCopyExecute()
{
    if (FComparison->HasFigures())
        QGuiApplication::clipboard()->setText(
            ChanceCopyText(*FComparison, grdComparison->selectionModel()->selectedIndexes()));
}

} // namespace vorlane
