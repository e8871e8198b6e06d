// SPDX-License-Identifier: MIT
#include "ui/main/EstimateLabel.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QToolTip>

#include "ui/controls/FocusRing.h"

namespace vorlane
{

// Shows a figure in a label that takes the focus, and describes it to assistive technology.
// ShowFigure replaces the text and may announce the change. Tooltip events and the accessible's
// description both call the stored source through tip(), while the accessible reads name and value
// from the live widget, so neither can go stale.
TEstimateLabel::TEstimateLabel(QWidget* Parent) : QLabel(Parent)
{
    InstallAccessibleFactory<TEstimateLabel, TEstimateLabelAccessible>();
    setFocusPolicy(Qt::TabFocus);
}

void TEstimateLabel::paintEvent(QPaintEvent* Event)
{
    // The text is painted first, so that it cannot cover the ring.
    QLabel::paintEvent(Event);
    if (hasFocus())
        PaintFocusRing(*this);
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
    // Taken before setText replaces it: the update event carries both the old and the new text.
    const QString Old = text();
    setText(Figure);
    adjustSize();
    if (QAccessible::isActive() && !hasFocus())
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
    // An empty tip, as when no source is set, hides a tooltip still showing.
    if (const QString Tip = tip(); !Tip.isEmpty())
        QToolTip::showText(Help->globalPos(), Tip, this, rect());
    else
        QToolTip::hideText();
    return true;
}

TEstimateLabelAccessible::TEstimateLabelAccessible(TEstimateLabel* Label)
    : TLineTextAccessible(Label, QAccessible::StaticText)
{
}

TEstimateLabel* TEstimateLabelAccessible::Label() const
{
    // The cast holds because the constructor accepts only a TEstimateLabel.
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
    {
        const QString Name = Label()->accessibleName();
        const QString Figure = Label()->text().trimmed();
        // With one part missing the other stands alone, without a stray colon; with both missing
        // the name is empty.
        if (Name.isEmpty() || Figure.isEmpty())
            return Name.isEmpty() ? Figure : Name;
        //: The estimate as a screen reader names it: %1 its name, %2 the
        //: figure, e.g. "Estimated chance of success: 33%".
        return TEstimateLabel::tr("%1: %2").arg(Name, Figure);
    }
    case QAccessible::Value:
        return Label()->text();
    case QAccessible::Description:
        return Label()->tip();
    default:
        return TLineTextAccessible::text(Kind);
    }
}

} // namespace vorlane
