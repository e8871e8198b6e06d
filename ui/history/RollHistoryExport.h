// SPDX-License-Identifier: MIT
#pragma once
// The roll history as text for other programs.
//
// Both forms have a header line with the table's column names, then one line
// a roll, in the order given. The result is the line without its trailing
// blank, the verdict is the word, then the sets, the best first, and last
// whether the roll was typed in.
// - Tab-separated, for the clipboard: the column names, verdicts and sets as
//   the table shows them, in the user's language, and the time as the table shows
//   it ("hh:mm:ss", local), each line ending in "\n". No field holds a tab or
//   a line break.
// - CSV, for a file (RFC 4180): the column names, verdicts, sets and the
//   typed mark in English whatever the language (the sets as "4×10, 2×4",
//   nothing for a roll without one; "yes" or "no"), UTF-8 without a byte order mark, lines ending
//   in CRLF, a field quoted when it holds a comma, a quote or a line break and its quotes doubled;
//   the time in ISO 8601 with its offset from UTC, e.g. "2026-12-15T16:06:49+01:00", to the second.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vorlane
{

class TRollHistoryModel;

// Rows are model rows, each < Model.rowCount().
QString HistoryTabSeparated(const TRollHistoryModel& Model, const QList<int>& Rows);

// Every row of Model, newest first.
QByteArray HistoryCsv(const TRollHistoryModel& Model);

// One CSV field, quoted where it must be.
QString CsvField(const QString& Text);

// "2026-12-15T16:06:49+01:00": always a numeric offset, "+00:00" for UTC.
QString IsoTimeWithOffset(const QDateTime& Time);

// Path with ".csv" added when its file name has no suffix of its own:
// "rolls" and "rolls." become "rolls.csv"; "rolls.txt" stays.
QString WithCsvSuffix(const QString& Path);

// Where the first save of a run starts: the user's documents folder
// (QStandardPaths::DocumentsLocation), or the home folder where there is
// none.
QString FirstSaveFolder();

// Replaces Path's file with Contents all at once, as every save does
// (WriteFileWhole, ui/common/SaveFile.h); a failure is said as the roll
// history's, naming the file and the reason.
void SaveFileWhole(const QString& Path, const QByteArray& Contents);

} // namespace vorlane
