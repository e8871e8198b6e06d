// SPDX-License-Identifier: MIT
#include "ui/chances/ChanceCellDelegate.h"

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "ui/chances/ChanceCell.h"

namespace vorlane
{

namespace
{

// The marks from the cell's edge inwards: the selection's dashed line and
// the keyboard's corner brackets in the outermost pixels, one pixel free,
// then the current cell's frame. Each inset is the first pixel a line covers.
constexpr qreal kSelectedInset = 0;
constexpr qreal kCursorPen = 2;
// Measured from the corner along the pen's middle line, which lies 1 in from the edge; the square
// cap adds 1 more, so an arm covers 0 to 9.
constexpr qreal kCursorArm = 7;
// kCursorPen's 2 pixels plus the free one; a wider cursor pen needs a larger inset here.
constexpr qreal kCurrentInset = 3;
constexpr qreal kCurrentPen = 3;

} // namespace

QVariant ChanceCellLook(int Role, const std::optional<QColor>& Background, bool Current)
{
    switch (Role)
    {
    case Qt::BackgroundRole:
        return Background ? QVariant(QBrush(*Background)) : QVariant();
    case Qt::ForegroundRole:
        return Background ? QVariant(QBrush(TextColourOn(*Background))) : QVariant();
    case Qt::FontRole:
        if (!Current)
            return {};
        {
            // Only the weight is set, so the delegate resolves family and size from the view's own
            // font.
            QFont Bold;
            Bold.setBold(true);
            return Bold;
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case kCurrentCellRole:
        return Current;
    default:
        return {};
    }
}

void TChanceCellDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                const QModelIndex& Index) const
{
    QStyleOptionViewItem Plain = Option;
    // Cleared in the copy alone: the base class then draws no highlight or focus, while Option
    // still tells the marks below which states hold.
    Plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(Painter, Plain, Index);

    // A cell without a background answers with an invalid QVariant, which converts to no brush, so
    // the palette's text colour is used.
    const QVariant Foreground = Index.data(Qt::ForegroundRole);
    const QColor Mark = Foreground.canConvert<QBrush>()
                            ? Foreground.value<QBrush>().color()
                            : Option.palette.color(QPalette::Active, QPalette::Text);
    const QRectF Cell = Option.rect;
    // QPainter centres a pen on its path, so the rectangle moves in by half the pen's width too:
    // inset 3 and pen 3 give 4.5, covering 3 to 6.
    const auto Inside = [&Cell](qreal Inset, qreal Pen)
    {
        const qreal Middle = Inset + Pen / 2;
        return Cell.adjusted(Middle, Middle, -Middle, -Middle);
    };
    Painter->save();
    Painter->setBrush(Qt::NoBrush);
    if (Index.data(kCurrentCellRole).toBool())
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
            // Each arm points into the cell: the top right corner gets -7 across and +7 down. The
            // comparison is exact because the corners come from Edge itself.
            const qreal AcrossX = Corner.x() == Edge.left() ? kCursorArm : -kCursorArm;
            const qreal AcrossY = Corner.y() == Edge.top() ? kCursorArm : -kCursorArm;
            // One line through the corner, so that the miter join fills its outer pixel.
            Painter->drawPolyline(
                QPolygonF{Corner + QPointF(AcrossX, 0), Corner, Corner + QPointF(0, AcrossY)});
        }
    }
    Painter->restore();
}

} // namespace vorlane
