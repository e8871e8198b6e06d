// SPDX-License-Identifier: MIT
#include "ui/controls/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vorlane
{

namespace
{

class TNotice final : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

QAccessibleInterface* AnnouncementFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1StringView(TAnnouncement::staticMetaObject.className()))
        if (auto* Bar = qobject_cast<TAnnouncement*>(Object))
            return new QAccessibleWidget(Bar, QAccessible::StatusBar);
    if (ClassName == QLatin1StringView(TNotice::staticMetaObject.className()))
        if (auto* Notice = qobject_cast<TNotice*>(Object))
            return new QAccessibleWidget(Notice, QAccessible::Notification);
    return nullptr;
}

void Unobtrusive(QWidget& Widget)
{
    Widget.setFixedSize(0, 0);
    Widget.setFocusPolicy(Qt::NoFocus);
    Widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

TAnnouncement::TAnnouncement(QWidget* Parent) : QWidget(Parent)
{
    // Before any interface of either widget can be asked for; Qt keeps one copy.
    QAccessible::installFactory(&AnnouncementFactory);
    Unobtrusive(*this);
    FNotice = new TNotice(this);
    Unobtrusive(*FNotice);
    // Kept hidden when the window shows: there is nothing to say yet.
    FNotice->hide();
}

void TAnnouncement::Announce(const QString& Text)
{
    // The hide makes the show a new appearance even where the text is the
    // same; the name is in place before the reader hears of the show.
    FNotice->hide();
    FNotice->setAccessibleName(Text);
    FNotice->show();
}

} // namespace vorlane

#include "Announcement.moc"
