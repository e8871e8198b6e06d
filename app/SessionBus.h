// SPDX-License-Identifier: MIT
#pragma once
// No session bus of the program's own. Qt reaches the accessibility bridge
// through the session bus, which libdbus finds in DBUS_SESSION_BUS_ADDRESS
// or, where that is unset, at $XDG_RUNTIME_DIR/bus; where neither names one
// it autolaunches a bus (dbus-launch), which writes ~/.dbus/session-bus, a
// socket in /tmp and $XDG_RUNTIME_DIR/dbus-1, and outlives a program that is
// killed. Qt 6.4 has no switch of its own for this: it leaves the address to
// libdbus. So where no bus is named and none is there, the address is set to
// "disabled:" before the application is made: newer libdbus reads it as no
// bus at all, Debian 12's (1.14) as an address of a kind it does not know;
// either way it connects nowhere and launches nothing, and the program runs
// without the bridge, saying nothing.

namespace vorlane
{

// Before the application: sets DBUS_SESSION_BUS_ADDRESS to "disabled:" where
// it is unset or empty and $XDG_RUNTIME_DIR/bus is no socket of this user's.
void StartNoSessionBus();

} // namespace vorlane
