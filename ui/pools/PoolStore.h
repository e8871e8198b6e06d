// SPDX-License-Identifier: MIT
#pragma once
// Where saved pools are kept between runs: one small JSON file, pools.json,
// in the user's data folder ($XDG_DATA_HOME/Vorlane Dice Roller, or
// ~/.local/share/Vorlane Dice Roller; a relative $XDG_DATA_HOME is ignored,
// as freedesktop.org's base-directory rules have it, and without an absolute
// $HOME no pool is kept), read and written with Qt's JSON classes. Qt's core
// only: the command line reads it before there is a window.
//
//   {
//       "format": 1,
//       "pools": [
//           {"name": "Sword", "dice": 6, "hard": 1, "wiggle": 0, "width": 2, "difficulty": 4}
//       ]
//   }
//
// Reading takes no lock and writes nothing: a writer replaces the file whole,
// so a reader sees the old file or the new one. Nothing is written until the
// player changes the saved pools; a run that keeps no pool leaves no trace.
// A U+FEFF in a name is written as the escape \ufeff, which Qt's reader
// keeps, where it drops one at the start of a string written as it is.
//
// A file that cannot be read whole (not JSON, cut short, of the wrong types,
// over 1 MiB, of a newer format, a folder in its place, unreadable) gives the
// pools that can be read, skips those out of range, and says what is wrong,
// naming the file and how many pools it skipped. Such a file is never
// written over: the next change first moves it aside, beside the new file,
// under a name that says why (pools.damaged-20261215-160649.json,
// pools.newer-format-...), and says where.
//
// Each change is a read-modify-write under a lock file beside it (QLockFile):
// the list is read again under the lock, the change applied to what the file
// holds then, and the result written before the lock is let go. Two windows
// that change the saved pools at once so lose none of each other's pools. A
// lock whose holder has died (its process gone, or the lock left empty by a
// crash between its making and its writing) is taken over at once.
//
// The file survives a crash at any moment of a change: the new file is
// written beside it (pools.json.saving-XXXXXX) and synced to the disk; a file
// that could not be read whole then gets its second name (a hard link; a
// rename where the file system makes none), and only then does the new file
// take the name pools.json, in one rename; the folder is synced after each
// step where the file system allows it. At every moment pools.json is the old
// file or the new one, whole. What a change that died left beside it is
// removed by the next change. A pools.json that is a link to a file is
// written through: the file is replaced, the link stays.
// A write that fails (a read-only folder, a full disk) leaves the old file
// as it was, under its name, and says why.
//
// A file that belongs to another user is never written, root's run
// included: the new file would be the writer's, and its owner could no
// longer change it.

#include <functional>
#include <stdexcept>

#include <QByteArray>
#include <QList>
#include <QString>

#include "ui/pools/PoolFileCalls.h"
#include "ui/pools/SavedPool.h"

namespace vorlane
{

inline constexpr int kPoolsFormat = 1;
inline constexpr qint64 kMaxPoolsFileBytes = 1024 * 1024;

struct TPoolsRead
{
    // Why the file cannot be written over as it is.
    enum class TFault
    {
        None,
        Damaged,
        NewerFormat,
    };

    QList<TSavedPool> Pools; // those that could be read, in the file's order
    // What is wrong with the file, in sentences that name it; empty when it
    // was read whole or is not there yet.
    QString Problem;
    TFault Fault = TFault::None;
    int Skipped = 0; // pools in the file that could not be read

    friend bool operator==(const TPoolsRead&, const TPoolsRead&) = default;
};

// A change could not be written; the message names the file and the reason.
class TPoolStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TPoolStore
{
public:
    using TEdit = std::function<void(QList<TSavedPool>& Pools)>;

    struct TChanged
    {
        QList<TSavedPool> Pools; // as written
        // Where the file that could not be read whole was moved before the
        // write; empty when nothing had to be.
        QString SetAside;
        // The sentence that tells the player so; empty when nothing was moved.
        QString Notice() const;
    };

    // The file at Path, written by Calls (a test's, to make a call fail or
    // end the process), which must outlive the store.
    explicit TPoolStore(QString Path, const TPoolFileCalls& Calls = SystemPoolFileCalls());

    // pools.json in the user's data folder; empty when none is known (no
    // absolute $XDG_DATA_HOME and no absolute $HOME).
    static QString DefaultPath();

    const QString& Path() const { return FPath; }

    // The file as it is now. Writes nothing, takes no lock.
    TPoolsRead Read() const;

    // Under the lock: reads the file again, hands its pools to Edit, and
    // writes what Edit leaves, after moving aside a file that could not be
    // read whole. What Edit throws leaves the file untouched and goes on to
    // the caller; so does TPoolStoreError for a write that fails.
    TChanged Change(const TEdit& Edit) const;

private:
    QString FPath;
    const TPoolFileCalls* FCalls;
};

// Why no pool can be kept where DefaultPath is empty, as a sentence; what
// Change throws for an empty path.
QString NoDataFolderText();

// What Read makes of a file at Path that holds Bytes.
TPoolsRead ReadPoolsFileContents(const QString& Path, const QByteArray& Bytes);

// The file's contents for Pools: UTF-8 JSON, indented, U+FEFF escaped.
QByteArray PoolsFileContents(const QList<TSavedPool>& Pools);

} // namespace vorlane
