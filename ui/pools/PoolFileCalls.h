// SPDX-License-Identifier: MIT
#pragma once
// The calls to the file system by which a change of the saved pools writes
// the file (PoolStore.h), each as the POSIX call of its name: the result it
// gives, -1 with errno set on failure. The store makes them through this
// interface alone, so that a test can make any one of them fail, or end the
// process at that very call, and see what the next start finds.
//
// SystemPoolFileCalls() makes the calls themselves. Reading the file, making
// its folder and taking the lock are not here: none of them changes a file
// that holds pools.

#include <sys/types.h>

namespace vorlane
{

class TPoolFileCalls
{
public:
    virtual ~TPoolFileCalls() = default;

    virtual int Open(const char* Path, int Flags, mode_t Mode) const = 0;
    virtual ssize_t Write(int File, const void* Bytes, size_t Count) const = 0;
    virtual int ChangeMode(int File, mode_t Mode) const = 0; // fchmod
    virtual int Sync(int File) const = 0;                    // fsync
    virtual int Close(int File) const = 0;
    virtual int Link(const char* From, const char* To) const = 0;
    virtual int Rename(const char* From, const char* To) const = 0;
    virtual int Remove(const char* Path) const = 0; // unlink

protected:
    TPoolFileCalls() = default;
    TPoolFileCalls(const TPoolFileCalls&) = default;
    TPoolFileCalls& operator=(const TPoolFileCalls&) = default;
};

// The calls as the system makes them; stateless, shared by every store.
const TPoolFileCalls& SystemPoolFileCalls();

} // namespace vorlane
