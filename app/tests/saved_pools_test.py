#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program's saved pools, driven by its keys (xdotool) and read
through the accessibility bus, in a home folder of the test's own.

    dbus-run-session -- saved_pools_test.py PROGRAM

1. A run that keeps no pool writes nothing: it rolls, opens the chance
   table, the roll history and the saved pools, presses Ctrl+1 with no pool
   saved, opens Ctrl+D's name box and cancels it, and quits with Ctrl+Q;
   the home folder is as empty as before, and the exit code 0.
2. Ctrl+D keeps the pool the fields hold under the name typed into its box,
   in the data folder's pools.json; Ctrl+1 sets it again.
3. --pool with that name in another case starts with its numbers in the
   fields.
Exit code 0 when all held.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
from accessibility_bus_test import TITLE, fail, open_by_key, pump_until, top_level  # noqa: E402
from desktop_session import (find, speak_english, start_accessibility_bus,  # noqa: E402
                             start_x_server, stop)
import pyatspi  # noqa: E402

KEEP_TITLE = "Keep Pool - " + TITLE
FIELDS = ("Number of Dice", "Hard", "Wiggle", "Required Width", "Difficulty")
PATIENCE = 30.0  # seconds; every wait ends as soon as its state is reached


def everything_under(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, folders, files in os.walk(folder) for name in folders + files)


class Program:
    """The program on the test's display and bus, its window found there."""

    def __init__(self, program, environment, arguments=()):
        self.process = subprocess.Popen([program, *arguments], env=environment,
                                        start_new_session=True)
        desktop = pyatspi.Registry.getDesktop(0)
        self.application = pump_until(
            lambda: next((app for app in desktop if app is not None and app.name == TITLE
                          and app.get_process_id() == self.process.pid), None),
            "application named %r on the bus" % TITLE)
        self.window = pump_until(lambda: top_level(self.application, TITLE), "window")

    def fields(self):
        found = [find(self.window, "spin button", name) for name in FIELDS]
        if None in found:
            fail("the fields are not all on the bus")
        return tuple(int(field.queryValue().currentValue) for field in found)

    def set_field(self, name, number):
        field = find(self.window, "spin button", name)
        field.queryValue().currentValue = number
        pump_until(lambda: field.queryValue().currentValue == number, "%s at %d" % (name, number))

    def set_pool(self, pool):
        # Hard and Wiggle first to none, so that no step holds more than ten dice.
        for name, number in (("Hard", 0), ("Wiggle", 0)) + tuple(zip(FIELDS, pool)):
            self.set_field(name, number)

    def press(self, key):
        """Key in the main window, given the keyboard as open_by_key gives it."""
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % TITLE,
                        "windowfocus", "--sync", "mousemove", "--window", "%1", "450", "80",
                        "click", "1"], check=True, timeout=PATIENCE)
        # The key once the window says it is active: a key that comes first
        # goes to the window Qt still holds active.
        pump_until(lambda: top_level(self.application, TITLE).getState().contains(
            pyatspi.STATE_ACTIVE), "main window active")
        subprocess.run(["xdotool", "key", key], check=True, timeout=PATIENCE)

    def quit(self):
        self.press("ctrl+q")
        try:
            code = self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            fail("still running %d s after Ctrl+Q" % PATIENCE)
        if code != 0:
            fail("exit code %d after Ctrl+Q" % code)


def name_box(program, typed):
    """Ctrl+D's box: types typed over the name offered and presses Enter, or
    Escape when typed is None. Returns the name that was offered."""
    box = open_by_key(program.application, "ctrl+d", KEEP_TITLE, "dialog")
    field = pump_until(lambda: find(box, "text"), "the name's field in %r" % KEEP_TITLE)
    offered = field.queryText().getText(0, -1)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                    "^%s$" % KEEP_TITLE, "windowfocus", "--sync"], check=True, timeout=PATIENCE)
    if typed is None:
        subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=PATIENCE)
    else:
        subprocess.run(["xdotool", "key", "ctrl+a", "type", typed], check=True, timeout=PATIENCE)
        pump_until(lambda: field.queryText().getText(0, -1) == typed, "%r typed" % typed)
        subprocess.run(["xdotool", "key", "Return"], check=True, timeout=PATIENCE)
    pump_until(lambda: top_level(program.application, KEEP_TITLE, "dialog") is None,
               "%r closed" % KEEP_TITLE)
    return offered


def main():
    speak_english()  # the words compared below are English ones
    if len(sys.argv) != 2:
        print("usage: saved_pools_test.py PROGRAM", file=sys.stderr)
        return 2
    if shutil.which("xdotool") is None:
        fail("xdotool is needed to press the program's keys")
    program_path = sys.argv[1]
    work = tempfile.mkdtemp()
    children = []
    try:
        server, os.environ["DISPLAY"] = start_x_server(work)
        children.append(server)
        children.append(start_accessibility_bus())
        home = os.path.join(work, "home")
        os.makedirs(home)
        data = os.path.join(home, ".local", "share")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_RUNTIME_DIR=work, HOME=home, XDG_DATA_HOME=data,
                           XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"))

        # 1. Everything but keeping a pool.
        run = Program(program_path, environment)
        children.append(run.process)
        run.set_pool((2, 2, 0, 2, 1))
        find(run.window, "push button", "Roll").queryAction().doAction(0)
        for key, title in (("F2", "Chances - " + TITLE), ("ctrl+h", "Roll History - " + TITLE),
                           ("F3", "Saved Pools - " + TITLE)):
            open_by_key(run.application, key, title, "frame")
        run.press("ctrl+1")
        offered = name_box(run, None)
        if offered != "2 dice, 2 hard, width 2, difficulty 1":
            fail("Ctrl+D offered the name %r" % offered)
        run.quit()
        written = everything_under(home)
        if written:
            fail("a run that kept no pool wrote %s" % written)
        print("a run that kept no pool: exit code 0, nothing written under the home folder")

        # 2. Ctrl+D keeps the pool; Ctrl+1 sets it again.
        run = Program(program_path, environment)
        children.append(run.process)
        run.set_pool((6, 1, 0, 2, 4))
        offered = name_box(run, "Sword arm")
        if offered != "6 dice, 1 hard, width 2, difficulty 4":
            fail("Ctrl+D offered the name %r" % offered)
        path = os.path.join(data, TITLE, "pools.json")
        with open(path, encoding="utf-8") as kept:
            pools = json.load(kept)["pools"]
        if pools != [{"name": "Sword arm", "dice": 6, "hard": 1, "wiggle": 0, "width": 2,
                      "difficulty": 4}]:
            fail("%s holds %r" % (path, pools))
        run.set_pool((2, 0, 0, 2, 1))
        run.press("ctrl+1")
        pump_until(lambda: run.fields() == (6, 1, 0, 2, 4), "the kept pool set by Ctrl+1")
        run.quit()
        print("Ctrl+D kept %r in %s; Ctrl+1 set it again" % (pools[0], path))

        # 3. --pool starts with it.
        run = Program(program_path, environment, ["--pool", "SWORD ARM"])
        children.append(run.process)
        started = run.fields()
        if started != (6, 1, 0, 2, 4):
            fail("--pool 'SWORD ARM' started with %r" % (started,))
        run.quit()
        print("--pool 'SWORD ARM' started with the fields at %r" % (started,))
        print("all checks passed")
        return 0
    finally:
        for child in reversed(children):
            stop(child)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
