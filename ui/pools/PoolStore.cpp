// SPDX-License-Identifier: MIT
#include "ui/pools/PoolStore.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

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
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "ui/common/PoolFields.h"

namespace vorlane
{

namespace
{

const char* const kFileName = "pools.json";

// How long a change waits for another window's change to end; each holds the
// lock for one read and one write of a small file.
constexpr int kLockPatienceMs = 10'000;
constexpr std::chrono::milliseconds kLockRetry{5};

QString Shown(const QString& Path)
{
    return QDir::toNativeSeparators(Path);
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
                           .arg(File, Error.errorString())
                           .arg(Error.offset));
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
                           .arg(File)
                           .arg(*Format)
                           .arg(kPoolsFormat);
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
    for (const QJsonValue& Entry : List.toArray())
    {
        std::optional<TSavedPool> Saved = ReadEntry(Entry);
        if (!Saved || IndexOfPool(Read.Pools, Saved->Name) >= 0)
            ++Read.Skipped;
        else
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
                                            "ten dice, or its name is missing, too long or given "
                                            "twice.",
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
        Name = QStringLiteral("%1-%2%3").arg(Stem).arg(Serial).arg(Suffix);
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

// Waits for the lock at most kLockPatienceMs, trying often: QLockFile's own
// wait doubles its sleeps, and a window that keeps pools quickly would then
// have it nearly every time the other looks.
void TakeLock(QLockFile& Lock, const QString& Path)
{
    const QDeadlineTimer Deadline(kLockPatienceMs);
    while (!Lock.tryLock(0))
    {
        switch (Lock.error())
        {
        case QLockFile::LockFailedError:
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

void WriteWhole(const QString& Path, const QByteArray& Contents)
{
    QSaveFile File(Path);
    // Unbuffered: QSaveFile (Qt 6.4) does not hear of a write that fails
    // while its buffer is flushed at commit, and would put the part that was
    // written in the file's place. Written straight away, each write says.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        WriteFailed(Path, File.errorString());
    // A write can take less than it is given, and only the next one says why.
    for (qint64 Written = 0; Written < Contents.size();)
    {
        const qint64 Step = File.write(Contents.constData() + Written, Contents.size() - Written);
        if (Step <= 0)
            WriteFailed(Path, File.errorString()); // the file beside it goes with File, unnamed
        Written += Step;
    }
    if (!File.commit())
        WriteFailed(Path, File.errorString());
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

TPoolStore::TPoolStore(QString Path) : FPath(std::move(Path)) {}

QString TPoolStore::DefaultPath()
{
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return Folder.isEmpty() ? QString() : Folder + u'/' + QLatin1String(kFileName);
}

TPoolsRead TPoolStore::Read() const
{
    return ReadFile(FPath);
}

TPoolStore::TChanged TPoolStore::Change(const TEdit& Edit) const
{
    if (FPath.isEmpty())
        throw TPoolStoreError(QCoreApplication::translate(
                                  "PoolStore",
                                  "The saved pools cannot be written: the system names no folder "
                                  "for the program's data.")
                                  .toStdString());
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
    if (Fresh.Fault != TPoolsRead::TFault::None)
    {
        Changed.SetAside = SetAsideName(FPath, Fresh.Fault);
        if (!QDir().rename(FPath, Changed.SetAside))
            WriteFailed(FPath,
                        QCoreApplication::translate(
                            "PoolStore", "the file that could not be read whole could not be moved "
                                         "aside to \"%1\"")
                            .arg(Shown(Changed.SetAside)));
    }
    try
    {
        WriteWhole(FPath, Contents);
    }
    catch (const TPoolStoreError&)
    {
        if (!Changed.SetAside.isEmpty())
            QDir().rename(Changed.SetAside, FPath); // back where it was, as it was
        throw;
    }
    return Changed;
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
    return QJsonDocument(Top).toJson(QJsonDocument::Indented);
}

} // namespace vorlane
