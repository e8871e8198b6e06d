// SPDX-License-Identifier: MIT
// The file of saved pools: what it keeps and reads back, each way it can be
// damaged (what is said, what loads, and the file left byte for byte until a
// change moves it aside), each way a write can fail, and two processes that
// keep pools at once.

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/common/tests/FileFaults.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/pools/PoolList.h"
#include "ui/pools/PoolStore.h"
#include "ui/pools/tests/FaultyFileCalls.h"
#include "ui/pools/tests/SamplePools.h"

namespace vorlane
{
namespace
{

using uitest::Names;

using uitest::TFileSizeLimit;
using uitest::TWithoutPermissionOverride;

// A file that cannot be opened, or is not there, gives the text "(unreadable)" instead of an empty
// array, so a comparison tells it from a file that is merely empty.
QByteArray Contents(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(unreadable)");
}

// Opening with WriteOnly makes the file or empties the one already there. Writing no bytes counts
// as success, 0 being equal to 0, and that is how the cases of an empty pools file and an empty
// lock file are made.
bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

// Every file and folder under Folder, with each file's bytes: what a test
// compares to see that nothing changed.
std::map<QString, QByteArray> Tree(const QString& Folder)
{
    // A map keeps its keys sorted, so two of these compare equal whatever order the system lists
    // the folder in.
    std::map<QString, QByteArray> Found;
    const QDir Root(Folder);
    // Hidden brings in dot files that a change might leave behind. System brings in pipes,
    // sockets, devices and links that point nowhere, which QDir leaves out otherwise.
    for (const QFileInfo& Entry :
         Root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    {
        // A link to a folder is not followed, so a link that points back up the tree cannot make
        // this recurse without end. Such a link is not a file either and is recorded as "(not a
        // file)", while a link to a file is recorded with the bytes of its target.
        if (Entry.isDir() && !Entry.isSymLink())
        {
            // The folder has a key of its own, ending in a slash, so that an empty folder shows up
            // too. One named synced holding a.txt gives "synced/" with no bytes and "synced/a.txt"
            // with the file's.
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

// The numbers are dice, hard dice, wiggle dice, width and difficulty, in that order: Sword is 6
// dice, 1 hard, 0 wiggle, width 2, difficulty 4. Files are mostly made with Sword and Dodge, and
// Shield is the pool that a change then adds.
const TSavedPool kSword{QStringLiteral("Sword"), {6, 1, 0, 2, 4}};
const TSavedPool kDodge{QStringLiteral("Dodge"), {4, 0, 0, 2, 6}};
const TSavedPool kShield{QStringLiteral("Shield"), {3, 0, 0, 2, 5}};

// One whole change of the file: read, add, write. The false means that a pool of the same name is
// not replaced; KeepPool then throws TNameTaken, which comes out of here, as does the
// TPoolStoreError of a failed write.
void Keep(const TPoolStore& Store, const TSavedPool& Pool)
{
    Store.Change([&](QList<TSavedPool>& Pools) { KeepPool(Pools, Pool, false); });
}

// Gives each test a temporary folder of its own, removed with all it holds when the test ends.
class TPoolsFolder : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test's body from running, so no test goes on to use a
    // path in a folder that could not be made.
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    // Nothing is at this path when a test starts; the test or the store has to make the file.
    QString Path() const { return Folder.filePath(QStringLiteral("pools.json")); }

    QTemporaryDir Folder;
};

TEST_F(TPoolsFolder, NothingIsWrittenUntilAChangeAndWhatIsKeptReadsBackAsItWas)
{
    // Neither of the two folders on the way exists yet. Reading must leave it so, and the first
    // change must make both.
    const QString Deep = Folder.filePath(QStringLiteral("data/Vorlane Dice Roller/pools.json"));
    const TPoolStore Store(Deep);
    const TPoolsRead Nothing = Store.Read();
    EXPECT_TRUE(Nothing.Pools.isEmpty());
    EXPECT_TRUE(Nothing.Problem.isEmpty()) << "no file yet is no fault";
    EXPECT_EQ(Nothing.Fault, TPoolsRead::TFault::None);
    EXPECT_TRUE(Tree(Folder.path()).empty()) << "reading made nothing, not even the folder";

    // Besides plain text, the names hold what a JSON writer or a text clean-up could spoil: quotes
    // and a backslash, markup, accents, right-to-left letters, and emoji of several code points.
    // Others sit at a limit: a name of 80 characters, 10 dice with width and difficulty 10, and 2
    // + 4 + 4 = 10 dice of all three kinds.
    const QList<TSavedPool> Kept{
        kSword,
        {QStringLiteral("\U0001F9D9\U0001F3FD Magie d'\u00e9p\u00e9e"), {2, 0, 2, 3, 7}},
        {QStringLiteral("\u05d7\u05e8\u05d1 \u5263 \"quoted\" back\\slash"), {10, 0, 0, 10, 10}},
        {QString(80, u'z'), {2, 4, 4, 2, 1}},
        // Qt's reader drops a U+FEFF that opens a string unless it is escaped.
        {QStringLiteral("\uFEFFShield \uFEFF"), {3, 0, 0, 2, 5}},
        {QStringLiteral("<img src=\"/dev/zero\"> <b>&lt;</b>"), {2, 0, 0, 2, 1}},
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 50%2 off"), {3, 0, 1, 2, 1}},
    };
    // One change per pool, so each change reads back what the one before wrote. Sword is written
    // seven times by the end, and a loss in any round would show in the comparison below.
    for (const TSavedPool& Pool : Kept)
        Keep(Store, Pool);
    // A new store is used, so what is compared comes from the file and not from anything the first
    // store might hold.
    const TPoolsRead Read = TPoolStore(Deep).Read();
    EXPECT_EQ(Read.Pools, Kept) << "every name byte for byte";
    // The raw file must carry the six-character escape and not the character itself, whose UTF-8
    // bytes are EF BB BF. Reading the pools back is not enough to show which of the two was
    // written.
    EXPECT_TRUE(Contents(Deep).contains("\"\\ufeffShield \\ufeff\""));
    EXPECT_FALSE(Contents(Deep).contains("\xEF\xBB\xBF"));
    EXPECT_TRUE(Read.Problem.isEmpty()) << Read.Problem.toStdString();
    EXPECT_EQ(Read.Skipped, 0);

    // Plain JSON, of this format, that other tools can read.
    const QJsonObject Top = QJsonDocument::fromJson(Contents(Deep)).object();
    EXPECT_EQ(Top.value(QStringLiteral("format")).toInt(), kPoolsFormat);
    EXPECT_EQ(Top.value(QStringLiteral("pools")).toArray().size(), Kept.size());
    // Seven changes in a row give the same bytes as writing the finished list once: the contents
    // depend on the list and not on how it came about.
    EXPECT_EQ(Contents(Deep), PoolsFileContents(Kept));
    EXPECT_EQ(QDir(QFileInfo(Deep).path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"pools.json"})
        << "no lock file, no file half written";
}

// The environment variable Name set to Value (unset when none) for the
// object's lifetime.
class TEnvironment
{
public:
    // The old value is read in the initialiser list, before the body overwrites it. Whether the
    // variable was set is asked separately, because qgetenv gives an empty array both for an unset
    // variable and for one set to nothing. Name is kept as a pointer, so it must outlive the
    // object; the callers pass literals.
    TEnvironment(const char* Name, const std::optional<QByteArray>& Value)
        : FName(Name),
          FBefore(qEnvironmentVariableIsSet(Name) ? std::optional(qgetenv(Name)) : std::nullopt)
    {
        Set(Value);
    }
    ~TEnvironment() { Set(FBefore); }
    // A copy would put the old value back a second time, perhaps after something else had set the
    // variable.
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    void Set(const std::optional<QByteArray>& Value)
    {
        // Unset and set to an empty value stay two different states, as the cases below try both.
        if (Value)
            qputenv(FName, *Value);
        else
            qunsetenv(FName);
    }

    const char* FName;
    std::optional<QByteArray> FBefore;
};

// As freedesktop.org's base-directory rules have it: $XDG_DATA_HOME where it is
// an absolute path, else ~/.local/share; a relative one is ignored, and
// without an absolute home no file is named, and no pool kept.
TEST(TPoolStore, TheDefaultFileIsInTheUsersDataFolderAsXdgDataHomeSays)
{
    QTemporaryDir Home;
    ASSERT_TRUE(Home.isValid());
    const QByteArray Absolute = QFile::encodeName(Home.path());
    // The application's name is part of the default path and belongs to the whole process, so it
    // is remembered here and put back at the end for the tests that run after this one.
    const QString Application = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Vorlane Dice Roller"));
    // For both variables nullopt means unset, and an empty array means set to nothing.
    struct TCase
    {
        const char* Name;
        std::optional<QByteArray> DataHome;
        std::optional<QByteArray> UserHome;
        QString Path; // empty: none
    };
    const QString Data = Home.path() + QStringLiteral("/data/Vorlane Dice Roller/pools.json");
    const QString Usual =
        Home.path() + QStringLiteral("/.local/share/Vorlane Dice Roller/pools.json");
    // With XDG_DATA_HOME as "data", which is relative, and an absolute HOME, the variable is
    // passed over and the path under .local/share is expected. With the same value and no HOME
    // there is nothing to fall back on, and the path is empty.
    const TCase Cases[] = {
        {"XDG_DATA_HOME", Absolute + "/data", Absolute, Data},
        {"XDG_DATA_HOME with a slash at the end", Absolute + "/data/", Absolute, Data},
        {"no XDG_DATA_HOME", std::nullopt, Absolute, Usual},
        {"an empty XDG_DATA_HOME", QByteArray(), Absolute, Usual},
        {"a relative XDG_DATA_HOME", QByteArray("data"), Absolute, Usual},
        {"a relative XDG_DATA_HOME, no HOME", QByteArray("data"), std::nullopt, {}},
        {"a relative HOME", std::nullopt, QByteArray("home/player"), {}},
        {"no HOME", std::nullopt, std::nullopt, {}},
        {"an empty HOME", std::nullopt, QByteArray(), {}},
        {"an absolute XDG_DATA_HOME, a relative HOME", Absolute + "/data",
         QByteArray("home/player"), Data},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Both objects live for one round of the loop, so the environment is back as it was before
        // the next case sets its own.
        const TEnvironment DataHome("XDG_DATA_HOME", Case.DataHome);
        const TEnvironment UserHome("HOME", Case.UserHome);
        const QString Path = TPoolStore::DefaultPath();
        EXPECT_EQ(Path, Case.Path);
        if (!Path.isEmpty())
            continue;
        // A store without a path still reads, as one with no pools and no problem; it is the
        // change that is refused.
        const TPoolStore Store(Path);
        EXPECT_TRUE(Store.Read().Problem.isEmpty()) << "nothing kept, nothing wrong";
        try
        {
            Keep(Store, kSword);
            ADD_FAILURE() << "kept without a folder";
        }
        catch (const TPoolStoreError& Refused)
        {
            EXPECT_EQ(QString::fromStdString(Refused.what()), NoDataFolderText());
        }
    }
    QCoreApplication::setApplicationName(Application);
    EXPECT_TRUE(NoDataFolderText().contains(QStringLiteral("$HOME")));
    EXPECT_TRUE(NoDataFolderText().contains(QStringLiteral("$XDG_DATA_HOME")));
}

// A file that cannot be read whole: what it says (naming the file), what
// still loads, the file untouched by reading, and, at the next change, the
// file moved aside whole under a name that says why.
TEST_F(TPoolsFolder, ADamagedFileSaysWhatIsWrongLoadsWhatItCanAndIsMovedAsideWhole)
{
    using TFault = TPoolsRead::TFault;
    const QByteArray Two = PoolsFileContents({kSword, kDodge});
    // The arguments go into the JSON as they stand, quotes included, so a case can give a value of
    // the wrong type. Entry("5") has the number 5 for a name, and Entry("\"Dodge\"", "\"4\"") has
    // its dice as text. Without further arguments the pool has Sword's numbers.
    const auto Entry = [](const char* Name, const char* Dice = "6", const char* Hard = "1",
                          const char* Width = "2", const char* Difficulty = "4")
    {
        return QByteArray("{\"name\": ") + Name + ", \"dice\": " + Dice + ", \"hard\": " + Hard +
               ", \"wiggle\": 0, \"width\": " + Width + ", \"difficulty\": " + Difficulty + "}";
    };
    const QByteArray Sword = Entry("\"Sword\"");
    // Format is pasted in as raw JSON too: the default is the number 1, while "\"1\"" makes it
    // text.
    const auto File = [](const QByteArray& Pools, const char* Format = "1")
    { return QByteArray("{\"format\": ") + Format + ", \"pools\": [" + Pools + "]}"; };
    struct TCase
    {
        const char* Name;
        std::function<void(const QString& Path)> Make;
        // Parts of the message, each looked for on its own, so a case can leave out what varies,
        // such as the number after "at byte".
        QStringList Says; // besides the file's name
        // The names in the order of the file. A faulty entry does not stop the reading: in the
        // case of pools out of range, Sword loads although it comes after Big.
        QStringList Loads;
        // How many entries are left out. Of the ten in the case of refused names three load. A
        // zero-width space, a blank filler, a direction override, a line separator and a name of
        // 321 characters account for five. The second spelling of the accented name is a sixth,
        // since both come out as one name, and Sword behind an unescaped U+FEFF is read as a
        // second Sword, the seventh.
        int Skipped;
        TFault Fault;
        bool Unreadable = false; // to this thread, root or not
    };
    // Makes a step that writes the given bytes. The inner lambda takes its own copy, as the
    // parameter is gone by the time a case's Make is called.
    const auto Bytes = [](QByteArray Written)
    { return [Written](const QString& Path) { ASSERT_TRUE(WriteFile(Path, Written)); }; };
    // Most cases spoil one thing in a file that is otherwise good, so that the message can be tied
    // to it. The one over 1 MiB, for instance, is a valid file followed by spaces, refused for its
    // size alone. In the newer format an unknown field does not cost Sword its place, while Dodge,
    // whose dice are the text "many", is left out.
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
             // The file inside shows that a folder is moved aside together with what it holds.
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
        {"names the rules refuse or that are given twice",
         Bytes(File(Sword + ", " + Entry("\"Sw\\u200bord\"") + ", " + Entry("\"\\u3164\"") + ", " +
                    Entry("\"\\u202edrowS\"") + ", " + Entry("\"Sw\\u2028ord\"") + ", " +
                    Entry(("\"x" + QByteArray(320, 'y') + "\"").constData()) + ", " +
                    Entry("\"Swo\\u0301rd\"") + ", " + Entry("\"Swo\xcc\x81rd\"") + ", " +
                    Entry("\"\xef\xbb\xbfSword\"") + ", " + Entry("\"<b>Bold</b>\""))),
         {"Pools left out of the file of saved pools", "as they could not be read: 7."},
         {"Sword", "Sw\u00f3rd", "<b>Bold</b>"},
         7,
         TFault::Damaged},
        {"unreadable",
         Bytes(Two),
         {"cannot be read: Permission denied."},
         {},
         0,
         TFault::Damaged,
         true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A folder for each case, since the file that a case has moved aside would otherwise turn
        // up in the next one's comparison.
        QTemporaryDir Own;
        ASSERT_TRUE(Own.isValid());
        const QString Path = Own.filePath(QStringLiteral("pools.json"));
        Case.Make(Path);
        const TPoolStore Store(Path);
        // Before it is made unreadable: to root and to anyone else alike.
        const std::map<QString, QByteArray> Before = Tree(Own.path());
        // An optional, so that the override can be given up halfway through the round, once the
        // store has done its part, and not at the end of the scope.
        std::optional<TWithoutPermissionOverride> Plain;
        if (Case.Unreadable)
        {
            // Write permission alone stops the reading but not the moving aside: a rename depends
            // on the permissions of the folder, not on those of the file.
            ASSERT_TRUE(QFile::setPermissions(Path, QFile::WriteOwner));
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
        // While the file is unreadable, Tree would record "(unreadable)" for it and could not
        // match Before, so this case is compared after the change.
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
        // Readable again, so that the bytes moved aside can be compared with those from before.
        if (Case.Unreadable)
            QFile::setPermissions(Changed.SetAside, QFile::ReadOwner | QFile::WriteOwner);
        // The expected folder is built from Before by putting the new name in place of the leading
        // "pools.json". For the folder case "pools.json/inside.txt" becomes the aside name
        // followed by "/inside.txt", so the contents are expected to have moved along.
        std::map<QString, QByteArray> Moved;
        for (const auto& [Name, Kept] : Before)
            Moved[Aside.fileName() + Name.mid(QStringLiteral("pools.json").size())] = Kept;
        // The new file's own bytes are taken as they are, since this comparison is about the old
        // file; what the new one holds is checked by reading it below.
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
        // Path is captured by reference because one case lengthens it before calling this. Error
        // stays empty when nothing is thrown, and the check of its beginning then fails.
        const auto Change = [&]
        {
            try
            {
                // The name has the greatest length allowed, which helps the new file outgrow the
                // 256 bytes that the full disk case leaves it.
                Keep(TPoolStore(Path), {QString(kPoolNameMaxCharacters, u'n'), {2, 0, 0, 2, 1}});
            }
            catch (const TPoolStoreError& Failed)
            {
                Error = Failed.what();
            }
        };
        // A std::string, so that the comparisons below look at the text; between two char pointers
        // == would compare addresses.
        const std::string Name = Case.Name;
        if (Name == "read-only folder")
        {
            // Without write permission on the folder no file can be made, renamed or removed in
            // it, though pools.json itself can still be read.
            ASSERT_TRUE(QFile::setPermissions(Own.path(), QFile::ReadOwner | QFile::ExeOwner));
            {
                const TWithoutPermissionOverride Plain;
                ASSERT_TRUE(Plain.Ok);
                ASSERT_FALSE(WriteFile(Own.filePath(QStringLiteral("probe")), "x"))
                    << "the folder does not stop a write, so the test proves nothing";
                Change();
            }
            // Given back so that the temporary folder can be emptied and removed at the end of the
            // round.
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
            // The path now leads through pools.json, an ordinary file, as if it were a folder. The
            // system answers "Not a directory", and the file in the way must keep its bytes.
            Path += QStringLiteral("/pools.json");
            Change();
        }
        const std::string Named =
            "The saved pools could not be written to \"" + Path.toStdString() + "\": ";
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the error begins with Named. The reason is then looked for after that part,
        // where the path cannot supply it by chance.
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
    // The names differ only in case and count as the same. The exception is thrown by the function
    // given to Change, after the file was read, and must come out as it is and not as a
    // TPoolStoreError.
    EXPECT_THROW(Keep(Store, {QStringLiteral("SWORD"), {2, 0, 0, 2, 1}}), TNameTaken);
    EXPECT_EQ(Tree(Folder.path()), Before) << "no lock file left, the file as it was";
}

// Each process reads the file again under the lock before each write, so
// neither writes over a pool the other has just kept.
TEST_F(TPoolsFolder, TwoProcessesKeepingFiftyPoolsEachAtOnceEndWithAllHundred)
{
    constexpr int kEach = 50;
    QProcess First, Second;
    // Both processes are started before either is waited for, so that their changes overlap. The
    // space at the end of the prefix gives names such as "First 0" and "Second 49".
    for (auto [Process, Prefix] : {std::pair{&First, "First "}, std::pair{&Second, "Second "}})
    {
        // What a process writes to standard error appears in the test's own output, which shows
        // why it ended with an exit code other than 0.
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
    // Sets, because the order in which the two processes get their turns is not fixed.
    std::set<QString> Expected, Found;
    for (int Serial = 0; Serial < kEach; ++Serial)
        for (const char* Prefix : {"First ", "Second "})
            Expected.insert(QString::fromLatin1(Prefix) + QString::number(Serial));
    for (const TSavedPool& Saved : Read.Pools)
        Found.insert(Saved.Name);
    // The count is checked as well, since a pool kept twice would vanish in the set.
    EXPECT_EQ(Read.Pools.size(), 2 * kEach);
    EXPECT_EQ(Found, Expected);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"pools.json"})
        << "the lock let go";
}

// What a folder holds before a change, what the change does and what the
// file must hold after it.
struct TSaveCase
{
    const char* Name;
    std::function<void(const QString& Path)> Make;
    QStringList Before;   // the pools a start finds before the change
    QStringList After;    // and after it
    bool Damaged = false; // the file cannot be read whole: its bytes stay
};

// Between them these take a change through its different paths: no file, a good file, one that has
// to be moved aside first, and a leftover to clear away. In each case After is Before with Shield
// at the end.
std::vector<TSaveCase> SaveCases()
{
    const auto Bytes = [](QByteArray Written)
    { return [Written](const QString& Path) { ASSERT_TRUE(WriteFile(Path, Written)); }; };
    QByteArray Damaged = PoolsFileContents({kSword, kDodge});
    // Of the two pools only Dodge has 4 dice, so only Dodge is spoilt: 40 is more than the 10
    // allowed. The file then loads Sword alone and counts as one that cannot be read whole.
    Damaged.replace("\"dice\": 4", "\"dice\": 40"); // Dodge out of range
    return {
        {"the first pool", [](const QString&) {}, {}, {"Shield"}},
        {"a file read whole",
         Bytes(PoolsFileContents({kSword, kDodge})),
         {"Sword", "Dodge"},
         {"Sword", "Dodge", "Shield"}},
        {"a file that cannot be read whole, kept aside",
         Bytes(Damaged),
         {"Sword"},
         {"Sword", "Shield"},
         true},
        {"a file and what a change that died left beside it",
         [](const QString& Path)
         {
             ASSERT_TRUE(WriteFile(Path, PoolsFileContents({kSword})));
             // Named as the store names a file it is still writing, with ".saving-" and a few
             // characters after the path. The helpers below know leftovers by that part of the
             // name.
             ASSERT_TRUE(WriteFile(Path + QStringLiteral(".saving-x1Y2z3"), "{\"format\": 1, "));
         },
         {"Sword"},
         {"Sword", "Shield"}},
    };
}

// Files without those of Before that a change that died had left.
std::map<QString, QByteArray> WithoutLeftovers(std::map<QString, QByteArray> Files,
                                               const std::map<QString, QByteArray>& Before)
{
    // A leftover is dropped only if it was there before. One that the failing change made itself
    // stays in the map, and the comparison then fails, as it should.
    std::erase_if(Files, [&](const auto& File)
                  { return File.first.contains(u".saving-") && Before.contains(File.first); });
    return Files;
}

// Every file the folder holds, besides the lock, and no file half written.
void ExpectNoLeftovers(const QString& Folder)
{
    for (const auto& [Name, Bytes] : Tree(Folder))
    {
        EXPECT_FALSE(Name.contains(QStringLiteral(".saving-"))) << Name.toStdString();
        EXPECT_NE(Name, QStringLiteral("pools.json.lock"));
    }
}

// Each bytes of Before that held pools is still in the folder, under its
// name or one beside it.
void ExpectEachFileKept(const std::map<QString, QByteArray>& Before, const QString& Folder)
{
    const std::map<QString, QByteArray> Now = Tree(Folder);
    // The bytes are looked for and not the name, because part of the name a file is moved aside
    // under is not known beforehand.
    for (const auto& [Name, Bytes] : Before)
    {
        if (Name.contains(QStringLiteral(".saving-")))
            continue;
        EXPECT_TRUE(std::any_of(Now.begin(), Now.end(),
                                [&](const auto& Found) { return Found.second == Bytes; }))
            << Name.toStdString() << " is gone";
    }
}

// The change run in a process of its own, made to die at call At of the
// file calls (or halfway through that write): its exit code.
int ChangeDyingAt(const QString& Path, int At, bool Halfway)
{
    // Killing has to happen in another process, as the test must live on to look at the folder.
    // The exit code tells the outcomes apart: 86 for death at the call, 0 for a change that
    // finished without reaching it, 2 for an exception, and -1 where the process could not be
    // made, waited for, or did not exit by itself.
    const pid_t Child = fork();
    if (Child == 0)
    {
        const uitest::TFaultyFileCalls Calls(Halfway ? uitest::TFaultyFileCalls::TFault::DiesHalfway
                                                     : uitest::TFaultyFileCalls::TFault::Dies,
                                             At);
        try
        {
            Keep(TPoolStore(Path, Calls), kShield);
        }
        catch (...)
        {
            // The child leaves by _exit on every path. Returning would run the parent's code a
            // second time, and the destructor of its QTemporaryDir would remove the folder under
            // test.
            _exit(2);
        }
        _exit(0);
    }
    int Status = 0;
    // The failed fork is tested first: waitpid given -1 would wait for any child at all.
    if (Child < 0 || waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status))
        return -1;
    return WEXITSTATUS(Status);
}

// A kill -9 at any moment of a change: the next start finds every pool from
// before the change or every pool after it, never fewer; the file that could
// not be read whole survives byte for byte; and the next change takes over
// the dead change's lock at once, removes what it left and goes through.
TEST(TPoolStore, AChangeKilledAtAnyFileCallLosesNoPool)
{
    for (const TSaveCase& Case : SaveCases())
    {
        SCOPED_TRACE(Case.Name);
        int Calls = 0;
        {
            QTemporaryDir Own;
            ASSERT_TRUE(Own.isValid());
            const QString Path = Own.filePath(QStringLiteral("pools.json"));
            Case.Make(Path);
            // Without a fault this only counts. The same starting folder leads to the same calls,
            // so the number found here covers each point at which the runs below can die.
            const uitest::TFaultyFileCalls Counting;
            Keep(TPoolStore(Path, Counting), kShield);
            Calls = Counting.Calls();
            EXPECT_EQ(Names(TPoolStore(Path).Read().Pools), Case.After);
        }
        ASSERT_GE(Calls, 6) << "a new file opened, written, synced, closed and renamed, the folder";
        // Six calls, say, make twelve runs, as each call is tried both ways. Dying halfway differs
        // only for a write, which leaves half of its bytes in the file; at other calls the process
        // dies before the call, as in the plain run.
        for (int At = 1; At <= Calls; ++At)
            for (const bool Halfway : {false, true})
            {
                SCOPED_TRACE(testing::Message()
                             << "killed at call " << At << (Halfway ? ", halfway" : ""));
                QTemporaryDir Own;
                ASSERT_TRUE(Own.isValid());
                const QString Path = Own.filePath(QStringLiteral("pools.json"));
                Case.Make(Path);
                const std::map<QString, QByteArray> Before = Tree(Own.path());
                // Any other exit code means that the process did not die where it was meant to,
                // and the rest of the round would prove nothing.
                ASSERT_EQ(ChangeDyingAt(Path, At, Halfway), uitest::TFaultyFileCalls::kDied);

                const QStringList Found = Names(TPoolStore(Path).Read().Pools);
                EXPECT_TRUE(Found == Case.Before || Found == Case.After)
                    << Found.join(u',').toStdString();
                if (Case.Damaged)
                    ExpectEachFileKept(Before, Own.path());

                // Nothing is cleaned up between the kill and this change, so it meets whatever
                // lock or half-written file the dead process left.
                Keep(TPoolStore(Path), {QStringLiteral("Wall"), {2, 0, 0, 2, 1}});
                const TPoolsRead Next = TPoolStore(Path).Read();
                EXPECT_TRUE(Next.Problem.isEmpty()) << Next.Problem.toStdString();
                // For a file with Sword and Dodge, a kill before the new file takes its place must
                // give Sword, Dodge, Wall, and a kill after it Sword, Dodge, Shield, Wall.
                EXPECT_EQ(Names(Next.Pools),
                          (Found == Case.After ? Case.After : Case.Before) + QStringList{"Wall"});
                ExpectNoLeftovers(Own.path());
                // Asked again, because this second change may be the one that moves the damaged
                // file aside, or may clear up around one moved already.
                if (Case.Damaged)
                    ExpectEachFileKept(Before, Own.path());
            }
    }
}

// A call that fails, at any point of a change: the change says so and leaves
// the folder as it was, or, where only the sync of the folder failed, the
// change is made whole.
TEST(TPoolStore, AChangeWhoseFileCallFailsLeavesTheFileAsItWasOrChangesItWhole)
{
    for (const TSaveCase& Case : SaveCases())
    {
        SCOPED_TRACE(Case.Name);
        // No count is needed beforehand: the loop goes one call further each round and ends when
        // the change makes fewer calls than At, so that the fault was never reached.
        for (int At = 1;; ++At)
        {
            SCOPED_TRACE(testing::Message() << "call " << At << " fails");
            QTemporaryDir Own;
            ASSERT_TRUE(Own.isValid());
            const QString Path = Own.filePath(QStringLiteral("pools.json"));
            Case.Make(Path);
            const std::map<QString, QByteArray> Before = Tree(Own.path());
            const uitest::TFaultyFileCalls Calls(uitest::TFaultyFileCalls::TFault::Fails, At);
            std::string Error;
            try
            {
                Keep(TPoolStore(Path, Calls), kShield);
            }
            catch (const TPoolStoreError& Failed)
            {
                Error = Failed.what();
            }
            if (Calls.Calls() < At)
                break; // every call made
            if (!Error.empty())
            {
                EXPECT_EQ(Error.rfind("The saved pools could not be written to \"" +
                                          Path.toStdString() + "\": ",
                                      0),
                          0U)
                    << Error;
                // What a change that died left may be gone already.
                EXPECT_EQ(WithoutLeftovers(Tree(Own.path()), Before),
                          WithoutLeftovers(Before, Before))
                    << Error;
                continue;
            }
            // A call failed and yet no error came out, so the change must stand complete: no state
            // in between is accepted.
            EXPECT_EQ(Names(TPoolStore(Path).Read().Pools), Case.After);
            if (Case.Damaged)
                ExpectEachFileKept(Before, Own.path());
        }
    }
}

// A crash between the making of the lock file and the writing of its holder
// leaves it empty; the next change takes it over at once, rather than wait
// out QLockFile's stale time.
TEST_F(TPoolsFolder, ALockLeftEmptyOrByAProcessThatIsGoneIsTakenOverAtOnce)
{
    const QString Lock = Path() + QStringLiteral(".lock");
    struct TCase
    {
        const char* Name;
        std::function<void()> Leave;
    };
    const TCase Cases[] = {
        {"empty, made five seconds ago",
         [&]
         {
             ASSERT_TRUE(WriteFile(Lock, ""));
             QFile Made(Lock);
             ASSERT_TRUE(Made.open(QIODevice::ReadWrite));
             // The time of change is set back, as a lock's age is reckoned from it. With the case
             // made just now, this shows that an empty lock is taken over whatever its age.
             ASSERT_TRUE(Made.setFileTime(QDateTime::currentDateTime().addSecs(-5),
                                          QFileDevice::FileModificationTime));
         }},
        {"empty, made just now", [&] { ASSERT_TRUE(WriteFile(Lock, "")); }},
        {"held by a process that died holding it",
         [&]
         {
             const pid_t Child = fork();
             if (Child == 0)
             {
                 QLockFile Held(Lock);
                 // The exit skips the destructor of Held, which would have removed the lock file.
                 // What stays is a lock naming a process that no longer runs.
                 _exit(Held.tryLock(0) ? 0 : 1);
             }
             int Status = 0;
             // Waiting also clears the dead child away. Until then its process number still
             // exists, and the lock would seem to have a living holder.
             ASSERT_EQ(waitpid(Child, &Status, 0), Child);
             ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
             ASSERT_TRUE(QFileInfo::exists(Lock));
         }},
    };
    int Serial = 0;
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Case.Leave();
        // The cases share one file, so the pools need different names, "Pool 1" to "Pool 3", for a
        // keep that does not replace.
        const TSavedPool Pool{QStringLiteral("Pool ") + QString::number(++Serial), {2, 0, 0, 2, 1}};
        EXPECT_NO_THROW(Keep(TPoolStore(Path()), Pool));
        EXPECT_TRUE(Names(TPoolStore(Path()).Read().Pools).contains(Pool.Name));
        EXPECT_FALSE(QFileInfo::exists(Lock)) << "let go";
    }
}

// A "%1" or "%2" in the folder's name stays as it is in every message, which
// names the file as it is.
TEST(TPoolStore, APercentSignInTheFoldersNameStaysInTheMessages)
{
    QTemporaryDir Root;
    ASSERT_TRUE(Root.isValid());
    // The markers look like those of QString::arg. A message put together by calling arg step by
    // step would fill in a marker that came with the path.
    const QString Folder = Root.filePath(QStringLiteral("data %1 %2 %3"));
    ASSERT_TRUE(QDir().mkpath(Folder));
    const QString Path = Folder + QStringLiteral("/pools.json");
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        QString Says; // %1 the file
    };
    // The text cut short is 24 bytes long, from the opening brace to the bracket of the list, and
    // byte 24 is where it ends with that list still open.
    const TCase Cases[] = {
        {"cut short", "{\"format\": 1, \"pools\": [",
         QStringLiteral(
             "The file of saved pools \"%1\" is damaged: unterminated array at byte 24.")},
        {"a newer format", "{\"format\": 7, \"pools\": 3}",
         QStringLiteral("The file of saved pools \"%1\" has format 7, from a newer version of the "
                        "program; this version reads format 1. None of its pools can be read.")},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Written anew for each case, since the change at the end of a round leaves a good file in
        // its place.
        ASSERT_TRUE(WriteFile(Path, Case.Bytes));
        // Filled in with replace and not arg, because replace does not look again at the text it
        // has put in: the %1 inside the path stays.
        EXPECT_EQ(TPoolStore(Path).Read().Problem,
                  QString(Case.Says).replace(QStringLiteral("%1"), Path));
        const TPoolStore::TChanged Changed = TPoolStore(Path).Change(
            [](QList<TSavedPool>& Pools) { KeepPool(Pools, kSword, true); });
        EXPECT_TRUE(Changed.SetAside.startsWith(Folder + QStringLiteral("/pools.")))
            << Changed.SetAside.toStdString();
        EXPECT_EQ(Changed.Notice(),
                  QStringLiteral("The file of saved pools could not be read whole, so before this "
                                 "change it was kept as \"") +
                      Changed.SetAside + QStringLiteral("\"."));
    }
    // The same path is now made to fail at the write, to see the error message keep the markers as
    // well.
    ASSERT_TRUE(QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        const uitest::TWithoutPermissionOverride Plain;
        ASSERT_TRUE(Plain.Ok);
        try
        {
            Keep(TPoolStore(Path), kDodge);
            ADD_FAILURE() << "written to a read-only folder";
        }
        catch (const TPoolStoreError& Failed)
        {
            EXPECT_EQ(QString::fromStdString(Failed.what()),
                      QStringLiteral("The saved pools could not be written to \"") + Path +
                          QStringLiteral("\": Permission denied"));
        }
    }
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A pools.json that is a link to a file of the user's (in a folder synced
// between computers, say) is written through: the file is replaced, keeping
// its permissions, and the link stays a link.
TEST_F(TPoolsFolder, ALinkToTheUsersOwnFileIsWrittenThroughAndStaysALink)
{
    const QString Elsewhere = Folder.filePath(QStringLiteral("synced/my pools.json"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Elsewhere).path()));
    ASSERT_TRUE(WriteFile(Elsewhere, PoolsFileContents({kSword})));
    // Permission for the owner alone, narrower than new files commonly get, so that a replacement
    // made with default permissions would show.
    ASSERT_TRUE(QFile::setPermissions(Elsewhere, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(Elsewhere, Path()));
    Keep(TPoolStore(Path()), kDodge);
    EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), Elsewhere);
    EXPECT_EQ(Contents(Elsewhere), PoolsFileContents({kSword, kDodge}));
    // Qt reports permissions for the user running the program next to those of the owner. The two
    // are the same person here, so read and write come up twice.
    EXPECT_EQ(QFileInfo(Elsewhere).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // Both folders are looked at, as the file that is replaced lies in one and the link to it in
    // the other.
    ExpectNoLeftovers(Folder.path());
    ExpectNoLeftovers(QFileInfo(Elsewhere).path());
}

// Root's change to a file of another user, reached directly or through a
// link, is refused with its owner named, and the file left as it is: written,
// it would be root's, and its owner could no longer change it.
TEST_F(TPoolsFolder, AFileOfAnotherUserIsNotRewrittenEvenByRoot)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to give a file to another user (uid 65534)";
    constexpr uid_t kOther = 65534;
    const passwd* Other = getpwuid(kOther);
    // Where the system has no entry for the number, getpwuid gives null and the number itself is
    // expected in the message. The name is copied at once, as a later call may reuse the memory it
    // lies in.
    const QString Owner = Other ? QString::fromLocal8Bit(Other->pw_name) : QString::number(kOther);
    const QString Theirs = Folder.filePath(QStringLiteral("theirs/pools.json"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Theirs).path()));
    for (const QString& File : {Theirs, Path()})
    {
        ASSERT_TRUE(WriteFile(File, PoolsFileContents({kSword})));
        ASSERT_EQ(chown(QFile::encodeName(File).constData(), kOther, kOther), 0);
    }
    struct TCase
    {
        const char* Name;
        std::function<void()> Make;
        // Path() in both cases: reached through a link, the refusal names the link that the store
        // was given and not the file behind it.
        QString Written; // the file the refusal is about
    };
    const TCase Cases[] = {
        {"theirs, in the user's folder", [] {}, Path()},
        {"a link to theirs",
         [&]
         {
             // The cases run in order. This one takes away the file that the first was refused and
             // puts a link to the other file in its place.
             ASSERT_TRUE(QFile::remove(Path()));
             ASSERT_TRUE(QFile::link(Theirs, Path()));
         },
         Path()},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Case.Make();
        const std::map<QString, QByteArray> Before = Tree(Folder.path());
        try
        {
            Keep(TPoolStore(Path()), kDodge);
            ADD_FAILURE() << "another user's file rewritten";
        }
        catch (const TPoolStoreError& Refused)
        {
            EXPECT_EQ(QString::fromStdString(Refused.what()),
                      QStringLiteral("The saved pools could not be written to \"") + Case.Written +
                          QStringLiteral("\": it belongs to another user, ") + Owner +
                          QStringLiteral(", and is left as it is"));
        }
        EXPECT_EQ(Tree(Folder.path()), Before);
        // Tree compares names and bytes but not owners, so a file rewritten with the same contents
        // as root's would pass it; the owner is therefore checked by itself.
        EXPECT_EQ(QFileInfo(Theirs).ownerId(), kOther);
    }
}

} // namespace
} // namespace vorlane
