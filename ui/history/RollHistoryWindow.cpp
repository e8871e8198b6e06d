// SPDX-License-Identifier: MIT
#include "ui/history/RollHistoryWindow.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/common/DesktopActions.h"
#include "ui/common/Outcome.h"
#include "ui/controls/TableGrid.h"
#include "ui/history/FairDicePanel.h"
#include "ui/history/RollHistoryExport.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistorySummary.h"

namespace vorlane
{

namespace
{

const char* const kSuggestedFileName = "roll-history.csv";
constexpr int kCellPadding = 8; // each side of a cell's widest text

} // namespace

QString TfrmRollHistory::AskCsvSavePath(QWidget* Parent, const QString& Suggested)
{
    const QFileInfo Offered(Suggested);
    //: The save dialog's filters: keep "(*.csv)", "(*)" and ";;" as they are.
    const QString Filters = tr("CSV files (*.csv);;All files (*)");
    QFileDialog Dialog(Parent, tr("Save Roll History"), Offered.absolutePath(), Filters);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added before the dialog asks whether to replace a file, so that it
    // asks of the file that is written.
    Dialog.setDefaultSuffix(QStringLiteral("csv"));
    Dialog.selectFile(Offered.fileName());
    if (Dialog.exec() != QDialog::Accepted)
        return {};
    return Dialog.selectedFiles().value(0);
}

TfrmRollHistory::TfrmRollHistory(TRollHistoryModel& Model, const QLocale& Locale,
                                 TErrorDisplay ErrorDisplay, QWidget* Parent, TConfirm Confirm,
                                 TAskSavePath AskSavePath)
    //: The window's title; "Roll" is a noun here, the history of rolls.
    : TSecondaryWindow(QStringLiteral("frmRollHistory"), tr("Roll History"),
                       std::move(ErrorDisplay), Parent),
      FModel(Model), FLocale(Locale), FConfirm(std::move(Confirm)),
      FAskSavePath(std::move(AskSavePath)), FSaveFolder(FirstSaveFolder())
{
    lblSummary = new QLabel;
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);

    grdRolls = new TTableGrid;
    grdRolls->setObjectName(QStringLiteral("grdRolls"));
    //: The roll history's table, as a screen reader names it.
    grdRolls->setAccessibleName(tr("Rolls, newest first"));
    grdRolls->setModel(&FModel);
    grdRolls->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRolls->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdRolls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRolls->setTabKeyNavigation(false); // Tab goes on to the buttons
    grdRolls->setWordWrap(false);
    grdRolls->setCornerButtonEnabled(false);
    // Every row alike and none measured: ten thousand rows scroll as ten.
    grdRolls->verticalHeader()->hide();
    grdRolls->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRolls->horizontalHeader()->setHighlightSections(false);
    SizeColumns();

    //: The letters after "&" are unique in the window: Save as CSV, Clear,
    //: Save Chart, Copy, Use This Pool.
    btnSave = new QPushButton(tr("&Save as CSV..."));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    //: Empties the roll history.
    btnClear = new QPushButton(tr("C&lear"));
    btnClear->setObjectName(QStringLiteral("btnClear"));
    // Outside a dialog a button takes only Space; Enter presses it as well.
    btnSave->setAutoDefault(true);
    btnClear->setAutoDefault(true);

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(btnSave);
    Buttons->addWidget(btnClear);
    auto* Rolls = new QWidget;
    auto* Layout = new QVBoxLayout(Rolls);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(lblSummary);
    Layout->addWidget(grdRolls);
    Layout->addLayout(Buttons);
    // The chart of faces under the rolls, in a pane of its own that scrolls,
    // so that the window still shrinks to a small screen; the user moves the
    // line between the two.
    auto* Faces = new QScrollArea;
    Faces->setObjectName(QStringLiteral("FairDiceArea"));
    Faces->setWidgetResizable(true);
    Faces->setFrameShape(QFrame::NoFrame);
    Faces->setWidget(new TFairDicePanel(
        FModel, FLocale, [this](const std::function<void()>& Action) { Guarded(Action); }));
    auto* Panes = new QSplitter(Qt::Vertical);
    Panes->setChildrenCollapsible(false);
    Panes->addWidget(Rolls);
    Panes->addWidget(Faces);
    Panes->setStretchFactor(0, 1);
    auto* Contents = new QWidget(this);
    auto* Outer = new QVBoxLayout(Contents);
    Outer->addWidget(Panes);
    setCentralWidget(Contents);

    // Enter on the table only: on a button it presses the button.
    actUsePool =
        AddAction(*grdRolls, tr("&Use This Pool"),
                  {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, Qt::WidgetShortcut);
    actCopy = AddAction(*this, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy));
    actSave = AddAction(*this, tr("&Save as CSV..."), SaveKeys());
    grdRolls->addAction(actCopy);
    grdRolls->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(actUsePool, &QAction::triggered, this,
            [this] { Guarded([this] { actUsePoolExecute(); }); });
    connect(grdRolls, &QAbstractItemView::doubleClicked, this,
            [this] { Guarded([this] { actUsePoolExecute(); }); });
    connect(actCopy, &QAction::triggered, this, [this] { Guarded([this] { actCopyExecute(); }); });
    connect(actSave, &QAction::triggered, this, [this] { Guarded([this] { actSaveExecute(); }); });
    connect(btnSave, &QPushButton::clicked, actSave, &QAction::trigger);
    connect(btnClear, &QPushButton::clicked, this,
            [this] { Guarded([this] { btnClearClick(); }); });
    // A drop of the oldest row always comes with an insertion.
    connect(&FModel, &QAbstractItemModel::rowsInserted, this,
            [this] { Guarded([this] { ModelChanged(); }); });
    connect(&FModel, &QAbstractItemModel::modelReset, this,
            [this] { Guarded([this] { ModelChanged(); }); });

    Guarded([this] { ModelChanged(); });
    grdRolls->setFocus();
}

void TfrmRollHistory::showEvent(QShowEvent* Event)
{
    TSecondaryWindow::showEvent(Event);
    if (!Event->spontaneous())
        SelectNewest();
}

void TfrmRollHistory::SelectNewest()
{
    if (FModel.rowCount() == 0)
        return;
    grdRolls->selectionModel()->setCurrentIndex(
        FModel.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grdRolls->scrollToTop();
    grdRolls->setFocus();
}

void TfrmRollHistory::SizeColumns()
{
    // Measured once, from the widest text each column can hold, rather than
    // from the rows: the table never reads ten thousand rows to lay out.
    QHeaderView& Header = *grdRolls->horizontalHeader();
    const QFontMetrics Plain(grdRolls->font());
    const QFontMetrics Faces(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFont BoldFont = grdRolls->font();
    BoldFont.setBold(true);
    const QFontMetrics Bold(BoldFont);
    const auto Widest = [](const QFontMetrics& Metrics, const QStringList& Texts)
    {
        int Width = 0;
        for (const QString& Text : Texts)
            Width = std::max(Width, Metrics.horizontalAdvance(Text));
        return Width + 2 * kCellPadding;
    };
    int Total = 0;
    for (int Column = 0; Column < TRollHistoryModel::kColumnCount; ++Column)
    {
        int Width = 0;
        switch (Column)
        {
        case TRollHistoryModel::kTimeColumn:
            Width = Widest(Plain, {QStringLiteral("00:00:00"), QStringLiteral("22:22:22")});
            break;
        case TRollHistoryModel::kResultColumn:
            Width =
                Widest(Faces, {QStringLiteral("10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ")});
            break;
        case TRollHistoryModel::kVerdictColumn:
            Width = Widest(Bold, {OutcomeWord(true), OutcomeWord(false)});
            break;
        case TRollHistoryModel::kSetsColumn:
            Width = Widest(Plain, TRollHistoryModel::WidestSetsTexts());
            break;
        default:
            Width = Widest(Plain, {QStringLiteral("10")});
            break;
        }
        Width = std::max(Width, Header.sectionSizeHint(Column));
        Header.resizeSection(Column, Width);
        Total += Width;
    }
    const int RowHeight = std::max(Plain.height(), Faces.height()) + 6;
    grdRolls->verticalHeader()->setDefaultSectionSize(RowHeight);
    // Every column beside a scroll bar where the screen has room; in a
    // smaller window the table scrolls, and shows three rows at the least.
    const int Frame = 2 * grdRolls->frameWidth();
    const int ScrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grdRolls->setMinimumHeight(Header.sizeHint().height() + 3 * RowHeight + ScrollBar + Frame);
    // Room for a dozen rows, and under them the chart of faces.
    resize(Total + Frame + ScrollBar + 24,
           std::max(640, Header.sizeHint().height() + 12 * RowHeight + 280));
}

void TfrmRollHistory::ModelChanged()
{
    if (!grdRolls->currentIndex().isValid() && isVisible())
        SelectNewest(); // the first roll that comes while the window is open
    lblSummary->setText(
        HistorySummaryText(FModel.RollsMade(), FModel.Successes(), FModel.rowCount(), FLocale));
    const bool Any = FModel.rowCount() > 0;
    btnSave->setEnabled(Any);
    actSave->setEnabled(Any);
    btnClear->setEnabled(Any);
}

void TfrmRollHistory::actUsePoolExecute()
{
    const QModelIndex Current = grdRolls->currentIndex();
    if (Current.isValid())
        emit PoolChosen(FModel.Roll(Current.row()).Pool);
}

void TfrmRollHistory::actCopyExecute()
{
    QList<int> Rows;
    for (const QModelIndex& Selected : grdRolls->selectionModel()->selectedRows())
        Rows << Selected.row();
    if (Rows.isEmpty() && grdRolls->currentIndex().isValid())
        Rows << grdRolls->currentIndex().row();
    if (Rows.isEmpty())
        return;
    std::sort(Rows.begin(), Rows.end()); // as the table lists them
    QGuiApplication::clipboard()->setText(HistoryTabSeparated(FModel, Rows));
}

void TfrmRollHistory::actSaveExecute()
{
    const QString Chosen =
        FAskSavePath(this, QDir(FSaveFolder).filePath(QString::fromLatin1(kSuggestedFileName)));
    if (Chosen.isEmpty())
        return;
    const QString Path = WithCsvSuffix(Chosen);
    SaveFileWhole(Path, HistoryCsv(FModel));
    FSaveFolder = QFileInfo(Path).absolutePath();
}

void TfrmRollHistory::btnClearClick()
{
    if (FConfirm(this, tr("Clear the roll history? This cannot be undone; Save keeps the rolls "
                          "in a file.")))
        FModel.Clear();
}

} // namespace vorlane
