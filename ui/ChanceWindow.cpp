// SPDX-License-Identifier: MIT
#include "ui/ChanceWindow.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScreen>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/ChanceCell.h"
#include "ui/ChanceTableModel.h"
#include "ui/DesktopActions.h"
#include "ui/Identity.h"
#include "ui/LabelNumbers.h"

namespace vorlane
{

namespace
{

constexpr int kGap = 8;           // between the two windows
constexpr int kCellPadding = 10;  // each side of the widest cell text
constexpr int kHeaderPadding = 6; // each side of the widest header word
constexpr int kRowPadding = 9;    // above and below a cell's text: room for the marks
// The marks, all in the cell's text colour so that they stand out as its
// text does, from the cell's edge inwards: the selection's dashed line and
// the keyboard's corner brackets in the outermost pixels, one pixel free,
// then the current set's frame. Each inset is the first pixel a line covers.
constexpr qreal kSelectedInset = 0;
constexpr qreal kCursorPen = 2;
constexpr qreal kCursorArm = 7;
constexpr qreal kCurrentInset = 3;
constexpr qreal kCurrentPen = 3;

const char* const kLegend =
    "Each cell: the exact chance that a roll of this pool succeeds with that Required Width and "
    "Difficulty. Colour runs from dark purple (unlikely) through blue and green to yellow "
    "(likely), the viridis scale, which reads alike with colour blindness. Bold and framed: the "
    "main window's set; dashed edge: selected; corner marks: the keyboard's cell. Double-click "
    "or Enter takes a cell's set; Ctrl+C copies.";

// Paints a cell in its chance's colours whatever its state: a view paints a
// selected cell in the scheme's highlight and tints the keyboard's cell,
// either of which could leave the text short of its contrast. The states
// are drawn as marks over the cell instead.
class TChanceCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override
    {
        QStyleOptionViewItem Plain = Option;
        Plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(Painter, Plain, Index);

        const QColor Mark = Index.data(Qt::ForegroundRole).value<QBrush>().color();
        const QRectF Cell = Option.rect;
        const auto Inside = [&Cell](qreal Inset, qreal Pen)
        {
            const qreal Middle = Inset + Pen / 2;
            return Cell.adjusted(Middle, Middle, -Middle, -Middle);
        };
        Painter->save();
        Painter->setBrush(Qt::NoBrush);
        if (Index.data(TChanceTableModel::kCurrentSetRole).toBool())
        {
            Painter->setPen(QPen(Mark, kCurrentPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            Painter->drawRect(Inside(kCurrentInset, kCurrentPen));
        }
        if (Option.state.testFlag(QStyle::State_Selected))
        {
            Painter->setPen(QPen(Mark, 1, Qt::DashLine));
            Painter->drawRect(Inside(kSelectedInset, 1));
        }
        if (Option.state.testFlag(QStyle::State_HasFocus))
        {
            const QRectF Edge = Inside(0, kCursorPen);
            Painter->setPen(QPen(Mark, kCursorPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            for (const QPointF& Corner :
                 {Edge.topLeft(), Edge.topRight(), Edge.bottomLeft(), Edge.bottomRight()})
            {
                const qreal AcrossX = Corner.x() == Edge.left() ? kCursorArm : -kCursorArm;
                const qreal AcrossY = Corner.y() == Edge.top() ? kCursorArm : -kCursorArm;
                Painter->drawPolyline(
                    QPolygonF{Corner + QPointF(AcrossX, 0), Corner, Corner + QPointF(0, AcrossY)});
            }
        }
        Painter->restore();
    }
};

} // namespace

QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Screen)
{
    const std::array<QPoint, 3> Places{
        QPoint(Main.right() + 1 + kGap, Main.top()),
        QPoint(Main.left() - kGap - Size.width(), Main.top()),
        QPoint(Main.left(), Main.bottom() + 1 + kGap),
    };
    for (const QPoint& Place : Places)
        if (Screen.contains(QRect(Place, Size)))
            return Place;
    // Pushed back from the right and bottom first, so that a window larger
    // than the screen keeps its top-left corner (and its title) on it.
    const auto OnScreen = [&](QPoint Place)
    {
        Place.setX(std::max(std::min(Place.x(), Screen.right() + 1 - Size.width()), Screen.left()));
        Place.setY(
            std::max(std::min(Place.y(), Screen.bottom() + 1 - Size.height()), Screen.top()));
        return Place;
    };
    for (const QPoint& Place : Places)
        if (!QRect(OnScreen(Place), Size).intersects(Main))
            return OnScreen(Place);
    return OnScreen(Places[0]);
}

TChanceWindow::TChanceWindow(const QLocale& Locale, QWidget* Owner)
    : QDialog(Owner, Qt::Window), FLocale(Locale)
{
    setObjectName(QStringLiteral("frmChances"));
    setWindowTitle(QStringLiteral("Chances - %1").arg(QString::fromUtf8(kApplicationTitle)));

    FModel = new TChanceTableModel(FLocale, this);

    FGrid = new QTableView;
    FGrid->setObjectName(QStringLiteral("tblChances"));
    FGrid->setAccessibleName(QStringLiteral("Chances"));
    FGrid->setAccessibleDescription(QString::fromUtf8(kLegend));
    FGrid->setModel(FModel);
    FGrid->setItemDelegate(new TChanceCellDelegate(FGrid));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    FGrid->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    FitGrid();

    FNoChances = new QLabel;
    FNoChances->setObjectName(QStringLiteral("lblNoChances"));
    FNoChances->setAlignment(Qt::AlignCenter);
    FNoChances->setWordWrap(true);

    FPages = new QStackedWidget;
    FPages->addWidget(FGrid);
    FPages->addWidget(FNoChances);

    FLegend = new QLabel(QString::fromUtf8(kLegend));
    FLegend->setObjectName(QStringLiteral("lblChancesLegend"));
    FLegend->setWordWrap(true);
    // As wide as the grid, so that the window takes the grid's width.
    FLegend->setFixedWidth(FGrid->sizeHint().width());

    auto* Layout = new QVBoxLayout(this);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
    Layout->addWidget(FPages);
    Layout->addWidget(FLegend);

    FCopy = new QAction(QStringLiteral("&Copy"), this);
    FCopy->setShortcuts(QKeySequence::keyBindings(QKeySequence::Copy));
    addAction(FCopy);
    FGrid->addAction(FCopy);
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    FClose = new QAction(QStringLiteral("&Close"), this);
    FClose->setShortcuts(SecondWindowCloseKeys());
    addAction(FClose);

    connect(FCopy, &QAction::triggered, this, &TChanceWindow::copyRequested);
    connect(FClose, &QAction::triggered, this, &QWidget::close);
    connect(FGrid, &QAbstractItemView::activated, this,
            [this](const QModelIndex& Index)
            {
                if (!FModel->ChanceAt(Index))
                    return;
                FChosen = {WidthOf(Index), DifficultyOf(Index)};
                emit cellChosen();
            });
}

void TChanceWindow::FitGrid()
{
    // Every cell as wide as the widest text a cell can show; digits may
    // differ in width, so each digit is measured in every place.
    QFont Bold = FGrid->font();
    Bold.setBold(true);
    const QFontMetrics Cells(Bold);
    int TextWidth = Cells.horizontalAdvance(ChanceCellText({1, 10'000}, FLocale));
    for (std::uint64_t Digit = 0; Digit <= 9; ++Digit)
        TextWidth = std::max(TextWidth,
                             Cells.horizontalAdvance(ChanceCellText({111 * Digit, 1000}, FLocale)));
    TextWidth = std::max(TextWidth, Cells.horizontalAdvance(ChanceCellText({1, 1}, FLocale)));

    // The column headers wrap to a line for the word and one for the
    // number, which keeps the columns as narrow as their numbers.
    QHeaderView* Columns = FGrid->horizontalHeader();
    QFont HeaderBold = Columns->font();
    HeaderBold.setBold(true); // a section of the selection is shown bold
    const QFontMetrics Headers(HeaderBold);
    int WordWidth = 0;
    for (int Column = 0; Column < FModel->columnCount(); ++Column)
        for (const QString& Word :
             FModel->headerData(Column, Qt::Horizontal).toString().split(u' '))
            WordWidth = std::max(WordWidth, Headers.horizontalAdvance(Word));

    const int Width = std::max(TextWidth + 2 * kCellPadding, WordWidth + 2 * kHeaderPadding);
    Columns->setSectionResizeMode(QHeaderView::Fixed);
    Columns->setMinimumSectionSize(Width);
    Columns->setDefaultSectionSize(Width);
    Columns->setMinimumHeight(2 * Headers.lineSpacing() + 2 * kRowPadding);

    QHeaderView* Rows = FGrid->verticalHeader();
    Rows->setSectionResizeMode(QHeaderView::Fixed);
    Rows->setDefaultSectionSize(Cells.height() + 2 * kRowPadding);
}

void TChanceWindow::ShowPool(const TPoolParameters& Parameters)
{
    FModel->ShowPool(Parameters);
    FCopy->setEnabled(FModel->HasChances());
    if (!FModel->HasChances())
    {
        FNoChances->setText(
            QStringLiteral("No chances: the pool has %1 dice, more than the %2 a roll allows.")
                .arg(CountText(FModel->PoolDice(), FLocale), CountText(kMaxPoolSize, FLocale)));
        FPages->setCurrentWidget(FNoChances);
        return;
    }
    const bool GridWasAway = FPages->currentWidget() != FGrid;
    FPages->setCurrentWidget(FGrid);
    FGrid->selectionModel()->setCurrentIndex(FModel->CurrentSet(), QItemSelectionModel::NoUpdate);
    if (GridWasAway && isActiveWindow())
        FGrid->setFocus(Qt::OtherFocusReason);
}

void TChanceWindow::Open(const QWidget& Beside)
{
    if (!isVisible())
    {
        if (!FPlaced)
        {
            adjustSize();
            const QRect Main = Beside.frameGeometry();
            const QSize Frame = Main.size() - Beside.size();
            move(BesidePosition(Main, size() + Frame, Beside.screen()->availableGeometry()));
            FPlaced = true;
        }
        show();
    }
    raise();
    activateWindow();
}

void TChanceWindow::CopyCells() const
{
    if (FModel->HasChances())
        QGuiApplication::clipboard()->setText(
            ChanceCopyText(*FModel, FGrid->selectionModel()->selectedIndexes()));
}

} // namespace vorlane
