// SPDX-License-Identifier: MIT
#include "ui/common/ErrorDisplay.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/common/Identity.h"

namespace vorlane
{

QString ErrorDisplayText(const QString& Message)
{
    if (!Message.isEmpty() && Message.back().unicode() > u'.')
        return Message + u'.';
    return Message;
}

int TitleRoom(const QString& Title)
{
    // Title bars commonly set the title a little larger than the text and in
    // bold, beside an icon and up to three buttons of some 32 pixels each.
    constexpr int kBarFurniture = 4 * 32 + 32;
    QFont Font = QApplication::font();
    Font.setBold(true);
    Font.setPointSizeF(Font.pointSizeF() * 1.2);
    return QFontMetrics(Font).horizontalAdvance(Title) + kBarFurniture;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon Icon, const QString& Text,
                                            QWidget* Parent, const QString& Informative)
{
    const QString Title = QString::fromUtf8(kApplicationTitle);
    auto Box = std::make_unique<QMessageBox>(Icon, Title, Text, QMessageBox::Ok, Parent);
    // Before the row below: setting it lays the box out anew.
    if (!Informative.isEmpty())
        Box->setInformativeText(Informative);
    // A message names files and pools, which come from the user and from
    // files others made: drawn as rich text, a name "<img src=...>" would
    // have the box read that file, a pipe or /dev/zero among them.
    for (QLabel* Label : Box->findChildren<QLabel*>())
        Label->setTextFormat(Qt::PlainText);
    // The box sizes itself to its layout's minimum: a row of nothing that
    // wide keeps it wide enough for its title.
    if (auto* Grid = qobject_cast<QGridLayout*>(Box->layout()))
        Grid->addItem(
            new QSpacerItem(TitleRoom(Title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            Grid->rowCount(), 0, 1, Grid->columnCount());
    return Box;
}

void ShowErrorBox(QWidget* Parent, const TErrorReport& Report)
{
    MakeMessageBox(QMessageBox::Critical, Report.Text, Parent, Report.Reason)->exec();
}

} // namespace vorlane
