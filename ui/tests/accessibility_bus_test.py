#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program read through the desktop's accessibility bus (AT-SPI),
as a screen reader reads it.

    dbus-run-session -- accessibility_bus_test.py PROGRAM

Starts an X server and the accessibility bus of its own, then the program.
Through the bus alone it sets two pools whose outcome is certain, presses
Roll, and expects to hear, as events on the bus, that the result line's
description became "Success" and then "Failure". It also reads a number
field as a spin button with its value and range. After Ctrl+H it reads the
roll history's table: its columns, and the latest roll's line and verdict.
Then it presses F2 (with xdotool, as a user would) and reads the chance table
that opens as a table with its row and column headers and its cells' text,
following a change of the main window. Exit code 0 when all held.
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
TABLE_TITLE = "Chances - " + TITLE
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


def top_level(application, title, *roles):
    """The application's window of that title, among its own children only:
    a search through every window's descendants can stall on a window that
    is still being built."""
    roles = roles or ("dialog", "frame")
    return next((window for window in application
                 if window is not None and window.name == title and
                 window.getRoleName() in roles), None)


def press_f2_in_main_window():
    """F2 to the main window: with no window manager, the window is given
    the keyboard first."""
    if shutil.which("xdotool") is None:
        fail("xdotool is needed to press F2")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE,
                    "windowfocus", "--sync", "key", "F2"], check=True, timeout=PATIENCE)


def read_chance_table(application, set_field):
    """Opens the chance table by key and reads it through the bus. The main
    window holds 2 dice, no hard or wiggle dice, Required Width 10 and
    Difficulty 1 when this begins."""
    press_f2_in_main_window()
    window = pump_until(lambda: top_level(application, TABLE_TITLE),
                        "window named %r" % TABLE_TITLE)
    grid = pump_until(lambda: find(window, "table"), "table in the chance window")
    table = grid.queryTable()
    if (table.nRows, table.nColumns) != (9, 10):
        fail("the chance table has %d rows and %d columns" % (table.nRows, table.nColumns))
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        want = "Difficulty %d" % (column + 1)
        if header is None or header.name != want or header.getRoleName() != "table column header":
            fail("column %d's header reads %r" % (column, header and header.name))
    for row in range(table.nRows):
        header = table.getRowHeader(row)
        want = "Width %d" % (row + 2)
        if header is None or header.name != want or header.getRoleName() != "table row header":
            fail("row %d's header reads %r" % (row, header and header.name))

    def cell(width, difficulty):
        found = table.getAccessibleAt(width - 2, difficulty - 1)
        if found is None or found.getRoleName() != "table cell":
            fail("no table cell for Width %d, Difficulty %d" % (width, difficulty))
        return found

    # Two dice pair up at difficulty 1 one time in ten, at difficulty 10
    # one time in a hundred; three alike they never are.
    expected = {(2, 1): "10.0%", (2, 10): "1.0%", (3, 1): "0%", (10, 10): "0%"}
    for (width, difficulty), text in expected.items():
        if cell(width, difficulty).name != text:
            fail("Width %d, Difficulty %d reads %r; expected %r" % (
                width, difficulty, cell(width, difficulty).name, text))
    if cell(10, 1).description != "Current set":
        fail("the current set's cell is described as %r" % cell(10, 1).description)
    print("%s: table of %d rows (%s .. %s) and %d columns (%s .. %s); Width 2, Difficulty 1 "
          "reads %r" % (TABLE_TITLE, table.nRows, table.getRowHeader(0).name,
                        table.getRowHeader(8).name, table.nColumns,
                        table.getColumnHeader(0).name, table.getColumnHeader(9).name,
                        cell(2, 1).name))

    # Two hard dice always pair up: the table follows the main window.
    set_field("Hard", 2)
    pump_until(lambda: cell(2, 1).name == "100%", "Width 2, Difficulty 1 at 100% after Hard 2")
    print("after Hard 2 through the bus: Width 2, Difficulty 1 reads %r" % cell(2, 1).name)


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
        window = pump_until(lambda: top_level(application, TITLE), "window")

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
        history = pump_until(lambda: top_level(application, HISTORY_TITLE, "frame"),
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
        read_chance_table(application, set_field)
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
