// SPDX-License-Identifier: MIT
#include "ui/history/RollHistoryWindow.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
#include "ui/controls/WrappedLabel.h"
#include "ui/history/FairDicePanel.h"
#include "ui/history/RollHistoryExport.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistorySummary.h"

namespace vorlane
{

namespace
{

const char* const kSuggestedFileName = "roll-history.csv";
constexpr int kCellPadding = 4;          // each side of a cell's widest text
constexpr int kRowsInSight = 10;         // the newest rolls, where the screen has room
constexpr int kRowsMeasured = 500;       // the newest rolls the widths are taken from
constexpr int kMargin = 6;               // around the window's contents
constexpr int kLeastSummaryColumns = 40; // the summary's least width, in average characters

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
    lblSummary = new TWrappedLabel(kLeastSummaryColumns);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));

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

    // Made before the buttons: Tab goes from the table to the chart under
    // it, then along the buttons.
    FFaces = new TFairDicePanel(FModel, FLocale,
                                [this](const std::function<void()>& Action) { Guarded(Action); });

    //: The letters after "&" are unique in the window: Save as CSV, Clear,
    //: Save Chart, Copy, Use This Pool; and the buttons' are none of the
    //: main window's fields' letters (N, H, W, R, D in English), which the
    //: player types there.
    btnSave = new QPushButton(tr("&Save as CSV..."));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    //: Saves the chart of faces as a picture.
    btnSaveChart = new QPushButton(tr("Save Ch&art..."));
    btnSaveChart->setObjectName(QStringLiteral("btnSaveChart"));
    //: Empties the roll history.
    btnClear = new QPushButton(tr("C&lear"));
    btnClear->setObjectName(QStringLiteral("btnClear"));
    // Outside a dialog a button takes only Space; Enter presses it as well.
    for (QPushButton* Button : {btnSave, btnSaveChart, btnClear})
        Button->setAutoDefault(true);

    // The chart of faces under the rolls, in a pane of its own that scrolls,
    // so that the window still shrinks to a small screen; the user moves the
    // line between the two.
    scrFaces = new QScrollArea;
    scrFaces->setObjectName(QStringLiteral("FairDiceArea"));
    scrFaces->setWidgetResizable(true);
    scrFaces->setFrameShape(QFrame::NoFrame);
    scrFaces->setFocusPolicy(Qt::NoFocus); // the chart in it takes the keyboard
    scrFaces->setWidget(FFaces);
    FPanes = new QSplitter(Qt::Vertical);
    FPanes->setChildrenCollapsible(false);
    FPanes->addWidget(grdRolls);
    FPanes->addWidget(scrFaces);
    // A window the screen makes lower than it asks for takes the room from
    // the chart's pane, which scrolls, before the newest rows lose theirs.
    FPanes->setStretchFactor(1, 1);
    // The summary over both, the buttons under them, always in sight.
    auto* Foot = new QHBoxLayout;
    Foot->addStretch();
    for (QPushButton* Button : {btnSave, btnSaveChart, btnClear})
        Foot->addWidget(Button);
    auto* Contents = new QWidget(this);
    auto* Outer = new QVBoxLayout(Contents);
    // Narrow margins: every column and row has a use for the room.
    Outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    Outer->setSpacing(kMargin / 2);
    Outer->addWidget(lblSummary);
    Outer->addWidget(FPanes, 1);
    Outer->addLayout(Foot);
    setCentralWidget(Contents);

    actUsePool = new QAction(tr("&Use This Pool"), this);
    grdRolls->addAction(actUsePool);
    AddUseKeys(
        *grdRolls, [this] { Guarded([this] { actUsePoolExecute(); }); }, actUsePool);
    actCopy = AddAction(*this, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy));
    actSave = AddAction(*this, tr("&Save as CSV..."), SaveKeys());
    grdRolls->addAction(actCopy);
    grdRolls->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(actCopy, &QAction::triggered, this, [this] { Guarded([this] { actCopyExecute(); }); });
    connect(actSave, &QAction::triggered, this, [this] { Guarded([this] { actSaveExecute(); }); });
    connect(btnSave, &QPushButton::clicked, actSave, &QAction::trigger);
    connect(btnSaveChart, &QPushButton::clicked, FFaces->SaveAction(), &QAction::trigger);
    connect(FFaces, &TFairDicePanel::PictureChanged, btnSaveChart, &QWidget::setEnabled);
    connect(btnClear, &QPushButton::clicked, this,
            [this] { Guarded([this] { btnClearClick(); }); });
    // A drop of the oldest row always comes with an insertion.
    connect(&FModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int First, int Last)
            {
                Guarded(
                    [this, First, Last]
                    {
                        GrowColumns(First, Last);
                        ModelChanged();
                    });
            });
    connect(&FModel, &QAbstractItemModel::modelReset, this,
            [this] { Guarded([this] { ModelChanged(); }); });

    Guarded([this] { ModelChanged(); });
    FitContents();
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

int TfrmRollHistory::GrownWidth(int Column, int First, int Last) const
{
    // The faces and the sets as wide as the widest of the rows given: a
    // roll of ten dice takes twice the room of the few most pools roll.
    const QFontMetrics Plain(grdRolls->font());
    int Width = 0;
    for (int Row = First; Row <= Last; ++Row)
        Width = std::max(
            Width, Plain.horizontalAdvance(TRollHistoryModel::CellText(FModel.Roll(Row), Column)));
    return Width + 2 * kCellPadding;
}

void TfrmRollHistory::GrowColumns(int First, int Last)
{
    QHeaderView& Header = *grdRolls->horizontalHeader();
    for (const int Column : {TRollHistoryModel::kResultColumn, TRollHistoryModel::kSetsColumn})
        if (const int Width = GrownWidth(Column, First, Last); Width > Header.sectionSize(Column))
            Header.resizeSection(Column, Width);
}

void TfrmRollHistory::SizeColumns()
{
    // Measured from the widest text each column can hold, rather than from
    // the rows: the table never reads ten thousand rows to lay out. The
    // faces and the sets, whose widest texts are rare, from the newest rows
    // only, and wider as a wider roll comes (GrowColumns).
    QHeaderView& Header = *grdRolls->horizontalHeader();
    const QFontMetrics Plain(grdRolls->font());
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
        case TRollHistoryModel::kSetsColumn:
            Width = FModel.rowCount() == 0
                        ? Widest(Plain, {QStringLiteral("10 / 10 / 10 ")})
                        : GrownWidth(Column, 0, std::min(FModel.rowCount(), kRowsMeasured) - 1);
            break;
        case TRollHistoryModel::kVerdictColumn:
            Width = Widest(Bold, {OutcomeWord(true), OutcomeWord(false)});
            break;
        case TRollHistoryModel::kTypedColumn:
        {
            TRollRecord Typed;
            Typed.Typed = true;
            Width = Widest(Plain, {TRollHistoryModel::TypedText(Typed),
                                   TRollHistoryModel::TypedText(TRollRecord())});
            break;
        }
        default:
            Width = Widest(Plain, {QStringLiteral("10")});
            break;
        }
        Width = std::max(Width, Header.sectionSizeHint(Column));
        Header.resizeSection(Column, Width);
        Total += Width;
    }
    const int RowHeight = Plain.height() + 2;
    grdRolls->verticalHeader()->setMinimumSectionSize(RowHeight);
    grdRolls->verticalHeader()->setDefaultSectionSize(RowHeight);
    // In a smaller window the table scrolls, and shows three rows at the
    // least.
    const int Frame = 2 * grdRolls->frameWidth();
    const int ScrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grdRolls->setMinimumHeight(Header.sizeHint().height() + 3 * RowHeight + ScrollBar + Frame);
    FWholeTable = QSize(Total + Frame + ScrollBar,
                        Header.sizeHint().height() + kRowsInSight * RowHeight + Frame);
}

void TfrmRollHistory::FitContents()
{
    // Every column, the newest rows and the whole chart with its verdict,
    // as far as the screen allows when the window is placed.
    const QLayout& Outer = *centralWidget()->layout();
    const QMargins Around = Outer.contentsMargins();
    int Foot = 0;
    for (const QPushButton* Button : {btnSave, btnSaveChart, btnClear})
        Foot = std::max(Foot, Button->sizeHint().height());
    const int Width = std::max(FWholeTable.width(), FFaces->sizeHint().width());
    const int Summary = lblSummary->heightForWidth(Width);
    const int Faces = FFaces->WholeHeight(Width);
    FPanes->setSizes({FWholeTable.height(), Faces});
    resize(Width + Around.left() + Around.right(),
           Around.top() + Summary + Outer.spacing() + FWholeTable.height() + FPanes->handleWidth() +
               Faces + Outer.spacing() + Foot + Around.bottom());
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
