// SPDX-License-Identifier: MIT
#pragma once
// The saved pool the command line's --pool names, found before there is a
// display: a name no saved pool has is answered at once, with the names
// there are, and exit code kExitUsage. A name the rules for names refuse
// (SavedPool.h) is answered so, and not said back.

#include <optional>

#include <QString>

#include "ui/pools/PoolStore.h"

#include "ui/common/Translations.h"

namespace vorlane
{

struct TStartPool
{
    std::optional<TSavedPool> Pool; // the pool to start with, when found
    // For standard error, each line ending in a newline: why the program
    // cannot start with the name (Pool empty), or what is wrong with the
    // file of saved pools (Pool found all the same); empty when all is well.
    QString Text;
};

// Name as given after --pool (any case, blanks around it allowed) among the
// pools of Read, which came from the file at Path. Program is the program's
// name for the messages.
TStartPool FindStartPool(const QString& Name, const TPoolsRead& Read, const QString& Path,
                         const QString& Program,
                         const TTranslations& Words = TTranslations::English());

} // namespace vorlane
