// SPDX-License-Identifier: MIT
#include "app/StartFailure.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

namespace vorlane
{

namespace
{

// A message as Qt handed it over; the context's strings are copied, since
// the message outlives the call.
struct THeldMessage
{
    QtMsgType Type;
    std::optional<std::string> File;
    int Line;
    std::optional<std::string> Function;
    std::optional<std::string> Category;
    QString Text;

    static std::optional<std::string> Copy(const char* Text)
    {
        return Text ? std::optional<std::string>(Text) : std::nullopt;
    }
    static const char* Pointer(const std::optional<std::string>& Text)
    {
        return Text ? Text->c_str() : nullptr;
    }
};

} // namespace

struct THeldMessages
{
    QByteArray FailureLine;      // in the locale's encoding, with its newline
    bool ShowQtsAccount = false; // QT_DEBUG_PLUGINS: Qt's messages go before the line
    QtMessageHandler Previous = nullptr;
    std::mutex Lock; // guards Messages and Released
    std::vector<THeldMessage> Messages;
    bool Released = false;
};

namespace
{

// Qt's message handler is a bare function: the guard it serves is reached
// through this pointer, set only while a guard is in place.
std::atomic<THeldMessages*> GHeldMessages{nullptr};

void WriteLine(const QString& Text)
{
    const QByteArray Line = (Text + u'\n').toLocal8Bit();
    std::fwrite(Line.constData(), 1, Line.size(), stderr);
}

void HoldMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    THeldMessages* Held = GHeldMessages.load();
    if (Held == nullptr)
        return;
    if (Type == QtFatalMsg)
    {
        // Qt cannot go on, and unwinding or running destructors through its
        // half-made state could only add a second fault.
        std::fflush(stdout);
        if (Held->ShowQtsAccount)
        {
            std::lock_guard Guard(Held->Lock);
            for (const THeldMessage& Message : Held->Messages)
                WriteLine(Message.Text);
            WriteLine(Text);
        }
        std::fwrite(Held->FailureLine.constData(), 1, Held->FailureLine.size(), stderr);
        std::fflush(stderr);
        std::_Exit(kExitStartFailed);
    }
    {
        std::lock_guard Guard(Held->Lock);
        if (!Held->Released)
        {
            Held->Messages.push_back({Type, THeldMessage::Copy(Context.file), Context.line,
                                      THeldMessage::Copy(Context.function),
                                      THeldMessage::Copy(Context.category), Text});
            return;
        }
    }
    // Came in while the guard was letting go: the handler is back in place.
    qt_message_output(Type, Context, Text);
}

} // namespace

TDisplayEnvironment ReadDisplayEnvironment()
{
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE")};
}

QString StartFailureLine(const QString& Program, const TCommandLine& CommandLine,
                         const TDisplayEnvironment& Environment)
{
    // -platform, else QT_QPA_PLATFORM, is a list of platforms Qt tries in
    // turn ("wayland;xcb"), each possibly with options ("xcb:..."). Without
    // either, Qt 6.4 on Linux tries X11 (xcb), after Wayland in a Wayland
    // session.
    const QString Platform =
        CommandLine.Platform.isEmpty() ? Environment.Platform : CommandLine.Platform;
    const bool ByDefault = Platform.isEmpty();
    const bool TriesX11 = ByDefault || Platform.contains(QLatin1String("xcb"));
    const bool TriesWayland = Platform.contains(QLatin1String("wayland")) ||
                              (ByDefault && Environment.SessionType == QLatin1String("wayland"));
    if (!TriesX11 && !TriesWayland)
        return QStringLiteral("%1: Qt's platform \"%2\" could not start. Run it from a desktop "
                              "session without -platform or QT_QPA_PLATFORM; "
                              "QT_DEBUG_PLUGINS=1 shows what Qt tried.")
            .arg(Program, Platform);

    QStringList Displays;
    if (TriesWayland)
    {
        // Wayland's own default socket name.
        const QString Wayland = Environment.WaylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                                     : Environment.WaylandDisplay;
        Displays << QStringLiteral("the Wayland display \"%1\"").arg(Wayland);
    }
    const QString X11 = CommandLine.Display.isEmpty() ? Environment.Display : CommandLine.Display;
    if (TriesX11)
    {
        Displays << (X11.isEmpty() ? QStringLiteral("an X11 display (DISPLAY is not set)")
                                   : QStringLiteral("the display \"%1\"").arg(X11));
    }
    return QStringLiteral("%1: cannot open %2. Run it from a desktop session, or under xvfb-run "
                          "for a virtual display%3.")
        .arg(Program, Displays.join(QLatin1String(" or ")),
             TriesX11 ? QString() : QStringLiteral(" with -platform xcb"));
}

TPlatformStartGuard::TPlatformStartGuard(const QString& FailureLine)
    : FHeld(std::make_unique<THeldMessages>())
{
    FHeld->FailureLine = (FailureLine + u'\n').toLocal8Bit();
    FHeld->ShowQtsAccount = qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0;
    THeldMessages* None = nullptr;
    [[maybe_unused]] const bool Alone = GHeldMessages.compare_exchange_strong(None, FHeld.get());
    assert(Alone && "one TPlatformStartGuard at a time");
    FHeld->Previous = qInstallMessageHandler(HoldMessage);
}

TPlatformStartGuard::~TPlatformStartGuard()
{
    Succeeded();
}

void TPlatformStartGuard::Succeeded()
{
    if (GHeldMessages.load() != FHeld.get())
        return;
    qInstallMessageHandler(FHeld->Previous);
    std::vector<THeldMessage> Messages;
    {
        std::lock_guard Guard(FHeld->Lock);
        FHeld->Released = true;
        Messages.swap(FHeld->Messages);
    }
    for (const THeldMessage& Message : Messages)
    {
        const QMessageLogContext Context(THeldMessage::Pointer(Message.File), Message.Line,
                                         THeldMessage::Pointer(Message.Function),
                                         THeldMessage::Pointer(Message.Category));
        qt_message_output(Message.Type, Context, Message.Text);
    }
    GHeldMessages.store(nullptr);
}

} // namespace vorlane
