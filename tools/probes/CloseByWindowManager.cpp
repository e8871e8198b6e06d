// SPDX-License-Identifier: MIT
// Starts a program on the X display in DISPLAY, waits until its window is on
// the screen, then acts as a window manager would: pings it (_NET_WM_PING)
// and asks it to close (WM_DELETE_WINDOW, what the close box sends). Expects
// the window to be of fixed size, to answer every ping, to leave the screen
// after the close request and the program to end with exit code 0.
//
//     CloseByWindowManager [--pings COUNT] [--ping-interval-ms MS] [--at-rest]
//                          PROGRAM [ARGUMENTS...]
//
// The window is the program's own, found by _NET_WM_PID. With --pings it is
// pinged COUNT times, a ping every MS milliseconds (20 by default) or right
// after the answer to the one before when that comes later; without, once.
// With --at-rest the close request waits until the program's estimator rests
// (its figure settled): until no thread of the program in the idle class is
// running or waiting to run, for half a second on end, as /proc tells.
//
// It prints its figures as key=value lines, for scripts to read: how long the
// window took to appear (shown_ms), the ping answers (ping_count,
// ping_median_ms, ping_p99_ms, ping_max_ms), with --at-rest how long after
// the pings the worker was seen resting (rest_ms), how long after the close
// request the window left the screen (close_to_hidden_ms) and the program
// ended (close_to_exit_ms), the program's peak resident memory (peak_rss_kib)
// and its exit code (exit_code). Figures are for measurement and never
// judged here. Exit code 0 when every check passed.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

extern char** environ;

namespace
{

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kConnectLimit = 5s;
constexpr auto kAppearLimit = 30s;
constexpr auto kPingLimit = 10s;
constexpr auto kHideLimit = 10s;
constexpr auto kExitLimit = 30s;
constexpr auto kRestLimit = 600s;
constexpr auto kRestHeld = 500ms;
constexpr auto kRestPoll = 10ms;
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

// The 32-bit words of a property; none when it is missing or of other words.
std::vector<std::uint32_t> Words(xcb_connection_t* Connection, xcb_window_t Window,
                                 xcb_atom_t Property)
{
    const auto Reply = Owned(xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, Window, Property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    if (!Reply || Reply->format != 32)
        return {};
    const auto* First = static_cast<const std::uint32_t*>(xcb_get_property_value(Reply.get()));
    return {First, First + xcb_get_property_value_length(Reply.get()) / 4};
}

bool IsViewable(xcb_connection_t* Connection, xcb_window_t Window)
{
    const auto Reply = Owned(xcb_get_window_attributes_reply(
        Connection, xcb_get_window_attributes(Connection, Window), nullptr));
    return Reply && Reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A viewable top-level window of process Pid; with no window manager,
// top-level windows are the root's own children.
std::optional<xcb_window_t> FindWindow(xcb_connection_t* Connection, xcb_window_t Root, pid_t Pid,
                                       xcb_atom_t NetWmPid)
{
    const auto Tree =
        Owned(xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Root), nullptr));
    if (!Tree)
        return std::nullopt;
    const xcb_window_t* Children = xcb_query_tree_children(Tree.get());
    for (int Index = 0; Index < xcb_query_tree_children_length(Tree.get()); ++Index)
    {
        const xcb_window_t Child = Children[Index];
        const std::vector<std::uint32_t> Owner = Words(Connection, Child, NetWmPid);
        if (!Owner.empty() && Owner[0] == static_cast<std::uint32_t>(Pid) &&
            IsViewable(Connection, Child))
            return Child;
    }
    return std::nullopt;
}

// Whether the window's size hints pin it to the size it has: its minimum and
// its maximum both equal to its geometry.
bool HasFixedSize(xcb_connection_t* Connection, xcb_window_t Window)
{
    constexpr std::uint32_t kMinSize = 1u << 4, kMaxSize = 1u << 5;
    const std::vector<std::uint32_t> Hints = Words(Connection, Window, XCB_ATOM_WM_NORMAL_HINTS);
    const auto Geometry =
        Owned(xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Window), nullptr));
    if (Hints.size() < 9 || !Geometry ||
        (Hints[0] & (kMinSize | kMaxSize)) != (kMinSize | kMaxSize))
        return false;
    return Hints[5] == Geometry->width && Hints[6] == Geometry->height &&
           Hints[7] == Geometry->width && Hints[8] == Geometry->height;
}

bool SupportsProtocol(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Protocols,
                      xcb_atom_t Protocol)
{
    const std::vector<std::uint32_t> Atoms = Words(Connection, Window, Protocols);
    return std::find(Atoms.begin(), Atoms.end(), Protocol) != Atoms.end();
}

// A WM_PROTOCOLS message as a window manager sends it: Protocol names the
// request (WM_DELETE_WINDOW, _NET_WM_PING), Stamp tells pings apart, the
// third word names the window.
void SendProtocol(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Protocols,
                  xcb_atom_t Protocol, std::uint32_t Stamp = XCB_CURRENT_TIME)
{
    xcb_client_message_event_t Message;
    std::memset(&Message, 0, sizeof Message);
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = Window;
    Message.type = Protocols;
    Message.data.data32[0] = Protocol;
    Message.data.data32[1] = Stamp;
    Message.data.data32[2] = Window;
    xcb_send_event(Connection, 0, Window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&Message));
    xcb_flush(Connection);
}

// The answer to a ping comes back to the root window, where this client
// listens for substructure events.
bool AwaitPong(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Ping,
               std::uint32_t Stamp, TClock::time_point Deadline)
{
    while (TClock::now() < Deadline)
    {
        const auto Event = Owned(xcb_poll_for_event(Connection));
        if (!Event)
        {
            if (xcb_connection_has_error(Connection))
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        if ((Event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto* Message = reinterpret_cast<const xcb_client_message_event_t*>(Event.get());
        if (Message->data.data32[0] == Ping && Message->data.data32[1] == Stamp &&
            Message->data.data32[2] == Window)
            return true;
    }
    return false;
}

double Milliseconds(TClock::duration Span)
{
    return std::chrono::duration<double, std::milli>(Span).count();
}

// The value at fraction Rank (0..1) of the sorted values, nearest rank.
double Percentile(std::vector<double> Values, double Rank)
{
    std::sort(Values.begin(), Values.end());
    const auto Index =
        static_cast<std::size_t>(Rank * static_cast<double>(Values.size() - 1) + 0.5);
    return Values[std::min(Index, Values.size() - 1)];
}

// The child's status once it has ended, or nothing when it is still running
// at Deadline. Its resource use lands in Usage.
std::optional<int> WaitForExit(pid_t Child, TClock::time_point Deadline, rusage& Usage)
{
    for (;;)
    {
        int Status = 0;
        const pid_t Ended = wait4(Child, &Status, WNOHANG, &Usage);
        if (Ended == Child)
            return Status;
        if (Ended < 0 || TClock::now() >= Deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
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

// Whether some thread of process Pid is in the idle scheduling class and
// running or waiting for the processor; nothing when the process is gone.
std::optional<bool> IdleThreadRuns(pid_t Pid)
{
    std::error_code Error;
    const std::filesystem::path Tasks = "/proc/" + std::to_string(Pid) + "/task";
    std::filesystem::directory_iterator Task(Tasks, Error);
    if (Error)
        return std::nullopt;
    for (const std::filesystem::directory_entry& Entry : Task)
    {
        std::ifstream Stat(Entry.path() / "stat");
        std::string Line;
        if (!std::getline(Stat, Line))
            continue; // the thread has just ended
        // pid (comm) state ...: the fields after the name, whatever it holds;
        // the 41st field of the line, the policy, is the 39th of these.
        const std::size_t Name = Line.rfind(')');
        if (Name == std::string::npos)
            continue;
        std::vector<std::string> Fields;
        std::size_t From = Name + 2;
        while (From < Line.size())
        {
            const std::size_t Blank = Line.find(' ', From);
            Fields.push_back(Line.substr(From, Blank - From));
            From = Blank == std::string::npos ? Line.size() : Blank + 1;
        }
        if (Fields.size() > 38 && std::atoi(Fields[38].c_str()) == SCHED_IDLE && Fields[0] == "R")
            return true;
    }
    return false;
}

// Waits until no idle thread of Child has run for kRestHeld on end, and
// returns when that quiet began; nothing when the program ends first or no
// rest comes within kRestLimit.
std::optional<TClock::time_point> AwaitRest(pid_t Child)
{
    const TClock::time_point Deadline = TClock::now() + kRestLimit;
    TClock::time_point Quiet = TClock::now();
    while (TClock::now() < Deadline)
    {
        const std::optional<bool> Runs = IdleThreadRuns(Child);
        if (!Runs)
            return std::nullopt;
        const TClock::time_point Now = TClock::now();
        if (*Runs)
            Quiet = Now;
        else if (Now - Quiet >= kRestHeld)
            return Quiet;
        std::this_thread::sleep_for(kRestPoll);
    }
    return std::nullopt;
}

struct TOptions
{
    int Pings = 1;
    std::chrono::milliseconds PingInterval{20};
    bool AtRest = false;
    // The program and its arguments, as posix_spawn takes them.
    std::vector<char*> Command;
};

std::optional<TOptions> ReadOptions(int argc, char* argv[])
{
    TOptions Options;
    int Index = 1;
    for (; Index < argc; ++Index)
    {
        const std::string_view Word = argv[Index];
        const bool HasValue = Index + 1 < argc;
        if (Word == "--pings" && HasValue)
            Options.Pings = std::atoi(argv[++Index]);
        else if (Word == "--ping-interval-ms" && HasValue)
            Options.PingInterval = std::chrono::milliseconds(std::atoi(argv[++Index]));
        else if (Word == "--at-rest")
            Options.AtRest = true;
        else if (!Word.starts_with("--"))
            break;
        else
            return std::nullopt;
    }
    Options.Command.assign(argv + Index, argv + argc);
    if (Options.Command.empty() || Options.Pings < 1 || Options.PingInterval.count() < 0)
        return std::nullopt;
    Options.Command.push_back(nullptr);
    return Options;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<TOptions> Options = ReadOptions(argc, argv);
    if (!Options)
    {
        std::cerr
            << "usage: " << argv[0]
            << " [--pings COUNT] [--ping-interval-ms MS] [--at-rest] PROGRAM [ARGUMENTS...]\n";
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
    const xcb_atom_t Ping = Atom(X, "_NET_WM_PING");
    // Qt versions differ in the mask they answer a ping with: listen to both.
    const std::uint32_t RootEvents =
        XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(X, Root, XCB_CW_EVENT_MASK, &RootEvents);

    const TClock::time_point Started = TClock::now();
    pid_t Child = 0;
    const char* const Program = Options->Command.front();
    if (posix_spawn(&Child, Program, nullptr, nullptr, Options->Command.data(), environ) != 0)
        return Fail(0, std::string("cannot start ") + Program);

    std::optional<xcb_window_t> Window;
    rusage Usage{};
    while (!(Window = FindWindow(X, Root, Child, NetWmPid)))
    {
        if (WaitForExit(Child, TClock::now(), Usage))
            return Fail(0, "the program ended before its window appeared");
        if (TClock::now() - Started > kAppearLimit)
            return Fail(Child, "no window of the program appeared");
        std::this_thread::sleep_for(kPollInterval);
    }
    const TClock::time_point Appeared = TClock::now();

    if (!HasFixedSize(X, *Window))
        return Fail(Child, "the window's size hints do not fix it to its size");
    if (!SupportsProtocol(X, *Window, Protocols, DeleteWindow))
        return Fail(Child, "the window does not take WM_DELETE_WINDOW");
    if (!SupportsProtocol(X, *Window, Protocols, Ping))
        return Fail(Child, "the window does not answer _NET_WM_PING");

    std::vector<double> Answers;
    TClock::time_point NextPing = TClock::now();
    for (int Index = 0; Index < Options->Pings; ++Index)
    {
        std::this_thread::sleep_until(NextPing);
        const TClock::time_point Sent = TClock::now();
        NextPing = Sent + Options->PingInterval;
        const auto Stamp = static_cast<std::uint32_t>(Index + 1);
        SendProtocol(X, *Window, Protocols, Ping, Stamp);
        if (!AwaitPong(X, *Window, Ping, Stamp, Sent + kPingLimit))
            return Fail(Child, "ping " + std::to_string(Index + 1) + " was not answered");
        Answers.push_back(Milliseconds(TClock::now() - Sent));
    }

    const TClock::time_point Pinged = TClock::now();
    std::optional<TClock::time_point> Rested;
    if (Options->AtRest && !(Rested = AwaitRest(Child)))
        return Fail(Child, "the program's estimator did not come to rest");

    const TClock::time_point Asked = TClock::now();
    SendProtocol(X, *Window, Protocols, DeleteWindow);
    while (IsViewable(X, *Window))
    {
        if (TClock::now() - Asked > kHideLimit)
            return Fail(Child, "the window stayed on the screen after the close request");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const TClock::time_point Hidden = TClock::now();
    const std::optional<int> Status = WaitForExit(Child, Asked + kExitLimit, Usage);
    const TClock::time_point Ended = TClock::now();
    if (!Status)
        return Fail(Child, "the program did not end after the close request");

    std::cout << "shown_ms=" << Milliseconds(Appeared - Started) << '\n'
              << "ping_count=" << Answers.size() << '\n'
              << "ping_median_ms=" << Percentile(Answers, 0.5) << '\n'
              << "ping_p99_ms=" << Percentile(Answers, 0.99) << '\n'
              << "ping_max_ms=" << Percentile(Answers, 1.0) << '\n';
    if (Options->AtRest)
        std::cout << "rest_ms=" << Milliseconds(*Rested - Pinged) << '\n';
    std::cout << "close_to_hidden_ms=" << Milliseconds(Hidden - Asked) << '\n'
              << "close_to_exit_ms=" << Milliseconds(Ended - Asked) << '\n'
              << "peak_rss_kib=" << Usage.ru_maxrss << '\n';
    if (!WIFEXITED(*Status))
        return Fail(0, "the program was ended by signal " + std::to_string(WTERMSIG(*Status)));
    std::cout << "exit_code=" << WEXITSTATUS(*Status) << '\n';
    if (WEXITSTATUS(*Status) != 0)
        return Fail(0, "exit code " + std::to_string(WEXITSTATUS(*Status)));
    return 0;
}
