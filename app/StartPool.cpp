// SPDX-License-Identifier: MIT
#include "app/StartPool.h"

#include <QDir>
#include <QStringList>

#include "app/CommandLine.h"

namespace vorlane
{

// Looks the name up among the pools already read and gathers the lines for standard error on the
// way. Pool alone tells the outcome: main prints Text in either case and gives up when Pool is
// empty.
TStartPool FindStartPool(const QString& Name, const TPoolsRead& Read, const QString& Path,
                         const QString& Program, const TTranslations& Words)
{
    TStartPool Start;
    // A problem with the file does not end the search, since the pools that were read may still
    // hold the name.
    if (!Read.Problem.isEmpty())
        Start.Text = ProgramLine(Program, Read.Problem, Words) + u'\n';
    if (const qsizetype Found = IndexOfPool(Read.Pools, TidyPoolName(Name)); Found >= 0)
    {
        Start.Pool = Read.Pools[Found];
        return Start;
    }
    // Appended, so a problem with the file stays on the line before; the name is shown as typed,
    // not as tidied for the search.
    Start.Text +=
        ProgramLine(Program, Words.translate("StartPool", "No saved pool is named '%1'.").arg(Name),
                    Words) +
        u'\n';
    if (Read.Pools.isEmpty())
        Start.Text += Words
                          .translate("StartPool", "There are no saved pools in \"%1\"; Ctrl+D in "
                                                  "the window keeps one.")
                          .arg(QDir::toNativeSeparators(Path)) +
                      u'\n';
    else
    {
        // Each name is filled in before the joining, so a "%1" within a name stays as it is.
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
