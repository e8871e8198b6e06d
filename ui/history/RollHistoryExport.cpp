// SPDX-License-Identifier: MIT
#include "ui/history/RollHistoryExport.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "ui/common/Outcome.h"
#include "ui/common/SaveFile.h"
#include "ui/history/RollHistoryModel.h"

namespace vorlane
{

namespace
{

using TFormatField = QString (*)(const TRollRecord& Roll, int Column);
using TFormatName = QString (*)(int Column);

// The text is the table's own, so it can be in the user's language; CsvRecordField takes out the
// time and the translated columns before it falls back on this.
QString ExportedField(const TRollRecord& Roll, int Column)
{
    const QString Text = TRollHistoryModel::CellText(Roll, Column);
    return Column == TRollHistoryModel::kResultColumn ? WithoutTrailingBlank(Text) : Text;
}

QString TabSeparatedField(const TRollRecord& Roll, int Column)
{
    return ExportedField(Roll, Column);
}

QString CsvRecordField(const TRollRecord& Roll, int Column)
{
    // The table's cell has only the local time of day; the file's field carries the date and the
    // offset as well.
    if (Column == TRollHistoryModel::kTimeColumn)
        return CsvField(IsoTimeWithOffset(Roll.Time));
    // In English whatever the window speaks, as the column names are, for
    // the programs that read the file.
    if (Column == TRollHistoryModel::kVerdictColumn)
        return CsvField(EnglishOutcomeWord(Roll.Success));
    if (Column == TRollHistoryModel::kSetsColumn)
        return CsvField(TRollHistoryModel::EnglishSetsText(Roll));
    if (Column == TRollHistoryModel::kTypedColumn)
        return CsvField(TRollHistoryModel::EnglishTypedText(Roll));
    // What is left reads the same in every language: the pool's figures, written by
    // QString::number, and the roll's line.
    return CsvField(ExportedField(Roll, Column));
}

QString CsvColumnName(int Column)
{
    return CsvField(TRollHistoryModel::EnglishColumnName(Column));
}

// Name is asked for the columns in the order in which Line asks for the fields, so each name
// stands over its own values. The line end is left to the caller.
QString Header(const QString& Separator, TFormatName Name)
{
    QStringList Names;
    for (int Column = 0; Column < TRollHistoryModel::kColumnCount; ++Column)
        Names << Name(Column);
    return Names.join(Separator);
}

QString Line(const TRollRecord& Roll, const QString& Separator, TFormatField Format)
{
    QStringList Fields;
    for (int Column = 0; Column < TRollHistoryModel::kColumnCount; ++Column)
        Fields << Format(Roll, Column);
    return Fields.join(Separator);
}

} // namespace

// Rows are written in the order given, and a row listed twice comes out twice; with no rows, the
// header line stands alone.
QString HistoryTabSeparated(const TRollHistoryModel& Model, const QList<int>& Rows)
{
    const QString Tab = QStringLiteral("\t");
    QString Text = Header(Tab, TRollHistoryModel::ColumnName) + u'\n';
    for (const int Row : Rows)
        Text += Line(Model.Roll(Row), Tab, TabSeparatedField) + u'\n';
    return Text;
}

QByteArray HistoryCsv(const TRollHistoryModel& Model)
{
    const QString Comma = QStringLiteral(",");
    const QString LineEnd = QStringLiteral("\r\n");
    QString Text = Header(Comma, CsvColumnName) + LineEnd;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
        Text += Line(Model.Roll(Row), Comma, CsvRecordField) + LineEnd;
    return Text.toUtf8();
}

QString CsvField(const QString& Text)
{
    if (!Text.contains(u',') && !Text.contains(u'"') && !Text.contains(u'\r') &&
        !Text.contains(u'\n'))
        return Text;
    QString Quoted = Text;
    // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled too:
    // 4,"a" becomes "4,""a""".
    Quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + Quoted + u'"';
}

QString IsoTimeWithOffset(const QDateTime& Time)
{
    // ISO 8601 has no seconds in an offset: a local mean time's are dropped.
    const int Offset = Time.offsetFromUtc();
    // The sign is taken off before dividing, as % keeps it: an offset of -12600 seconds gives 210
    // minutes, so 3 and 30, and "-03:30".
    const int Minutes = std::abs(Offset) / 60;
    return Time.toString(u"yyyy-MM-dd'T'HH:mm:ss") + (Offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(Minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(Minutes % 60, 2, 10, QLatin1Char('0'));
}

QString WithCsvSuffix(const QString& Path)
{
    // Only what follows the file name's last dot counts: "rolls.old" stays as it is, and a dot in
    // a folder's name is no suffix.
    if (!QFileInfo(Path).suffix().isEmpty())
        return Path;
    return Path + (Path.endsWith(u'.') ? QStringLiteral("csv") : QStringLiteral(".csv"));
}

QString FirstSaveFolder()
{
    const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be named without existing on disk, hence the check for a folder.
    return !Documents.isEmpty() && QFileInfo(Documents).isDir() ? Documents : QDir::homePath();
}

// The message is handed over with %1 and %2 still open, as the reason is known only once a write
// has failed.
void SaveFileWhole(const QString& Path, const QByteArray& Contents)
{
    //: %1 is the file, %2 why it could not be written.
    WriteFileWhole(Path, Contents,
                   QCoreApplication::translate(
                       "RollHistory", "The roll history could not be saved to \"%1\": %2"));
}

} // namespace vorlane
