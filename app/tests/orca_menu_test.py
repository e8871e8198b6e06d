#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The main menu heard through the screen reader Orca, each entry with its key.

    dbus-run-session -- orca_menu_test.py PROGRAM [CATALOGUE.ts LOCALE]...

Starts an X server and the accessibility bus of its own and Orca with speech
off (its debug log records every utterance as SPEECH OUTPUT), then the
program in English and in each language given (LANG=LOCALE, as its users
start it), one after the other. In each it rolls once, so that every entry
is enabled, opens the menu with F10 and goes Down through it: every entry is
heard as the menu shows it, its name and then its key ("Chance Table F2",
"Chancentabelle F2", "Wurfverlauf Strg+H", "Historial de tiradas
Control+H"); an entry without a key by its name. The entries are read off the bus, so one added to the menu is held to
it too; the windows', Copy's, Type a Roll's, Help's, Quit's and Zoom In's
keys must be the ones the program gives them, in the language's words for
the modifiers.

Exit code 0 when all held, 1 on a failure, 77 (a skip) when Orca cannot run
here, with the reason.
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import catalogue, stop  # noqa: E402
from orca_speech_test import (  # noqa: E402
    PATIENCE, TITLE, Failed, run_with_orca, spoken, start, wait_for, xdotool)

# Entries every language's menu must have, with their keys as Qt writes them
# in English: (the catalogue's context, the entry's text, its key).
REQUIRED = [
    ("DesktopActions", "Chance &Table", "F2"),
    ("DesktopActions", "Roll &History", "Ctrl+H"),
    ("DesktopActions", "Saved &Pools", "F3"),
    ("DesktopActions", "&Settling", "F4"),
    ("DesktopActions", "&Copy", "Ctrl+C"),
    ("DesktopActions", "T&ype a Roll...", "Ctrl+T"),
    ("DesktopActions", "He&lp", "F1"),
    ("DesktopActions", "&Quit", "Ctrl+Q"),
    ("vorlane::TfrmVorlaneText", "Zoom &In", "Ctrl++"),
]
# The modifiers as Qt's own catalogue of a language writes them.
MODIFIERS = {"de": {"Ctrl": "Strg"}, "es": {"Ctrl": "Control"}}


def entry_name(text):
    """An entry's text as it is heard: without the & of its mnemonic."""
    return re.sub(r"&(.)", r"\1", text)


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


class Language:
    """The words and keys of one language: English without a catalogue."""

    def __init__(self, path=None, locale=None):
        self.locale = locale
        self.words = catalogue(path) if path else {}
        self.modifiers = MODIFIERS.get((locale or "en")[:2], {})

    def say(self, context, source):
        return entry_name(self.words.get((context, source), source))

    def key(self, english):
        for modifier, word in self.modifiers.items():
            english = english.replace(modifier + "+", word + "+")
        return english

    def environment(self, base):
        if not self.locale:
            return dict(base, LANGUAGE="en", LC_ALL="C.UTF-8")
        environment = {name: value for name, value in base.items()
                       if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        environment["LANG"] = self.locale
        return environment


def key_of(item):
    """The key an entry gives a reader: the last part of AT-SPI's
    "mnemonic;path;key"."""
    actions = item.queryAction()
    return actions.getKeyBinding(0).split(";")[-1] if actions.nActions else ""


def heard_as(name, key):
    """What Orca says of an entry: its name, a state such as "not checked"
    where it has one, then its key."""
    return re.compile("^%s(?: .+?)?%s$" % (re.escape(name), " " + re.escape(key) if key else ""))


def walk_menu(program, environment, work, orca_log, language):
    label = language.locale or "English"
    process = start([program], work, "program-" + label, env=dict(
        language.environment(environment), QT_QPA_PLATFORM="xcb",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        def window_id():
            found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                    str(process.pid), "--name", "^%s$" % TITLE],
                                   stdout=subprocess.PIPE, text=True)
            return found.stdout.split()[0] if found.returncode == 0 and found.stdout else None
        window = wait_for(window_id, "window named %r on the X server" % TITLE)

        def heard_since(mark):
            return [spoken(said) for said in orca_log.utterances()[mark:]]
        roll = language.say("frmVorlaneText", "Roll")
        mark = len(orca_log.utterances())
        xdotool("windowfocus", "--sync", window)
        wait_for(lambda: roll + " push button" in heard_since(mark), "focus on %s heard" % roll)
        mark = len(orca_log.utterances())
        xdotool("key", "Return")  # a roll to copy: every entry is enabled
        wait_for(lambda: any(" / " in said or re.match(r"^(?:[1-9]|10|W), ", said)
                             for said in heard_since(mark)), "a roll heard")

        # The menu is a popup, no window of the application's own: it is
        # found through the entry that takes the focus as it opens.
        focused = []

        def on_focus(event):
            try:
                if event.detail1 and event.source is not None and \
                        event.source.getRoleName() == "menu item":
                    focused.append(event.source)
            except GLib.GError:
                pass  # of the program before, which has ended
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        mark = len(orca_log.utterances())
        xdotool("key", "F10")
        deadline = time.monotonic() + PATIENCE
        while not focused and time.monotonic() < deadline:
            pump(0.1)
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        if not focused:
            raise Failed("%s: F10 showed no menu with an entry in focus" % label)
        menu = focused[0].parent
        entries = [(item.name, key_of(item)) for item in menu
                   if item is not None and item.getRoleName() in (
                       "menu item", "check menu item", "radio menu item")
                   and item.getState().contains(pyatspi.STATE_ENABLED)]
        # The keys the program gives the entries that every menu has; any
        # other entry's as it tells the bus.
        keys = dict(entries)
        for context, source, english_key in REQUIRED:
            name = language.say(context, source)
            if name not in keys:
                raise Failed("%s: the menu has no entry %r; it has %r" % (label, name, entries))
            keys[name] = language.key(english_key)

        # F10 stands on the first entry; each Down on the next.
        for index, (name, _) in enumerate(entries):
            key = keys[name]
            if index:
                mark = len(orca_log.utterances())
                xdotool("key", "Down")
            pattern = heard_as(name, key)
            try:
                said = wait_for(lambda: next((said for said in heard_since(mark)
                                              if pattern.match(said)), None),
                                "%r heard with its key %r" % (name, key))
            except Failed as failure:
                raise Failed("%s: %s; Orca said %r" % (label, failure, heard_since(mark)))
            print("%-8s %-28s heard %r" % (label + ":", "F10" if not index else "Down", said))
        mark = len(orca_log.utterances())
        xdotool("key", "Escape")
        wait_for(lambda: roll + " push button" in heard_since(mark), "%s heard again" % roll)
    finally:
        stop(process)


def main():
    arguments = sys.argv[2:]
    if len(sys.argv) < 2 or len(arguments) % 2:
        print("usage: orca_menu_test.py PROGRAM [CATALOGUE.ts LOCALE]...", file=sys.stderr)
        return 2
    program = sys.argv[1]
    languages = [Language()] + [Language(arguments[index], arguments[index + 1])
                                for index in range(0, len(arguments), 2)]

    def heard(session):
        for language in languages:
            walk_menu(program, session.environment, session.work, session.orca_log, language)

    # Orca speaks English, whatever the program's language.
    return run_with_orca(heard, LANGUAGE="en", LC_ALL="C.UTF-8")


if __name__ == "__main__":
    sys.exit(main())
