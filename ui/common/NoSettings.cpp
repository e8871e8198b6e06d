// SPDX-License-Identifier: MIT
#include "ui/common/NoSettings.h"

#include <QSettings>

namespace vorlane
{

void KeepNoSettings()
{
    // Every settings file of the process, in either of Qt's file formats, is
    // sought in a folder that cannot exist: there is nothing to read there,
    // and a write finds no folder to make, so that not even a lock file or a
    // temporary file is left on the way. QSettings keeps what it is given in
    // memory all the same.
    for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope Scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(Format, Scope, QStringLiteral("/proc/self/no-settings"));
}

} // namespace vorlane
