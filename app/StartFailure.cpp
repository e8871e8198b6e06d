// SPDX-License-Identifier: MIT
#include "app/StartFailure.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QLoggingCategory>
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
    bool ForFailureOnly;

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
    QString DisplayLine;
    QString QtLine;
    bool ShowQtsAccount = false; // QT_DEBUG_PLUGINS: Qt's whole account
    QtMessageHandler Previous = nullptr;
    QLoggingCategory::CategoryFilter PreviousFilter = nullptr;
    std::atomic<bool> LoaderReasonsWanted{false}; // shown anyway, by the rules in force
    std::mutex Lock;                              // guards Messages and Released
    std::vector<THeldMessage> Messages;
    bool Released = false;
};

namespace
{

// Qt's message handler and category filter are bare functions: the guard
// they serve is reached through this pointer, set only while a guard is in
// place.
std::atomic<THeldMessages*> GHeldMessages{nullptr};

// Where Qt's library loader says why a library did not load; quiet unless
// asked for.
constexpr char kLoaderCategory[] = "qt.core.library";

// Where Qt's platform plugins say that no display answered: X11's, Wayland's.
constexpr const char* kDisplayRefusals[] = {"could not connect to display",
                                            "failed to create wl_display"};

void WriteText(const QString& Text)
{
    const QByteArray Bytes = Text.toLocal8Bit();
    std::fwrite(Bytes.constData(), 1, Bytes.size(), stderr);
}

bool IsLoaderReason(QtMsgType Type, const char* Category)
{
    return Type == QtDebugMsg && Category && std::strcmp(Category, kLoaderCategory) == 0;
}

// The loader's reasons are wanted for a failure's report: asked for while
// the guard stands, on top of the rules in force.
void AskForLoaderReasons(QLoggingCategory* Category)
{
    THeldMessages* Held = GHeldMessages.load();
    if (Held && Held->PreviousFilter)
        Held->PreviousFilter(Category);
    if (Held && std::strcmp(Category->categoryName(), kLoaderCategory) == 0)
    {
        Held->LoaderReasonsWanted.store(Category->isDebugEnabled());
        Category->setEnabled(QtDebugMsg, true);
    }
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
        std::vector<TStartMessage> Messages;
        {
            std::lock_guard Guard(Held->Lock);
            for (const THeldMessage& Message : Held->Messages)
                Messages.push_back({Message.Type, Message.Text, Message.ForFailureOnly});
        }
        WriteText(StartFailureReport(Messages, Text, Held->DisplayLine, Held->QtLine,
                                     Held->ShowQtsAccount));
        std::fflush(stderr);
        std::_Exit(kExitStartFailed);
    }
    const bool ForFailureOnly =
        IsLoaderReason(Type, Context.category) && !Held->LoaderReasonsWanted.load();
    {
        std::lock_guard Guard(Held->Lock);
        if (!Held->Released)
        {
            Held->Messages.push_back({Type, THeldMessage::Copy(Context.file), Context.line,
                                      THeldMessage::Copy(Context.function),
                                      THeldMessage::Copy(Context.category), Text, ForFailureOnly});
            return;
        }
    }
    // Came in while the guard was letting go: the handler is back in place.
    if (!ForFailureOnly)
        qt_message_output(Type, Context, Text);
}

} // namespace

TDisplayEnvironment ReadDisplayEnvironment()
{
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE")};
}

QString StartFailureLine(const QString& Program, const TCommandLine& CommandLine,
                         const TDisplayEnvironment& Environment, const TTranslations& Words)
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
        //: %1 is Qt's platform, e.g. "offscreen".
        return ProgramLine(Program,
                           Words
                               .translate("StartFailure",
                                          "Qt's platform \"%1\" could not start. Run it from a "
                                          "desktop session without -platform or QT_QPA_PLATFORM; "
                                          "QT_DEBUG_PLUGINS=1 shows what Qt tried.")
                               .arg(Platform),
                           Words);

    // Wayland's own default socket name.
    const QString Wayland = Environment.WaylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                                 : Environment.WaylandDisplay;
    const QString X11 = CommandLine.Display.isEmpty() ? Environment.Display : CommandLine.Display;
    QString Tried;
    if (!TriesX11)
    {
        //: %1 is the Wayland display, e.g. "wayland-0".
        Tried =
            Words.translate("StartFailure", "cannot open the Wayland display \"%1\".").arg(Wayland);
    }
    else if (X11.isEmpty())
    {
        //: %1 is the Wayland display, e.g. "wayland-0".
        Tried = TriesWayland ? Words
                                   .translate("StartFailure",
                                              "cannot open the Wayland display \"%1\" or an X11 "
                                              "display (DISPLAY is not set).")
                                   .arg(Wayland)
                             : Words.translate("StartFailure",
                                               "cannot open an X11 display (DISPLAY is not set).");
    }
    else if (TriesWayland)
    {
        //: %1 is the Wayland display, e.g. "wayland-0", %2 the X11 display, e.g. ":0".
        Tried = Words
                    .translate("StartFailure",
                               "cannot open the Wayland display \"%1\" or the display \"%2\".")
                    .arg(Wayland, X11);
    }
    else
    {
        //: %1 is the X11 display, e.g. ":0".
        Tried = Words.translate("StartFailure", "cannot open the display \"%1\".").arg(X11);
    }
    const QString Remedy =
        TriesX11 ? Words.translate("StartFailure", "Run it from a desktop session, or under "
                                                   "xvfb-run for a virtual display.")
                 : Words.translate("StartFailure", "Run it from a desktop session, or under "
                                                   "xvfb-run for a virtual display with -platform "
                                                   "xcb.");
    //: Two sentences: %1 the display that could not be opened, %2 how to get one.
    return ProgramLine(Program, Words.translate("StartFailure", "%1 %2").arg(Tried, Remedy), Words);
}

QString QtFailureLine(const QString& Program, const TTranslations& Words)
{
    //: %1 is the program's name as it was started.
    return ProgramLine(Program,
                       Words
                           .translate("StartFailure",
                                      "Qt could not start, as it says above. \"%1 --help\" and "
                                      "the manual page vorlane-dice-roller(6) tell how the program "
                                      "starts; QT_DEBUG_PLUGINS=1 shows what Qt tried.")
                           .arg(Program),
                       Words);
}

QString StartFailureReport(const std::vector<TStartMessage>& Held, const QString& Fatal,
                           const QString& DisplayLine, const QString& QtLine, bool ShowQtsAccount)
{
    const auto TellsRefusal = [](const QString& Text)
    {
        for (const char* Refusal : kDisplayRefusals)
            if (Text.contains(QLatin1String(Refusal), Qt::CaseInsensitive))
                return true;
        return false;
    };
    bool Refused = TellsRefusal(Fatal);
    for (const TStartMessage& Message : Held)
        Refused = Refused || TellsRefusal(Message.Text);

    QString Report;
    const auto Line = [&Report](const QString& Text)
    { Report += Text.endsWith(u'\n') ? Text : Text + u'\n'; };
    // Qt's own account: in full when asked for, else what it warned of and
    // the loader's reasons for a library that did not load.
    const bool Account = ShowQtsAccount || !Refused;
    if (Account)
    {
        for (const TStartMessage& Message : Held)
        {
            const bool Reason =
                Message.ForFailureOnly &&
                (Message.Text.contains(QLatin1String("cannot load"), Qt::CaseInsensitive) ||
                 Message.Text.contains(QLatin1String("failed"), Qt::CaseInsensitive));
            if (ShowQtsAccount ? !Message.ForFailureOnly || Reason
                               : Message.Type >= QtWarningMsg || Reason)
                Line(Message.Text);
        }
        Line(Fatal);
    }
    Line(Refused ? DisplayLine : QtLine);
    return Report;
}

TPlatformStartGuard::TPlatformStartGuard(const QString& DisplayLine, const QString& QtLine)
    : FHeld(std::make_unique<THeldMessages>())
{
    FHeld->DisplayLine = DisplayLine;
    FHeld->QtLine = QtLine;
    FHeld->ShowQtsAccount = qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0;
    THeldMessages* None = nullptr;
    [[maybe_unused]] const bool Alone = GHeldMessages.compare_exchange_strong(None, FHeld.get());
    assert(Alone && "one TPlatformStartGuard at a time");
    FHeld->Previous = qInstallMessageHandler(HoldMessage);
    FHeld->PreviousFilter = QLoggingCategory::installFilter(AskForLoaderReasons);
}

TPlatformStartGuard::~TPlatformStartGuard()
{
    Succeeded();
}

void TPlatformStartGuard::Succeeded()
{
    if (GHeldMessages.load() != FHeld.get())
        return;
    QLoggingCategory::installFilter(FHeld->PreviousFilter);
    qInstallMessageHandler(FHeld->Previous);
    std::vector<THeldMessage> Messages;
    {
        std::lock_guard Guard(FHeld->Lock);
        FHeld->Released = true;
        Messages.swap(FHeld->Messages);
    }
    for (const THeldMessage& Message : Messages)
    {
        if (Message.ForFailureOnly)
            continue;
        const QMessageLogContext Context(THeldMessage::Pointer(Message.File), Message.Line,
                                         THeldMessage::Pointer(Message.Function),
                                         THeldMessage::Pointer(Message.Category));
        qt_message_output(Message.Type, Context, Message.Text);
    }
    GHeldMessages.store(nullptr);
}

} // namespace vorlane
