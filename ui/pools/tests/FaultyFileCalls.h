// SPDX-License-Identifier: MIT
#pragma once
// The store's file calls (ui/pools/PoolFileCalls.h) made for real, and
// counted, up to the call the test names, where they go wrong: that call
// fails with an error, or the process ends there as a kill -9 would end it,
// before the call is made (no destructor runs, no lock is let go), or after
// writing half of what a write was given.

#include <cerrno>

#include <unistd.h>

#include "ui/pools/PoolFileCalls.h"

namespace vorlane::uitest
{

class TFaultyFileCalls final : public TPoolFileCalls
{
public:
    enum class TFault
    {
        None, // counts the calls, makes every one
        Fails,
        Dies,
        DiesHalfway, // a write; any other call dies before it is made
    };
    // The exit code of a process that died at the call.
    static constexpr int kDied = 86;

    // At call At (1 the first) the Fault; Error is what a failing call sets.
    explicit TFaultyFileCalls(TFault Fault = TFault::None, int At = 0, int Error = EIO)
        : FFault(Fault), FAt(At), FError(Error)
    {
    }

    int Calls() const { return FCalls; }

    int Open(const char* Path, int Flags, mode_t Mode) const override
    {
        return Due() ? -1 : Real().Open(Path, Flags, Mode);
    }
    ssize_t Write(int File, const void* Bytes, size_t Count) const override
    {
        if (FFault == TFault::DiesHalfway && FCalls + 1 == FAt)
        {
            Real().Write(File, Bytes, Count / 2);
            _exit(kDied);
        }
        return Due() ? -1 : Real().Write(File, Bytes, Count);
    }
    int ChangeMode(int File, mode_t Mode) const override
    {
        return Due() ? -1 : Real().ChangeMode(File, Mode);
    }
    int Sync(int File) const override { return Due() ? -1 : Real().Sync(File); }
    int Close(int File) const override
    {
        // A close that fails has let go of the file all the same.
        if (Due())
        {
            Real().Close(File);
            return -1;
        }
        return Real().Close(File);
    }
    int Link(const char* From, const char* To) const override
    {
        return Due() ? -1 : Real().Link(From, To);
    }
    int Rename(const char* From, const char* To) const override
    {
        return Due() ? -1 : Real().Rename(From, To);
    }
    int Remove(const char* Path) const override { return Due() ? -1 : Real().Remove(Path); }

private:
    static const TPoolFileCalls& Real() { return SystemPoolFileCalls(); }

    // Counts the call; true when it is to fail (errno set). Dies here when
    // it is to die.
    bool Due() const
    {
        if (++FCalls != FAt || FFault == TFault::None)
            return false;
        if (FFault != TFault::Fails)
            _exit(kDied);
        errno = FError;
        return true;
    }

    TFault FFault;
    int FAt;
    int FError;
    mutable int FCalls = 0;
};

} // namespace vorlane::uitest
