// SPDX-License-Identifier: MIT
// Saving a file whole, as every window's save does (the roll history's CSV,
// the pictures): the file replaced all at once, and each way a save can fail
// (ui/common/tests/FileFaults.h) said with its reason, the file that was
// there left byte for byte.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/common/SaveFile.h"
#include "ui/common/tests/FileFaults.h"
#include "ui/common/tests/QtPrinters.h"

#if defined(__linux__)
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace vorlane
{
namespace
{

using namespace uitest;

// Every save names what it saved in its own sentence; these tests give one.
const QString kFailure = QStringLiteral("The file could not be saved to \"%1\": %2");

void Save(const QString& Path, const QByteArray& Bytes)
{
    WriteFileWhole(Path, Bytes, kFailure);
}

// What a save says when it fails, or an empty text when it did not.
std::string SaveError(const QString& Path, const QByteArray& Bytes)
{
    try
    {
        Save(Path, Bytes);
    }
    catch (const std::runtime_error& Failed)
    {
        return Failed.what();
    }
    return {};
}

QByteArray Contents(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(unreadable)");
}

bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

TEST(WriteFileWhole, ReplacesTheFileWithTheContents)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Path = Folder.filePath(QStringLiteral("roll-history.csv"));
    ASSERT_TRUE(WriteFile(Path, QByteArray(5000, 'x')));
    Save(Path, "Time\r\n1\r\n");
    EXPECT_EQ(Contents(Path), QByteArray("Time\r\n1\r\n"));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"roll-history.csv"})
        << "nothing else is left in the folder";
}

#if defined(__linux__)

TEST(WriteFileWhole, AFailedSaveSaysWhyAndLeavesTheFileThatWasThere)
{
    const QByteArray Before = "Time,Dice\r\n2026-12-15T09:00:00+01:00,2\r\n";
    struct TCase
    {
        TSaveFaultCase Fault;
        qsizetype Size; // of what is saved
    };
    std::vector<TCase> Cases;
    for (const TSaveFaultCase& Fault : kSaveFaults)
        Cases.push_back({Fault, 64 * 1024});
    // Less than a write buffer: the disk is found full only as the file is
    // finished.
    Cases.push_back(
        {{TSaveFault::FullDisk, "full disk, a short save", "File too large"}, 8 * 1024});
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Fault.Name);
        QTemporaryDir Folder;
        ASSERT_TRUE(Folder.isValid());
        const QString Existing = Folder.filePath(QStringLiteral("roll-history.csv"));
        ASSERT_TRUE(WriteFile(Existing, Before));
        QString Path = Existing;
        std::string Error;
        WithSaveFault(Case.Fault.Fault, Folder.path(), Path, 4096,
                      [&] { Error = SaveError(Path, QByteArray(Case.Size, 'y')); });
        const std::string Named = "The file could not be saved to \"" + Path.toStdString() + "\": ";
        EXPECT_EQ(Error.rfind(Named, 0), 0U) << Error;
        EXPECT_NE(Error.find(Case.Fault.Reason, Named.size()), std::string::npos) << Error;
        std::cout << "[  saved   ] " << Case.Fault.Name << ": " << Error << std::endl;
        EXPECT_EQ(Contents(Existing), Before) << "byte for byte";
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"roll-history.csv"})
            << "no half-written file is left";
    }
}

// A name that stands for a pipe, a socket, a device or a folder is refused
// before anything is written: renaming a new file over it would replace the
// thing itself (as root, /dev/full) and report success.
TEST(WriteFileWhole, RefusesWhatIsNotAFileAndLeavesItAsItWas)
{
    struct TCase
    {
        const char* Kind; // as the message words it
        mode_t Type;
    };
    const TCase Cases[] = {
        {"a named pipe", S_IFIFO},
        {"a socket", S_IFSOCK},
        {"a device", S_IFCHR},
        {"a folder", S_IFDIR},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Kind);
        QTemporaryDir Folder;
        ASSERT_TRUE(Folder.isValid());
        const QString Path = Folder.filePath(QStringLiteral("roll-history.csv"));
        const QByteArray Native = QFile::encodeName(Path);
        int Made = 0;
        if (Case.Type == S_IFDIR)
            Made = mkdir(Native.constData(), 0700);
        else if (Case.Type == S_IFSOCK)
        {
            const int Socket = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un Address{};
            Address.sun_family = AF_UNIX;
            ASSERT_LT(Native.size(), static_cast<qsizetype>(sizeof Address.sun_path));
            std::memcpy(Address.sun_path, Native.constData(), Native.size());
            Made = bind(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address);
            close(Socket);
        }
        else
            Made = mknod(Native.constData(), Case.Type | 0600, makedev(1, 3));
        if (Made != 0 && errno == EPERM)
        {
            std::cout << "[  skipped ] " << Case.Kind << ": only root may make one" << std::endl;
            continue;
        }
        ASSERT_EQ(Made, 0) << std::strerror(errno);

        const std::string Error = SaveError(Path, "Time\r\n");
        EXPECT_EQ(Error, "The file could not be saved to \"" + Path.toStdString() + "\": it is " +
                             Case.Kind + ", not a file; nothing was written.");
        struct stat After
        {
        };
        ASSERT_EQ(lstat(Native.constData(), &After), 0) << "still there";
        EXPECT_EQ(After.st_mode & S_IFMT, Case.Type) << "and of its kind";
        EXPECT_EQ(
            QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{"roll-history.csv"})
            << "nothing else was written";
    }
}

// A link to a file is followed: the file gets the contents and keeps its
// permissions, and the link stays a link.
TEST(WriteFileWhole, ALinkToAFileWritesTheFileAndKeepsItsPermissions)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Target = Folder.filePath(QStringLiteral("kept.csv"));
    const QString Link = Folder.filePath(QStringLiteral("roll-history.csv"));
    ASSERT_TRUE(WriteFile(Target, "old"));
    ASSERT_EQ(chmod(QFile::encodeName(Target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(Target, Link));
    EXPECT_EQ(SaveError(Link, "Time\r\n"), "");
    EXPECT_EQ(Contents(Target), QByteArray("Time\r\n"));
    EXPECT_TRUE(QFileInfo(Link).isSymLink());
    struct stat After
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(Target).constData(), &After), 0);
    EXPECT_EQ(After.st_mode & 07777, 0640u);
}

// Where it is the folder that takes no file, the message names the folder.
TEST(WriteFileWhole, NamesTheFolderWhereNoFileCanBeMade)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Missing = Folder.filePath(QStringLiteral("gone"));
    struct TCase
    {
        QString Path;
        std::string Said;
    };
    const TCase Cases[] = {
        {Missing + QStringLiteral("/roll-history.csv"),
         "the folder \"" + Missing.toStdString() + "\" does not exist."},
        {QStringLiteral("/proc/roll-history.csv"), "no file can be made in the folder \"/proc\" ("},
    };
    for (const TCase& Case : Cases)
    {
        const std::string Error = SaveError(Case.Path, "Time\r\n");
        EXPECT_NE(Error.find(Case.Said), std::string::npos) << Error;
        EXPECT_FALSE(QFileInfo::exists(Case.Path));
    }
}

#endif

} // namespace
} // namespace vorlane
