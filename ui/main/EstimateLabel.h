// SPDX-License-Identifier: MIT
#pragma once
// TEstimateLabel, the running estimate beside Roll. Its text is the figure
// alone ("18.7%"); to assistive technology it is named for what it is and
// what it shows, "Estimated chance of success: 18.7%", with the figure as
// its text, so a screen reader says the figure rather than a bare name or a
// bare number. Tab reaches it (it shows the focus ring), and while it has
// the focus a new figure is not told: a reader on it would otherwise say
// every figure, four times a second. It says the figure when it takes the
// focus; the window's Say Estimate key says it on request.
//
// Its tooltip (the rolls behind the figure, the exact chance) is put together
// only when someone asks for it: on a tooltip event, or when assistive
// technology reads the label's description. So the display tick, which may
// change the figure four times a second, rewrites nothing else, and the
// accessibility bus hears of the label only when its figure changes.

#include <functional>

#include <QLabel>

#include "ui/controls/LineTextAccessible.h"

namespace vorlane
{

class TEstimateLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TEstimateLabel(QWidget* Parent = nullptr);

    // Where the tooltip comes from; it is called each time the tip is asked for.
    using TTipSource = std::function<QString()>;
    void setTipSource(TTipSource Source);

    // The tooltip as it would read now; empty without a source.
    QString tip() const;

    // Shows Figure, and tells assistive technology when it differs from the
    // one shown.
    void ShowFigure(const QString& Figure);

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    TTipSource FTipSource;
};

class TEstimateLabelAccessible : public TLineTextAccessible
{
public:
    explicit TEstimateLabelAccessible(TEstimateLabel* Label);

    using TLineTextAccessible::text;
    QString text(QAccessible::Text Kind) const override;

protected:
    QString LineText() const override;

private:
    TEstimateLabel* Label() const;
};

} // namespace vorlane
