// SPDX-License-Identifier: MIT
#include "ui/pools/PoolKeeper.h"

#include <QCoreApplication>

#include "ui/pools/PoolList.h"

namespace vorlane
{

// Keeps a pool in the store and fetches one by its index, with the questions and messages this
// takes. Keep checks the numbers and the path, asks for a name, then hands its edit to
// ChangeAskingToReplace, which tries it without replacing and runs it again with replacing only
// after a yes. Saved and Keep share FProblemSaid: a read records the problem last said, and a
// successful change clears it.
std::optional<TPoolStore::TChanged> ChangeAskingToReplace(const TPoolStore& Store, QWidget* Parent,
                                                          const TConfirm& Confirm,
                                                          const TReplacingEdit& Edit)
{
    try
    {
        return Store.Change([&](QList<TSavedPool>& Pools) { Edit(Pools, false); });
    }
    catch (const TNameTaken& Taken)
    {
        //: %1 is the pool's name, %2 the numbers of the pool saved under it
        //: ("6 dice, 1 hard, 0 wiggle, width 2, difficulty 4").
        const QString Question =
            QCoreApplication::translate("PoolKeeper",
                                        "A pool named '%1' is already saved: %2. Replace it?")
                .arg(Taken.Holder().Name, PoolValuesText(Taken.Holder().Pool));
        if (!Confirm(Parent, Question))
            return std::nullopt;
    }
    // A change of its own, on the list as it is after the question: if the holder was removed
    // meanwhile, KeepPool simply adds the pool.
    return Store.Change([&](QList<TSavedPool>& Pools) { Edit(Pools, true); });
}

TPoolKeeper::TPoolKeeper(QString Path, TErrorDisplay ErrorDisplay, TAskPoolName AskName,
                         TConfirm Confirm)
    : FStore(std::move(Path)), FErrorDisplay(std::move(ErrorDisplay)), FAskName(std::move(AskName)),
      FConfirm(std::move(Confirm))
{
}

std::optional<TSavedPool> TPoolKeeper::Keep(QWidget& Parent, const TPoolParameters& Pool)
{
    if (const QString Problem = PoolValuesProblem(Pool); !Problem.isEmpty())
        //: %1 is why, a sentence of its own.
        throw std::invalid_argument(
            QCoreApplication::translate("PoolKeeper", "This pool cannot be kept. %1")
                .arg(Problem)
                .toStdString());
    if (FStore.Path().isEmpty())
        throw TPoolStoreError(NoDataFolderText().toStdString()); // before a name is typed in vain
    //: The title of the box that asks for the name to keep the pool under.
    const std::optional<QString> Name = FAskName(
        &Parent, QCoreApplication::translate("PoolKeeper", "Keep Pool"), ProposedPoolName(Pool));
    if (!Name)
        return std::nullopt;
    // Tidied here as well, since KeepPool tidies only its own copy and the lookup at the end needs
    // the name as stored.
    const TSavedPool Kept{TidyPoolName(*Name), Pool};
    const std::optional<TPoolStore::TChanged> Changed = ChangeAskingToReplace(
        FStore, &Parent, FConfirm,
        [&](QList<TSavedPool>& Pools, bool Replace) { KeepPool(Pools, Kept, Replace); });
    if (!Changed)
        return std::nullopt;
    // Should the same problem turn up later, it is said again.
    FProblemSaid.clear(); // the file is whole now
    if (const QString Notice = Changed->Notice(); !Notice.isEmpty())
        FErrorDisplay(&Parent, Notice);
    return Changed->Pools[IndexOfPool(Changed->Pools, Kept.Name)];
}

std::optional<TSavedPool> TPoolKeeper::Saved(QWidget& Parent, int Index)
{
    const TPoolsRead Read = FStore.Read();
    SayProblemOnce(Parent, Read.Problem);
    // With three pools saved, 0 to 2 pass and 3 gives none.
    if (Index < 0 || Index >= Read.Pools.size())
        return std::nullopt;
    return Read.Pools[Index];
}

void TPoolKeeper::SayProblemOnce(QWidget& Parent, const QString& Problem)
{
    if (Problem == FProblemSaid)
        return;
    // Recorded even when empty, so that a problem which went away and came back is said anew.
    FProblemSaid = Problem;
    if (!Problem.isEmpty())
        FErrorDisplay(&Parent, Problem);
}

} // namespace vorlane
