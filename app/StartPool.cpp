// SPDX-License-Identifier: MIT
#include "app/StartPool.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace vorlane
{

TStartPool FindStartPool(const QString& Name, const TPoolsRead& Read, const QString& Path,
                         const QString& Program, const TTranslations& Words)
{
    TStartPool Start;
    if (!Read.Problem.isEmpty())
        Start.Text = QStringLiteral("%1: %2\n").arg(Program, Read.Problem);
    if (const qsizetype Found = IndexOfPool(Read.Pools, TidyPoolName(Name)); Found >= 0)
    {
        Start.Pool = Read.Pools[Found];
        return Start;
    }
    Start.Text +=
        QStringLiteral("%1: %2\n")
            .arg(
                Program,
                QCoreApplication::translate("StartPool", "No saved pool is named '%1'.").arg(Name));
    if (Read.Pools.isEmpty())
        Start.Text += QCoreApplication::translate("StartPool",
                                                  "There are no saved pools in \"%1\"; Ctrl+D in "
                                                  "the window keeps one.")
                          .arg(QDir::toNativeSeparators(Path)) +
                      u'\n';
    else
    {
        QStringList Names;
        for (const TSavedPool& Saved : Read.Pools)
            Names << QStringLiteral("'%1'").arg(Saved.Name);
        Start.Text += QCoreApplication::translate("StartPool", "The saved pools: %1.")
                          .arg(Names.join(QStringLiteral(", "))) +
                      u'\n';
    }
    return Start;
}

} // namespace vorlane
