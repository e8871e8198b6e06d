// SPDX-License-Identifier: MIT
#include "ui/main/EstimateLabel.h"

#include <QHelpEvent>
#include <QToolTip>

namespace vorlane
{

TEstimateLabel::TEstimateLabel(QWidget* Parent) : QLabel(Parent)
{
    InstallAccessibleFactory<TEstimateLabel, TEstimateLabelAccessible>();
}

void TEstimateLabel::setTipSource(TTipSource Source)
{
    FTipSource = std::move(Source);
}

QString TEstimateLabel::tip() const
{
    return FTipSource ? FTipSource() : QString();
}

void TEstimateLabel::ShowFigure(const QString& Figure)
{
    if (Figure == text())
        return;
    // Kept before setText replaces it, because the update event below carries both the old and the
    // new text.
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
    // The source runs once per event, so the string tested for emptiness is the one shown. Passing
    // rect() lets Qt hide the tip once the pointer leaves the label.
    if (const QString Tip = tip(); !Tip.isEmpty())
        QToolTip::showText(Help->globalPos(), Tip, this, rect());
    else
        QToolTip::hideText();
    // Handled even with no tip, so QLabel never goes on to show a tooltip set through setToolTip.
    return true;
}

TEstimateLabelAccessible::TEstimateLabelAccessible(TEstimateLabel* Label)
    : TLineTextAccessible(Label, QAccessible::StaticText)
{
}

TEstimateLabel* TEstimateLabelAccessible::Label() const
{
    // The cast holds because the constructor accepts nothing but a TEstimateLabel.
    return static_cast<TEstimateLabel*>(widget());
}

QString TEstimateLabelAccessible::LineText() const
{
    return Label()->text();
}

QString TEstimateLabelAccessible::text(QAccessible::Text Kind) const
{
    switch (Kind)
    {
    case QAccessible::Name:
        // Without an accessible name the figure stands in as the name, so the label is not
        // announced as nameless.
        return Label()->accessibleName().isEmpty() ? Label()->text() : Label()->accessibleName();
    case QAccessible::Value:
        return Label()->text();
    case QAccessible::Description:
        // Each read of the description calls the tip source afresh, with no tooltip event needed.
        return Label()->tip();
    default:
        return TLineTextAccessible::text(Kind);
    }
}

} // namespace vorlane
