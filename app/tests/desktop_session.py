# SPDX-License-Identifier: MIT
"""What the tests that run the real program in a desktop session of their own
share: an X server, the program's objects found on the accessibility bus,
children that end with their own children, and the words of a catalogue."""

import fcntl
import os
import signal
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree

import pyatspi


def catalogue(path):
    """A catalogue's finished translations: (context, source) -> text."""
    words = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                words[(name, message.findtext("source"))] = translation.text
    return words


def lock_folder():
    """A folder of the user's own for the locks the tests share: the session's
    runtime folder, or one under the temporary folder that only this account
    may use. A lock made by another account would refuse this one."""
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if runtime and os.path.isdir(runtime) and os.access(runtime, os.W_OK | os.X_OK):
        return runtime
    folder = os.path.join(tempfile.gettempdir(), "vorlane-tests-%d" % os.getuid())
    try:
        os.mkdir(folder, 0o700)
    except FileExistsError:
        pass
    if os.stat(folder).st_uid != os.getuid():
        raise RuntimeError("%s belongs to another account; remove it" % folder)
    return folder


# Taken as the test starts, before it points XDG_RUNTIME_DIR at a folder of
# its own: every test of this account shares the one lock.
XVFB_LOCK = os.path.join(lock_folder(), "vorlane-test-xvfb.lock")


def speak_english():
    """The English the tests compare with, whatever the desktop's language: for
    this process and all it starts, Qt's, the C library's and the program's
    own words (the program reads LANGUAGE first)."""
    for name in list(os.environ):
        if name == "LANGUAGE" or name.startswith("LC_"):
            del os.environ[name]
    os.environ["LC_ALL"] = "C.UTF-8"


def pin_fonts():
    """The faces the suite installs for this process and all it starts,
    whatever else the machine has (ui/common/tests/fonts.conf)."""
    here = os.path.dirname(os.path.abspath(__file__))
    os.environ["FONTCONFIG_FILE"] = os.path.join(here, os.pardir, os.pardir, "ui", "common",
                                                 "tests", "fonts.conf")


def start_accessibility_bus():
    """The session's accessibility bus, as a desktop session starts it, in a
    process group of its own; returns the process."""
    return subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            stderr=subprocess.DEVNULL, start_new_session=True)


def start_x_server(work, screen="1024x768x24"):
    """Xvfb with one screen of that size on a display it picks itself, in a
    process group of its own, its messages in work/xvfb.log; returns the
    process and the display's name.

    Xvfb servers that start side by side may pick the same display, each
    then listening on one of its two sockets, and a client of one test
    reaches the other's server. So the tests' servers start one at a time
    (a lock file), and each must answer on its display before the next may
    start; one that does not is stopped and another started."""
    with open(XVFB_LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for _ in range(3):
            read_end, write_end = os.pipe()
            server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=[write_end], stderr=open(os.path.join(work, "xvfb.log"), "a"),
                start_new_session=True)
            os.close(write_end)
            with os.fdopen(read_end) as numbers:
                display = ":" + numbers.readline().strip()
            if display != ":" and answers(display):
                return server, display
            stop(server)
    raise RuntimeError("Xvfb gave no display that answers; see " +
                       os.path.join(work, "xvfb.log"))


def answers(display):
    """Whether the X server of display takes a client on its own socket."""
    socket = "/tmp/.X11-unix/X" + display[1:]
    if not os.path.exists(socket):
        return False
    done = subprocess.run(["xprop", "-display", display, "-root", "-len", "0"],
                          capture_output=True, timeout=30)
    return done.returncode == 0


def stop(child):
    """Ends a child started in a process group of its own, and the group."""
    if child.poll() is not None:
        return
    try:
        os.killpg(child.pid, signal.SIGTERM)
        child.wait(timeout=10)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(child.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        child.wait()


def find(root, role, name=None, description=None):
    """The first object under root, root itself included, of the role, and of
    the name and one of the descriptions where they are given."""
    def matches(node):
        return (node is not None and node.getRoleName() == role
                and (name is None or node.name == name)
                and (description is None or node.description in description))
    return root if matches(root) else pyatspi.findDescendant(root, matches)
