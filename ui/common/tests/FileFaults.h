// SPDX-License-Identifier: MIT
#pragma once
// Faults of the file system that a test can bring about for its own thread
// or process, for root too (CI runs as root): a folder or file that the
// permissions forbid, and a disk that is full; and the one table of the ways
// a save can fail, with what brings each about. Linux only.

#if defined(__linux__)

#include <csignal>
#include <functional>

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vorlane::uitest
{

// Takes from this thread, for its lifetime, the capabilities that let root
// write where file permissions forbid it, so that a read-only folder is
// read-only to root as well. Capabilities belong to a thread: nothing else
// in the process is touched.
class TWithoutPermissionOverride
{
public:
    TWithoutPermissionOverride()
    {
        Ok = syscall(SYS_capget, &Header, Saved) == 0;
        __user_cap_data_struct Lowered[2] = {Saved[0], Saved[1]};
        for (const int Capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            Lowered[0].effective &= ~(1U << Capability);
        Ok = Ok && syscall(SYS_capset, &Header, Lowered) == 0;
    }
    ~TWithoutPermissionOverride() { syscall(SYS_capset, &Header, Saved); }
    TWithoutPermissionOverride(const TWithoutPermissionOverride&) = delete;
    TWithoutPermissionOverride& operator=(const TWithoutPermissionOverride&) = delete;

    bool Ok = false;

private:
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Saved[2]{};
};

// A disk that fills after Bytes: writes to regular files beyond that size
// fail (EFBIG) for root as for anyone, the signal that would end the process
// ignored. The limit is the whole process's; the tests here write no other
// file meanwhile.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        Ok = getrlimit(RLIMIT_FSIZE, &Saved) == 0;
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Lowered = Saved;
        Lowered.rlim_cur = Bytes;
        Ok = Ok && setrlimit(RLIMIT_FSIZE, &Lowered) == 0;
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, PreviousHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Ok = false;

private:
    rlimit Saved{};
    void (*PreviousHandler)(int) = SIG_DFL;
};

// The ways a save can fail that a test can bring about, each as the
// system words its reason.
enum class TSaveFault
{
    ReadOnlyFolder,
    FullDisk,
    FolderIsAFile,
};

struct TSaveFaultCase
{
    TSaveFault Fault;
    const char* Name;
    const char* Reason;
};

inline constexpr TSaveFaultCase kSaveFaults[] = {
    {TSaveFault::ReadOnlyFolder, "read-only folder", "Permission denied"},
    {TSaveFault::FullDisk, "full disk", "File too large"},
    {TSaveFault::FolderIsAFile, "a file where the folder should be", "Not a directory"},
};

// Runs Save with Fault brought about for Path, a file in Folder that is
// there already: Folder read-only to this thread, root's override taken
// away; a disk full after FullAfter bytes; or Path made to name a file in
// a folder that is the file Path named, so Path changes. A fault that cannot
// be made fails the test.
inline void WithSaveFault(TSaveFault Fault, const QString& Folder, QString& Path, rlim_t FullAfter,
                          const std::function<void()>& Save)
{
    switch (Fault)
    {
    case TSaveFault::ReadOnlyFolder:
    {
        ASSERT_TRUE(QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            const TWithoutPermissionOverride Plain;
            ASSERT_TRUE(Plain.Ok) << "capabilities unchanged";
            QFile Probe(Folder + QStringLiteral("/probe"));
            ASSERT_FALSE(Probe.open(QIODevice::WriteOnly))
                << "the folder does not stop a write, so the test proves nothing";
            Save();
        }
        QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return;
    }
    case TSaveFault::FullDisk:
    {
        const TFileSizeLimit Full(FullAfter);
        ASSERT_TRUE(Full.Ok);
        Save();
        return;
    }
    case TSaveFault::FolderIsAFile:
        Path += u'/' + Path.section(u'/', -1);
        Save();
        return;
    }
}

} // namespace vorlane::uitest

#endif
