// Starts a program on the X display in DISPLAY, waits until its window with
// the given title is on the screen, asks it to close the way a window
// manager does (a WM_DELETE_WINDOW client message, what the close box sends)
// and expects the program to end with exit code 0.
//
//     CloseByWindowManager PROGRAM TITLE [WIDTH HEIGHT]
//
// With WIDTH and HEIGHT the window's client area must have that size. Once
// the window is on the screen the program must also answer a window
// manager's ping (_NET_WM_PING), which proves its event loop is running past
// the first paint. It prints how long the window took to appear and to
// answer, how long the program took to end after the close request, and its
// peak resident memory: figures for measurement, never judged here. Exit code
// 0 when every check passed.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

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
constexpr auto kExitLimit = 10s;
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

std::string TextProperty(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Property)
{
    const auto Reply = Owned(xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, Window, Property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!Reply || Reply->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(Reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(Reply.get())));
}

bool IsViewable(xcb_connection_t* Connection, xcb_window_t Window)
{
    const auto Reply = Owned(xcb_get_window_attributes_reply(
        Connection, xcb_get_window_attributes(Connection, Window), nullptr));
    return Reply && Reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A viewable top-level window titled Title; with no window manager, top-level
// windows are the root's own children.
std::optional<xcb_window_t> FindWindow(xcb_connection_t* Connection, xcb_window_t Root,
                                       const std::string& Title, xcb_atom_t NetWmName)
{
    const auto Tree =
        Owned(xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Root), nullptr));
    if (!Tree)
        return std::nullopt;
    const xcb_window_t* Children = xcb_query_tree_children(Tree.get());
    for (int Index = 0; Index < xcb_query_tree_children_length(Tree.get()); ++Index)
    {
        const xcb_window_t Child = Children[Index];
        if ((TextProperty(Connection, Child, NetWmName) == Title ||
             TextProperty(Connection, Child, XCB_ATOM_WM_NAME) == Title) &&
            IsViewable(Connection, Child))
            return Child;
    }
    return std::nullopt;
}

bool SupportsProtocol(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Protocols,
                      xcb_atom_t Protocol)
{
    const auto Reply = Owned(xcb_get_property_reply(
        Connection, xcb_get_property(Connection, 0, Window, Protocols, XCB_ATOM_ATOM, 0, 32),
        nullptr));
    if (!Reply || Reply->format != 32)
        return false;
    const auto* Atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(Reply.get()));
    const int Count = xcb_get_property_value_length(Reply.get()) / 4;
    for (int Index = 0; Index < Count; ++Index)
        if (Atoms[Index] == Protocol)
            return true;
    return false;
}

// A WM_PROTOCOLS message as a window manager sends it: Protocol names the
// request (WM_DELETE_WINDOW, _NET_WM_PING), the third word the window.
void SendProtocol(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Protocols,
                  xcb_atom_t Protocol)
{
    xcb_client_message_event_t Message;
    std::memset(&Message, 0, sizeof Message);
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = Window;
    Message.type = Protocols;
    Message.data.data32[0] = Protocol;
    Message.data.data32[1] = XCB_CURRENT_TIME;
    Message.data.data32[2] = Window;
    xcb_send_event(Connection, 0, Window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&Message));
    xcb_flush(Connection);
}

// The answer to a ping comes back to the root window, where this client
// listens for substructure events.
bool AwaitPong(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Ping,
               TClock::time_point Deadline)
{
    while (TClock::now() < Deadline)
    {
        const auto Event = Owned(xcb_poll_for_event(Connection));
        if (!Event)
        {
            if (xcb_connection_has_error(Connection))
                return false;
            std::this_thread::sleep_for(kPollInterval);
            continue;
        }
        if ((Event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto* Message = reinterpret_cast<const xcb_client_message_event_t*>(Event.get());
        if (Message->data.data32[0] == Ping && Message->data.data32[2] == Window)
            return true;
    }
    return false;
}

double Milliseconds(TClock::duration Span)
{
    return std::chrono::duration<double, std::milli>(Span).count();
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

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 5)
    {
        std::cerr << "usage: " << argv[0] << " PROGRAM TITLE [WIDTH HEIGHT]\n";
        return 2;
    }
    const std::string Title = argv[2];

    const TConnection Connection = Connect(TClock::now() + kConnectLimit);
    if (!Connection)
        return Fail(0, "no X display in DISPLAY");
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection.get())).data->root;
    const xcb_atom_t NetWmName = Atom(Connection.get(), "_NET_WM_NAME");
    const xcb_atom_t Protocols = Atom(Connection.get(), "WM_PROTOCOLS");
    const xcb_atom_t DeleteWindow = Atom(Connection.get(), "WM_DELETE_WINDOW");
    const xcb_atom_t Ping = Atom(Connection.get(), "_NET_WM_PING");
    // Qt versions differ in the mask they answer a ping with: listen to both.
    const std::uint32_t RootEvents =
        XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(Connection.get(), Root, XCB_CW_EVENT_MASK, &RootEvents);

    const TClock::time_point Started = TClock::now();
    pid_t Child = 0;
    char* ChildArguments[] = {argv[1], nullptr};
    if (posix_spawn(&Child, argv[1], nullptr, nullptr, ChildArguments, environ) != 0)
        return Fail(0, std::string("cannot start ") + argv[1]);

    std::optional<xcb_window_t> Window;
    rusage Usage{};
    while (!(Window = FindWindow(Connection.get(), Root, Title, NetWmName)))
    {
        if (const std::optional<int> Status = WaitForExit(Child, TClock::now(), Usage))
            return Fail(0, "the program ended before its window appeared");
        if (TClock::now() - Started > kAppearLimit)
            return Fail(Child, "no window titled \"" + Title + "\" appeared");
        std::this_thread::sleep_for(kPollInterval);
    }
    const TClock::time_point Appeared = TClock::now();

    if (argc == 5)
    {
        const auto Geometry = Owned(xcb_get_geometry_reply(
            Connection.get(), xcb_get_geometry(Connection.get(), *Window), nullptr));
        const int Width = std::atoi(argv[3]), Height = std::atoi(argv[4]);
        if (!Geometry || Geometry->width != Width || Geometry->height != Height)
            return Fail(Child, "the window's client area is not " + std::to_string(Width) + "x" +
                                   std::to_string(Height));
    }
    if (!SupportsProtocol(Connection.get(), *Window, Protocols, DeleteWindow))
        return Fail(Child, "the window does not take WM_DELETE_WINDOW");
    if (!SupportsProtocol(Connection.get(), *Window, Protocols, Ping))
        return Fail(Child, "the window does not answer _NET_WM_PING");
    SendProtocol(Connection.get(), *Window, Protocols, Ping);
    if (!AwaitPong(Connection.get(), *Window, Ping, TClock::now() + kPingLimit))
        return Fail(Child, "the program does not answer a ping");
    const TClock::time_point Answered = TClock::now();

    const TClock::time_point Asked = TClock::now();
    SendProtocol(Connection.get(), *Window, Protocols, DeleteWindow);
    const std::optional<int> Status = WaitForExit(Child, Asked + kExitLimit, Usage);
    const TClock::time_point Ended = TClock::now();
    if (!Status)
        return Fail(Child, "the program did not end after the close request");

    std::cout << "window shown after " << Milliseconds(Appeared - Started)
              << " ms; ping answered after " << Milliseconds(Answered - Started) << " ms; ended "
              << Milliseconds(Ended - Asked) << " ms after the close request; peak resident "
              << Usage.ru_maxrss << " KiB\n";
    if (!WIFEXITED(*Status))
        return Fail(0, "the program was ended by signal " + std::to_string(WTERMSIG(*Status)));
    if (WEXITSTATUS(*Status) != 0)
        return Fail(0, "exit code " + std::to_string(WEXITSTATUS(*Status)));
    std::cout << "exit code 0\n";
    return 0;
}
