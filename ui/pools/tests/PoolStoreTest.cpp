// SPDX-License-Identifier: MIT
// The file of saved pools: what it keeps and reads back, each way it can be
// damaged (what is said, what loads, and the file left byte for byte until a
// change moves it aside), each way a write can fail, and two processes that
// keep pools at once.

#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ui/common/tests/FileFaults.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"
#include "ui/pools/tests/SamplePools.h"

namespace vorlane
{
namespace
{

using uitest::Names;

using uitest::TFileSizeLimit;
using uitest::TWithoutPermissionOverride;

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

// Every file and folder under Folder, with each file's bytes: what a test
// compares to see that nothing changed.
std::map<QString, QByteArray> Tree(const QString& Folder)
{
    std::map<QString, QByteArray> Found;
    const QDir Root(Folder);
    for (const QFileInfo& Entry :
         Root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    {
        if (Entry.isDir() && !Entry.isSymLink())
        {
            Found[Entry.fileName() + u'/'] = {};
            for (const auto& [Name, Bytes] : Tree(Entry.filePath()))
                Found[Entry.fileName() + u'/' + Name] = Bytes;
        }
        else if (!Entry.isFile())
            Found[Entry.fileName()] = "(not a file)"; // a pipe's reader would wait
        else
            Found[Entry.fileName()] = Contents(Entry.filePath());
    }
    return Found;
}

const TSavedPool kSword{QStringLiteral("Sword"), {6, 1, 0, 2, 4}};
const TSavedPool kDodge{QStringLiteral("Dodge"), {4, 0, 0, 2, 6}};
const TSavedPool kShield{QStringLiteral("Shield"), {3, 0, 0, 2, 5}};

void Keep(const TPoolStore& Store, const TSavedPool& Pool)
{
    Store.Change([&](QList<TSavedPool>& Pools) { KeepPool(Pools, Pool, false); });
}

class TPoolsFolder : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    QString Path() const { return Folder.filePath(QStringLiteral("pools.json")); }

    QTemporaryDir Folder;
};

TEST_F(TPoolsFolder, NothingIsWrittenUntilAChangeAndWhatIsKeptReadsBackAsItWas)
{
    const QString Deep = Folder.filePath(QStringLiteral("data/Vorlane Dice Roller/pools.json"));
    const TPoolStore Store(Deep);
    const TPoolsRead Nothing = Store.Read();
    EXPECT_TRUE(Nothing.Pools.isEmpty());
    EXPECT_TRUE(Nothing.Problem.isEmpty()) << "no file yet is no fault";
    EXPECT_EQ(Nothing.Fault, TPoolsRead::TFault::None);
    EXPECT_TRUE(Tree(Folder.path()).empty()) << "reading made nothing, not even the folder";

    const QList<TSavedPool> Kept{
        kSword,
        {QStringLiteral("\U0001F9D9\U0001F3FD Magie d'\u00e9p\u00e9e"), {2, 0, 2, 3, 7}},
        {QStringLiteral("\u05d7\u05e8\u05d1 \u5263 \"quoted\" back\\slash"), {10, 0, 0, 10, 10}},
        {QString(80, u'z'), {2, 4, 4, 2, 1}},
    };
    for (const TSavedPool& Pool : Kept)
        Keep(Store, Pool);
    const TPoolsRead Read = TPoolStore(Deep).Read();
    EXPECT_EQ(Read.Pools, Kept);
    EXPECT_TRUE(Read.Problem.isEmpty()) << Read.Problem.toStdString();
    EXPECT_EQ(Read.Skipped, 0);

    // Plain JSON, of this format, that other tools can read.
    const QJsonObject Top = QJsonDocument::fromJson(Contents(Deep)).object();
    EXPECT_EQ(Top.value(QStringLiteral("format")).toInt(), kPoolsFormat);
    EXPECT_EQ(Top.value(QStringLiteral("pools")).toArray().size(), Kept.size());
    EXPECT_EQ(Contents(Deep), PoolsFileContents(Kept));
    EXPECT_EQ(QDir(QFileInfo(Deep).path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"pools.json"})
        << "no lock file, no file half written";
}

TEST(TPoolStore, TheDefaultFileIsInTheUsersDataFolderAsXdgDataHomeSays)
{
    QTemporaryDir Home;
    ASSERT_TRUE(Home.isValid());
    const QByteArray Before = qgetenv("XDG_DATA_HOME");
    const QString Application = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", QFile::encodeName(Home.path()));
    QCoreApplication::setApplicationName(QStringLiteral("Vorlane Dice Roller"));
    const QString Path = TPoolStore::DefaultPath();
    QCoreApplication::setApplicationName(Application);
    qputenv("XDG_DATA_HOME", Before);
    EXPECT_EQ(Path, Home.path() + QStringLiteral("/Vorlane Dice Roller/pools.json"));
}

// A file that cannot be read whole: what it says (naming the file), what
// still loads, the file untouched by reading, and, at the next change, the
// file moved aside whole under a name that says why.
TEST_F(TPoolsFolder, ADamagedFileSaysWhatIsWrongLoadsWhatItCanAndIsMovedAsideWhole)
{
    using TFault = TPoolsRead::TFault;
    const QByteArray Two = PoolsFileContents({kSword, kDodge});
    const auto Entry = [](const char* Name, const char* Dice = "6", const char* Hard = "1",
                          const char* Width = "2", const char* Difficulty = "4")
    {
        return QByteArray("{\"name\": ") + Name + ", \"dice\": " + Dice + ", \"hard\": " + Hard +
               ", \"wiggle\": 0, \"width\": " + Width + ", \"difficulty\": " + Difficulty + "}";
    };
    const QByteArray Sword = Entry("\"Sword\"");
    const auto File = [](const QByteArray& Pools, const char* Format = "1")
    { return QByteArray("{\"format\": ") + Format + ", \"pools\": [" + Pools + "]}"; };
    struct TCase
    {
        const char* Name;
        std::function<void(const QString& Path)> Make;
        QStringList Says; // besides the file's name
        QStringList Loads;
        int Skipped;
        TFault Fault;
        bool Unreadable = false; // to this thread, root or not
    };
    const auto Bytes = [](QByteArray Written)
    { return [Written](const QString& Path) { ASSERT_TRUE(WriteFile(Path, Written)); }; };
    const std::vector<TCase> Cases{
        {"cut short",
         Bytes(Two.left(Two.size() / 2)),
         {"is damaged: ", " at byte "},
         {},
         0,
         TFault::Damaged},
        {"not JSON",
         Bytes("Sword: 6 dice, 1 hard"),
         {"is damaged: ", " at byte "},
         {},
         0,
         TFault::Damaged},
        {"empty", Bytes(""), {"is empty."}, {}, 0, TFault::Damaged},
        {"a list at the top",
         Bytes("[" + Sword + "]"),
         {"is damaged: it holds no JSON object."},
         {},
         0,
         TFault::Damaged},
        {"the format as text",
         Bytes(File(Sword, "\"1\"")),
         {"is damaged: its \"format\" is not a whole number from 1 up."},
         {},
         0,
         TFault::Damaged},
        {"no format",
         Bytes("{\"pools\": [" + Sword + "]}"),
         {"is damaged: its \"format\" is not a whole number from 1 up."},
         {},
         0,
         TFault::Damaged},
        {"the pools not a list",
         Bytes("{\"format\": 1, \"pools\": " + Sword + "}"),
         {"is damaged: its \"pools\" is not a list."},
         {},
         0,
         TFault::Damaged},
        {"pools of the wrong types",
         Bytes(File(Sword + ", " + Entry("5") + ", " + Entry("\"Dodge\"", "\"4\"") +
                    ", \"Spell\", " + Entry("\"Shield\"", "6.5") + ", null, " +
                    Entry("\"Wall\"", "null"))),
         {"Pools left out of the file of saved pools", "as they could not be read: 6."},
         {"Sword"},
         6,
         TFault::Damaged},
        {"pools out of range",
         Bytes(File(Entry("\"Big\"", "12") + ", " + Sword + ", " + Entry("\"Huge\"", "8", "3") +
                    ", " + Entry("\"Thin\"", "6", "1", "1") + ", " +
                    Entry("\"Easy\"", "6", "1", "2", "0") + ", " + Entry("\"SWORD\"") + ", " +
                    Entry(("\"" + QByteArray(81, 'x') + "\"").constData()) + ", " +
                    Entry("\"  \""))),
         {"Pools left out of the file of saved pools", "as they could not be read: 7."},
         {"Sword"},
         7,
         TFault::Damaged},
        {"over 1 MiB",
         Bytes(File(Sword) + QByteArray(kMaxPoolsFileBytes, ' ')),
         {"is larger than 1 MiB"},
         {},
         0,
         TFault::Damaged},
        {"a newer format",
         Bytes("{\"format\": 2, \"tags\": {}, \"pools\": [" + Sword.chopped(1) +
               ", \"colour\": \"red\"}, " + Entry("\"Dodge\"", "\"many\"") + "]}"),
         {"has format 2, from a newer version of the program; this version reads format 1.",
          "Pools left out, as they could not be read: 1."},
         {"Sword"},
         1,
         TFault::NewerFormat},
        {"a folder in its place",
         [](const QString& Path)
         {
             ASSERT_TRUE(QDir().mkpath(Path));
             ASSERT_TRUE(WriteFile(Path + QStringLiteral("/inside.txt"), "kept"));
         },
         {"is a folder, where the file of saved pools should be."},
         {},
         0,
         TFault::Damaged},
        {"a pipe in its place",
         [](const QString& Path)
         { ASSERT_EQ(mkfifo(QFile::encodeName(Path).constData(), 0600), 0); },
         {"is not a file (a pipe, a socket or a device), where the file of saved pools should be."},
         {},
         0,
         TFault::Damaged},
        {"unreadable",
         [&](const QString& Path)
         {
             ASSERT_TRUE(WriteFile(Path, Two));
             ASSERT_TRUE(QFile::setPermissions(Path, QFile::WriteOwner));
         },
         {"cannot be read: Permission denied."},
         {},
         0,
         TFault::Damaged,
         true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Own;
        ASSERT_TRUE(Own.isValid());
        const QString Path = Own.filePath(QStringLiteral("pools.json"));
        Case.Make(Path);
        const TPoolStore Store(Path);
        const std::map<QString, QByteArray> Before = Tree(Own.path());
        std::optional<TWithoutPermissionOverride> Plain;
        if (Case.Unreadable)
        {
            Plain.emplace();
            ASSERT_TRUE(Plain->Ok);
        }

        const TPoolsRead Read = Store.Read();
        EXPECT_TRUE(Read.Problem.contains(u'"' + Path + u'"')) << Read.Problem.toStdString();
        for (const QString& Part : Case.Says)
            EXPECT_TRUE(Read.Problem.contains(Part)) << Read.Problem.toStdString();
        EXPECT_TRUE(Read.Problem.endsWith(u'.')) << Read.Problem.toStdString();
        EXPECT_EQ(Names(Read.Pools), Case.Loads);
        EXPECT_EQ(Read.Skipped, Case.Skipped);
        EXPECT_EQ(Read.Fault, Case.Fault);
        if (!Case.Unreadable)
        {
            EXPECT_EQ(Tree(Own.path()), Before) << "reading leaves it byte for byte";
        }
        std::cout << "[  read    ] " << Case.Name << ": " << Read.Problem.toStdString()
                  << std::endl;

        // The next change moves it aside, whole, and writes what loaded.
        const TPoolStore::TChanged Changed =
            Store.Change([](QList<TSavedPool>& Pools) { KeepPool(Pools, kShield, false); });
        Plain.reset();
        const QFileInfo Aside(Changed.SetAside);
        EXPECT_EQ(Aside.path(), Own.path()) << "beside the new file";
        EXPECT_TRUE(Aside.fileName().startsWith(QStringLiteral("pools.") +
                                                (Case.Fault == TFault::NewerFormat
                                                     ? QStringLiteral("newer-format-")
                                                     : QStringLiteral("damaged-"))))
            << Aside.fileName().toStdString();
        EXPECT_TRUE(Changed.Notice().contains(u'"' + Changed.SetAside + u'"'))
            << Changed.Notice().toStdString();
        if (Case.Unreadable)
            QFile::setPermissions(Changed.SetAside, QFile::ReadOwner | QFile::WriteOwner);
        std::map<QString, QByteArray> Moved;
        for (const auto& [Name, Kept] : Before)
            Moved[Aside.fileName() + Name.mid(QStringLiteral("pools.json").size())] = Kept;
        Moved[QStringLiteral("pools.json")] = Contents(Path);
        EXPECT_EQ(Tree(Own.path()), Moved) << "the old file, byte for byte, under its new name";
        const TPoolsRead After = Store.Read();
        EXPECT_TRUE(After.Problem.isEmpty()) << After.Problem.toStdString();
        EXPECT_EQ(Names(After.Pools), Case.Loads + QStringList{"Shield"});
    }
}

// Each way a write can fail, for root too: the error names the file and the
// reason, and the file that was there, damaged or not, keeps every byte and
// its name.
TEST_F(TPoolsFolder, AFailedWriteSaysWhyAndLeavesTheFileAsItWas)
{
    const QByteArray Good = PoolsFileContents({kSword});
    struct TCase
    {
        const char* Name;
        QByteArray Before;
        const char* Reason; // as the system words it
    };
    const TCase Cases[] = {
        {"read-only folder", Good, "Permission denied"},
        {"full disk", Good, "File too large"},
        {"full disk, damaged file", "{\"format\": 1, \"pools\": [", "File too large"},
        {"a file where the folder should be", Good, "Not a directory"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Own;
        ASSERT_TRUE(Own.isValid());
        QString Path = Own.filePath(QStringLiteral("pools.json"));
        ASSERT_TRUE(WriteFile(Path, Case.Before));
        const std::map<QString, QByteArray> Before = Tree(Own.path());
        std::string Error;
        const auto Change = [&]
        {
            try
            {
                Keep(TPoolStore(Path), {QString(kPoolNameMaxCharacters, u'n'), {2, 0, 0, 2, 1}});
            }
            catch (const TPoolStoreError& Failed)
            {
                Error = Failed.what();
            }
        };
        const std::string Name = Case.Name;
        if (Name == "read-only folder")
        {
            ASSERT_TRUE(QFile::setPermissions(Own.path(), QFile::ReadOwner | QFile::ExeOwner));
            {
                const TWithoutPermissionOverride Plain;
                ASSERT_TRUE(Plain.Ok);
                ASSERT_FALSE(WriteFile(Own.filePath(QStringLiteral("probe")), "x"))
                    << "the folder does not stop a write, so the test proves nothing";
                Change();
            }
            QFile::setPermissions(Own.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        else if (Name.starts_with("full disk"))
        {
            // Room for the lock file, not for the pools.
            const TFileSizeLimit Full(256);
            ASSERT_TRUE(Full.Ok);
            Change();
        }
        else
        {
            Path += QStringLiteral("/pools.json");
            Change();
        }
        const std::string Named =
            "The saved pools could not be written to \"" + Path.toStdString() + "\": ";
        EXPECT_EQ(Error.rfind(Named, 0), 0U) << Error;
        EXPECT_NE(Error.find(Case.Reason, Named.size()), std::string::npos) << Error;
        std::cout << "[  failed  ] " << Case.Name << ": " << Error << std::endl;
        EXPECT_EQ(Tree(Own.path()), Before)
            << "the old file byte for byte, in its place; nothing else left behind";
    }
}

TEST_F(TPoolsFolder, AChangeThatIsRefusedWritesNothing)
{
    const TPoolStore Store(Path());
    Keep(Store, kSword);
    const std::map<QString, QByteArray> Before = Tree(Folder.path());
    EXPECT_THROW(Keep(Store, {QStringLiteral("SWORD"), {2, 0, 0, 2, 1}}), TNameTaken);
    EXPECT_EQ(Tree(Folder.path()), Before) << "no lock file left, the file as it was";
}

// Each process reads the file again under the lock before each write, so
// neither writes over a pool the other has just kept.
TEST_F(TPoolsFolder, TwoProcessesKeepingFiftyPoolsEachAtOnceEndWithAllHundred)
{
    constexpr int kEach = 50;
    QProcess First, Second;
    for (auto [Process, Prefix] : {std::pair{&First, "First "}, std::pair{&Second, "Second "}})
    {
        Process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Process->start(QStringLiteral(VORLANE_KEEP_POOLS),
                       {Path(), QString::fromLatin1(Prefix), QString::number(kEach)});
    }
    for (QProcess* Process : {&First, &Second})
    {
        ASSERT_TRUE(Process->waitForFinished(100'000)) << Process->errorString().toStdString();
        EXPECT_EQ(Process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Process->exitCode(), 0);
    }
    const TPoolsRead Read = TPoolStore(Path()).Read();
    EXPECT_TRUE(Read.Problem.isEmpty()) << Read.Problem.toStdString();
    std::set<QString> Expected, Found;
    for (int Serial = 0; Serial < kEach; ++Serial)
        for (const char* Prefix : {"First ", "Second "})
            Expected.insert(QString::fromLatin1(Prefix) + QString::number(Serial));
    for (const TSavedPool& Saved : Read.Pools)
        Found.insert(Saved.Name);
    EXPECT_EQ(Read.Pools.size(), 2 * kEach);
    EXPECT_EQ(Found, Expected);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"pools.json"})
        << "the lock let go";
}

} // namespace
} // namespace vorlane
