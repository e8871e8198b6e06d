// SPDX-License-Identifier: MIT
#include "ui/chances/ChancesWindow.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/chances/DifficultyCaption.h"
#include "ui/common/DesktopActions.h"
#include "ui/common/LabelNumbers.h"
#include "ui/common/PluralCount.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/TableGrid.h"

namespace vorlane
{

namespace
{

constexpr int kCellPadding = 10;  // each side of the widest cell text
constexpr int kHeaderPadding = 6; // each side of the widest header word
constexpr int kRowPadding = 7;    // above and below a cell's text: room for the marks

// The legend's scroll area, never taller than the legend at its width, so
// that a window with room to spare gives it to the grid.
class TLegendArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void resizeEvent(QResizeEvent* Event) override
    {
        QScrollArea::resizeEvent(Event);
        setMaximumHeight(
            std::max(minimumHeight(), widget()->heightForWidth(Event->size().width())));
    }
};

} // namespace

QString TfrmChances::LegendText()
{
    //: The line under the chance table; %1 is the key that copies, e.g. "Ctrl+C".
    return tr("Each cell: the exact chance that a roll of this pool succeeds with that Required "
              "Width and Difficulty. Colour runs from dark purple (unlikely) through blue and "
              "green to yellow (likely), the viridis scale, which reads alike with colour "
              "blindness. Bold and framed: the main window's set; dashed edge: selected; corner "
              "marks: the keyboard's cell. Double-click or Enter takes a cell's set; %1 copies.")
        .arg(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
}

TfrmChances::TfrmChances(const QLocale& Locale, TErrorDisplay ErrorDisplay, QWidget* Owner)
    //: The chance table's window, in its title and as a screen reader names its grid.
    : TSecondaryWindow(QStringLiteral("frmChances"), tr("Chances"), std::move(ErrorDisplay), Owner),
      FLocale(Locale)
{
    FModel = new TChanceTableModel(FLocale, this);
    const QString Legend = LegendText();

    grdChances = new TTableGrid;
    grdChances->setObjectName(QStringLiteral("grdChances"));
    grdChances->setAccessibleName(tr("Chances"));
    grdChances->setAccessibleDescription(Legend);
    grdChances->setModel(FModel);
    grdChances->setItemDelegate(new TChanceCellDelegate(grdChances));
    grdChances->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdChances->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdChances->setTabKeyNavigation(false); // the arrows go from cell to cell, Tab to the legend
    // As large as every cell where there is room, and scrolled where not.
    grdChances->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grdChances->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdChances->setWordWrap(false);
    const QSize WholeGrid = FitGrid();

    lblNoChances = new QLabel;
    lblNoChances->setObjectName(QStringLiteral("lblNoChances"));
    lblNoChances->setAlignment(Qt::AlignCenter);
    lblNoChances->setWordWrap(true);

    // The columns' caption over their numbers, from the rows' headers on.
    QWidget* Grid = UnderDifficultyCaption(grdChances, lblDifficulty);

    FPages = new QStackedWidget;
    FPages->addWidget(Grid);
    FPages->addWidget(lblNoChances);

    lblLegend = new QLabel(Legend);
    lblLegend->setObjectName(QStringLiteral("lblChancesLegend"));
    lblLegend->setWordWrap(true);
    // The legend scrolls on its own in a short window, at least two lines
    // of it in sight.
    scrLegend = new TLegendArea;
    scrLegend->setObjectName(QStringLiteral("scrChancesLegend"));
    scrLegend->setWidget(lblLegend);
    scrLegend->setWidgetResizable(true);
    scrLegend->setFrameShape(QFrame::NoFrame);
    scrLegend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrLegend->setMinimumHeight(2 * lblLegend->fontMetrics().lineSpacing());
    // The keyboard scrolls it too (Tab from the grid); a reader says what it
    // holds.
    scrLegend->setAccessibleName(tr("Legend"));
    scrLegend->setAccessibleDescription(Legend);

    auto* Contents = new QWidget(this);
    auto* Layout = new QVBoxLayout(Contents);
    Layout->addWidget(FPages, 1);
    Layout->addWidget(scrLegend);
    FAnnouncement = new TAnnouncement(Contents);
    grdChances->TellCellsBy(FAnnouncement);
    setCentralWidget(Contents);

    actCopy = AddAction(*this, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy));
    grdChances->addAction(actCopy);
    grdChances->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(actCopy, &QAction::triggered, this, [this] { Guarded([this] { actCopyExecute(); }); });
    AddUseKeys(*grdChances,
               [this] { Guarded([this] { grdChancesActivated(grdChances->currentIndex()); }); });

    // The whole grid and the whole legend under it where the screen has
    // room; the window is placed and fitted to the screen when it opens.
    const QMargins Margins = Layout->contentsMargins();
    scrLegend->setMaximumHeight(lblLegend->heightForWidth(WholeGrid.width()));
    resize(WholeGrid.width() + Margins.left() + Margins.right(),
           lblDifficulty->sizeHint().height() + WholeGrid.height() + Layout->spacing() +
               scrLegend->maximumHeight() + Margins.top() + Margins.bottom());
}

QSize TfrmChances::FitGrid()
{
    // Every cell as wide as the widest text a cell can show; digits may
    // differ in width, so each digit is measured in every place.
    QFont Bold = grdChances->font();
    Bold.setBold(true);
    const QFontMetrics Cells(Bold);
    int TextWidth = Cells.horizontalAdvance(ChanceCellText({1, 10'000}, FLocale));
    for (std::uint64_t Digit = 0; Digit <= 9; ++Digit)
        TextWidth = std::max(TextWidth,
                             Cells.horizontalAdvance(ChanceCellText({111 * Digit, 1000}, FLocale)));
    TextWidth = std::max(TextWidth, Cells.horizontalAdvance(ChanceCellText({1, 1}, FLocale)));

    // And as wide as the widest column header on one line.
    QHeaderView* Columns = grdChances->horizontalHeader();
    QFont HeaderBold = Columns->font();
    HeaderBold.setBold(true); // a section of the selection is shown bold
    const QFontMetrics Headers(HeaderBold);
    int HeaderWidth = 0;
    for (int Column = 0; Column < FModel->columnCount(); ++Column)
        HeaderWidth = std::max(
            HeaderWidth,
            Headers.horizontalAdvance(FModel->headerData(Column, Qt::Horizontal).toString()));

    const int Width = std::max(TextWidth + 2 * kCellPadding, HeaderWidth + 2 * kHeaderPadding);
    Columns->setSectionResizeMode(QHeaderView::Fixed);
    Columns->setMinimumSectionSize(Width);
    Columns->setDefaultSectionSize(Width);

    QHeaderView* Rows = grdChances->verticalHeader();
    Rows->setSectionResizeMode(QHeaderView::Fixed);
    Rows->setDefaultSectionSize(Cells.height() + 2 * kRowPadding);

    // However small the window, the grid shows its headers and two cells
    // each way, and scrolls to the rest.
    const QSize Corner(Rows->sizeHint().width(), Columns->sizeHint().height());
    const QSize Cell(Width, Rows->defaultSectionSize());
    const int Frame = 2 * grdChances->frameWidth();
    const int ScrollBar = grdChances->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grdChances->setMinimumSize(Corner + 2 * Cell + QSize(ScrollBar + Frame, ScrollBar + Frame));
    return Corner + QSize(FModel->columnCount() * Cell.width() + Frame,
                          FModel->rowCount() * Cell.height() + Frame);
}

void TfrmChances::ShowPool(const TPoolParameters& Parameters)
{
    FPool = Parameters;
    FModel->ShowPool(Parameters);
    actCopy->setEnabled(FModel->HasChances());
    if (!FModel->HasChances())
    {
        //: %1 is the pool's number of dice, %2 the most a roll takes (10).
        lblNoChances->setText(
            tr("No chances: the pool has %1 dice, more than the %2 a roll allows.", nullptr,
               PluralCount(FModel->PoolDice()))
                .arg(CountText(FModel->PoolDice(), FLocale), CountText(kMaxPoolSize, FLocale)));
        FPages->setCurrentWidget(lblNoChances);
        return;
    }
    const bool GridWasAway = FPages->currentWidget() != grdChances->parentWidget();
    FPages->setCurrentWidget(grdChances->parentWidget());
    grdChances->selectionModel()->setCurrentIndex(FModel->CurrentSet(),
                                                  QItemSelectionModel::NoUpdate);
    if (GridWasAway && isActiveWindow())
        grdChances->setFocus(Qt::OtherFocusReason);
}

void TfrmChances::grdChancesActivated(const QModelIndex& Index)
{
    if (!FModel->ChanceAt(Index))
        return;
    TPoolParameters Chosen = FPool;
    Chosen.Width = WidthOf(Index);
    Chosen.Difficulty = DifficultyOf(Index);
    emit PoolChosen(Chosen);
}

void TfrmChances::actCopyExecute()
{
    if (FModel->HasChances())
        QGuiApplication::clipboard()->setText(
            ChanceCopyText(*FModel, grdChances->selectionModel()->selectedIndexes()));
}

} // namespace vorlane
