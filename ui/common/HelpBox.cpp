// SPDX-License-Identifier: MIT
#include "ui/common/HelpBox.h"

#include <QMessageBox>
#include <QStringList>

#include "ui/common/ErrorDisplay.h"
#include "ui/common/Identity.h"

namespace vorlane
{

QString HelpText(const QStringList& Fields, const QStringList& Keys)
{
    QStringList Lines{
        QStringLiteral("%1, version %2")
            .arg(QString::fromUtf8(kApplicationTitle), QString::fromUtf8(kApplicationVersion)),
        QString(),
        QStringLiteral("Rolls a pool of ten-sided dice, shows whether the roll succeeds and keeps "
                       "a running estimate of how often this pool succeeds."),
        QString(),
    };
    Lines << Fields << QString() << Keys << QString()
          << QStringLiteral("The roll history is kept until this window closes, and nowhere "
                            "else: save it to keep it.");
    return Lines.join(u'\n');
}

void ShowHelpBox(QWidget* Parent, const QStringList& Fields, const QStringList& Keys)
{
    const std::unique_ptr<QMessageBox> Box =
        MakeMessageBox(QMessageBox::Information, HelpText(Fields, Keys), Parent);
    Box->setTextFormat(Qt::PlainText);
    Box->exec();
}

} // namespace vorlane
