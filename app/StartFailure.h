// SPDX-License-Identifier: MIT
#pragma once
// A start that fails for want of a display, said in one line.
//
// Making QApplication opens the display through Qt's platform plugin. When
// that fails (DISPLAY not set, or no server answering there), Qt 6.4 logs a
// few warnings, then ends with qFatal, which aborts with a core dump. While
// the application is made, a TPlatformStartGuard holds Qt's messages back;
// should Qt give up, it prints StartFailureLine instead and ends the process
// at once with exit code 1 (nothing else runs: Qt is half made). Once the
// application stands, the held messages go out as Qt would have printed them.

#include <memory>

#include <QString>

#include "app/CommandLine.h"

namespace vorlane
{

struct THeldMessages;

inline constexpr int kExitStartFailed = 1;

// What decides the display Qt opens, from the process environment.
struct TDisplayEnvironment
{
    QString Display;        // DISPLAY, the X11 display
    QString WaylandDisplay; // WAYLAND_DISPLAY
    QString Platform;       // QT_QPA_PLATFORM
    QString SessionType;    // XDG_SESSION_TYPE: "wayland" has Qt try Wayland first
};
TDisplayEnvironment ReadDisplayEnvironment();

// One line, without a newline, that names the display Qt tried (the command
// line's -platform and -display before the environment) and how to get one,
// e.g. 'VorlaneText: cannot open the display ":99". Run it from a desktop
// session, or under xvfb-run for a virtual display.' A platform that needs no
// display (-platform offscreen) is named instead.
QString StartFailureLine(const QString& Program, const TCommandLine& CommandLine,
                         const TDisplayEnvironment& Environment);

// In place while QApplication is made, and only one at a time: installs a Qt
// message handler that holds every message back and turns Qt's fatal message
// into FailureLine on standard error and exit code kExitStartFailed; with
// QT_DEBUG_PLUGINS set, Qt's own messages go before it.
// Succeeded, or else the destructor (when the making throws), puts back the
// handler that was there and hands it the held messages in their order.
class TPlatformStartGuard
{
public:
    explicit TPlatformStartGuard(const QString& FailureLine);
    ~TPlatformStartGuard();
    TPlatformStartGuard(const TPlatformStartGuard&) = delete;
    TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;

    void Succeeded();

private:
    std::unique_ptr<THeldMessages> FHeld;
};

} // namespace vorlane
