#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program's start: its answers to the command line, and what it says
when it cannot open a display or its window cannot be made.

    start_up_test.py PROGRAM SHIM VERSION CASE

Runs PROGRAM once as CASE (one of CASES below) with no display in its
environment unless the case gives one, and checks the exit code, standard
output and standard error. A case never ends by a signal: an abort (Qt's
qFatal, std::terminate) fails it, whatever it printed. SHIM is the library
that makes the window's constructor throw std::bad_alloc when preloaded;
VERSION is the project's version.
"""

import contextlib
import json
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import speak_english, start_x_server, stop  # noqa: E402

PATIENCE = 60  # seconds; a start that fails ends in well under one


def fail(why):
    print("FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def free_display():
    """A display number no X server has: no socket, no lock, no abstract socket."""
    with open("/proc/net/unix") as table:
        sockets = table.read()
    for number in range(600, 700):
        if (not os.path.exists("/tmp/.X11-unix/X%d" % number)
                and not os.path.exists("/tmp/.X%d-lock" % number)
                and "@/tmp/.X11-unix/X%d\n" % number not in sockets):
            return ":%d" % number
    fail("no free display number in 600-699")


@contextlib.contextmanager
def working_display(work):
    """An X server of the test's own that answers, as a display name."""
    if shutil.which("Xvfb") is None:
        fail("Xvfb is needed for this case")
    server, display = start_x_server(work, "640x480x24")
    try:
        yield display
    finally:
        stop(server)


@contextlib.contextmanager
def broken_library(name):
    """A folder for LD_LIBRARY_PATH in which the library NAME is not one."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, name), "w") as broken:
            broken.write("not a library\n")
        yield folder


def imports(program, symbol):
    listing = subprocess.run(["nm", "-D", "--undefined-only", program],
                             capture_output=True, text=True, check=True).stdout
    return any(line.split()[-1].split("@")[0] == symbol
               for line in listing.splitlines() if line.strip())


def shim_symbol(shim):
    listing = subprocess.run(["nm", "-D", "--defined-only", shim],
                             capture_output=True, text=True, check=True).stdout
    names = [line.split()[-1] for line in listing.splitlines()
             if line.split()[1:2] == ["T"]]
    if len(names) != 1:
        fail("the shim should define one function, it defines %s" % names)
    return names[0]


def run(program, arguments, environment):
    """Runs the program to its end; fails when it is still running after
    PATIENCE, with what it printed by then. It runs in a process group of its
    own, which is ended whole, so that nothing it started holds its output
    open."""
    def no_core():
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    process = subprocess.Popen([program] + arguments, env=environment, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, preexec_fn=no_core,
                               start_new_session=True)
    try:
        out, err = process.communicate(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        try:
            out, err = process.communicate(timeout=5)
        except subprocess.TimeoutExpired:
            out, err = "(held open)", "(held open)"
        fail("still running after %d s: it opened a window after all\n-- stdout:\n%s"
             "-- stderr:\n%s" % (PATIENCE, out, err))
    return subprocess.CompletedProcess(process.args, process.returncode, out, err)


def one_line(text):
    lines = text.splitlines()
    if len(lines) != 1 or not text.endswith("\n"):
        fail("expected one line on standard error, got:\n" + text)
    return lines[0]


def data_folder_with_pools(work, names):
    """An XDG_DATA_HOME under work whose file of saved pools holds names."""
    data = os.path.join(work, "data")
    folder = os.path.join(data, "Vorlane Dice Roller")
    os.makedirs(folder)
    pools = [{"name": name, "dice": 4, "hard": 0, "wiggle": 0, "width": 2, "difficulty": 6}
             for name in names]
    with open(os.path.join(folder, "pools.json"), "w", encoding="utf-8") as written:
        json.dump({"format": 1, "pools": pools}, written, ensure_ascii=False)
    return data


def main():
    speak_english()  # the words compared below are English ones
    with tempfile.TemporaryDirectory() as work:
        run_case(work)


def run_case(work):
    if len(sys.argv) != 5:
        fail("usage: start_up_test.py PROGRAM SHIM VERSION CASE")
    program, shim, version, case = sys.argv[1:]
    name = os.path.basename(program)
    base = {key: value for key, value in os.environ.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                           "LD_PRELOAD")}
    dead = free_display()
    hint = "Run it from a desktop session, or under xvfb-run for a virtual display."
    qt_line = ('%s: Qt could not start, as it says above. "%s --help" and the manual page '
               "vorlane-dice-roller(6) tell how the program starts; QT_DEBUG_PLUGINS=1 shows "
               "what Qt tried." % (name, name))
    throw = dict(base, LD_PRELOAD=shim)
    # In a sanitizer's build the preloaded shim comes before AddressSanitizer's
    # runtime, which the runtime refuses unless told that it is meant.
    asan = os.environ.get("ASAN_OPTIONS")
    throw["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "verify_asan_link_order=0"
    # A name no saved pool has is answered before any display is tried.
    saved = dict(base, XDG_DATA_HOME=data_folder_with_pools(work, ["Sword", "Dodge", "\u00c9p\u00e9e"]))
    none_saved = dict(base, XDG_DATA_HOME=os.path.join(work, "empty"))
    # CASE: (arguments, environment, exit code, check of (stdout, stderr))
    cases = {
        "help": (["--help"], base, 0, lambda out, err: (
            out.startswith("Usage: %s [options]\n" % name) and "--version" in out
            and "-platform" in out and err == "")),
        "help-short": (["-h"], base, 0, lambda out, err: (
            out.startswith("Usage: %s [options]\n" % name) and err == "")),
        "version": (["--version"], base, 0, lambda out, err: (
            out == "Vorlane Dice Roller %s\n" % version and err == "")),
        "version-short": (["-v"], base, 0, lambda out, err: (
            out == "Vorlane Dice Roller %s\n" % version and err == "")),
        "unknown-option": (["--frobnicate"], base, 2, lambda out, err: (
            out == "" and err == "%s: Unknown option 'frobnicate'.\n"
            "Try '%s --help' for more information.\n" % (name, name))),
        "stray-argument": (["dice.txt"], base, 2, lambda out, err: (
            out == "" and "'dice.txt'" in err and "--help" in err)),
        "pool-unknown": (["--pool", "Swrod"], saved, 2, lambda out, err: (
            out == "" and err == "%s: No saved pool is named 'Swrod'.\n"
            "The saved pools: 'Sword', 'Dodge', '\u00c9p\u00e9e'.\n" % name)),
        "pool-none-saved": (["--pool", "Sword"], none_saved, 2, lambda out, err: (
            out == "" and err == "%s: No saved pool is named 'Sword'.\n"
            "There are no saved pools in \"%s\"; Ctrl+D in the window keeps one.\n"
            % (name, os.path.join(work, "empty", "Vorlane Dice Roller", "pools.json"))
            and not os.path.exists(os.path.join(work, "empty")))),
        # A known name goes on to the window, and so, here, to no display.
        "pool-known-no-display": (["--pool", "dodge"], saved, 1, lambda out, err: (
            one_line(err) == "%s: cannot open an X11 display (DISPLAY is not set). %s"
            % (name, hint))),
        "no-display": ([], base, 1, lambda out, err: (
            one_line(err) == "%s: cannot open an X11 display (DISPLAY is not set). %s"
            % (name, hint))),
        "no-display-xcb": ([], dict(base, QT_QPA_PLATFORM="xcb"), 1, lambda out, err: (
            one_line(err) == "%s: cannot open an X11 display (DISPLAY is not set). %s"
            % (name, hint))),
        # Qt's own account on request, then the line.
        "no-display-qt-account": ([], dict(base, QT_DEBUG_PLUGINS="1"), 1, lambda out, err: (
            len(err.splitlines()) > 1 and err.splitlines()[-1]
            == "%s: cannot open an X11 display (DISPLAY is not set). %s" % (name, hint))),
        "dead-display": ([], dict(base, DISPLAY=dead), 1, lambda out, err: (
            one_line(err) == '%s: cannot open the display "%s". %s' % (name, dead, hint))),
        "dead-display-argument": (["-display", dead], base, 1, lambda out, err: (
            one_line(err) == '%s: cannot open the display "%s". %s' % (name, dead, hint))),
        # A display that answers, and an X11 platform plugin that cannot load
        # (a library it needs is broken): Qt's reason, the loader's words
        # among it, not the display's.
        "broken-platform-plugin": ([], "broken xcb", 1, lambda out, err: (
            "file too short" in err and "no Qt platform plugin could be initialized" in err
            and "cannot open" not in err and err.splitlines()[-1] == qt_line)),
        # Qt's warnings on the way (XDG_RUNTIME_DIR, for one) come first.
        "window-throws": ([], dict(throw, QT_QPA_PLATFORM="offscreen"), 1, lambda out, err: (
            err.splitlines()[-1:] == ["%s: cannot start: std::bad_alloc" % name])),
        # Qt's own options reach Qt: without -platform there is no display.
        "window-throws-with-qt-options": (
            ["-platform", "offscreen", "-style", "fusion", "-reverse", "-qwindowgeometry",
             "300x200+0+0", "-session", "start_up_test"], throw, 1, lambda out, err: (
                 err.splitlines()[-1:] == ["%s: cannot start: std::bad_alloc" % name])),
    }
    if case not in cases:
        fail("no case %s; the cases: %s" % (case, ", ".join(cases)))
    arguments, environment, expected_code, expected_output = cases[case]
    if environment is throw:
        symbol = shim_symbol(shim)
        if not imports(program, symbol):
            fail("%s no longer imports %s: the shim must stand in for another function "
                 "the window's constructor calls" % (program, symbol))

    if environment == "broken xcb":
        with working_display(work) as display, \
                broken_library("libxcb-keysyms.so.1") as folder:
            done = run(program, arguments, dict(base, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                                                LD_LIBRARY_PATH=folder))
    else:
        done = run(program, arguments, environment)
    shown = "exit code %d\n-- stdout:\n%s-- stderr:\n%s" % (done.returncode, done.stdout,
                                                           done.stderr)
    if done.returncode < 0:
        fail("ended by signal %d\n%s" % (-done.returncode, shown))
    if done.returncode != expected_code:
        fail("expected exit code %d\n%s" % (expected_code, shown))
    if not expected_output(done.stdout, done.stderr):
        fail("unexpected output\n" + shown)
    print("%s: %s" % (case, shown))


if __name__ == "__main__":
    main()
