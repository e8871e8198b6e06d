// SPDX-License-Identifier: MIT
#include "ui/common/HelpBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QStringList>

#include "ui/common/ErrorDisplay.h"
#include "ui/common/Identity.h"

namespace vorlane
{

QString HelpText(const QStringList& Fields, const QStringList& Keys, const QString& PoolsFile)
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
    if (!PoolsFile.isEmpty())
        Lines << QCoreApplication::translate("HelpBox",
                                             "The saved pools are kept in \"%1\"; copy that file "
                                             "to the same place on another computer to share "
                                             "them.")
                     .arg(QDir::toNativeSeparators(PoolsFile));
    return Lines.join(u'\n');
}

void ShowHelpBox(QWidget* Parent, const QStringList& Fields, const QStringList& Keys,
                 const QString& PoolsFile)
{
    const std::unique_ptr<QMessageBox> Box =
        MakeMessageBox(QMessageBox::Information, HelpText(Fields, Keys, PoolsFile), Parent);
    Box->setTextFormat(Qt::PlainText);
    Box->exec();
}

} // namespace vorlane
