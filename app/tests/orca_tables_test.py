#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The tables of the second windows, and what the main window says of what
they set, heard through the screen reader Orca.

    dbus-run-session -- orca_tables_test.py PROGRAM

Starts an X server of 1366 by 768 and the accessibility bus of its own, Orca
with speech off (its debug log records every utterance as SPEECH OUTPUT),
then the program with twelve saved pools of the test's, rolls three times
and opens each second window with a table by its key:
  the roll history (Ctrl+H)  reads the newest roll cell by cell with the
                             column names, its verdict too ("Verdict
                             Failure"), and Down and Up the next roll and
                             back, in the same words;
  the chance table (F2)      speaks one cell for Down and one for Up, with
                             its width and difficulty, never the row;
  the saved pools (F3)       reads a pool with the column names ("Name
                             Dodge", "Dice 2", ...), and Down and Up the
                             next one and back;
  the windows of figures     the Chance by Dice (F6), the Roll Shapes (F7)
                             and Compare Pools (F8): the cell the keyboard
                             lands on in a table, and the ones Down and Up
                             reach, each heard by its name with its headers
                             ("3 dice, Chance: 28.0%"); in Compare Pools,
                             against the first saved pool, Tab goes on from
                             the list to the two pools side by side and from
                             there to the grid of differences.
In each, Down and Up are heard again after the window has stood open for
10 s, as a player who reads the window before moving on. Then the main
window's own words: Enter on a cell of the chance table says what it set
("Width 3 set"), Ctrl+C what it copied ("Copied: 2 dice, width 2,
difficulty 1: 3 / 7 — Failure, no set"), and
F5 the estimate with its figure and the exact chance, and once the figure
is settled after how many rolls, which nothing said before F5 was asked.

Exit code 0 when all held, 1 on a failure, 77 (a skip) when Orca cannot run
here, with the reason.
"""

import json
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
import pyatspi  # noqa: E402
from desktop_session import find  # noqa: E402
from orca_speech_test import (  # noqa: E402
    CHANCE_CELL, TITLE, Failed, fresh, run_with_orca, second_window, spoken, wait_for,
    window_id, xdotool)

# How long a player may read a window before moving on.
READING = 10.0

HISTORY_CELLS = [re.compile(pattern) for pattern in (
    r"^Time \d\d:\d\d:\d\d$", r"^Dice \d+$", r"^Hard \d+$", r"^Wiggle \d+$",
    r"^Width \d+$", r"^Difficulty \d+$", r"^Result (?:[1-9]|10|W)(?: / (?:[1-9]|10|W))*$",
    r"^Verdict (?:Success|Failure)$", "^Sets (?:none|\\d+\u00d7\\d+(?:, \\d+\u00d7\\d+)*)$",
    r"^Typed no$")]
POOL_NAMES = ["Dodge", "Sword arm", "Spell", "Climb", "Swim", "Bribe", "Track", "Hide",
              "Leap", "Brawl", "Shoot", "Ride"]
POOL_COLUMNS = ["Name", "Dice", "Hard", "Wiggle", "Width", "Difficulty"]


def saved_pools():
    return [{"name": name, "dice": 2 + index % 7, "hard": index % 2, "wiggle": 0, "width": 2,
             "difficulty": 1 + index % 9} for index, name in enumerate(POOL_NAMES)]


def write_saved_pools(data):
    folder = os.path.join(data, TITLE)
    os.makedirs(folder)
    with open(os.path.join(folder, "pools.json"), "w", encoding="utf-8") as file:
        json.dump({"format": 1, "pools": saved_pools()}, file)


class Ear:
    """What Orca said, read as it is said."""

    def __init__(self, orca_log):
        self.log = orca_log

    def mark(self):
        return len(self.log.utterances())

    def since(self, mark):
        return [spoken(said) for said in self.log.utterances()[mark:]]

    def row(self, mark, names, what):
        """Waits until the row's names have been said since mark, in order."""
        def whole():
            said = self.since(mark)
            return any(said[start:start + len(names)] == names for start in range(len(said)))
        try:
            wait_for(whole, what)
        except Failed as failure:
            raise Failed("%s: %r; Orca said %r" % (failure, names, self.since(mark)))

    def cells(self, start, end):
        """The chance table's cells said from mark start to mark end, each
        without what more is said of it ("Current set")."""
        said = [spoken(utterance) for utterance in self.log.utterances()[start:end]]
        return [cell for cell in (utterance.split(". ")[0] for utterance in said)
                if CHANCE_CELL.match(cell)]


def row_names(table, row):
    return [table.getAccessibleAt(row, column).name for column in range(table.nColumns)]


def history(application, ear):
    mark = ear.mark()
    xdotool("key", "ctrl+h")
    window = wait_for(lambda: second_window(application, "Roll History - " + TITLE),
                      "roll history on the bus")
    table = wait_for(lambda: find(fresh(window), "table"), "table in the history").queryTable()
    rows = [row_names(table, row) for row in range(3)]
    for names in rows:
        if len(names) != len(HISTORY_CELLS) or not all(
                pattern.match(name) for name, pattern in zip(names, HISTORY_CELLS)):
            raise Failed("a row of the history reads %r" % names)
    ear.row(mark, rows[0], "the newest roll heard with its column names")
    print("%-36s heard %r" % ("Ctrl+H:", rows[0]))
    for moment in ("at once", "after %g s" % READING):
        if moment != "at once":
            time.sleep(READING)  # the point of the test: the window stands open
        for key, row in (("Down", 1), ("Up", 0)):
            mark = ear.mark()
            xdotool("key", key)
            ear.row(mark, rows[row], "%s in the history %s heard" % (key, moment))
            print("%-36s heard %r" % ("%s in the history %s:" % (key, moment), rows[row]))
    close(application, "Roll History - " + TITLE, ear)


def chances(application, ear):
    xdotool("key", "F2")
    window = wait_for(lambda: second_window(application, "Chances - " + TITLE),
                      "chance table on the bus")
    table = wait_for(lambda: find(fresh(window), "table"), "table in the chance window").queryTable()
    current = next((row, column) for row in range(table.nRows)
                   for column in range(table.nColumns)
                   if table.getAccessibleAt(row, column).description == "Current set")
    wait_for(lambda: any(table.getAccessibleAt(*current).name in said
                         for said in ear.since(0)), "the current set heard on F2")
    row, column = current
    moves = []  # (mark, the cell wanted, what)
    for moment in ("at once", "after %g s" % READING):
        if moment != "at once":
            time.sleep(READING)  # the point of the test: the window stands open
        for key, step in (("Down", 1), ("Up", -1)):
            row += step
            wanted = table.getAccessibleAt(row, column).name
            place = CHANCE_CELL.match(wanted)
            if not place or (int(place.group(1)), int(place.group(2))) != (row + 2, column + 1):
                raise Failed("the cell at Width %d, Difficulty %d is named %r" % (
                    row + 2, column + 1, wanted))
            mark = ear.mark()
            what = "%s in the chance table %s" % (key, moment)
            xdotool("key", key)
            try:
                wait_for(lambda: wanted in ear.cells(mark, None), what + " heard")
            except Failed as failure:
                raise Failed("%s: %r; Orca said %r" % (failure, wanted, ear.since(mark)))
            moves.append((mark, wanted, what))
    closed = close(application, "Chances - " + TITLE, ear)
    # Each move said its one cell, and no other: read once the next had come.
    for (mark, wanted, what), end in zip(moves, [later for later, _, _ in moves[1:]] + [closed]):
        heard = ear.cells(mark, end)
        if heard != [wanted]:
            raise Failed("%s: Orca said the cells %r; expected %r alone" % (what, heard, wanted))
        print("%-36s heard %r" % (what + ":", ear.since(mark)[:end - mark]))


def pools(application, ear):
    mark = ear.mark()
    xdotool("key", "F3")
    window = wait_for(lambda: second_window(application, "Saved Pools - " + TITLE),
                      "saved pools on the bus")
    table = wait_for(lambda: find(fresh(window), "table", "Saved pools"),
                     "table in the saved pools").queryTable()
    expected = [["%s %s" % (column, pool[column.lower()]) for column in POOL_COLUMNS]
                for pool in saved_pools()[:2]]
    rows = [row_names(table, row) for row in range(2)]
    if rows != expected:
        raise Failed("the saved pools read %r; expected %r" % (rows, expected))
    ear.row(mark, rows[0], "the first pool heard with its column names")
    print("%-36s heard %r" % ("F3:", rows[0]))
    for moment in ("at once", "after %g s" % READING):
        if moment != "at once":
            time.sleep(READING)  # the point of the test: the window stands open
        for key, row in (("Down", 1), ("Up", 0)):
            mark = ear.mark()
            xdotool("key", key)
            ear.row(mark, rows[row], "%s in the saved pools %s heard" % (key, moment))
            print("%-36s heard %r" % ("%s in the saved pools %s:" % (key, moment), rows[row]))
    close(application, "Saved Pools - " + TITLE, ear)


def tables_in(window):
    return pyatspi.findAllDescendants(fresh(window), lambda node: node is not None
                                      and node.getRoleName() == "table")


def cell_heard(tables, said):
    """(index in tables, table, row, column) of a cell whose name Orca said,
    or None."""
    for index, table in enumerate(tables):
        cells = table.queryTable()
        for row in range(cells.nRows):
            for column in range(cells.nColumns):
                name = cells.getAccessibleAt(row, column).name
                if name and any(name in utterance for utterance in said):
                    return index, cells, row, column
    return None


def figures(application, ear):
    """The windows of figures: the cell the keyboard lands on in each table is
    heard by the name that gives its headers, and so are the cells Down and
    Up reach. Compare Pools opens on its list of pools: Down picks the first
    saved pool (Dodge, the main window's pool), Tab goes on to its tables."""
    for key, title, keys in (("F6", "Chance by Dice", ((),)), ("F7", "Roll Shapes", ((),)),
                             ("F8", "Compare Pools", (("Down", "Tab"), ("Tab",)))):
        mark = ear.mark()
        xdotool("key", key)
        window = wait_for(lambda: second_window(application, "%s - %s" % (title, TITLE)),
                          title + " on the bus")
        tables = wait_for(lambda: tables_in(window), "tables in the " + title)
        for before_table in keys:
            for pressed in before_table:
                wait_for(lambda: ear.since(mark), title + " heard")
                mark = ear.mark()
                xdotool("key", pressed)
            try:
                index, cells, row, column = wait_for(
                    lambda: cell_heard(tables, ear.since(mark)), "cell of the %s heard" % title)
            except Failed as failure:
                raise Failed("%s; Orca said %r" % (failure, ear.since(mark)))
            tables = tables[:index] + tables[index + 1:]  # the next is another
            print("%-36s heard %r" % ("%s, a table of the %s:" % (key, title),
                                      cells.getAccessibleAt(row, column).name))
            step = 1 if row + 1 < cells.nRows else -1
            for key_name, at in (("Down" if step > 0 else "Up", row + step),
                                 ("Up" if step > 0 else "Down", row)):
                wanted = cells.getAccessibleAt(at, column).name
                header = cells.getRowDescription(at)
                if not header or wanted == header or not re.search(r"[^\W\d_]{3}", wanted):
                    raise Failed("the %s's cell %d,%d is named %r under the header %r" % (
                        title, at, column, wanted, header))
                mark = ear.mark()
                xdotool("key", key_name)
                try:
                    wait_for(lambda: any(wanted in said for said in ear.since(mark)),
                             "%s in the %s heard" % (key_name, title))
                except Failed as failure:
                    raise Failed("%s: %r; Orca said %r" % (failure, wanted, ear.since(mark)))
                print("%-36s heard %r" % ("%s in the %s:" % (key_name, title), wanted))
        close(application, "%s - %s" % (title, TITLE), ear)


def main_window(application, ear):
    """What the main window says of what was set, copied and estimated."""
    window = find(fresh(application), "dialog", TITLE)
    width = find(fresh(window), "spin button", "Required Width")
    before = fresh(width).queryValue().currentValue
    mark = ear.mark()
    xdotool("key", "F2")
    wait_for(lambda: second_window(application, "Chances - " + TITLE), "chance table on the bus")
    # The table has the keyboard once it has said the cell it stands on.
    wait_for(lambda: any("Current set" in said for said in ear.since(mark)),
             "the current set heard")
    wanted = "Width %d set" % (before + 1)
    mark = ear.mark()
    xdotool("key", "Down", "Return")
    try:
        wait_for(lambda: wanted in ear.since(mark), "what Enter on a cell set")
    except Failed as failure:
        raise Failed("%s: %r; Orca said %r" % (failure, wanted, ear.since(mark)))
    wait_for(lambda: fresh(width).queryValue().currentValue == before + 1, "the width set")
    print("%-36s heard %r" % ("Enter on a cell:", ear.since(mark)))

    # What was copied: the roll with its pool and its outcome.
    line = find(fresh(window), "label", description=("Success", "Failure"))
    shown, outcome = fresh(line).name.rstrip(), fresh(line).description
    mark = ear.mark()
    xdotool("key", "ctrl+c")
    copied = []

    def heard():
        copied[:] = [said for said in ear.since(mark) if said.startswith("Copied: ")]
        return copied and shown in copied[0] and outcome in copied[0]
    try:
        wait_for(heard, "what Ctrl+C copied")
    except Failed as failure:
        raise Failed("%s: %r, %s; Orca said %r" % (failure, shown, outcome, ear.since(mark)))
    print("%-36s heard %r" % ("Ctrl+C:", ear.since(mark)))

    # The pool set above settles within a moment, and the worker rests: the
    # estimate's description says so, and Orca only when asked.
    label = wait_for(lambda: pyatspi.findDescendant(fresh(window), lambda node: (
        node is not None and node.getRoleName() == "label"
        and node.name.startswith("Estimated chance of success"))), "the estimate on the bus")
    settled = re.compile(r"Settled after ([0-9,]+) rolls: the background worker rests until "
                         r"the pool changes")
    rested = wait_for(lambda: settled.search(fresh(label).description), "the estimate settled")
    unasked = [said for said in ear.since(0)
               if settled.search(said) or "background worker" in said]
    if unasked:
        raise Failed("Orca said the rest unasked: %r" % unasked)
    mark = ear.mark()
    xdotool("key", "F5")
    estimate = re.compile(r"^Estimated chance of success: \d+(?:\.\d+)?%\. .*" + settled.pattern
                          + r"\. Exact chance: ")
    try:
        heard = wait_for(lambda: next((estimate.match(said) for said in ear.since(mark)
                                       if estimate.match(said)), None), "the settled estimate")
    except Failed as failure:
        raise Failed("%s; Orca said %r" % (failure, ear.since(mark)))
    if heard.group(1) != rested.group(1):
        raise Failed("F5 said it settled after %s rolls, the estimate's description %s" % (
            heard.group(1), rested.group(1)))
    print("%-36s heard %r" % ("F5:", ear.since(mark)))


def close(application, title, ear):
    """Escape: the window leaves the bus and the keyboard is back on Roll,
    which Orca says; returns the mark before it."""
    mark = ear.mark()
    xdotool("key", "Escape")
    wait_for(lambda: second_window(application, title) is None, "%s closed" % title)
    wait_for(lambda: "Roll push button" in ear.since(mark), "Roll heard after Escape")
    return mark


def main():
    if len(sys.argv) != 2:
        print("usage: orca_tables_test.py PROGRAM", file=sys.stderr)
        return 2
    program = sys.argv[1]

    def heard(session):
        orca_log = session.orca_log
        write_saved_pools(session.data)
        session.start_program(program)

        window_xid = wait_for(lambda: window_id(TITLE), "window named %r on the X server" % TITLE)
        desktop = pyatspi.Registry.getDesktop(0)
        application = wait_for(
            lambda: next((app for app in desktop if app is not None and app.name == TITLE), None),
            "application named %r on the accessibility bus" % TITLE)
        ear = Ear(orca_log)
        mark = ear.mark()
        xdotool("windowfocus", "--sync", window_xid)
        wait_for(lambda: "Roll push button" in ear.since(mark), "focus on Roll heard")
        for _ in range(3):
            mark = ear.mark()
            xdotool("key", "Return")
            wait_for(lambda: any(", Success" in said or ", Failure" in said
                                 for said in ear.since(mark)), "a roll heard")

        history(application, ear)
        chances(application, ear)
        pools(application, ear)
        figures(application, ear)
        main_window(application, ear)

    return run_with_orca(heard, "1366x768x24", LANGUAGE="en", LC_ALL="C.UTF-8")


if __name__ == "__main__":
    sys.exit(main())
