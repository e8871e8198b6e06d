// SPDX-License-Identifier: MIT
#include "ui/shapes/RollShapesWindow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/chances/ChanceCell.h"
#include "ui/chances/ChanceCellDelegate.h"
#include "ui/chances/ChanceTableModel.h"
#include "ui/chances/PoolChanceText.h"
#include "ui/common/DesktopActions.h"
#include "ui/common/LabelNumbers.h"
#include "ui/common/PoolLimit.h"
#include "ui/common/RollReadingText.h"
#include "ui/controls/ArrangeToFit.h"
#include "ui/controls/NoteLabel.h"
#include "ui/controls/ScrollingContents.h"
#include "ui/controls/TableFit.h"
#include "ui/controls/TableGrid.h"
#include "ui/shapes/RollShapeChart.h"
#include "ui/shapes/RollShapeModel.h"

namespace vorlane
{

TfrmRollShapes::TfrmRollShapes(const QLocale& Locale, TErrorDisplay ErrorDisplay, QWidget* Owner,
                               TPictureView::TAskPath AskPath)
    //: The window's title: what the rolls of this pool look like, read as sets.
    : TSecondaryWindow(QStringLiteral("frmRollShapes"), tr("Roll Shapes"), std::move(ErrorDisplay),
                       Owner),
      FLocale(Locale)
{
    const char* const TableNames[] = {"grdBestWidth", "grdSuccessHeight", "grdSets"};
    const TRollShape First = RollShapeOf({});
    const QStringList Samples{ChanceCellText({1, 10'000}, FLocale), ChanceCellText({1, 1}, FLocale),
                              ChanceCellText({888, 1000}, FLocale), DecimalText(4.88, 2, FLocale)};
    actCopy = AddAction(*this, tr("&Copy"), QKeySequence::keyBindings(QKeySequence::Copy));
    for (std::size_t Part = 0; Part < FModels.size(); ++Part)
    {
        FModels[Part] =
            new TRollShapeModel(static_cast<TRollShapeModel::TPart>(Part), FLocale, this);
        FModels[Part]->Show(First);
        QTableView* Table = new TTableGrid;
        Table->setObjectName(QString::fromLatin1(TableNames[Part]));
        Table->setAccessibleName(FModels[Part]->Name());
        Table->setModel(FModels[Part]);
        Table->setItemDelegate(new TChanceCellDelegate(Table));
        Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        Table->setTabKeyNavigation(false);
        Table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        Table->addAction(actCopy);
        Table->setContextMenuPolicy(Qt::ActionsContextMenu);
        // No current cell to frame: room for the other marks alone.
        FitTable(*Table, {{Samples}, true, 4});
        FTables[Part] = Table;
    }
    FNotes = {NoteLabel(QStringLiteral("lblBestWidthNote")),
              NoteLabel(QStringLiteral("lblSuccessHeightNote"))};
    // Their two lines kept whether a note is due or not: the window does
    // not jump as the pool changes, and is sized with them.
    for (QLabel* Note : FNotes)
        Note->setMinimumHeight(2 * Note->fontMetrics().lineSpacing());
    const auto Guard = [this](const std::function<void()>& Action) { Guarded(Action); };
    for (std::size_t Part = 0; Part < FCharts.size(); ++Part)
        FCharts[Part] = new TRollShapeChart(*FModels[Part], FLocale, Guard, AskPath);

    lblNoSuccess = NoteLabel(QStringLiteral("lblNoSuccess"));
    lblNoSuccess->setAlignment(Qt::AlignCenter);
    FHeights = new QStackedWidget;
    FHeights->addWidget(FTables[TRollShapeModel::kSuccessHeight]);
    FHeights->addWidget(lblNoSuccess);

    // The tables with their notes, and the table of sets with the charts
    // under them, or beside them where the screen is short: the charts side
    // by side, or one under the other where the screen is narrow too.
    auto* Tables = new QGridLayout;
    Tables->addWidget(FTables[TRollShapeModel::kBestWidth], 0, 0, Qt::AlignTop | Qt::AlignLeft);
    Tables->addWidget(FHeights, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    Tables->addWidget(FNotes[0], 1, 0);
    Tables->addWidget(FNotes[1], 1, 1);
    Tables->setRowStretch(2, 1);
    auto* Charts = new QBoxLayout(QBoxLayout::LeftToRight);
    Charts->addWidget(FCharts[0], 1);
    Charts->addWidget(FCharts[1], 1);
    auto* Sets = new QVBoxLayout;
    Sets->addWidget(FTables[TRollShapeModel::kSets], 0, Qt::AlignLeft);
    Sets->addLayout(Charts, 1);
    auto* Figures = new QWidget;
    auto* Body = new QBoxLayout(QBoxLayout::TopToBottom, Figures);
    Body->setContentsMargins({});
    Body->addLayout(Tables);
    Body->addLayout(Sets, 1);

    // The sets' notation, as the result line writes a set, and its halves
    // that the tables' rows are.
    const TDiceSet Example{3, 7, 0, 0};
    lblNotation = NoteLabel(QStringLiteral("lblNotation"));
    //: Above the tables: %1 a set as the result line writes it ("3×7"), %2 the same in
    //: words ("three 7s"), %3 a row of widths ("3×"), %4 a row of heights ("×7").
    lblNotation->setText(
        tr("Sets are written width × height: %1 is %2. A row %3 counts the "
           "rolls whose best set holds three dice, a row %4 the successes "
           "whose set shows 7s.")
            .arg(SetText(Example), SetWords(Example),
                 FModels[TRollShapeModel::kBestWidth]->headerData(2, Qt::Vertical).toString(),
                 FModels[TRollShapeModel::kSuccessHeight]->headerData(6, Qt::Vertical).toString()));

    lblNoChances = NoteLabel(QStringLiteral("lblNoChances"));
    lblNoChances->setAlignment(Qt::AlignCenter);
    FPages = new QStackedWidget;
    FPages->addWidget(Figures);
    FPages->addWidget(lblNoChances);
    auto* Contents = new QWidget;
    auto* Layout = new QVBoxLayout(Contents);
    Layout->addWidget(lblNotation);
    Layout->addWidget(FPages, 1);
    setCentralWidget(ScrollingContents(Contents));
    setTabOrder(FTables[0], FTables[1]);
    setTabOrder(FTables[1], FTables[2]);
    setTabOrder(FTables[2], FCharts[0]);
    setTabOrder(FCharts[0], FCharts[1]);

    // The Save keys save the chart that has the keyboard, which takes them
    // itself, or else the first.
    QAction* Save = AddAction(*this, tr("&Save Picture..."), SaveKeys());
    connect(Save, &QAction::triggered, FCharts[0]->SaveAction(), &QAction::trigger);
    connect(actCopy, &QAction::triggered, this, [this] { Guarded([this] { actCopyExecute(); }); });

    // All of it where the screen has room, the charts beside the tables
    // where the screen is too short for them under; the window is placed
    // and fitted to the screen when it opens, and scrolls where it is
    // smaller.
    // Sized with both notes, which the fewest dice and the highest
    // difficulty bring.
    ShowPool({kDiceRange.Lowest, 0, 0, 2, kDifficultyRange.Highest});
    resize(ArrangeToFit({{{Body, QBoxLayout::TopToBottom}, {Charts, QBoxLayout::LeftToRight}},
                         {{Body, QBoxLayout::LeftToRight}, {Charts, QBoxLayout::LeftToRight}},
                         {{Body, QBoxLayout::LeftToRight}, {Charts, QBoxLayout::TopToBottom}}},
                        *Contents, RoomOnScreen(Owner)));
    FTables[0]->setFocus();
}

void TfrmRollShapes::ShowPool(const TPoolParameters& Pool)
{
    const TRollShape Shape = RollShapeOf(Pool);
    for (TRollShapeModel* Model : FModels)
        Model->Show(Shape);
    actCopy->setEnabled(Shape.Reading.has_value());
    if (!Shape.Reading)
    {
        lblNoChances->setText(PoolLimitReason(PoolSize(Pool)));
        FPages->setCurrentWidget(lblNoChances);
        return;
    }
    const bool FiguresWereAway = FPages->currentWidget() == lblNoChances;
    FPages->setCurrentIndex(0);
    for (std::size_t Part = 0; Part < FNotes.size(); ++Part)
    {
        FNotes[Part]->setText(FModels[Part]->NoteText());
    }
    if (FModels[TRollShapeModel::kSuccessHeight]->HasFigures())
        FHeights->setCurrentIndex(0);
    else
    {
        //: In place of the heights of successes: %1 why no roll of the pool succeeds, e.g.
        //: "width 6 needs at least 6 dice".
        lblNoSuccess->setText(
            tr("No roll succeeds: %1.").arg(PoolChanceReason(PoolChance(Pool), FLocale)));
        FHeights->setCurrentWidget(lblNoSuccess);
    }
    if (FiguresWereAway && isActiveWindow())
        FTables[0]->setFocus(Qt::OtherFocusReason);
}

void TfrmRollShapes::actCopyExecute()
{
    QTableView* Table = FTables[0];
    for (QTableView* Each : FTables)
        if (Each->hasFocus())
            Table = Each;
    const auto* Model = static_cast<const TRollShapeModel*>(Table->model());
    if (Model->HasFigures())
        QGuiApplication::clipboard()->setText(
            ChanceCopyText(*Model, Table->selectionModel()->selectedIndexes()));
}

} // namespace vorlane
