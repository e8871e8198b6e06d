// SPDX-License-Identifier: MIT
#include "app/StartPool.h"

#include <QDir>
#include <QStringList>

#include "app/CommandLine.h"

namespace vorlane
{

TStartPool FindStartPool(const QString& Name, const TPoolsRead& Read, const QString& Path,
                         const QString& Program, const TTranslations& Words)
{
    TStartPool Start;
    if (!Read.Problem.isEmpty())
        Start.Text = ProgramLine(Program, Read.Problem, Words) + u'\n';
    const QString Tidy = TidyPoolName(Name);
    // Not said back: it may hold what a terminal takes for its own commands,
    // or be of any length.
    if (!PoolNameProblem(Tidy).isEmpty())
    {
        Start.Text += ProgramLine(Program,
                                  Words.translate("StartPool",
                                                  "The name given after --pool cannot be a saved "
                                                  "pool's name: a name has 1 to 80 characters, at "
                                                  "least one of them visible, and no line breaks, "
                                                  "control characters or marks that set the "
                                                  "direction of text."),
                                  Words) +
                      u'\n';
        return Start;
    }
    if (const qsizetype Found = IndexOfPool(Read.Pools, Tidy); Found >= 0)
    {
        Start.Pool = Read.Pools[Found];
        return Start;
    }
    Start.Text +=
        ProgramLine(Program, Words.translate("StartPool", "No saved pool is named '%1'.").arg(Tidy),
                    Words) +
        u'\n';
    if (Path.isEmpty())
        Start.Text += NoDataFolderText() + u'\n';
    else if (Read.Pools.isEmpty())
        Start.Text += Words
                          .translate("StartPool", "There are no saved pools in \"%1\"; Ctrl+D in "
                                                  "the window keeps one.")
                          .arg(QDir::toNativeSeparators(Path)) +
                      u'\n';
    else
    {
        QStringList Names;
        for (const TSavedPool& Saved : Read.Pools)
            //: A saved pool's name in quotes, in the list of "The saved pools: %1.".
            Names << Words.translate("StartPool", "'%1'").arg(Saved.Name);
        //: %1 is the list of the saved pools' names, e.g. "'Sword', 'Dodge'".
        Start.Text += Words.translate("StartPool", "The saved pools: %1.")
                          .arg(Names.join(QStringLiteral(", "))) +
                      u'\n';
    }
    return Start;
}

} // namespace vorlane
