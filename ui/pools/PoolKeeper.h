// SPDX-License-Identifier: MIT
#pragma once
// What the main window does with saved pools, so that it only has to give
// its keys and its pool: Keep (Ctrl+D) keeps the pool it holds under a name
// the player gives, and Saved (Ctrl+1 to Ctrl+9) finds one of the first nine.
// Each reads the file afresh, so that a pool another window kept, renamed or
// moved is found where it is now; the main window watches nothing and reads
// nothing until a key asks.
//
// A file with something wrong in it is said once for each thing wrong with
// it, through the error display, the first time a key meets it; the pools
// that could be read are used all the same.

#include <functional>
#include <optional>

#include <QList>
#include <QString>

#include "ui/common/Confirm.h"
#include "ui/common/ErrorDisplay.h"
#include "ui/pools/PoolNameDialog.h"
#include "ui/pools/PoolStore.h"

class QWidget;

namespace vorlane
{

// Asks for a pool's name on Parent's behalf, with Title, offering Offered;
// the tidied name, or none when the user cancels.
using TAskPoolName = std::function<std::optional<QString>(QWidget* Parent, const QString& Title,
                                                          const QString& Offered)>;

// A change to the saved pools that may find its name taken: Edit runs under
// the store's lock with Replace false, and should the name belong to another
// pool (TNameTaken), Confirm is asked whether to replace that pool and, if so,
// Edit runs again with Replace true. What was written, or none when the user
// kept the other pool.
using TReplacingEdit = std::function<void(QList<TSavedPool>& Pools, bool Replace)>;
std::optional<TPoolStore::TChanged> ChangeAskingToReplace(const TPoolStore& Store, QWidget* Parent,
                                                          const TConfirm& Confirm,
                                                          const TReplacingEdit& Edit);

class TPoolKeeper
{
public:
    // Tests pass stand-ins for the modal boxes.
    TPoolKeeper(QString Path, TErrorDisplay ErrorDisplay, TAskPoolName AskName = AskPoolName,
                TConfirm Confirm = AskYesNo);

    // Asks for a name, offering ProposedPoolName, and keeps Pool under it;
    // the pool as kept, or none when the user cancelled. Throws with the
    // reason when it cannot be kept or written.
    std::optional<TSavedPool> Keep(QWidget& Parent, const TPoolParameters& Pool);

    // The saved pool at Index, 0 the first, as the file holds it now; none
    // when fewer are saved.
    std::optional<TSavedPool> Saved(QWidget& Parent, int Index);

    const QString& Path() const { return FStore.Path(); }

private:
    void SayProblemOnce(QWidget& Parent, const QString& Problem);

    TPoolStore FStore;
    TErrorDisplay FErrorDisplay;
    TAskPoolName FAskName;
    TConfirm FConfirm;
    QString FProblemSaid; // the latest problem of the file said
};

} // namespace vorlane
