#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program in a user's language, read through the accessibility bus
as a screen reader reads it.

    dbus-run-session -- translated_bus_test.py PROGRAM CATALOGUE.ts LOCALE

Starts an X server and the accessibility bus of its own, then the program
with LANG=LOCALE (LANGUAGE, LC_ALL and LC_MESSAGES unset), as a user of that
language starts it. The words expected are the catalogue's: the window keeps
its name; the fields are named and described, and the Roll button named, in
the language; set through the bus alone, two pools whose outcome is certain
are rolled, and the result line's description is heard to become the
language's words for a success and a failure. Exit code 0 when all held.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
from accessibility_bus_test import TITLE, fail, pump_until, top_level  # noqa: E402
from desktop_session import (catalogue, find, start_accessibility_bus, start_x_server,  # noqa: E402
                             stop)


def main():
    if len(sys.argv) != 4:
        print("usage: translated_bus_test.py PROGRAM CATALOGUE.ts LOCALE", file=sys.stderr)
        return 2
    program, path, locale = sys.argv[1:]
    words = catalogue(path)

    def said(context, source):
        if (context, source) not in words:
            fail("%s has no translation of %r" % (path, source))
        return words[(context, source)].replace("&", "")

    dice_name = said("frmVorlaneText", "&Number of Dice")
    hard_name = said("frmVorlaneText", "&Hard")
    width_name = said("frmVorlaneText", "&Required Width")
    roll_name = said("frmVorlaneText", "Roll")
    success = said("Outcome", "Success")
    failure = said("Outcome", "Failure")
    dice_meaning = said("vorlane::TfrmVorlaneText",
                        "Ten-sided dice that are rolled, %1 to %2; with the hard and wiggle dice "
                        "at most 10 in all.").replace("%1", "2").replace("%2", "10")
    for english, word in (("Number of Dice", dice_name), ("Roll", roll_name),
                          ("Success", success), ("Failure", failure)):
        if english == word:
            fail("the catalogue says %r as English does; nothing would tell the language" % word)

    work = tempfile.mkdtemp()
    children = []
    try:
        server, os.environ["DISPLAY"] = start_x_server(work)
        children.append(server)
        children.append(start_accessibility_bus())

        heard = []

        def on_description(event):
            if event.source is not None and event.source.description in (success, failure):
                heard.append(event.source.description)

        pyatspi.Registry.registerEventListener(
            on_description, "object:property-change:accessible-description")

        environment = {name: value for name, value in os.environ.items()
                       if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        environment.update(LANG=locale, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=work,
                           XDG_DATA_HOME=os.path.join(work, "data"))
        children.append(subprocess.Popen([program], env=environment, start_new_session=True))

        desktop = pyatspi.Registry.getDesktop(0)
        application = pump_until(
            lambda: next((app for app in desktop if app is not None and app.name == TITLE), None),
            "application named %r on the bus" % TITLE)
        window = pump_until(lambda: top_level(application, TITLE), "window named %r" % TITLE)

        dice = pump_until(lambda: find(window, "spin button", dice_name),
                          "spin button named %r" % dice_name)
        if dice.description != dice_meaning:
            fail("%s is described as %r, not %r" % (dice_name, dice.description, dice_meaning))
        print("%s: spin button described as %r" % (dice_name, dice.description))

        def set_field(name, number):
            field = find(window, "spin button", name)
            if field is None:
                fail("no spin button named %r" % name)
            field.queryValue().currentValue = number
            pump_until(lambda: field.queryValue().currentValue == number,
                       "%s at %d" % (name, number))

        roll = find(window, "push button", roll_name)
        if roll is None:
            fail("no push button named %r" % roll_name)
        # Two hard dice always make a pair of tens; a width of ten is beyond
        # a pool of two.
        for hard, width, word in ((2, 2, success), (0, 10, failure)):
            set_field(hard_name, hard)
            set_field(width_name, width)
            before = len(heard)
            roll.queryAction().doAction(0)
            pump_until(lambda: len(heard) > before and heard[-1] == word,
                       "description event saying %r" % word)
            print("%s with %s %d and %s %d: heard %r" % (roll_name, hard_name, hard, width_name,
                                                         width, heard[-1]))
        print("all checks passed")
        return 0
    finally:
        for child in reversed(children):
            stop(child)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
