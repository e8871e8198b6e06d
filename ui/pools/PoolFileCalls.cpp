// SPDX-License-Identifier: MIT
#include "ui/pools/PoolFileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace vorlane
{

namespace
{

// Forwards each call of the interface to the system with its arguments and result unchanged, so
// that a caller can read errno straight after a failure. The calls share no state, and
// SystemPoolFileCalls hands out the one object.
class TSystemPoolFileCalls final : public TPoolFileCalls
{
public:
    int Open(const char* Path, int Flags, mode_t Mode) const override
    {
        return ::open(Path, Flags, Mode);
    }
    ssize_t Write(int File, const void* Bytes, size_t Count) const override
    {
        // May write fewer bytes than Count without failing; the count returned tells the caller
        // where to go on.
        return ::write(File, Bytes, Count);
    }
    int ChangeMode(int File, mode_t Mode) const override { return ::fchmod(File, Mode); }
    int Sync(int File) const override { return ::fsync(File); }
    int Close(int File) const override { return ::close(File); }
    int Link(const char* From, const char* To) const override { return ::link(From, To); }
    int Rename(const char* From, const char* To) const override { return std::rename(From, To); }
    int Remove(const char* Path) const override { return ::unlink(Path); }
};

} // namespace

const TPoolFileCalls& SystemPoolFileCalls()
{
    // Built at the first call and kept until the program ends, so the reference stays valid for
    // stores that hold it.
    static const TSystemPoolFileCalls Calls;
    return Calls;
}

} // namespace vorlane
