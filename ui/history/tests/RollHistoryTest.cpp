// SPDX-License-Identifier: MIT
// The roll history without its window: the ring under the model, the model's
// rows and bound, the summary line, the exports and where a save starts. The
// save itself is the one every window's save goes through
// (ui/common/tests/SaveFileTest.cpp).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTranslator>

#include <gtest/gtest.h>

#include "ui/common/Outcome.h"
#include "ui/common/Translations.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/history/BoundedRing.h"
#include "ui/history/RollHistoryExport.h"
#include "ui/history/RollHistoryModel.h"
#include "ui/history/RollHistorySummary.h"

#if defined(__linux__)
#include <malloc.h>
#endif

namespace vorlane
{
namespace
{

// Tests the history from its storage upwards: the ring, the model that shows it as table rows,
// then the texts made from the model and the file they are saved to. Record() and AwkwardRolls()
// supply the rolls, the first in bulk, the second for what is hard to write to a file. The save
// tests work on real files in a temporary folder of their own and compare what is on the disk
// before and after. Environment variables and the bracket language act on the whole process, so
// each is held by an object whose destructor puts things back.
TEST(TBoundedRing, KeepsTheLatestItemsNewestFirst)
{
    TBoundedRing<int> Ring(3);
    EXPECT_EQ(Ring.Size(), 0U);
    EXPECT_EQ(Ring.ReservedSlots(), 0U) << "nothing taken before the first push";
    // An empty ring has nothing to drop, and asking for it is a caller's mistake that throws
    // rather than passing unnoticed.
    EXPECT_THROW(Ring.DropOldest(), std::logic_error);
    std::vector<int> Pushed;
    for (int Item = 1; Item <= 8; ++Item)
    {
        // The ring does not overwrite by itself: the caller drops the oldest item before pushing
        // into a full one. Here that starts with item 4.
        if (Ring.Full())
            Ring.DropOldest();
        Ring.Push(Item);
        Pushed.push_back(Item);
        ASSERT_EQ(Ring.Size(), std::min<std::size_t>(Pushed.size(), 3));
        // Age 0 is the newest. After item 5 the ring holds 5, 4 and 3, and age 2 is compared with
        // Pushed[5 - 1 - 2], which is 3.
        for (std::size_t Age = 0; Age < Ring.Size(); ++Age)
            EXPECT_EQ(Ring.At(Age), Pushed[Pushed.size() - 1 - Age]) << "age " << Age;
        // The first push reserves the whole capacity at once, and the count stays there however
        // many items pass through.
        EXPECT_EQ(Ring.ReservedSlots(), 3U);
    }
    EXPECT_THROW(Ring.Push(9), std::logic_error) << "room is made first";
    Ring.Clear();
    EXPECT_EQ(Ring.Size(), 0U);
    // Clearing gives the slots back as well as the items; the next push starts from an unreserved
    // ring again.
    EXPECT_EQ(Ring.ReservedSlots(), 0U);
    Ring.Push(10);
    EXPECT_EQ(Ring.At(0), 10);
    EXPECT_THROW(TBoundedRing<int>(0), std::invalid_argument);
}

// Serial 7 gives nine dice, one hard, one wiggle, width 4, difficulty 8 and the line "8 / W ". The
// line repeats every ten serials and the pool every ninety, so the time is what tells two rolls of
// a long run apart. The fixed offset of one hour keeps that time the same on machines in other
// zones.
TRollRecord Record(int Serial, bool Success = true)
{
    // A time that moves on with the serial; the pool and the line say which.
    return {QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone(3600)).addSecs(Serial),
            {2 + Serial % 9, Serial % 3, Serial % 2, 2 + Serial % 5, 1 + Serial % 10},
            QStringLiteral("%1 / W ").arg(Serial % 10 + 1),
            Success};
}

TEST(TRollHistoryModel, ListsEachRollNewestFirstWithItsCells)
{
    TRollHistoryModel Model;
    ASSERT_EQ(Model.columnCount(), 10);
    QStringList Names;
    for (int Column = 0; Column < Model.columnCount(); ++Column)
        Names << Model.headerData(Column, Qt::Horizontal).toString();
    EXPECT_EQ(Names, QStringList({"Time", "Dice", "Hard", "Wiggle", "Width", "Difficulty", "Result",
                                  "Verdict", "Sets", "Typed"}));

    // Made with real dice and typed in.
    const TRollRecord First{QDateTime(QDate(2026, 12, 15), QTime(21, 4, 5)),
                            {5, 1, 2, 3, 6},
                            QStringLiteral("2 / 6 / 6 / 9 / 10 / 10 / W / W "),
                            true,
                            true};
    const TRollRecord Second{QDateTime(QDate(2026, 12, 15), QTime(21, 4, 9)),
                             {2, 0, 0, 10, 1},
                             QStringLiteral("3 / 7 "),
                             false};
    Model.Append(First);
    Model.Append(Second);
    ASSERT_EQ(Model.rowCount(), 2);
    const auto Cells = [&](int Row)
    {
        QStringList Texts;
        for (int Column = 0; Column < Model.columnCount(); ++Column)
            Texts << Model.index(Row, Column).data().toString();
        return Texts;
    };
    EXPECT_EQ(Cells(0), QStringList({"21:04:09", "2", "0", "0", "10", "1", "3 / 7 ", "Failure",
                                     "none", "no"}));
    EXPECT_EQ(Cells(1),
              QStringList({"21:04:05", "5", "1", "2", "3", "6", "2 / 6 / 6 / 9 / 10 / 10 / W / W ",
                           "Success", "4\u00d710, 2\u00d76", "yes"}));
    EXPECT_EQ(Model.RollsMade(), 2);
    EXPECT_EQ(Model.Successes(), 1);

    // The verdict in navy or red on a light cell of its own, bold.
    const QModelIndex Failure = Model.index(0, TRollHistoryModel::kVerdictColumn);
    const QModelIndex Success = Model.index(1, TRollHistoryModel::kVerdictColumn);
    EXPECT_EQ(Failure.data(Qt::ForegroundRole).value<QColor>(), QColor(kTableFailureColour));
    EXPECT_EQ(Success.data(Qt::ForegroundRole).value<QColor>(), QColor(kTableSuccessColour));
    EXPECT_EQ(Success.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_TRUE(Success.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(
        Model.index(0, TRollHistoryModel::kFirstFieldColumn).data(Qt::ForegroundRole).isValid())
        << "the other cells follow the colour scheme";
    EXPECT_FALSE(Model.index(2, 0).data().isValid()) << "no row beyond the rolls";

    // Read aloud each cell with its column's name, as a reader that reads a
    // whole row leaves the headers out; the verdict too.
    const auto Spoken = [&](int Row)
    {
        QStringList Texts;
        for (int Column = 0; Column < Model.columnCount(); ++Column)
            Texts << Model.index(Row, Column).data(Qt::AccessibleTextRole).toString();
        return Texts;
    };
    EXPECT_EQ(Spoken(0), QStringList({"Time 21:04:09", "Dice 2", "Hard 0", "Wiggle 0", "Width 10",
                                      "Difficulty 1", "Result 3 / 7", "Verdict Failure",
                                      "Sets none", "Typed no"}));
    EXPECT_EQ(Spoken(1), QStringList({"Time 21:04:05", "Dice 5", "Hard 1", "Wiggle 2", "Width 3",
                                      "Difficulty 6", "Result 2 / 6 / 6 / 9 / 10 / 10 / W / W",
                                      "Verdict Success", "Sets 4\u00d710, 2\u00d76", "Typed yes"}));
}

TEST(TRollHistoryModel, KeepsTheLatestTenThousandAndCountsEveryRoll)
{
    TRollHistoryModel Model;
    ASSERT_EQ(Model.Capacity(), 10'000U);
    // Every fourth serial from 0 succeeds, which makes 2,500 successes when the model is just
    // full.
    for (int Serial = 0; Serial < 10'000; ++Serial)
        Model.Append(Record(Serial, Serial % 4 == 0));
    ASSERT_EQ(Model.rowCount(), 10'000);

    // The spies come after the model is filled, so they record the signals of the one append that
    // goes past the bound.
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    Model.Append(Record(10'000, true));
    EXPECT_EQ(Model.rowCount(), 10'000);
    ASSERT_EQ(Removed.count(), 1);
    // Arguments 1 and 2 of the signal are the first and last row removed. Row 9,999 is the last of
    // 10,000, so the oldest goes before the new one comes in; the other way round it would have
    // been row 10,000.
    EXPECT_EQ(Removed[0][1].toInt(), 9'999) << "the oldest, the last row, goes";
    EXPECT_EQ(Removed[0][2].toInt(), 9'999);
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted[0][1].toInt(), 0) << "the newest comes in on top";
    EXPECT_EQ(Inserted[0][2].toInt(), 0);
    EXPECT_EQ(Model.Roll(0).Line, Record(10'000).Line);
    // The time decides here: serials 0 and 10,000 both have the line "1 / W ", so the lines alone
    // could not tell the new roll from the one dropped.
    EXPECT_EQ(Model.Roll(0).Time, Record(10'000).Time);
    EXPECT_EQ(Model.Roll(9'999).Time, Record(1).Time) << "roll 0 was dropped";
    EXPECT_EQ(Model.RollsMade(), 10'001);
    // Serial 0 was a success and is no longer listed, yet it still counts: the totals are for the
    // rolls made, not the rolls kept. 2,501 of 10,001 is 25.007%, shown as 25%.
    EXPECT_EQ(Model.Successes(), 2'500 + 1);
    EXPECT_EQ(HistorySummaryText(Model.RollsMade(), Model.Successes(), Model.rowCount(),
                                 QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("10,001 rolls: 2,501 successes (25%)\n"
                             "The latest 10,000 of the 10,001 rolls are listed."));

    QSignalSpy Reset(&Model, &QAbstractItemModel::modelReset);
    // Emptying is announced as one reset rather than as rows removed, and the totals start again
    // from nothing along with the rows.
    Model.Clear();
    EXPECT_EQ(Reset.count(), 1);
    EXPECT_EQ(Model.rowCount(), 0);
    EXPECT_EQ(Model.RollsMade(), 0);
    EXPECT_EQ(Model.Successes(), 0);
}

#if defined(__GLIBC__)
// Bytes that malloc has handed out and not had back. Blocks large enough for malloc to map on
// their own are counted in another field and are not part of this figure. Built for glibc alone,
// as mallinfo2 is its own.
std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}
#endif

// A roll of a hundred thousand: the rows and the slots stay at ten thousand,
// and the heap the model holds does not grow past the first ten thousand.
TEST(TRollHistoryModel, MemoryStaysBoundedOverAHundredThousandRolls)
{
    TRollHistoryModel Model;
    const auto AppendRolls = [&](int From, int To)
    {
        for (int Serial = From; Serial < To; ++Serial)
        {
            TRollRecord Roll = Record(Serial);
            Roll.Line = QString::number(Serial) + QStringLiteral(" / 10 / W "); // a string each
            Model.Append(std::move(Roll));
        }
    };
    // Filling the model to its bound first puts the slots and ten thousand live strings into the
    // figure that the later one is compared with.
    AppendRolls(0, 10'000);
    ASSERT_EQ(Model.rowCount(), 10'000);
#if defined(__GLIBC__)
    const std::size_t HeapAtTheBound = HeapInUse();
#endif
    AppendRolls(10'000, 100'000);
    EXPECT_EQ(Model.rowCount(), 10'000);
    EXPECT_EQ(Model.ReservedRows(), 10'000U) << "the slots were reserved once, never grown";
    EXPECT_EQ(Model.RollsMade(), 100'000);
    EXPECT_EQ(Model.Roll(0).Line, QStringLiteral("99999 / 10 / W "));
    // Row 9,999 is the oldest kept: 99,999 - 9,999 = 90,000.
    EXPECT_EQ(Model.Roll(9'999).Line, QStringLiteral("90000 / 10 / W "));
#if defined(__GLIBC__)
    // Every line of the same length as one it replaced, give or take a digit:
    // a few kilobytes of slack, where a growing list would add megabytes.
    const std::size_t HeapAfter = HeapInUse();
    if (HeapAtTheBound > 0) // AddressSanitizer's allocator reports nothing here
    {
        // The allowance is 65,536 bytes for 90,000 more rolls, so even one byte kept for each roll
        // would fail.
        EXPECT_LT(HeapAfter, HeapAtTheBound + 64 * 1024)
            << HeapAtTheBound << " bytes in use at the bound, " << HeapAfter << " after";
    }
#endif
}

TEST(HistorySummaryText, CountsRollsAndSuccessesInTheLabelsNumbers)
{
    // The program always holds the English catalogue, whose plural forms give
    // English its singulars ("1 roll"); so does this test.
    const TTranslations English(QLocale(QLocale::English, QLocale::UnitedStates));
    English.Install();
    struct TCase
    {
        std::int64_t Rolls, Successes, Listed;
        const char* Locale;
        const char* Text;
    };
    // The share has one decimal, dropped where it is zero: 6,172 of 12,345 is 49.996% and reads
    // 50%. 1 of 3,000 is 0.03%, which would round to nothing, so it reads <0.1%, and 2,999 of
    // 3,000 likewise >99.9% rather than 100%; 1 of 2,000 is 0.05% and rounds up to 0.1%. The
    // second line appears where fewer rolls are listed than were made. The locale changes the
    // separators, not the words.
    const TCase Cases[] = {
        {0, 0, 0, "en_US", "No rolls yet."},
        {1, 1, 1, "en_US", "1 roll: 1 success (100%)"},
        {1, 0, 1, "en_US", "1 roll: 0 successes (0%)"},
        {2, 1, 2, "en_US", "2 rolls: 1 success (50%)"},
        {12, 7, 12, "en_US", "12 rolls: 7 successes (58.3%)"},
        {3, 2, 3, "en_US", "3 rolls: 2 successes (66.7%)"},
        {3000, 1, 3000, "en_US", "3,000 rolls: 1 success (<0.1%)"},
        {3000, 2999, 3000, "en_US", "3,000 rolls: 2,999 successes (>99.9%)"},
        {2000, 1, 2000, "en_US", "2,000 rolls: 1 success (0.1%)"},
        {12'345, 6'172, 10'000, "en_US",
         "12,345 rolls: 6,172 successes (50%)\nThe latest 10,000 of the 12,345 rolls are listed."},
        {12, 7, 12, "de_DE", "12 rolls: 7 successes (58,3%)"},
        {12'345, 1, 10'000, "de_DE",
         "12.345 rolls: 1 success (<0,1%)\nThe latest 10.000 of the 12.345 rolls are listed."},
        // ASCII digits with the locale's own separators, as the estimate label.
        {12'345, 7'000, 10'000, "ar_EG",
         "12\u066C345 rolls: 7\u066C000 successes (56\u066B7%)\n"
         "The latest 10\u066C000 of the 12\u066C345 rolls are listed."},
    };
    for (const TCase& Case : Cases)
    {
        const QLocale Locale(QString::fromLatin1(Case.Locale));
        // QLocale quietly falls back to another locale when it does not know a name, so the name
        // is read back; otherwise a wrong separator would look like a fault of the summary.
        if (Locale.name() != QString::fromLatin1(Case.Locale))
        {
            ADD_FAILURE() << "Qt knows no locale " << Case.Locale;
            continue;
        }
        EXPECT_EQ(HistorySummaryText(Case.Rolls, Case.Successes, Case.Listed, Locale),
                  QString::fromUtf8(Case.Text))
            << Case.Rolls << " rolls, " << Case.Successes << " successes in " << Case.Locale;
    }
}

// Rolls with every kind of cell, and lines no roll makes but a file must
// carry all the same: separators, quotes, line breaks and letters beyond ASCII.
std::vector<TRollRecord> AwkwardRolls()
{
    const QDate Day(2026, 12, 15);
    return {
        // Made with real dice and typed in.
        {QDateTime(Day, QTime(9, 5, 7), QTimeZone(5 * 3600 + 1800)),
         {2, 0, 0, 2, 1},
         QStringLiteral("3 / 3 "),
         true,
         true},
        {QDateTime(Day, QTime(23, 59, 59), QTimeZone(-(3 * 3600 + 1800))),
         {10, 0, 0, 10, 10},
         QStringLiteral("1 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9 / 10 "),
         false},
        {QDateTime(Day, QTime(0, 0), QTimeZone::utc()),
         {2, 4, 4, 3, 5},
         QStringLiteral("4 / 7 / 10 / 10 / 10 / 10 / W / W / W / W "),
         true},
        {QDateTime(Day, QTime(12, 0), QTimeZone(3600)),
         {3, 1, 0, 2, 1},
         QStringLiteral("a,b / \"c\" "),
         false},
        {QDateTime(Day, QTime(12, 0, 1), QTimeZone(3600)),
         {3, 1, 0, 2, 1},
         QStringLiteral("two\r\nlines\nand\rmore"),
         false},
        {QDateTime(Day, QTime(12, 0, 2), QTimeZone(3600)),
         {3, 1, 0, 2, 1},
         QStringLiteral("\"\" , \u00e9\u00df \u4e2d \U0001F3B2 "),
         true},
        {QDateTime(Day, QTime(12, 0, 3), QTimeZone(3600)), {3, 1, 0, 2, 1}, QString(), true},
    };
}

// The file read back by Python's csv module equals the model: every field as
// the table holds it (the line without its trailing blank), and each time the
// same instant with the same offset from UTC.
TEST(HistoryCsv, ReadsBackThroughPythonsCsvModuleAsTheModelHoldsIt)
{
    TRollHistoryModel Model;
    for (const TRollRecord& Roll : AwkwardRolls())
        Model.Append(Roll);
    const QByteArray Csv = HistoryCsv(Model);

    // Each row as JSON; the time column as [seconds since the epoch, offset].
    const char* const Reader = R"(
import csv, datetime, io, json, sys
rows = list(csv.reader(io.TextIOWrapper(sys.stdin.buffer, encoding="utf-8", newline=""),
                       strict=True))
for row in rows[1:]:
    when = datetime.datetime.fromisoformat(row[0])
    row[0] = [int(when.timestamp()), int(when.utcoffset().total_seconds())]
json.dump(rows, sys.stdout)
)";
    QProcess Python;
    Python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(Reader)});
    ASSERT_TRUE(Python.waitForStarted()) << "python3 is part of the test set-up";
    Python.write(Csv);
    Python.closeWriteChannel();
    ASSERT_TRUE(Python.waitForFinished(60'000));
    ASSERT_EQ(Python.exitCode(), 0) << Python.readAllStandardError().toStdString();
    const QJsonArray Rows = QJsonDocument::fromJson(Python.readAllStandardOutput()).array();

    ASSERT_EQ(Rows.size(), Model.rowCount() + 1);
    QStringList Header;
    for (const QJsonValue& Name : Rows[0].toArray())
        Header << Name.toString();
    EXPECT_EQ(Header, QStringList({"Time", "Dice", "Hard", "Wiggle", "Width", "Difficulty",
                                   "Result", "Verdict", "Sets", "Typed"}));
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        SCOPED_TRACE(testing::Message() << "row " << Row);
        const TRollRecord& Roll = Model.Roll(Row);
        const QJsonArray Read = Rows[Row + 1].toArray();
        ASSERT_EQ(Read.size(), 10);
        EXPECT_EQ(Read[0].toArray()[0].toInteger(), Roll.Time.toSecsSinceEpoch());
        EXPECT_EQ(Read[0].toArray()[1].toInt(), Roll.Time.offsetFromUtc());
        const QStringList Numbers{Read[1].toString(), Read[2].toString(), Read[3].toString(),
                                  Read[4].toString(), Read[5].toString()};
        EXPECT_EQ(Numbers,
                  QStringList({QString::number(Roll.Pool.Dice), QString::number(Roll.Pool.Hard),
                               QString::number(Roll.Pool.Wiggle), QString::number(Roll.Pool.Width),
                               QString::number(Roll.Pool.Difficulty)}));
        QString Line = Roll.Line;
        if (Line.endsWith(u' '))
            Line.chop(1);
        EXPECT_EQ(Read[6].toString(), Line);
        EXPECT_EQ(Read[7].toString(),
                  Roll.Success ? QStringLiteral("Success") : QStringLiteral("Failure"));
        EXPECT_EQ(Read[8].toString(), TRollHistoryModel::EnglishSetsText(Roll));
        EXPECT_EQ(Read[9].toString(), Roll.Typed ? QStringLiteral("yes") : QStringLiteral("no"));
    }
}

TEST(HistoryCsv, EndsEveryRecordWithCrLfAndQuotesOnlyWhereItMust)
{
    TRollHistoryModel Model;
    Model.Append(AwkwardRolls()[0]);
    Model.Append(AwkwardRolls()[3]);
    Model.Append(AwkwardRolls()[2]);
    EXPECT_EQ(HistoryCsv(Model),
              QByteArray("Time,Dice,Hard,Wiggle,Width,Difficulty,Result,Verdict,Sets,Typed\r\n"
                         "2026-12-15T00:00:00+00:00,2,4,4,3,5,"
                         "4 / 7 / 10 / 10 / 10 / 10 / W / W / W / W,Success,8\u00d710,no\r\n"
                         "2026-12-15T12:00:00+01:00,3,1,0,2,1,\"a,b / \"\"c\"\"\",Failure,,no\r\n"
                         "2026-12-15T09:05:07+05:30,2,0,0,2,1,3 / 3,Success,2\u00d73,yes\r\n"));
    struct TCase
    {
        const char* Field;
        const char* Written;
    };
    const TCase Cases[] = {
        {"3 / 3 / W", "3 / 3 / W"}, {"", ""},
        {"a,b", "\"a,b\""},         {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a\nb", "\"a\nb\""},       {"a\rb", "\"a\rb\""},
        {" padded ", " padded "},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(Case.Field)), QString::fromUtf8(Case.Written))
            << Case.Field;
}

// A file saved by the version before the pool's fields were described once
// (data/roll-history.csv): the same rolls make it again, byte for byte, with
// the columns that came since after the columns it had, so that what read
// those reads these: the Sets, empty for a roll without a set, then whether
// the roll was typed in.
TEST(HistoryCsv, WritesTheFileTheVersionBeforeWroteByteForByteWithTheNewColumnsAtTheEnd)
{
    QFile Earlier(QStringLiteral(VORLANE_HISTORY_DATA "/roll-history.csv"));
    ASSERT_TRUE(Earlier.open(QIODevice::ReadOnly)) << Earlier.fileName().toStdString();
    TRollHistoryModel Model;
    const QDate Day(2026, 12, 15);
    Model.Append({QDateTime(Day, QTime(21, 34, 10), QTimeZone(3600)),
                  {2, 0, 0, 2, 1},
                  QStringLiteral("3 / 6 "),
                  false});
    Model.Append({QDateTime(Day, QTime(21, 34, 12), QTimeZone(3600)),
                  {6, 1, 0, 2, 4},
                  QStringLiteral("1 / 2 / 4 / 4 / 8 / 9 / 10 "),
                  true});
    Model.Append({QDateTime(Day, QTime(21, 35, 0), QTimeZone(-3 * 3600 - 1800)),
                  {5, 0, 1, 3, 7},
                  QStringLiteral("2 / 3 / 7 / 7 / 9 / W "),
                  true,
                  true});
    Model.Append({QDateTime(Day, QTime(23, 59, 59), QTimeZone(0)),
                  {2, 4, 4, 10, 10},
                  QStringLiteral("1 / 5 / 10 / 10 / 10 / 10 / W / W / W / W "),
                  false});
    const QList<QByteArray> Before = Earlier.readAll().split('\n');
    const QList<QByteArray> Now = HistoryCsv(Model).split('\n');
    ASSERT_EQ(Now.size(), Before.size());
    const QByteArray Added[] = {",Sets,Typed",  ",8\u00d710,no", ",3\u00d77,yes",
                                ",2\u00d74,no", ",,no",          ""};
    ASSERT_EQ(Now.size(), std::ssize(Added));
    for (qsizetype Line = 0; Line < Now.size(); ++Line)
    {
        SCOPED_TRACE(Now[Line].toStdString());
        if (Before[Line].isEmpty())
        {
            EXPECT_TRUE(Now[Line].isEmpty()) << "after the last line end";
            continue;
        }
        // Each line still ends in CRLF, the new fields just before it.
        ASSERT_TRUE(Before[Line].endsWith('\r'));
        EXPECT_EQ(Now[Line], Before[Line].chopped(1) + Added[Line] + '\r');
    }
}

TEST(IsoTimeWithOffset, GivesTheOffsetAlwaysAsNumbers)
{
    const QDate Day(2026, 3, 9);
    // 5 * 3600 + 1800 is 19,800 seconds, five and a half hours ahead of UTC.
    EXPECT_EQ(IsoTimeWithOffset(QDateTime(Day, QTime(7, 8, 9), QTimeZone(5 * 3600 + 1800))),
              QStringLiteral("2026-03-09T07:08:09+05:30"));
    EXPECT_EQ(IsoTimeWithOffset(QDateTime(Day, QTime(7, 8, 9), QTimeZone(-(9 * 3600 + 1800)))),
              QStringLiteral("2026-03-09T07:08:09-09:30"));
    // UTC gets +00:00 where Qt's own ISO format would write a Z, so a reader finds the offset in
    // the same form in each row.
    EXPECT_EQ(IsoTimeWithOffset(QDateTime(Day, QTime(7, 8, 9), QTimeZone::utc())),
              QStringLiteral("2026-03-09T07:08:09+00:00"));
    // The local time, as a roll takes it, read back as the same instant with
    // the same offset (run again under TZ=XST+3:30, see CMakeLists.txt).
    const QDateTime Local = QDateTime::currentDateTime();
    const QString Written = IsoTimeWithOffset(Local);
    const QDateTime Read = QDateTime::fromString(Written, Qt::ISODate);
    // The written time stops at whole seconds while the present time has milliseconds, so the two
    // are compared in seconds.
    EXPECT_EQ(Read.toSecsSinceEpoch(), Local.toSecsSinceEpoch()) << Written.toStdString();
    EXPECT_EQ(Read.offsetFromUtc(), Local.offsetFromUtc()) << Written.toStdString();
    // In this form of TZ a plus sign means west of Greenwich: XST+3:30 is three and a half hours
    // behind UTC and has to be written as -03:30.
    if (qEnvironmentVariable("TZ") == QStringLiteral("XST+3:30"))
    {
        EXPECT_TRUE(Written.endsWith(QStringLiteral("-03:30"))) << Written.toStdString();
    }
}

// Copy's text: the header line, then the rows asked for, the time as shown.
TEST(HistoryTabSeparated, GivesAHeaderLineAndTheRowsAsShown)
{
    TRollHistoryModel Model;
    const QDate Day(2026, 12, 15);
    Model.Append({QDateTime(Day, QTime(8, 1, 2)), {2, 0, 0, 2, 1}, QStringLiteral("3 / 3 "), true});
    Model.Append(
        {QDateTime(Day, QTime(8, 1, 3)), {2, 0, 0, 10, 1}, QStringLiteral("1 / 9 "), false});
    Model.Append({QDateTime(Day, QTime(8, 1, 4)),
                  {4, 2, 1, 3, 6},
                  QStringLiteral("6 / 6 / 8 / 9 / 10 / 10 / W "),
                  true,
                  true});
    EXPECT_EQ(HistoryTabSeparated(Model, {0, 2}),
              QStringLiteral("Time\tDice\tHard\tWiggle\tWidth\tDifficulty\tResult\tVerdict\tSets"
                             "\tTyped\n"
                             "08:01:04\t4\t2\t1\t3\t6\t6 / 6 / 8 / 9 / 10 / 10 / W\tSuccess\t"
                             "3\u00d710, 2\u00d76\tyes\n"
                             "08:01:02\t2\t0\t0\t2\t1\t3 / 3\tSuccess\t2\u00d73\tno\n"));
    EXPECT_EQ(HistoryTabSeparated(Model, {1}),
              QStringLiteral("Time\tDice\tHard\tWiggle\tWidth\tDifficulty\tResult\tVerdict\tSets"
                             "\tTyped\n"
                             "08:01:03\t2\t0\t0\t10\t1\t1 / 9\tFailure\tnone\tno\n"));
}

// A language of its own: every text that goes through the translation system
// comes back in brackets, "[Dice]", as a translation would change it. Installed
// while it lives.
class TBracketLanguage : public QTranslator
{
public:
    // Qt asks the translator installed last first, so this one answers ahead of a catalogue that
    // was there before.
    TBracketLanguage() { QCoreApplication::installTranslator(this); }
    // The application keeps a pointer to the translator, which has to be taken out before the
    // object is gone.
    ~TBracketLanguage() override { QCoreApplication::removeTranslator(this); }
    TBracketLanguage(const TBracketLanguage&) = delete;
    TBracketLanguage& operator=(const TBracketLanguage&) = delete;

    // A QTranslator with no file loaded reports itself as empty, and Qt does not treat installing
    // an empty one as a change of language.
    bool isEmpty() const override { return false; }
    // The context, the remark and the number are ignored, so a text in the singular and in the
    // plural comes back with the same source in its brackets.
    QString translate(const char*, const char* Source, const char*, int) const override
    {
        return u'[' + QString::fromUtf8(Source) + u']';
    }
};

// The file is for other programs: its column names and verdicts stay English
// whatever the language, while the table and Copy's text show the user's.
TEST(HistoryCsv, StaysEnglishWhereTheTableAndCopyFollowTheLanguage)
{
    TRollHistoryModel Model;
    for (const TRollRecord& Roll : AwkwardRolls())
        Model.Append(Roll);
    const QByteArray English = HistoryCsv(Model);
    ASSERT_TRUE(
        English.startsWith("Time,Dice,Hard,Wiggle,Width,Difficulty,Result,Verdict,Sets,Typed\r\n"));

    const TBracketLanguage Language;
    EXPECT_EQ(HistoryCsv(Model), English);
    QStringList Shown;
    for (int Column = 0; Column < Model.columnCount(); ++Column)
        Shown << Model.headerData(Column, Qt::Horizontal).toString();
    EXPECT_EQ(Shown, QStringList({"[Time]", "[Dice]", "[Hard]", "[Wiggle]", "[Width]",
                                  "[Difficulty]", "[Result]", "[Verdict]", "[Sets]", "[Typed]"}));
    // The four hard and four wiggle dice of AwkwardRolls' third, eight 10s.
    const int EightTens = Model.rowCount() - 3;
    EXPECT_EQ(Model.index(EightTens, TRollHistoryModel::kSetsColumn).data().toString(),
              QStringLiteral("[8\u00d710]"));
    EXPECT_TRUE(English.contains(",Success,8\u00d710,no\r\n"));
    const QStringList Copied = HistoryTabSeparated(Model, {EightTens}).split(u'\n');
    ASSERT_EQ(Copied.size(), 3);
    EXPECT_EQ(Copied[0], Shown.join(u'\t'));
    for (const int Column :
         {int(TRollHistoryModel::kVerdictColumn), int(TRollHistoryModel::kSetsColumn),
          int(TRollHistoryModel::kTypedColumn)})
        EXPECT_EQ(Copied[1].section(u'\t', Column, Column),
                  Model.index(EightTens, Column).data().toString())
            << "the verdict and the sets as the table shows them";
}

TEST(WithCsvSuffix, AddsItWhereTheNameHasNoSuffix)
{
    // A name that ends in a dot gets the letters without a second dot. A suffix that is there
    // stays, even one other than csv.
    const std::pair<const char*, const char*> Cases[] = {
        {"/home/me/rolls", "/home/me/rolls.csv"},
        {"/home/me/rolls.", "/home/me/rolls.csv"},
        {"/home/me/rolls.csv", "/home/me/rolls.csv"},
        {"/home/me/rolls.txt", "/home/me/rolls.txt"},
        {"/home/me/game.night/rolls", "/home/me/game.night/rolls.csv"}, // a dot in a folder
        {"rolls", "rolls.csv"},
    };
    for (const auto& [Given, Saved] : Cases)
        EXPECT_EQ(WithCsvSuffix(QString::fromLatin1(Given)), QString::fromLatin1(Saved)) << Given;
}

// An environment variable set for a test's while, and as it was after.
class TEnvironmentVariable
{
public:
    // The old value is read in the initialisers, before the body overwrites it.
    TEnvironmentVariable(const char* Name, const QString& Value)
        : FName(Name), FBefore(qgetenv(Name)), FWasSet(qEnvironmentVariableIsSet(Name))
    {
        qputenv(Name, Value.toLocal8Bit());
    }
    ~TEnvironmentVariable()
    {
        // An empty variable and an unset one both read as an empty value, so the flag decides
        // between writing it back and removing it.
        if (FWasSet)
            qputenv(FName, FBefore);
        else
            qunsetenv(FName);
    }
    TEnvironmentVariable(const TEnvironmentVariable&) = delete;
    TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

private:
    // Kept as a pointer, not copied: the name has to outlive the object, as a string literal does.
    const char* FName;
    QByteArray FBefore;
    bool FWasSet;
};

// The documents folder where there is one, else home; looked up afresh each
// time, as the user's folders may come and go during a run.
TEST(FirstSaveFolder, TheDocumentsFolderElseHome)
{
    QTemporaryDir Home;
    ASSERT_TRUE(Home.isValid());
    const QDir Folder(Home.path());
    const TEnvironmentVariable HomeHere("HOME", Home.path());
    // The folder named here does not exist, so no user-dirs.dirs file of the desktop's can point
    // the documents folder somewhere outside the temporary home.
    const TEnvironmentVariable NoUserDirs("XDG_CONFIG_HOME",
                                          Folder.filePath(QStringLiteral(".config")));
    EXPECT_EQ(FirstSaveFolder(), Home.path()) << "no documents folder yet";
    ASSERT_TRUE(Folder.mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(FirstSaveFolder(), Folder.filePath(QStringLiteral("Documents")));
}

} // namespace
} // namespace vorlane
