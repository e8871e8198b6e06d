#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program read through the desktop's accessibility bus (AT-SPI),
as a screen reader reads it.

    dbus-run-session -- accessibility_bus_test.py PROGRAM

Starts an X server and the accessibility bus of its own, then the program.
Through the bus alone it sets two pools whose outcome is certain, presses
Roll, and expects to hear, as events on the bus, that the result line's
description became "Success" and then "Failure". It also reads a number
field as a spin button with its value and range, and, after Ctrl+H, the
roll history's table: its columns, and the latest roll's line and verdict.
Exit code 0 when all held.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

TITLE = "Vorlane Dice Roller"
HISTORY_TITLE = "Roll History - " + TITLE
PATIENCE = 30.0  # seconds; every wait ends as soon as its state is reached


def fail(why):
    print("FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def pump_until(done, what):
    deadline = time.monotonic() + PATIENCE
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        found = done()
        if found:
            return found
        time.sleep(0.02)
    fail("no " + what + " within %d s" % PATIENCE)


def start_x_server(work):
    """Xvfb on a display it picks itself; returns the process."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    if not display:
        fail("Xvfb gave no display number")
    os.environ["DISPLAY"] = ":" + display
    return server


def find(root, role, name=None):
    """The first object under root (itself included) of the role and name."""
    def matches(node):
        return node is not None and node.getRoleName() == role and (
            name is None or node.name == name)
    return pyatspi.findDescendant(root, matches) if not matches(root) else root


def main():
    if len(sys.argv) != 2:
        print("usage: accessibility_bus_test.py PROGRAM", file=sys.stderr)
        return 2
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    children = []
    try:
        children.append(start_x_server(work))
        # The session's accessibility bus, as a desktop session starts it.
        children.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stderr=subprocess.DEVNULL))

        heard = []

        def on_description(event):
            # Other labels change their descriptions too (the estimate's, at
            # every tick); only the result line speaks of outcomes.
            if event.source is not None and event.source.description in ("Success", "Failure"):
                heard.append(event.source.description)

        pyatspi.Registry.registerEventListener(
            on_description, "object:property-change:accessible-description")

        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_RUNTIME_DIR=work)
        children.append(subprocess.Popen([program], env=environment))

        desktop = pyatspi.Registry.getDesktop(0)
        application = pump_until(
            lambda: next((app for app in desktop if app is not None and app.name == TITLE), None),
            "application named %r on the bus" % TITLE)
        window = pump_until(lambda: find(application, "dialog", TITLE) or
                            find(application, "frame", TITLE), "window")

        dice = pump_until(lambda: find(window, "spin button", "Number of Dice"),
                          "spin button named Number of Dice")
        value = dice.queryValue()
        if (value.currentValue, value.minimumValue, value.maximumValue) != (2, 2, 10):
            fail("Number of Dice reads %s, from %s to %s; expected 2, from 2 to 10" % (
                value.currentValue, value.minimumValue, value.maximumValue))
        if "2 to 10" not in dice.description:
            fail("Number of Dice is described as %r" % dice.description)
        print("Number of Dice: spin button, value %g, range %g to %g, description %r" % (
            value.currentValue, value.minimumValue, value.maximumValue, dice.description))

        def set_field(name, number):
            field = find(window, "spin button", name)
            if field is None:
                fail("no spin button named " + name)
            field.queryValue().currentValue = number
            pump_until(lambda: field.queryValue().currentValue == number,
                       "%s at %d" % (name, number))

        roll = find(window, "push button", "Roll")
        line = find(window, "label") and pyatspi.findDescendant(
            window, lambda node: node is not None and node.getRoleName() == "label" and
            node.description in ("Result of the last roll", "Success", "Failure"))
        if roll is None or line is None:
            fail("no Roll button or result line")

        # Two hard dice always make a pair of tens; a width of ten is beyond
        # a pool of two. The second success is a new roll with the same word,
        # and must be told as well.
        for hard, width, word in ((2, 2, "Success"), (2, 2, "Success"), (0, 10, "Failure")):
            set_field("Hard", hard)
            set_field("Required Width", width)
            before = len(heard)
            actions = roll.queryAction()
            actions.doAction(0)
            pump_until(lambda: len(heard) > before and heard[-1] == word,
                       "description event saying %r" % word)
            if line.description != word:
                fail("the result line's description is %r after the event" % line.description)
            print("Roll with Hard %d and Required Width %d: heard %r on the bus; line %r" % (
                hard, width, heard[-1], line.name))
        # The roll history, opened by its key as a user opens it. With no
        # window manager the X server gives the keyboard to no window: focus
        # the window as a window manager would, then type Ctrl+H (XTest).
        last_line = line.name
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE,
                        "windowfocus", "--sync", "key", "ctrl+h"], check=True, timeout=PATIENCE)
        history = pump_until(lambda: find(application, "frame", HISTORY_TITLE),
                             "window (frame) named %r" % HISTORY_TITLE)
        grid = pump_until(lambda: find(history, "table"), "table in the history window")
        cells = grid.queryTable()
        pump_until(lambda: cells.nRows == 3, "three rows in the history's table")
        columns = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
        if columns != ["Time", "Dice", "Hard", "Wiggle", "Width", "Difficulty", "Result",
                       "Verdict"]:
            fail("the history's columns are %r" % columns)
        newest = [cells.getAccessibleAt(0, column).name for column in range(cells.nColumns)]
        if newest[1:] != ["2", "0", "0", "10", "1", last_line, "Failure"]:
            fail("the newest row reads %r after the roll that showed %r" % (newest, last_line))
        oldest = cells.getAccessibleAt(2, columns.index("Verdict")).name
        if oldest != "Success":
            fail("the first roll's verdict reads %r" % oldest)
        print("Roll history: table of %d rows; newest %r" % (cells.nRows, newest))
        print("all checks passed")
        return 0
    finally:
        for child in reversed(children):
            child.terminate()
            try:
                child.wait(timeout=10)
            except subprocess.TimeoutExpired:
                child.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
