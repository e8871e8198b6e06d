// SPDX-License-Identifier: MIT
#include "ui/history/RollHistoryExport.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "ui/common/Outcome.h"
#include "ui/history/RollHistoryModel.h"

namespace vorlane
{

namespace
{

using TFormatField = QString (*)(const TRollRecord& Roll, int Column);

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
    if (Column == TRollHistoryModel::kTimeColumn)
        return CsvField(IsoTimeWithOffset(Roll.Time));
    return CsvField(ExportedField(Roll, Column));
}

QString Header(const QString& Separator, QString (*Quote)(const QString&))
{
    QStringList Names;
    for (int Column = 0; Column < TRollHistoryModel::kColumnCount; ++Column)
        Names << Quote(TRollHistoryModel::ColumnName(Column));
    return Names.join(Separator);
}

QString Line(const TRollRecord& Roll, const QString& Separator, TFormatField Format)
{
    QStringList Fields;
    for (int Column = 0; Column < TRollHistoryModel::kColumnCount; ++Column)
        Fields << Format(Roll, Column);
    return Fields.join(Separator);
}

QString Unquoted(const QString& Text)
{
    return Text;
}

// What stands at Path, in words, when it is there and is not a file (a link
// is followed); empty otherwise.
QString WhatIsNotAFile(const QString& Path)
{
    namespace fs = std::filesystem;
    std::error_code Error;
    switch (fs::status(fs::path(Path.toStdU16String()), Error).type())
    {
    case fs::file_type::directory:
        return QStringLiteral("a folder");
    case fs::file_type::fifo:
        return QStringLiteral("a named pipe");
    case fs::file_type::socket:
        return QStringLiteral("a socket");
    case fs::file_type::block:
    case fs::file_type::character:
        return QStringLiteral("a device");
    case fs::file_type::unknown:
        return QStringLiteral("something of unknown kind");
    default:
        return QString(); // a file, or nothing yet, or out of sight: the save will tell
    }
}

} // namespace

QString HistoryTabSeparated(const TRollHistoryModel& Model, const QList<int>& Rows)
{
    const QString Tab = QStringLiteral("\t");
    QString Text = Header(Tab, Unquoted) + u'\n';
    for (const int Row : Rows)
        Text += Line(Model.Roll(Row), Tab, TabSeparatedField) + u'\n';
    return Text;
}

QByteArray HistoryCsv(const TRollHistoryModel& Model)
{
    const QString Comma = QStringLiteral(",");
    const QString LineEnd = QStringLiteral("\r\n");
    QString Text = Header(Comma, CsvField) + LineEnd;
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
    Quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + Quoted + u'"';
}

QString IsoTimeWithOffset(const QDateTime& Time)
{
    // ISO 8601 has no seconds in an offset: a local mean time's are dropped.
    const int Offset = Time.offsetFromUtc();
    const int Minutes = std::abs(Offset) / 60;
    return Time.toString(u"yyyy-MM-dd'T'HH:mm:ss") + (Offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(Minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(Minutes % 60, 2, 10, QLatin1Char('0'));
}

void SaveFileWhole(const QString& Path, const QByteArray& Contents)
{
    QSaveFile File(Path);
    const auto Fail = [&](const QString& Reason)
    {
        throw std::runtime_error(QStringLiteral("The roll history could not be saved to \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(Path), Reason)
                                     .toStdString());
    };
    // A new file takes the name once it is written: over a pipe, a device, a
    // socket or a folder that would replace the thing itself, and report
    // success. Only a file is ever replaced (a link to one writes the file).
    if (const QString Kind = WhatIsNotAFile(Path); !Kind.isEmpty())
        Fail(QStringLiteral("it is %1, not a file; nothing was written.").arg(Kind));
    if (!File.open(QIODevice::WriteOnly))
    {
        // The file itself is only opened at the end; what fails here is the
        // new file beside it, so it is the folder that cannot be written.
        const QFileInfo Target(Path);
        if (Target.exists() && !Target.isWritable())
            Fail(File.errorString());
        const QString Folder = QDir::toNativeSeparators(Target.absolutePath());
        if (!QFileInfo::exists(Target.absolutePath()))
            Fail(QStringLiteral("the folder \"%1\" does not exist.").arg(Folder));
        Fail(QStringLiteral("no file can be made in the folder \"%1\" (%2).")
                 .arg(Folder, File.errorString()));
    }
    // A write can take less than it is given, and only the next one says why.
    for (qint64 Written = 0; Written < Contents.size();)
    {
        const qint64 Step = File.write(Contents.constData() + Written, Contents.size() - Written);
        if (Step <= 0)
            Fail(File.errorString()); // the file beside it goes with File, unnamed
        Written += Step;
    }
    if (!File.commit())
        Fail(File.errorString());
}

} // namespace vorlane
