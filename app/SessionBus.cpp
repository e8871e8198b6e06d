// SPDX-License-Identifier: MIT
#include "app/SessionBus.h"

#include <QByteArray>

#include <sys/stat.h>
#include <unistd.h>

namespace vorlane
{

void StartNoSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The user's bus where libdbus looks for it without an address, as it
    // finds it: a socket of this user's.
    if (QByteArray Socket = qgetenv("XDG_RUNTIME_DIR"); !Socket.isEmpty())
    {
        Socket.append("/bus");
        struct stat Bus
        {
        };
        if (::stat(Socket.constData(), &Bus) == 0 && S_ISSOCK(Bus.st_mode) &&
            Bus.st_uid == ::getuid())
            return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace vorlane
