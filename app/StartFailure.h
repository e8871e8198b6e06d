// SPDX-License-Identifier: MIT
#pragma once
// A start that Qt gives up on, said for what it is.
//
// Making QApplication opens the display through Qt's platform plugin. When
// that fails, Qt 6.4 logs a few warnings, then ends with qFatal, which aborts
// with a core dump. While the application is made, a TPlatformStartGuard
// holds Qt's messages back; should Qt give up, it says why and ends the
// process at once with exit code 1 (nothing else runs: Qt is half made).
// Where no display answered (DISPLAY not set, or no server there), that is
// StartFailureLine, one line. Any other cause (a platform plugin that cannot
// load, no memory for it) is Qt's own to tell: its messages, with the reason
// the plugin loader gives, then QtFailureLine. Once the application stands,
// the held messages go out as Qt would have printed them.

#include <memory>
#include <vector>

#include <QString>
#include <QtGlobal>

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
                         const TDisplayEnvironment& Environment,
                         const TTranslations& Words = TTranslations::English());

// One line after Qt's own account of a start it gave up on for another
// reason than the display: how to get help, e.g. 'VorlaneText: Qt could not
// start, as it says above. "VorlaneText --help" and the manual page ...'.
QString QtFailureLine(const QString& Program,
                      const TTranslations& Words = TTranslations::English());

// A message Qt gave while the application was being made.
struct TStartMessage
{
    QtMsgType Type;
    QString Text;
    bool ForFailureOnly = false; // asked of Qt by the guard, never shown on success
};

// What goes to standard error when Qt gives up with Fatal, after Held: the
// display's line where Held tells that no display answered (with Qt's
// account before it when ShowQtsAccount), and Qt's own messages with
// QtLine otherwise. Each line ends with a newline.
QString StartFailureReport(const std::vector<TStartMessage>& Held, const QString& Fatal,
                           const QString& DisplayLine, const QString& QtLine, bool ShowQtsAccount);

// In place while QApplication is made, and only one at a time: installs a Qt
// message handler that holds every message back, has the plugin loader say
// why a library does not load, and turns Qt's fatal message into the
// StartFailureReport on standard error and exit code kExitStartFailed;
// QT_DEBUG_PLUGINS shows Qt's whole account.
// Succeeded, or else the destructor (when the making throws), puts back the
// handler that was there and hands it the held messages in their order.
class TPlatformStartGuard
{
public:
    TPlatformStartGuard(const QString& DisplayLine, const QString& QtLine);
    ~TPlatformStartGuard();
    TPlatformStartGuard(const TPlatformStartGuard&) = delete;
    TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;

    void Succeeded();

private:
    std::unique_ptr<THeldMessages> FHeld;
};

} // namespace vorlane
