// SPDX-License-Identifier: MIT
#include "ui/pools/PoolStore.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include "ui/common/PoolFields.h"

namespace vorlane
{

namespace
{

const char* const kFileName = "pools.json";
// A new file is written under the file's name, this, and six letters or
// digits, until it takes the name.
const char* const kSavingMark = ".saving-";
constexpr int kSavingSuffixLength = 6;

// How long a change waits for another window's change to end; each holds the
// lock for one read and one write of a small file.
constexpr int kLockPatienceMs = 10'000;
constexpr std::chrono::milliseconds kLockRetry{5};
// A lock this old is taken whatever it says: its holder hangs.
constexpr int kStaleLockMs = 30'000;
// A holder writes its process into the lock right after making it; a lock
// that names no process this long after its making was left by one that
// died in between.
constexpr qint64 kEmptyLockGraceMs = 1'000;

QString Shown(const QString& Path)
{
    return QDir::toNativeSeparators(Path);
}

QByteArray Encoded(const QString& Path)
{
    return QFile::encodeName(Path);
}

QString SystemReason(int Error)
{
    return QString::fromLocal8Bit(std::generic_category().message(Error));
}

// An absolute folder named by the environment variable Name, or nothing: the
// freedesktop.org base-directory rules have relative ones ignored.
QString AbsoluteFolder(const char* Name)
{
    const QString Folder = qEnvironmentVariable(Name);
    return QDir::isAbsolutePath(Folder) ? QDir::cleanPath(Folder) : QString();
}

std::optional<std::int32_t> WholeNumber(const QJsonValue& Value)
{
    if (!Value.isDouble())
        return std::nullopt;
    const double Number = Value.toDouble();
    if (Number != std::floor(Number) || Number < std::numeric_limits<std::int32_t>::min() ||
        Number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(Number);
}

std::optional<TSavedPool> ReadEntry(const QJsonValue& Entry)
{
    if (!Entry.isObject())
        return std::nullopt;
    const QJsonObject Object = Entry.toObject();
    const QJsonValue Name = Object.value(QStringLiteral("name"));
    if (!Name.isString())
        return std::nullopt;
    TSavedPool Saved{TidyPoolName(Name.toString()), {}};
    if (!PoolNameProblem(Saved.Name).isEmpty())
        return std::nullopt;
    for (const TPoolField& Field : kPoolFields)
    {
        const std::optional<std::int32_t> Number =
            WholeNumber(Object.value(QLatin1String(Field.Key)));
        if (!Number)
            return std::nullopt;
        Saved.Pool.*Field.Member = *Number;
    }
    if (!PoolValuesProblem(Saved.Pool).isEmpty())
        return std::nullopt;
    return Saved;
}

// What can be read of a file known to be there, and why the rest cannot.
TPoolsRead ReadContents(const QString& Path, const QByteArray& Bytes)
{
    using TFault = TPoolsRead::TFault;
    TPoolsRead Read;
    const QString File = Shown(Path);
    const auto Damaged = [&](const QString& Why)
    {
        Read.Fault = TFault::Damaged;
        Read.Problem = Why;
        return Read;
    };
    if (Bytes.trimmed().isEmpty())
        return Damaged(
            QCoreApplication::translate("PoolStore", "The file of saved pools \"%1\" is empty.")
                .arg(File));
    QJsonParseError Error{};
    const QJsonDocument Document = QJsonDocument::fromJson(Bytes, &Error);
    if (Error.error != QJsonParseError::NoError)
        //: %1 is the file, %2 what the JSON reader found wrong, %3 where.
        return Damaged(QCoreApplication::translate(
                           "PoolStore", "The file of saved pools \"%1\" is damaged: %2 at byte %3.")
                           .arg(File, Error.errorString(), QString::number(Error.offset)));
    if (!Document.isObject())
        return Damaged(
            QCoreApplication::translate(
                "PoolStore", "The file of saved pools \"%1\" is damaged: it holds no JSON object.")
                .arg(File));
    const QJsonObject Top = Document.object();
    const std::optional<std::int32_t> Format = WholeNumber(Top.value(QStringLiteral("format")));
    if (!Format || *Format < 1)
        return Damaged(QCoreApplication::translate(
                           "PoolStore",
                           "The file of saved pools \"%1\" is damaged: its \"format\" is not a "
                           "whole number from 1 up.")
                           .arg(File));
    if (*Format > kPoolsFormat)
    {
        Read.Fault = TFault::NewerFormat;
        //: %1 is the file, %2 its format's number, %3 the number this version
        //: reads.
        Read.Problem = QCoreApplication::translate(
                           "PoolStore",
                           "The file of saved pools \"%1\" has format %2, from a newer version of "
                           "the program; this version reads format %3.")
                           .arg(File, QString::number(*Format), QString::number(kPoolsFormat));
    }
    const QJsonValue List = Top.value(QStringLiteral("pools"));
    if (!List.isArray())
    {
        if (Read.Fault == TFault::NewerFormat)
        {
            //: %1 is the sentence that says the file is of a newer format.
            Read.Problem =
                QCoreApplication::translate("PoolStore", "%1 None of its pools can be read.")
                    .arg(Read.Problem);
            return Read;
        }
        return Damaged(
            QCoreApplication::translate(
                "PoolStore",
                "The file of saved pools \"%1\" is damaged: its \"pools\" is not a list.")
                .arg(File));
    }
    QSet<QString> Names; // their keys: a large file is not read pool against pool
    for (const QJsonValue& Entry : List.toArray())
    {
        std::optional<TSavedPool> Saved = ReadEntry(Entry);
        const QString Key = Saved ? PoolNameKey(Saved->Name) : QString();
        if (!Saved || Names.contains(Key))
        {
            ++Read.Skipped;
            continue;
        }
        Names.insert(Key);
        Read.Pools.append(std::move(*Saved));
    }
    if (Read.Skipped > 0)
    {
        if (Read.Fault == TFault::None)
        {
            Read.Fault = TFault::Damaged;
            //: %1 is the file, %n how many of its pools could not be read.
            Read.Problem =
                QCoreApplication::translate("PoolStore",
                                            "Pools left out of the file of saved pools \"%1\", as "
                                            "they could not be read: %n. A pool cannot be read "
                                            "when a number is out of its range, it has more than "
                                            "ten dice, or its name is missing, breaks the rules "
                                            "for names or is given twice.",
                                            nullptr, Read.Skipped)
                    .arg(File);
        }
        else
            //: %1 is the sentence that says the file is of a newer format; %n
            //: how many of its pools could not be read.
            Read.Problem = QCoreApplication::translate(
                               "PoolStore", "%1 Pools left out, as they could not be read: %n.",
                               nullptr, Read.Skipped)
                               .arg(Read.Problem);
    }
    return Read;
}

TPoolsRead ReadFile(const QString& Path)
{
    TPoolsRead Read;
    const QString File = Shown(Path);
    const QFileInfo Info(Path);
    if (Path.isEmpty() || (!Info.exists() && !Info.isSymLink()))
        return Read; // nothing kept yet
    Read.Fault = TPoolsRead::TFault::Damaged;
    if (Info.isDir())
    {
        Read.Problem =
            QCoreApplication::translate(
                "PoolStore", "\"%1\" is a folder, where the file of saved pools should be.")
                .arg(File);
        return Read;
    }
    // A pipe would keep the reader waiting for a writer; a device or a
    // socket holds no saved pools either.
    if (Info.exists() && !Info.isFile())
    {
        Read.Problem = QCoreApplication::translate("PoolStore",
                                                   "\"%1\" is not a file (a pipe, a socket or a "
                                                   "device), where the file of saved pools should "
                                                   "be.")
                           .arg(File);
        return Read;
    }
    const QString TooLarge =
        QCoreApplication::translate(
            "PoolStore", "The file of saved pools \"%1\" is larger than 1 MiB, more than "
                         "such a file may be.")
            .arg(File);
    if (Info.size() > kMaxPoolsFileBytes)
    {
        Read.Problem = TooLarge;
        return Read;
    }
    QFile Reading(Path);
    const auto Unreadable = [&]
    {
        Read.Problem = QCoreApplication::translate(
                           "PoolStore", "The file of saved pools \"%1\" cannot be read: %2.")
                           .arg(File, Reading.errorString());
        return Read;
    };
    if (!Reading.open(QIODevice::ReadOnly))
        return Unreadable();
    // No more than the limit and a byte, should it have grown since.
    const QByteArray Bytes = Reading.read(kMaxPoolsFileBytes + 1);
    if (Reading.error() != QFileDevice::NoError)
        return Unreadable();
    if (Bytes.size() > kMaxPoolsFileBytes)
    {
        Read.Problem = TooLarge;
        return Read;
    }
    return ReadContents(Path, Bytes);
}

[[noreturn]] void WriteFailed(const QString& Path, const QString& Reason)
{
    //: %1 is the file, %2 why it could not be written (no capital, no full
    //: stop: "another window of the program is changing the saved pools and
    //: has not finished").
    throw TPoolStoreError(QCoreApplication::translate(
                              "PoolStore", "The saved pools could not be written to \"%1\": %2")
                              .arg(Shown(Path), Reason)
                              .toStdString());
}

// A name beside Path for the file that could not be read whole, which says
// why and when, and which no file has yet.
QString SetAsideName(const QString& Path, TPoolsRead::TFault Fault)
{
    const QFileInfo Info(Path);
    const QString Why = Fault == TPoolsRead::TFault::NewerFormat ? QStringLiteral("newer-format")
                                                                 : QStringLiteral("damaged");
    const QString Stem =
        Info.dir().filePath(QStringLiteral("%1.%2-%3")
                                .arg(Info.completeBaseName(), Why,
                                     QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss")));
    const QString Suffix = Info.suffix().isEmpty() ? QString() : u'.' + Info.suffix();
    QString Name = Stem + Suffix;
    for (int Serial = 2; QFileInfo::exists(Name) || QFileInfo(Name).isSymLink(); ++Serial)
        Name = QStringLiteral("%1-%2%3").arg(Stem, QString::number(Serial), Suffix);
    return Name;
}

void MakeFolder(const QString& Path)
{
    std::error_code Error;
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(QFileInfo(Path).absolutePath()).toStdString()),
        Error);
    if (Error)
        WriteFailed(Path, QString::fromLocal8Bit(Error.message()));
}

// Whether the lock Lock could not take names no process and was made long
// enough ago that its holder would have written it: one that died between
// the two. A lock that names a process is QLockFile's to judge, which takes
// it at once when that process is no longer running.
bool LeftEmpty(const QLockFile& Lock)
{
    qint64 Holder = 0;
    QString Host, Application;
    if (Lock.getLockInfo(&Holder, &Host, &Application))
        return false;
    const QDateTime Made = QFileInfo(Lock.fileName()).lastModified();
    return Made.isValid() && Made.msecsTo(QDateTime::currentDateTime()) > kEmptyLockGraceMs;
}

// Waits for the lock at most kLockPatienceMs, trying often: QLockFile's own
// wait doubles its sleeps, and a window that keeps pools quickly would then
// have it nearly every time the other looks.
void TakeLock(QLockFile& Lock, const QString& Path)
{
    Lock.setStaleLockTime(kStaleLockMs);
    const QDeadlineTimer Deadline(kLockPatienceMs);
    while (!Lock.tryLock(0))
    {
        switch (Lock.error())
        {
        case QLockFile::LockFailedError:
            // QLockFile removes it only where no live process holds its
            // file lock, which a holder takes before it writes.
            if (LeftEmpty(Lock) && Lock.removeStaleLockFile())
                break;
            if (Deadline.hasExpired())
                WriteFailed(Path, QCoreApplication::translate(
                                      "PoolStore",
                                      "another window of the program is changing the saved pools "
                                      "and has not finished"));
            std::this_thread::sleep_for(kLockRetry);
            break;
        case QLockFile::PermissionError:
            WriteFailed(Path, QString::fromLocal8Bit(
                                  std::make_error_code(std::errc::permission_denied).message()));
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            WriteFailed(Path, QCoreApplication::translate("PoolStore",
                                                          "its lock file \"%1\" could not be made")
                                  .arg(Shown(Lock.fileName())));
        }
    }
}

// The file a change replaces: the one at Path, or the file a link at Path
// leads to, so that the link stays (into a folder that is synced between
// computers, say). A link to anything else is itself what is replaced.
QString WriteTarget(const QString& Path)
{
    const QFileInfo Info(Path);
    return Info.isSymLink() && Info.isFile() ? Info.canonicalFilePath() : Path;
}

QString UserName(uid_t User)
{
    passwd Entry{};
    passwd* Found = nullptr;
    char Buffer[1024];
    if (getpwuid_r(User, &Entry, Buffer, sizeof Buffer, &Found) == 0 && Found)
        return QString::fromLocal8Bit(Found->pw_name);
    return QString::number(User);
}

// Refuses Target, when it is another user's: what root writes becomes
// root's, and the owner could no longer change it.
void RefuseOthersFile(const QString& Path, const QString& Target)
{
    struct stat Status
    {
    };
    if (::stat(Encoded(Target).constData(), &Status) != 0 || Status.st_uid == ::geteuid())
        return;
    //: %1 is the user the file belongs to, by name (or by number where the
    //: system names none).
    WriteFailed(Path, QCoreApplication::translate(
                          "PoolStore", "it belongs to another user, %1, and is left as it is")
                          .arg(UserName(Status.st_uid)));
}

bool IsSavingName(const QString& Name, const QString& Prefix)
{
    if (Name.size() != Prefix.size() + kSavingSuffixLength || !Name.startsWith(Prefix))
        return false;
    for (const QChar Character : QStringView(Name).sliced(Prefix.size()))
        if (Character.unicode() > 0x7f || !Character.isLetterOrNumber())
            return false;
    return true;
}

QString SavingPrefix(const QString& Target)
{
    return QFileInfo(Target).fileName() + QLatin1String(kSavingMark);
}

// What a change that died left beside Target: its new file, not yet named.
// No other change runs meanwhile: this one holds the lock.
void RemoveLeftovers(const TPoolFileCalls& Calls, const QString& Target)
{
    const QString Prefix = SavingPrefix(Target);
    const QDir Folder = QFileInfo(Target).dir();
    for (const QString& Name :
         Folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (IsSavingName(Name, Prefix))
            Calls.Remove(Encoded(Folder.filePath(Name)).constData());
}

// What names the folder of Path holds is on the disk, where the file system
// can sync a folder; a crash then keeps what was renamed or linked.
void SyncFolder(const TPoolFileCalls& Calls, const QString& Path)
{
    const int Folder = Calls.Open(Encoded(QFileInfo(Path).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (Folder < 0)
        return;
    Calls.Sync(Folder);
    Calls.Close(Folder);
}

// Writes Contents to a new file beside Target, synced to the disk, with the
// permissions of the file it is to replace; the new file's path. Nothing of
// it is left when it fails.
QString WriteBeside(const TPoolFileCalls& Calls, const QString& Path, const QString& Target,
                    const QByteArray& Contents)
{
    struct stat Old
    {
    };
    const bool Replaces = ::stat(Encoded(Target).constData(), &Old) == 0 && S_ISREG(Old.st_mode);
    static constexpr char16_t kSuffixCharacters[] =
        u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QString Prefix = Target + QLatin1String(kSavingMark);
    QString Saving;
    int File = -1;
    for (int Attempt = 0; File < 0; ++Attempt)
    {
        Saving = Prefix;
        for (int Character = 0; Character < kSavingSuffixLength; ++Character)
            Saving += QChar(kSuffixCharacters[QRandomGenerator::global()->bounded(62)]);
        File = Calls.Open(Encoded(Saving).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (File < 0 && (errno != EEXIST || Attempt == 100))
            WriteFailed(Path, SystemReason(errno));
    }
    const auto Fail = [&](int Error)
    {
        Calls.Close(File);
        Calls.Remove(Encoded(Saving).constData());
        WriteFailed(Path, SystemReason(Error));
    };
    // The old file's permissions, but never one its owner cannot read.
    if (Replaces && Calls.ChangeMode(File, (Old.st_mode & 07777) | S_IRUSR | S_IWUSR) != 0)
        Fail(errno);
    // A write can take less than it is given, and only the next one says why.
    for (qsizetype Written = 0; Written < Contents.size();)
    {
        const ssize_t Step =
            Calls.Write(File, Contents.constData() + Written, size_t(Contents.size() - Written));
        if (Step < 0 && errno == EINTR)
            continue;
        if (Step <= 0)
            Fail(Step < 0 ? errno : ENOSPC);
        Written += Step;
    }
    if (Calls.Sync(File) != 0)
        Fail(errno);
    if (Calls.Close(File) != 0)
    {
        const int Error = errno;
        Calls.Remove(Encoded(Saving).constData());
        WriteFailed(Path, SystemReason(Error));
    }
    return Saving;
}

} // namespace

QString TPoolStore::TChanged::Notice() const
{
    if (SetAside.isEmpty())
        return QString();
    return QCoreApplication::translate(
               "PoolStore",
               "The file of saved pools could not be read whole, so before this change it was kept "
               "as \"%1\".")
        .arg(Shown(SetAside));
}

TPoolStore::TPoolStore(QString Path, const TPoolFileCalls& Calls)
    : FPath(std::move(Path)), FCalls(&Calls)
{
}

QString TPoolStore::DefaultPath()
{
    // As QStandardPaths::AppDataLocation, which in Qt 6.4 takes a relative
    // $XDG_DATA_HOME against the current folder, and a missing $HOME as "/".
    QString Folder = AbsoluteFolder("XDG_DATA_HOME");
    if (Folder.isEmpty())
    {
        const QString Home = AbsoluteFolder("HOME");
        if (Home.isEmpty())
            return QString();
        Folder = Home + QStringLiteral("/.local/share");
    }
    for (const QString& Part :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!Part.isEmpty())
            Folder += u'/' + Part;
    return Folder + u'/' + QLatin1String(kFileName);
}

TPoolsRead TPoolStore::Read() const
{
    return ReadFile(FPath);
}

TPoolStore::TChanged TPoolStore::Change(const TEdit& Edit) const
{
    if (FPath.isEmpty())
        throw TPoolStoreError(NoDataFolderText().toStdString());
    MakeFolder(FPath);
    QLockFile Lock(FPath + QStringLiteral(".lock")); // let go when it ends, whatever happens
    TakeLock(Lock, FPath);

    const TPoolsRead Fresh = ReadFile(FPath);
    TChanged Changed{Fresh.Pools, {}};
    Edit(Changed.Pools);
    const QByteArray Contents = PoolsFileContents(Changed.Pools);
    if (Contents.size() > kMaxPoolsFileBytes)
        WriteFailed(FPath,
                    QCoreApplication::translate(
                        "PoolStore", "the pools would take more than the 1 MiB such a file may be; "
                                     "remove some first"));
    const QString Target = WriteTarget(FPath);
    RefuseOthersFile(FPath, Target);
    RemoveLeftovers(*FCalls, Target);
    const QString Saving = WriteBeside(*FCalls, FPath, Target, Contents);
    const QByteArray TargetName = Encoded(Target);

    // A file that could not be read whole keeps its name until the new one
    // takes it, with its second name given first; anything else in its place
    // (a folder, a pipe, a broken link) holds no pools and is moved aside.
    enum class TAside
    {
        None,
        Linked,
        Moved,
    } Aside = TAside::None;
    QByteArray AsideName;
    if (Fresh.Fault != TPoolsRead::TFault::None)
    {
        Changed.SetAside = SetAsideName(Target, Fresh.Fault);
        AsideName = Encoded(Changed.SetAside);
        struct stat Status
        {
        };
        const bool IsFile =
            ::lstat(TargetName.constData(), &Status) == 0 && S_ISREG(Status.st_mode);
        if (IsFile && FCalls->Link(TargetName.constData(), AsideName.constData()) == 0)
            Aside = TAside::Linked;
        // A file system without hard links (FAT on a memory stick) has it
        // renamed, the new file whole beside it already.
        else if ((!IsFile || errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) &&
                 FCalls->Rename(TargetName.constData(), AsideName.constData()) == 0)
            Aside = TAside::Moved;
        else
        {
            FCalls->Remove(Encoded(Saving).constData());
            WriteFailed(FPath,
                        QCoreApplication::translate(
                            "PoolStore", "the file that could not be read whole could not be moved "
                                         "aside to \"%1\"")
                            .arg(Shown(Changed.SetAside)));
        }
        SyncFolder(*FCalls, Target);
    }
    if (FCalls->Rename(Encoded(Saving).constData(), TargetName.constData()) != 0)
    {
        const int Error = errno;
        FCalls->Remove(Encoded(Saving).constData());
        if (Aside == TAside::Linked)
            FCalls->Remove(AsideName.constData()); // the old file has its own name still
        else if (Aside == TAside::Moved)
            FCalls->Rename(AsideName.constData(), TargetName.constData()); // back where it was
        WriteFailed(FPath, SystemReason(Error));
    }
    SyncFolder(*FCalls, Target);
    return Changed;
}

QString NoDataFolderText()
{
    return QCoreApplication::translate(
        "PoolStore", "The saved pools cannot be kept: no folder for the program's data is known, "
                     "as $HOME is not set to an absolute path and $XDG_DATA_HOME does not name "
                     "an absolute folder either.");
}

TPoolsRead ReadPoolsFileContents(const QString& Path, const QByteArray& Bytes)
{
    return ReadContents(Path, Bytes);
}

QByteArray PoolsFileContents(const QList<TSavedPool>& Pools)
{
    QJsonArray List;
    for (const TSavedPool& Saved : Pools)
    {
        QJsonObject Entry{{QStringLiteral("name"), Saved.Name}};
        for (const TPoolField& Field : kPoolFields)
            Entry.insert(QLatin1String(Field.Key), Saved.Pool.*Field.Member);
        List.append(Entry);
    }
    const QJsonObject Top{{QStringLiteral("format"), kPoolsFormat},
                          {QStringLiteral("pools"), List}};
    // Qt's reader drops a U+FEFF that opens a string, and keeps an escaped one.
    return QJsonDocument(Top).toJson(QJsonDocument::Indented).replace("\xEF\xBB\xBF", "\\ufeff");
}

} // namespace vorlane
