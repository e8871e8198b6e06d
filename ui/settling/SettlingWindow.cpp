// SPDX-License-Identifier: MIT
#include "ui/settling/SettlingWindow.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/common/DesktopActions.h"
#include "ui/controls/WrappedLabel.h"
#include "ui/settling/SettlingPlot.h"

namespace vorlane
{

namespace
{

// The summary's least width, in average characters.
constexpr int kLeastSummaryColumns = 40;

} // namespace

TfrmSettling::TfrmSettling(const TSettlingCurve& Curve, const QLocale& Locale,
                           TErrorDisplay ErrorDisplay, QWidget* Parent,
                           TPictureView::TAskPath AskPath)
    //: The window's title: how the running estimate settles on the exact
    //: chance as rolls are counted.
    : TSecondaryWindow(QStringLiteral("frmSettling"), tr("Settling"), std::move(ErrorDisplay),
                       Parent),
      FCurve(Curve)
{
    pltSettling = new TSettlingPlot(
        Curve, Locale, [this](const std::function<void()>& Action) { Guarded(Action); },
        std::move(AskPath));
    lblSummary = new TWrappedLabel(kLeastSummaryColumns);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnSave = new QPushButton(tr("&Save Picture..."));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setAutoDefault(true); // Enter presses it, as Space does

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(lblSummary, 1);
    Buttons->addWidget(btnSave, 0, Qt::AlignTop);
    auto* Contents = new QWidget(this);
    auto* Layout = new QVBoxLayout(Contents);
    Layout->addWidget(pltSettling, 1);
    Layout->addLayout(Buttons);
    setCentralWidget(Contents);

    // The window's Save keys, wherever its focus is; the plot takes them
    // itself while it has the focus.
    QAction* Save = AddAction(*this, tr("&Save Picture..."), SaveKeys());
    connect(Save, &QAction::triggered, pltSettling->SaveAction(), &QAction::trigger);
    connect(btnSave, &QPushButton::clicked, pltSettling->SaveAction(), &QAction::trigger);

    // The plot at its size, every label apart, and the summary under it, as
    // far as the screen allows when the window is placed.
    const QMargins Around = Layout->contentsMargins();
    const QSize Plot = pltSettling->sizeHint();
    const int Room = Plot.width() - Buttons->spacing() - btnSave->sizeHint().width();
    resize(Plot.width() + Around.left() + Around.right(),
           Around.top() + Plot.height() + Layout->spacing() +
               std::max(lblSummary->heightForWidth(Room), btnSave->sizeHint().height()) +
               Around.bottom());
    pltSettling->setFocus();
}

// Qt still counts a minimised window as visible, so both are asked.
bool TfrmSettling::Seen() const
{
    return isVisible() && !isMinimized();
}

// A skipped call loses nothing: Refresh takes the curve as it stands, and showEvent or changeEvent
// runs it once the window is seen again.
void TfrmSettling::CurveChanged()
{
    if (Seen())
        Refresh();
}

void TfrmSettling::Refresh()
{
    lblSummary->setText(pltSettling->Summary());
    btnSave->setEnabled(pltSettling->HasPicture());
    // This only schedules a paint, so several ticks before the next one cost a single drawing.
    pltSettling->update();
}

void TfrmSettling::showEvent(QShowEvent* Event)
{
    TSecondaryWindow::showEvent(Event);
    Guarded([this] { Refresh(); });
}

void TfrmSettling::changeEvent(QEvent* Event)
{
    TSecondaryWindow::changeEvent(Event);
    // Restoring a minimised window need not bring a show event. Minimising arrives as the same
    // event type, and Seen turns it away.
    if (Event->type() == QEvent::WindowStateChange && Seen())
        Guarded([this] { Refresh(); });
}

} // namespace vorlane
