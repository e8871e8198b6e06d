// SPDX-License-Identifier: MIT
#include "ui/common/SaveFile.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vorlane
{

namespace
{

// Why Path cannot be saved to, when something stands there that is not a
// file (a link is followed); empty otherwise.
QString WhyNotAFile(const QString& Path)
{
    namespace fs = std::filesystem;
    std::error_code Error;
    // The reasons follow the failure's "could not be saved to "%1": ".
    switch (fs::status(fs::path(Path.toStdU16String()), Error).type())
    {
    case fs::file_type::directory:
        return QCoreApplication::translate("SaveFile",
                                           "it is a folder, not a file; nothing was written.");
    case fs::file_type::fifo:
        return QCoreApplication::translate("SaveFile",
                                           "it is a named pipe, not a file; nothing was written.");
    case fs::file_type::socket:
        return QCoreApplication::translate("SaveFile",
                                           "it is a socket, not a file; nothing was written.");
    case fs::file_type::block:
    case fs::file_type::character:
        return QCoreApplication::translate("SaveFile",
                                           "it is a device, not a file; nothing was written.");
    case fs::file_type::unknown:
        return QCoreApplication::translate(
            "SaveFile", "it is something of unknown kind, not a file; nothing was written.");
    default:
        return QString(); // a file, or nothing yet, or out of sight: the save will tell
    }
}

} // namespace

void WriteFileWhole(const QString& Path, const QByteArray& Contents, const QString& Failure)
{
    QSaveFile File(Path);
    const auto Fail = [&](const QString& Reason) {
        throw std::runtime_error(Failure.arg(QDir::toNativeSeparators(Path), Reason).toStdString());
    };
    // A new file takes the name once it is written: over a pipe, a device, a
    // socket or a folder that would replace the thing itself, and report
    // success. Only a file is ever replaced (a link to one writes the file).
    if (const QString Why = WhyNotAFile(Path); !Why.isEmpty())
        Fail(Why);
    // Unbuffered: Qt 6.4's QSaveFile does not notice a write that fails
    // while its buffer is flushed at commit (a full disk), and would put the
    // short file in place of the old one.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    {
        // The file itself is only opened at the end; what fails here is the
        // new file beside it, so it is the folder that cannot be written.
        const QFileInfo Target(Path);
        if (Target.exists() && !Target.isWritable())
            Fail(File.errorString());
        const QString Folder = QDir::toNativeSeparators(Target.absolutePath());
        if (!QFileInfo::exists(Target.absolutePath()))
            Fail(QCoreApplication::translate("SaveFile", "the folder \"%1\" does not exist.")
                     .arg(Folder));
        //: %1 is the folder, %2 the system's reason, e.g. "Permission denied".
        Fail(QCoreApplication::translate("SaveFile",
                                         "no file can be made in the folder \"%1\" (%2).")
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
