// SPDX-License-Identifier: MIT
#include "ui/EstimateLabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

namespace vorlane
{

namespace
{

// Shows a figure in a label and presents it to assistive technology as static text that can be
// read by character. ShowFigure changes the text and reports the change; the tip is asked of
// FTipSource whenever it is needed, by the tooltip event and the accessible description alike. The
// label's constructor installs this factory, through which Qt obtains a TEstimateLabelAccessible;
// that object reads text and tip from the label at every call.
QAccessibleInterface* EstimateLabelFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1StringView(TEstimateLabel::staticMetaObject.className()))
        if (auto* Label = qobject_cast<TEstimateLabel*>(Object))
            return new TEstimateLabelAccessible(Label);
    return nullptr;
}

} // namespace

TEstimateLabel::TEstimateLabel(QWidget* Parent) : QLabel(Parent)
{
    // Before any interface of this label can be asked for; Qt keeps one copy.
    QAccessible::installFactory(&EstimateLabelFactory);
}

void TEstimateLabel::setTipSource(TTipSource Source)
{
    FTipSource = std::move(Source);
}

QString TEstimateLabel::tip() const
{
    // Calling an empty std::function throws, so a label without a source yields an empty tip
    // instead.
    return FTipSource ? FTipSource() : QString();
}

void TEstimateLabel::ShowFigure(const QString& Figure)
{
    if (Figure == text())
        return;
    const QString Old = text();
    setText(Figure);
    adjustSize();
    if (QAccessible::isActive())
    {
        // A named label no longer reports its text as a name change.
        QAccessibleTextUpdateEvent Changed(this, 0, Old, Figure);
        QAccessible::updateAccessibility(&Changed);
    }
}

bool TEstimateLabel::event(QEvent* Event)
{
    if (Event->type() != QEvent::ToolTip)
        return QLabel::event(Event);
    const auto* Help = static_cast<QHelpEvent*>(Event);
    // The rectangle makes Qt drop the tip once the pointer leaves the label; an empty tip also
    // hides one still on display.
    if (const QString Tip = tip(); !Tip.isEmpty())
        QToolTip::showText(Help->globalPos(), Tip, this, rect());
    else
        QToolTip::hideText();
    return true;
}

TEstimateLabelAccessible::TEstimateLabelAccessible(TEstimateLabel* Label)
    : QAccessibleWidget(Label, QAccessible::StaticText)
{
}

TEstimateLabel* TEstimateLabelAccessible::Label() const
{
    return static_cast<TEstimateLabel*>(widget());
}

QString TEstimateLabelAccessible::text(QAccessible::Text Kind) const
{
    switch (Kind)
    {
    case QAccessible::Name:
        // Once the label has an accessible name, its figure is no longer the name and is reached
        // through Value.
        return Label()->accessibleName().isEmpty() ? Label()->text() : Label()->accessibleName();
    case QAccessible::Value:
        return Label()->text();
    case QAccessible::Description:
        return Label()->tip();
    default:
        return QAccessibleWidget::text(Kind);
    }
}

void* TEstimateLabelAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    // The cast matters: the void pointer must hold the address of the text interface base, which
    // can differ from this.
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

// The label offers neither selection nor caret: the queries report zero and the setters do
// nothing.
void TEstimateLabelAccessible::selection(int, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = 0;
}

int TEstimateLabelAccessible::selectionCount() const
{
    return 0;
}

void TEstimateLabelAccessible::addSelection(int, int) {}

void TEstimateLabelAccessible::removeSelection(int) {}

void TEstimateLabelAccessible::setSelection(int, int, int) {}

int TEstimateLabelAccessible::cursorPosition() const
{
    return 0;
}

void TEstimateLabelAccessible::setCursorPosition(int) {}

QString TEstimateLabelAccessible::text(int StartOffset, int EndOffset) const
{
    if (StartOffset > EndOffset)
        return {};
    // EndOffset is exclusive: 1 and 3 on "0.25" give ".2".
    return Label()->text().mid(StartOffset, EndOffset - StartOffset);
}

int TEstimateLabelAccessible::characterCount() const
{
    return static_cast<int>(Label()->text().size());
}

QRect TEstimateLabelAccessible::characterRect(int Offset) const
{
    // The label shows its one line from the left of its contents.
    const QString Text = Label()->text();
    if (Offset < 0 || Offset >= Text.size())
        return {};
    const QFontMetrics Metrics(Label()->font());
    const QRect Contents = Label()->contentsRect();
    // The left edge is the width of the text before Offset: with characters 8 pixels wide, Offset
    // 2 starts 16 pixels in. The result is then moved to screen coordinates, which accessibility
    // clients expect.
    const QRect Character(Contents.left() + Metrics.horizontalAdvance(Text.left(Offset)),
                          Contents.top(), Metrics.horizontalAdvance(Text.at(Offset)),
                          Contents.height());
    return Character.translated(Label()->mapToGlobal(QPoint(0, 0)));
}

int TEstimateLabelAccessible::offsetAtPoint(const QPoint& Point) const
{
    const QString Text = Label()->text();
    const int X = Label()->mapFromGlobal(Point).x() - Label()->contentsRect().left();
    const QFontMetrics Metrics(Label()->font());
    // Finds the first character whose right edge lies beyond X: at 8 pixels each, X = 10 fails
    // against 8 and passes against 16, giving 1. Left of the text the first test passes and yields
    // -1; past its end the loop runs out.
    for (int Offset = 0; Offset < Text.size(); ++Offset)
        if (X < Metrics.horizontalAdvance(Text.left(Offset + 1)))
            return X < 0 ? -1 : Offset;
    return -1;
}

void TEstimateLabelAccessible::scrollToSubstring(int, int) {}

QString TEstimateLabelAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = Offset; // plain text: no attributes
    return {};
}

} // namespace vorlane
