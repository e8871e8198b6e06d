#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program read through the desktop's accessibility bus (AT-SPI),
as a screen reader reads it.

    dbus-run-session -- accessibility_bus_test.py PROGRAM

Starts an X server and the accessibility bus of its own, then the program.
Through the bus alone it sets two pools whose outcome is certain, presses
Roll, and expects to hear, as events on the bus, that the result line's
description became "Success" and then "Failure". It also reads a number
field as a spin button with its value and range. Ctrl+T opens the box for a
roll made with real dice: its field is read with its label and what it
expects; a wrong text stays, its wrong part selected, and what is wrong is
announced; the faces of two dice typed in are announced as a roll is. After
Ctrl+H it reads the roll history's table: its columns, the typed roll
marked as typed and the roll before it with its line and verdict, and the
chart of faces under it, on the typed-in dice, whose text gives their
faces. After F4 it reads the Settling window's plot, a chart whose text is its
summary line. Then it presses F2 (with xdotool, as a user would) and reads the chance table
that opens as a table with its row and column headers and its cells' text,
each with its place, following a change of the main window; and with the
keyboard back in the main window, a change that moves the table's current set
makes no cell of it take the focus. F6, F7 and F8 open the windows of figures,
read cell by cell with their headers, Compare Pools following a change. Then
it finds the main menu's button by
its name and opens the menu with F10, as a keyboard user does, and reads the
menu's items with their keys. Last, F3 opens the saved pools (from a data
folder of the test's own), read as a table of rows, each named by its first
cell. Exit code 0 when all held.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import (find, speak_english, start_accessibility_bus,  # noqa: E402
                             start_x_server, stop)

TITLE = "Vorlane Dice Roller"
TABLE_TITLE = "Chances - " + TITLE
HISTORY_TITLE = "Roll History - " + TITLE
TYPED_TITLE = "Type a Roll - " + TITLE
SETTLING_TITLE = "Settling - " + TITLE
# The settling plot's text, as its summary line under it reads.
SETTLING_SUMMARY = re.compile(
    r"After [0-9,]+ rolls the estimate is [0-9.]+%, the exact chance [0-9.]+%; at this count "
    r"95% of estimates lie within [0-9.]+ points of it\."
    r"( Settled after [0-9,]+ rolls: the background worker rests until the pool changes\.)?")
POOLS_TITLE = "Saved Pools - " + TITLE
BY_DICE_TITLE = "Chance by Dice - " + TITLE
SHAPES_TITLE = "Roll Shapes - " + TITLE
COMPARE_TITLE = "Compare Pools - " + TITLE
# name, dice, hard, wiggle, width, difficulty
SAVED_POOLS = [("Sword", 6, 1, 0, 2, 4), ("Dodge", 4, 0, 0, 2, 6), ("\u00c9p\u00e9e", 5, 0, 1, 3, 7)]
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


def top_level(application, title, *roles):
    """The application's window of that title, among its own children. The
    bus may have told of a window before it had its title: what is cached of
    each is read afresh."""
    roles = roles or ("dialog", "frame")
    application.clearCache()
    for window in application:
        if window is not None:
            window.clearCache()
            if window.name == title and window.getRoleName() in roles:
                return window
    return None


def press_in_main_window(application, key):
    """Presses key in the main window, as a user would. With no window manager
    the main window is given the keyboard (xdotool) and, as a user brings a
    window forward, a click on an empty part of it: Qt may go on taking the
    window opened last for the active one otherwise. The key follows once the
    main window says it is active: a key that comes first goes to the window
    Qt still holds active."""
    if shutil.which("xdotool") is None:
        fail("xdotool is needed to press " + key)
    give_keyboard_to_main(application)
    subprocess.run(["xdotool", "key", key], check=True, timeout=PATIENCE)


def open_by_key(application, key, title, *roles):
    """Presses key in the main window (press_in_main_window) until the window
    of that title is up; returns it. Should a window the program has just
    opened take the keyboard back in between, the key is pressed again."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        press_in_main_window(application, key)
        pressed = time.monotonic()
        while time.monotonic() < min(pressed + 5, deadline):
            pump_until(lambda: True, "events")
            window = top_level(application, title, *roles)
            if window is not None:
                return window
            time.sleep(0.05)
    fail("no window named %r within %d s of %s" % (title, PATIENCE, key))


def give_keyboard_to_main(application):
    """Gives the main window the keyboard, as a window manager and a click on
    it would, and waits until it says it is active. Raised first: a second
    window that found no room beside it may lie over it. 450, 80: right of
    the fields, below the menu button, where the window shows nothing."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE,
                    "windowfocus", "--sync", "windowraise", "mousemove", "--window", "%1",
                    "450", "80", "click", "1"], check=True, timeout=PATIENCE)
    pump_until(lambda: top_level(application, TITLE).getState().contains(pyatspi.STATE_ACTIVE),
               "main window active")


# (role, name) of each object said to take the focus, in order.
focus_taken = []


def on_focus(event):
    if event.source is not None and (event.type == "focus:" or event.detail1 == 1):
        focus_taken.append((event.source.getRoleName(), event.source.name))


def read_chance_table(application, set_field):
    """Opens the chance table by key and reads it through the bus. The main
    window holds 2 dice, no hard or wiggle dice, Required Width 10 and
    Difficulty 1 when this begins."""
    window = open_by_key(application, "F2", TABLE_TITLE)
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
    # one time in a hundred; three alike they never are. A cell is named
    # with its place, as a reader that reads a whole row leaves the headers
    # out.
    expected = {(2, 1): "10.0%", (2, 10): "1.0%", (3, 1): "0%", (10, 10): "0%"}
    for (width, difficulty), chance in expected.items():
        text = "Width %d, Difficulty %d: %s" % (width, difficulty, chance)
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
    pump_until(lambda: cell(2, 1).name == "Width 2, Difficulty 1: 100%",
               "Width 2, Difficulty 1 at 100% after Hard 2")
    print("after Hard 2 through the bus: Width 2, Difficulty 1 reads %r" % cell(2, 1).name)

    # With the keyboard back in the main window, a new width moves the
    # table's current set, and no cell of the table, open beside the window,
    # says it took the focus.
    give_keyboard_to_main(application)
    before = len(focus_taken)
    set_field("Required Width", 3)
    pump_until(lambda: cell(3, 1).description == "Current set", "the current set at Width 3")
    pump_until(lambda: True, "events")
    taken = [name for role, name in focus_taken[before:] if role == "table cell"]
    if taken:
        fail("cells of the chance table, in a window without the keyboard, took the focus: %r"
             % taken)
    print("Required Width 3 with the table open beside the window: no cell took the focus")


def type_a_roll(application, announced):
    """Ctrl+T's box, by the keyboard, for the main window's pool of two dice,
    Required Width 10 and Difficulty 1. Returns the line the typed roll
    showed."""
    box = open_by_key(application, "ctrl+t", TYPED_TITLE, "dialog")
    field = pump_until(lambda: find(box, "text"), "the faces' field in %r" % TYPED_TITLE)
    expects = "2 faces, 1 to 10, 0 for 10, separated by spaces or commas."
    if (field.name, field.description) != ("Faces rolled", expects):
        fail("the faces' field reads %r, described as %r" % (field.name, field.description))
    print("%s: field %r, described as %r" % (TYPED_TITLE, field.name, field.description))
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                    "^%s$" % TYPED_TITLE, "windowfocus", "--sync"], check=True, timeout=PATIENCE)

    # A wrong part: the text stays, the part is selected, what is wrong is
    # said, and the box stays up.
    problem = "\u201cx\u201d is not a number: type each face as a number from 1 to 10, or 0 for a 10."
    before = len(announced)
    subprocess.run(["xdotool", "type", "3 x"], check=True, timeout=PATIENCE)
    pump_until(lambda: field.queryText().getText(0, -1) == "3 x", "'3 x' typed")
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=PATIENCE)
    pump_until(lambda: problem in announced[before:], "%r announced" % problem)
    text = field.queryText()
    if text.getText(0, -1) != "3 x" or text.getNSelections() != 1 or \
            tuple(text.getSelection(0)) != (2, 3):
        fail("after a wrong Enter the field holds %r, selected %r" % (
            text.getText(0, -1), [tuple(text.getSelection(n)) for n in range(text.getNSelections())]))
    if top_level(application, TYPED_TITLE, "dialog") is None:
        fail("the box closed on a wrong text")
    print("'3 x' and Enter: announced %r, the text kept with 'x' selected" % announced[-1])

    # Two faces, 0 for a 10: the box closes and the roll is said as a roll.
    said = "3 / 10, Failure: no set, as no two dice show the same face."
    before = len(announced)
    subprocess.run(["xdotool", "key", "ctrl+a", "type", "3 0"], check=True, timeout=PATIENCE)
    pump_until(lambda: field.queryText().getText(0, -1) == "3 0", "'3 0' typed")
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=PATIENCE)
    pump_until(lambda: top_level(application, TYPED_TITLE, "dialog") is None,
               "%r closed" % TYPED_TITLE)
    pump_until(lambda: said in announced[before:], "%r announced" % said)
    print("'3 0' and Enter: announced %r" % said)
    return "3 / 10 "


def read_headers(table, rows, columns, what):
    """Fails unless table's row and column headers are named rows and
    columns, each with its role."""
    for role, count, header, names in (
            ("table row header", table.nRows, table.getRowHeader, rows),
            ("table column header", table.nColumns, table.getColumnHeader, columns)):
        read = [header(index) for index in range(count)]
        if [cell and cell.name for cell in read] != names or \
                any(cell.getRoleName() != role for cell in read):
            fail("%s's %ss read %r" % (what, role, [cell and cell.name for cell in read]))


def read_figures_windows(application, set_field):
    """Opens the windows of figures by their keys and reads each through the
    bus, cell by cell with their headers, following a change of the main
    window. The main window holds 2 dice, 2 hard, Required Width 3 and
    Difficulty 1 when this begins, after Required Width 10."""
    # 2 dice with 2 hard 10s make three 10s when a die shows 10: 19 rolls
    # in 100.
    window = open_by_key(application, "F6", BY_DICE_TITLE, "frame")
    grid = pump_until(lambda: find(window, "table", "Chance by Dice"), "table of chances by dice")
    table = grid.queryTable()
    read_headers(table, ["%d dice" % dice for dice in range(2, 11)],
                 ["Chance", "+1 hard", "+1 wiggle"], "the chance by dice")
    first = table.getAccessibleAt(0, 0)
    if first.name != "2 dice, Chance: 19.0%" or first.description != "Current number of dice":
        fail("the chance by dice's first cell reads %r, %r" % (first.name, first.description))
    over = table.getAccessibleAt(8, 1).name
    if over != "10 dice, with one more hard die: over 10 dice, 13 dice, more than the 10 a roll " \
               "allows":
        fail("the chance by dice's cell of 10 dice and one more hard die reads %r" % over)
    plot = pump_until(lambda: find(window, "chart"), "plot in the chance by dice")
    if not chart_text(plot).startswith("Chance by number of dice from 2, at difficulty 1: "):
        fail("the chance by dice's plot reads %r" % chart_text(plot))
    print("%s: %r; %r; plot %r reads %r" % (BY_DICE_TITLE, first.name, over, plot.name,
                                           chart_text(plot)))

    # Of 4 dice, two of them hard 10s, the best set is three 10s or more
    # when a die shows 10, else the pair of 10s.
    window = open_by_key(application, "F7", SHAPES_TITLE, "frame")
    grid = pump_until(lambda: find(window, "table", "Best set"), "table of the best set")
    table = grid.queryTable()
    read_headers(table, ["no set"] + ["%d\u00d7" % width for width in range(2, 11)],
                 ["Of all rolls"], "the best set")
    read = [table.getAccessibleAt(row, 0).name for row in range(4)]
    if read[1:4] != ["Best set of width 2: 81.0% of rolls", "Best set of width 3: 18.0% of rolls",
                     "Best set of width 4: 1.0% of rolls"]:
        fail("the best set's cells read %r" % read)
    print("%s: %r" % (SHAPES_TITLE, read))

    # Against the pool held before the last change, Required Width 10 with
    # the same dice: every cell 0%.
    window = open_by_key(application, "F8", COMPARE_TITLE, "frame")
    grid = pump_until(lambda: find(window, "table", "Difference"), "grid of differences")
    table = grid.queryTable()
    read_headers(table, ["Width %d" % width for width in range(2, 11)],
                 ["Difficulty %d" % difficulty for difficulty in range(1, 11)], "the difference")
    cell = table.getAccessibleAt(0, 0)
    if cell.name != "Width 2, Difficulty 1: 0%, this pool 100%, the other 100%":
        fail("the difference's first cell reads %r" % cell.name)
    # One hard die fewer: three 10s need both dice to show 10, 1 roll in
    # 100, against the 19 of the pool held a moment ago, with two hard dice.
    set_field("Hard", 1)
    pump_until(lambda: table.getAccessibleAt(1, 0).name ==
               "Width 3, Difficulty 1: -18.0%, this pool 1.0%, the other 19.0%",
               "Width 3, Difficulty 1 at -18.0% after Hard 1")
    print("%s: %r; after Hard 1, %r" % (COMPARE_TITLE, cell.name,
                                       table.getAccessibleAt(1, 0).name))
    set_field("Hard", 2)


def chart_text(chart):
    """A chart's text, read through its text interface."""
    text = chart.queryText()
    return text.getText(0, text.characterCount)


def read_settling(application, set_field):
    """Opens the Settling window by key and reads its plot through the bus,
    for a pool of two dice that pair up one time in ten. The main window holds
    Required Width 10 before and after."""
    set_field("Required Width", 2)
    window = open_by_key(application, "F4", SETTLING_TITLE, "frame")
    plot = pump_until(lambda: find(window, "chart"), "chart in the Settling window")
    if plot.name != "Estimate against the rolls counted":
        fail("the settling plot is named %r" % plot.name)
    read = pump_until(lambda: SETTLING_SUMMARY.fullmatch(chart_text(plot)) and chart_text(plot),
                      "settling summary as the plot's text")
    if plot.description != read and not SETTLING_SUMMARY.fullmatch(plot.description):
        fail("the settling plot is described as %r" % plot.description)
    print("%s: chart %r reads %r" % (SETTLING_TITLE, plot.name, read))
    set_field("Required Width", 10)


def read_main_menu(application, window):
    """The menu button, named for what it is, in the Tab order; F10 opens its
    menu, which lists the windows and the actions with their keys."""
    button = find(window, "push button", "Main menu") or find(window, "push button menu",
                                                            "Main menu")
    if button is None:
        fail("no button named 'Main menu'")
    if not button.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the menu button cannot take the keyboard")
    print("menu button: %s %r, described as %r" % (button.getRoleName(), button.name,
                                                  button.description))
    # The menu is a popup, no window of the application's own: it is found
    # through the entry that takes the focus as it opens.
    focused = []

    def on_focus(event):
        if event.detail1 and event.source is not None and \
                event.source.getRoleName() == "menu item":
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    deadline = time.monotonic() + PATIENCE
    while not focused and time.monotonic() < deadline:
        press_in_main_window(application, "F10")
        pressed = time.monotonic()
        while not focused and time.monotonic() < min(pressed + 5, deadline):
            pump_until(lambda: True, "events")
            time.sleep(0.05)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    if not focused:
        fail("F10 showed no menu with an entry in focus within %d s" % PATIENCE)
    menu = focused[-1].parent
    print("F10 opened %s %r on %r" % (menu.getRoleName(), menu.name, focused[-1].name))
    items = {}
    for item in menu:
        if item is not None and item.getRoleName() == "menu item" and item.name:
            actions = item.queryAction()
            items[item.name] = actions.getKeyBinding(0) if actions.nActions else ""
    print("main menu: " + ", ".join("%s (%s)" % entry for entry in items.items()))
    expected = {"Chance Table": "F2", "Chance by Dice": "F6", "Roll Shapes": "F7",
                "Compare Pools": "F8", "Roll History": "Ctrl+H", "Saved Pools": "F3",
                "Settling": "F4", "Type a Roll...": "Ctrl+T", "Copy": "Ctrl+C",
                "Keep Pool...": "Ctrl+D", "Keep Counting": "U", "Help": "F1", "Quit": "Ctrl+Q"}
    for name, key in expected.items():
        if name not in items:
            fail("the main menu has no %r among %r" % (name, sorted(items)))
        if key not in items[name].split(";"):
            fail("the main menu gives %r the key %r, not %r" % (name, items[name], key))
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=PATIENCE)
    pump_until(lambda: not menu.getState().contains(pyatspi.STATE_SHOWING),
               "menu closed by Escape")


def write_saved_pools(data):
    """The saved pools' file in the data folder data, as the program keeps it."""
    folder = os.path.join(data, TITLE)
    os.makedirs(folder)
    keys = ("name", "dice", "hard", "wiggle", "width", "difficulty")
    with open(os.path.join(folder, "pools.json"), "w", encoding="utf-8") as written:
        json.dump({"format": 1, "pools": [dict(zip(keys, pool)) for pool in SAVED_POOLS]},
                  written, ensure_ascii=False)


def read_saved_pools(application):
    """Opens the saved pools by key and reads them through the bus: a table
    whose columns are the name and the five numbers, a row a pool."""
    window = open_by_key(application, "F3", POOLS_TITLE, "frame")
    grid = pump_until(lambda: find(window, "table", "Saved pools"), "table in the saved pools")
    table = grid.queryTable()
    columns = [table.getColumnDescription(column) for column in range(table.nColumns)]
    if columns != ["Name", "Dice", "Hard", "Wiggle", "Width", "Difficulty"]:
        fail("the saved pools' columns are %r" % columns)
    rows = [tuple(table.getAccessibleAt(row, column).name for column in range(table.nColumns))
            for row in range(table.nRows)]
    # Each cell with its column's name, as a reader that reads a whole row
    # leaves the headers out.
    expected = [tuple("%s %s" % (column, part) for column, part in zip(columns, pool))
                for pool in SAVED_POOLS]
    if rows != expected:
        fail("the saved pools read %r; expected %r" % (rows, expected))
    first = table.getAccessibleAt(0, 0)
    if first.getRoleName() != "table cell":
        fail("a pool's name is a %r" % first.getRoleName())
    print("%s: table of %d rows named %s, columns %s" % (
        POOLS_TITLE, table.nRows, ", ".join(repr(row[0]) for row in rows), columns))


def main():
    speak_english()  # the words compared below are English ones
    if len(sys.argv) != 2:
        print("usage: accessibility_bus_test.py PROGRAM", file=sys.stderr)
        return 2
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    children = []
    try:
        server, os.environ["DISPLAY"] = start_x_server(work)
        children.append(server)
        children.append(start_accessibility_bus())

        heard = []

        def on_description(event):
            # Other labels change their descriptions too (the estimate's, at
            # every tick); only the result line speaks of outcomes.
            if event.source is not None and event.source.description in ("Success", "Failure"):
                heard.append(event.source.description)

        pyatspi.Registry.registerEventListener(
            on_description, "object:property-change:accessible-description")

        announced = []  # what each announcement said, as it appeared

        def on_showing(event):
            if event.source is not None and event.detail1 == 1 and \
                    event.source.getRoleName() == "notification":
                announced.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused", "focus:")

        data = os.path.join(work, "data")
        write_saved_pools(data)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_RUNTIME_DIR=work, XDG_DATA_HOME=data)
        children.append(subprocess.Popen([program], env=environment, start_new_session=True))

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
        # A roll made with real dice, typed in; then the roll history,
        # opened by its key as a user opens it.
        last_line = line.name
        typed_line = type_a_roll(application, announced)
        history = open_by_key(application, "ctrl+h", HISTORY_TITLE, "frame")
        grid = pump_until(lambda: find(history, "table"), "table in the history window")
        cells = grid.queryTable()
        pump_until(lambda: cells.nRows == 4, "four rows in the history's table")
        columns = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
        if columns != ["Time", "Dice", "Hard", "Wiggle", "Width", "Difficulty", "Result",
                       "Verdict", "Sets", "Typed"]:
            fail("the history's columns are %r" % columns)

        # Each cell named with its column, as a reader that reads a whole
        # row leaves the headers out; the verdict too; the sets of
        # two dice, a pair or none; the typed roll marked.
        def row(number):
            return [cells.getAccessibleAt(number, column).name
                    for column in range(cells.nColumns)]
        typed, rolled = row(0), row(1)
        if typed[1:] != ["Dice 2", "Hard 0", "Wiggle 0", "Width 10", "Difficulty 1",
                         "Result " + typed_line.rstrip(), "Verdict Failure", "Sets none",
                         "Typed yes"] \
                or not typed[0].startswith("Time "):
            fail("the typed roll's row reads %r" % typed)
        faces = last_line.split()[::2]
        sets = "Sets 2\u00d7%s" % faces[0] if faces[0] == faces[1] else "Sets none"
        if rolled[1:] != ["Dice 2", "Hard 0", "Wiggle 0", "Width 10", "Difficulty 1",
                          "Result " + last_line.rstrip(), "Verdict Failure", sets, "Typed no"] \
                or not rolled[0].startswith("Time "):
            fail("the roll before reads %r after the roll that showed %r" % (rolled, last_line))
        oldest = cells.getAccessibleAt(3, columns.index("Verdict")).name
        if oldest != "Verdict Success":
            fail("the first roll's verdict reads %r" % oldest)
        print("Roll history: table of %d rows; newest %r; the one before %r" % (
            cells.nRows, typed, rolled))
        # The chart starts on the typed-in dice, the 3 and the 10.
        chooser = pump_until(lambda: find(history, "combo box"), "the chooser of dice")
        if chooser.name != "Typed in":
            fail("the chooser of dice reads %r with a roll typed in" % chooser.name)
        faces = pump_until(lambda: find(history, "chart"), "chart of faces in the history")
        counted = chart_text(faces)
        if not counted.startswith("Faces of 2 rolled dice, from 1 to 10: 0, 0, 1, 0, 0, 0, 0, "
                                  "0, 0, 1. ") or \
                "Typed-in dice: Too few dice" not in counted or "48 more needed" not in counted:
            fail("the chart of faces reads %r" % counted)
        print("Chart of faces %r reads %r" % (faces.name, counted))
        read_settling(application, set_field)
        read_chance_table(application, set_field)
        read_figures_windows(application, set_field)
        read_main_menu(application, window)
        read_saved_pools(application)
        print("all checks passed")
        return 0
    finally:
        for child in reversed(children):
            stop(child)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
