// SPDX-License-Identifier: MIT
// What one start of a program costs: starts PROGRAM on the X display in
// DISPLAY, waits for its window to be mapped, reads the program's resident
// memory right then, and asks the window to close as a window manager does
// (WM_DELETE_WINDOW, what the close box sends). Expects the program to end
// with exit code 0.
//
//     StartCost [--settle-ms MS] PROGRAM
//
// The window is the first top-level window of the program's process
// (_NET_WM_PID) to be mapped; with no window manager, top-level windows are
// the root's own children, so their maps are heard on the root. With
// --settle-ms the memory is read once more MS milliseconds after the map,
// before the close.
//
// It prints key=value lines, for scripts to read: the time from the launch to
// the map (mapped_ms), the processor time the program's main thread had had by
// then (main_thread_cpu_ms), the resident memory read right after the map,
// whole and in its parts (vmrss_kib, rss_anon_kib, rss_file_kib,
// rss_shmem_kib), with --settle-ms the resident memory then
// (settled_vmrss_kib), the time from the close request to the program's end
// (close_to_exit_ms) and its exit code (exit_code). Figures are for
// measurement and never judged here. Exit code 0 when the window was mapped
// and the program ended with exit code 0.

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

extern char** environ;

namespace
{

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kConnectLimit = 5s;
constexpr auto kMapLimit = 30s;
constexpr auto kExitLimit = 30s;
constexpr auto kPollInterval = 1ms;

template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> TReply<T> Owned(T* Reply)
{
    return TReply<T>(Reply, &std::free);
}

using TConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// An X server refuses connections for a moment while it resets after its
// last client left, so a refusal is tried again until Deadline.
TConnection Connect(TClock::time_point Deadline)
{
    for (;;)
    {
        TConnection Connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
        if (!xcb_connection_has_error(Connection.get()))
            return Connection;
        if (TClock::now() >= Deadline)
            return TConnection(nullptr, &xcb_disconnect);
        std::this_thread::sleep_for(10ms);
    }
}

xcb_atom_t Atom(xcb_connection_t* Connection, std::string_view Name)
{
    const auto Reply = Owned(xcb_intern_atom_reply(
        Connection,
        xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(Name.size()), Name.data()),
        nullptr));
    return Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> WindowPid(xcb_connection_t* Connection, xcb_window_t Window,
                                       xcb_atom_t NetWmPid)
{
    const auto Reply = Owned(xcb_get_property_reply(
        Connection, xcb_get_property(Connection, 0, Window, NetWmPid, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!Reply || Reply->format != 32 || xcb_get_property_value_length(Reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(Reply.get()));
}

// The next event, or none once Deadline has passed or the connection broke.
TReply<xcb_generic_event_t> NextEvent(xcb_connection_t* Connection, TClock::time_point Deadline)
{
    for (;;)
    {
        if (auto Event = Owned(xcb_poll_for_event(Connection)))
            return Event;
        const auto Left =
            std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now());
        if (Left <= 0ms || xcb_connection_has_error(Connection))
            return Owned<xcb_generic_event_t>(nullptr);
        pollfd Socket{xcb_get_file_descriptor(Connection), POLLIN, 0};
        poll(&Socket, 1, static_cast<int>(Left.count()) + 1);
    }
}

struct TMap
{
    xcb_window_t Window;
    TClock::time_point Heard; // when the map's event arrived
};

// The first map of a window of process Pid from now on.
std::optional<TMap> AwaitMap(xcb_connection_t* Connection, pid_t Pid, xcb_atom_t NetWmPid,
                             TClock::time_point Deadline)
{
    while (const auto Event = NextEvent(Connection, Deadline))
    {
        const TClock::time_point Heard = TClock::now();
        if ((Event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* Map = reinterpret_cast<const xcb_map_notify_event_t*>(Event.get());
        if (Map->override_redirect)
            continue;
        if (WindowPid(Connection, Map->window, NetWmPid) == static_cast<std::uint32_t>(Pid))
            return TMap{Map->window, Heard};
    }
    return std::nullopt;
}

// The "kB" fields of /proc/PID/status, such as VmRSS and RssAnon.
std::map<std::string, long> MemoryStatus(pid_t Pid)
{
    std::map<std::string, long> Fields;
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    std::string Line;
    while (std::getline(Status, Line))
    {
        const auto Colon = Line.find(':');
        if (Colon == std::string::npos || !Line.ends_with(" kB"))
            continue;
        Fields[Line.substr(0, Colon)] = std::strtol(Line.c_str() + Colon + 1, nullptr, 10);
    }
    return Fields;
}

// The processor time the process's main thread has had so far, from
// /proc/PID/schedstat (nanoseconds on the processor, waiting, time slices).
std::optional<double> MainThreadMilliseconds(pid_t Pid)
{
    std::ifstream Schedule("/proc/" + std::to_string(Pid) + "/schedstat");
    long long Nanoseconds = 0;
    if (!(Schedule >> Nanoseconds))
        return std::nullopt;
    return static_cast<double>(Nanoseconds) / 1e6;
}

void SendDeleteWindow(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Protocols,
                      xcb_atom_t DeleteWindow)
{
    xcb_client_message_event_t Message;
    std::memset(&Message, 0, sizeof Message);
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = Window;
    Message.type = Protocols;
    Message.data.data32[0] = DeleteWindow;
    Message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(Connection, 0, Window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&Message));
    xcb_flush(Connection);
}

// The child's status once it has ended, or nothing when it is still running
// at Deadline.
std::optional<int> WaitForExit(pid_t Child, TClock::time_point Deadline)
{
    for (;;)
    {
        int Status = 0;
        const pid_t Ended = waitpid(Child, &Status, WNOHANG);
        if (Ended == Child)
            return Status;
        if (Ended < 0 || TClock::now() >= Deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

double Milliseconds(TClock::duration Span)
{
    return std::chrono::duration<double, std::milli>(Span).count();
}

int Fail(pid_t Child, const std::string& Why)
{
    std::cerr << "FAILED: " << Why << '\n';
    if (Child > 0)
    {
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
    }
    return 1;
}

struct TOptions
{
    std::optional<std::chrono::milliseconds> Settle;
    const char* Program = nullptr;
};

std::optional<TOptions> ReadOptions(int argc, char* argv[])
{
    TOptions Options;
    for (int Index = 1; Index < argc; ++Index)
    {
        const std::string_view Word = argv[Index];
        if (Word == "--settle-ms" && Index + 1 < argc)
            Options.Settle = std::chrono::milliseconds(std::atoi(argv[++Index]));
        else if (!Options.Program && !Word.starts_with("--"))
            Options.Program = argv[Index];
        else
            return std::nullopt;
    }
    if (!Options.Program || (Options.Settle && Options.Settle->count() < 0))
        return std::nullopt;
    return Options;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<TOptions> Options = ReadOptions(argc, argv);
    if (!Options)
    {
        std::cerr << "usage: " << argv[0] << " [--settle-ms MS] PROGRAM\n";
        return 2;
    }

    const TConnection Connection = Connect(TClock::now() + kConnectLimit);
    if (!Connection)
        return Fail(0, "no X display in DISPLAY");
    xcb_connection_t* const X = Connection.get();
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    const xcb_atom_t NetWmPid = Atom(X, "_NET_WM_PID");
    const xcb_atom_t Protocols = Atom(X, "WM_PROTOCOLS");
    const xcb_atom_t DeleteWindow = Atom(X, "WM_DELETE_WINDOW");
    // Checked, so that the server listens before the program starts and no
    // map goes unheard.
    const std::uint32_t RootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (const auto Error = Owned(xcb_request_check(
            X, xcb_change_window_attributes_checked(X, Root, XCB_CW_EVENT_MASK, &RootEvents))))
        return Fail(0, "cannot listen to the root window's maps");

    pid_t Child = 0;
    char* ChildArguments[] = {const_cast<char*>(Options->Program), nullptr};
    const TClock::time_point Launched = TClock::now();
    if (posix_spawn(&Child, Options->Program, nullptr, nullptr, ChildArguments, environ) != 0)
        return Fail(0, std::string("cannot start ") + Options->Program);

    const std::optional<TMap> Map = AwaitMap(X, Child, NetWmPid, TClock::now() + kMapLimit);
    const std::map<std::string, long> Memory = MemoryStatus(Child);
    const std::optional<double> MainThread = MainThreadMilliseconds(Child);
    if (!Map)
        return Fail(Child, "no window of the program was mapped");
    if (!Memory.contains("VmRSS"))
        return Fail(Child, "no VmRSS in the program's status");
    std::optional<long> Settled;
    if (Options->Settle)
    {
        std::this_thread::sleep_for(*Options->Settle);
        Settled = MemoryStatus(Child)["VmRSS"];
    }

    const TClock::time_point Asked = TClock::now();
    SendDeleteWindow(X, Map->Window, Protocols, DeleteWindow);
    const std::optional<int> Status = WaitForExit(Child, Asked + kExitLimit);
    const TClock::time_point Ended = TClock::now();
    if (!Status)
        return Fail(Child, "the program did not end after the close request");

    const auto Field = [&Memory](const char* Name)
    {
        const auto Found = Memory.find(Name);
        return Found == Memory.end() ? 0 : Found->second;
    };
    std::cout << "mapped_ms=" << Milliseconds(Map->Heard - Launched) << '\n'
              << "main_thread_cpu_ms=" << MainThread.value_or(0) << '\n'
              << "vmrss_kib=" << Field("VmRSS") << '\n'
              << "rss_anon_kib=" << Field("RssAnon") << '\n'
              << "rss_file_kib=" << Field("RssFile") << '\n'
              << "rss_shmem_kib=" << Field("RssShmem") << '\n';
    if (Settled)
        std::cout << "settled_vmrss_kib=" << *Settled << '\n';
    std::cout << "close_to_exit_ms=" << Milliseconds(Ended - Asked) << '\n';
    if (!WIFEXITED(*Status))
        return Fail(0, "the program was ended by signal " + std::to_string(WTERMSIG(*Status)));
    std::cout << "exit_code=" << WEXITSTATUS(*Status) << '\n';
    if (WEXITSTATUS(*Status) != 0)
        return Fail(0, "exit code " + std::to_string(WEXITSTATUS(*Status)));
    return 0;
}
