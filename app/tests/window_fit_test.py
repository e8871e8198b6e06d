#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every window of the real program on a laptop's screen, frames and all.

    window_fit_test.py PROGRAM SCALE_FACTOR main|second [CATALOGUE.ts LOCALE]...

Starts an X server with a screen of 1366 by 768 and the window manager
openbox, which keeps 32 rows at the bottom for a panel; the free area is
what the window manager says (_NET_WORKAREA). Then, in English and in each
language given, with Qt's scale factor SCALE_FACTOR and the desktop's text at
the platform theme's own size, at 11 and at 14 points (qt6ct's general font),
it starts the program and opens by its keys, as a user does:
  main    the main window, the help box (F1), the "Too Large." box, the main
          menu (F10) and the main window zoomed in as far as it goes;
  second  the chance table (F2) and the roll history (Ctrl+H), each off the
          main window wherever the screen has room for it at its least size.
Each window's frame, the window manager's borders and title bar included,
must lie within the free area (at a fractional factor, within a pixel of
it: Qt rounds places and sizes apart), once it stands still. With a catalogue
and a locale, the program starts under LANG=LOCALE, as a user of that
language starts it, and its fields are reached by the keys the catalogue
gives them; English is English whatever the desktop's language. The faces are
the ones the suite installs. Exit code 0 when every window did.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import (catalogue, pin_fonts, speak_english, start_x_server,  # noqa: E402
                             stop)

TITLE = "Vorlane Dice Roller"
PATIENCE = 30.0  # seconds; every wait ends as soon as its state is reached
STILL = 0.1  # seconds a frame keeps its place and size before it is measured
PANEL = 32  # rows the window manager keeps free at the bottom
FONTS = (None, 11, 14)  # points of the desktop's text; None: the theme's own


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout


def wait_for(done, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = done()
        if found:
            return found
        time.sleep(0.05)
    raise RuntimeError("no %s within %d s" % (what, PATIENCE))


def numbers(output):
    """The whole numbers after the '=' of xprop's answer."""
    return [int(part) for part in output.split("=", 1)[1].replace(",", " ").split()]


def work_area():
    return tuple(numbers(run("xprop", "-root", "_NET_WORKAREA"))[:4])


def visible_windows(pid):
    try:
        return set(run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split())
    except subprocess.CalledProcessError:
        return set()


def frame(window):
    """The window's frame on the screen (x, y, width, height): its own place
    and size with the window manager's extents around it, if it has any."""
    info = run("xwininfo", "-id", window)
    value = {}
    for line in info.splitlines():
        key, _, rest = line.strip().partition(":")
        value[key] = rest.strip()
    x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
    width, height = int(value["Width"]), int(value["Height"])
    extents = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = numbers(extents) if "=" in extents else (0, 0, 0, 0)
    return (x - left, y - top, width + left + right, height + top + bottom), \
        (left + right, top + bottom)


def least_frame(window, extra):
    """The least frame the window can have: the least size it tells the
    window manager, with the extents."""
    hints = run("xprop", "-id", window, "WM_NORMAL_HINTS")
    for line in hints.splitlines():
        if "minimum size" in line:
            width, height = (int(part) for part in line.split(":")[1].split("by"))
            return width + extra[0], height + extra[1]
    return extra


def inside(rect, area, slack=0):
    """Whether rect lies within area, or past its edges by slack at most."""
    return (rect[0] >= area[0] - slack and rect[1] >= area[1] - slack and
            rect[0] + rect[2] <= area[0] + area[2] + slack and
            rect[1] + rect[3] <= area[1] + area[3] + slack)


def overlaps(first, second):
    return (first[0] < second[0] + second[2] and second[0] < first[0] + first[2] and
            first[1] < second[1] + second[3] and second[1] < first[1] + first[3])


def room_for(size, area, taken):
    """Whether a frame of size fits on area clear of every rectangle taken."""
    lefts = [area[0]] + [rect[0] + rect[2] for rect in taken]
    tops = [area[1]] + [rect[1] + rect[3] for rect in taken]
    return any(inside((left, top) + size, area) and
               not any(overlaps((left, top) + size, rect) for rect in taken)
               for left in lefts for top in tops)


def field_key(words, label):
    """The Alt key of a field whose label (e.g. "&Hard") words translates."""
    text = words.get(("frmVorlaneText", label), label)
    return "alt+" + text[text.index("&") + 1].lower()


class Session:
    def __init__(self, program, scale, points, config, locale=None, words=None):
        self.failures = []
        self.words = words or {}
        self.label = "scale %s, %s" % (scale, "%d pt text" % points if points else "theme's text")
        os.makedirs(os.path.join(config, "qt6ct"), exist_ok=True)
        fonts = "" if points is None else (
            "\n[Fonts]\ngeneral=\"DejaVu Sans,%d,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
            "fixed=\"DejaVu Sans Mono,%d,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n" % (points, points))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as settings:
            settings.write("[Appearance]\nstyle=Fusion\ncustom_palette=false\n" + fonts)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_QPA_PLATFORMTHEME="qt6ct",
                           QT_SCALE_FACTOR=str(scale), XDG_CONFIG_HOME=config)
        if locale:
            for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                environment.pop(name, None)
            environment["LANG"] = locale
        self.label += ", " + (locale or "English")
        self.process = subprocess.Popen([program], env=environment, start_new_session=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.main = wait_for(lambda: self.titled(TITLE), "main window")
        # Managed: the window manager has framed it.
        wait_for(lambda: "=" in run("xprop", "-id", self.main, "_NET_FRAME_EXTENTS"),
                 "frame around the main window")
        self.area = work_area()
        # At a fractional factor Qt rounds each window's place and size from
        # its own pixels to the screen's apart: a window that ends on the
        # free area's edge in its own pixels may end one pixel past it.
        self.slack = 0 if float(scale).is_integer() else 1

    def titled(self, title):
        try:
            found = run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title)
        except subprocess.CalledProcessError:
            return None
        windows = [window for window in found.split() if
                   window in visible_windows(self.process.pid)]
        return windows[0] if windows else None

    def key(self, *keys, to_main=True):
        """Presses keys in the main window, or, not to_main, in the window that
        has the keyboard (a modal box, which the main window cannot take it from)."""
        # "window id # 0x...", the window that has the keyboard.
        active = run("xprop", "-root", "_NET_ACTIVE_WINDOW").rpartition("#")[2].strip()
        activate = (("windowactivate", "--sync", self.main)
                    if to_main and active != hex(int(self.main)) else ())
        run("xdotool", *activate, "key", "--clearmodifiers", *keys)

    def new_window(self, before, what):
        return wait_for(lambda: next(iter(visible_windows(self.process.pid) - before), None), what)

    def still_frame(self, window):
        """The window's frame once it has kept its place and size for STILL
        seconds, past the window manager's placing (which maps it framed) and
        any move of the program's."""
        last, since = None, time.monotonic()
        deadline = since + PATIENCE
        while time.monotonic() < deadline:
            now = frame(window)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= STILL:
                return now
            time.sleep(0.05)
        raise RuntimeError("the window did not stand still within %d s" % PATIENCE)

    def check(self, window, what):
        rect, extra = self.still_frame(window)
        ok = inside(rect, self.area, self.slack)
        print("%s: %s at %r, frame %dx%d at %d,%d%s" % (
            self.label, what, self.area, rect[2], rect[3], rect[0], rect[1],
            "" if ok else "  OUTSIDE THE FREE AREA"))
        if not ok:
            self.failures.append("%s: %s" % (self.label, what))
        return rect, extra

    def boxes_and_menus(self):
        self.check(self.main, "main window")
        before = visible_windows(self.process.pid)
        self.key("F1")
        self.check(self.new_window(before, "help box"), "help box")
        self.key("Escape", to_main=False)
        wait_for(lambda: visible_windows(self.process.pid) == before, "help box closed")
        # Ten hard dice and a wiggle one: the dice give way to two, thirteen in all.
        self.key(field_key(self.words, "&Hard"), "1", "0", field_key(self.words, "&Wiggle"), "1",
                 "Return")
        self.check(self.new_window(before, "Too Large box"), "Too Large box")
        self.key("Return", to_main=False)
        wait_for(lambda: visible_windows(self.process.pid) == before, "Too Large box closed")
        self.key("F10")
        self.check(self.new_window(before, "main menu"), "main menu")
        self.key("Escape", to_main=False)
        wait_for(lambda: visible_windows(self.process.pid) == before, "main menu closed")
        self.key(*["ctrl+plus"] * 10)
        # The keys are taken in turn: once the help box is up, every zoom
        # step before it has been.
        self.key("F1")
        self.new_window(before, "help box after the zoom")
        self.key("Escape", to_main=False)
        wait_for(lambda: visible_windows(self.process.pid) == before, "help box closed")
        self.check(self.main, "main window zoomed in")

    def second_windows(self):
        main, _ = self.check(self.main, "main window")
        taken = [main]
        for key, what in (("F2", "chance table"), ("ctrl+h", "roll history")):
            before = visible_windows(self.process.pid)
            self.key(key)
            window = self.new_window(before, what)
            rect, extra = self.check(window, what)
            least = least_frame(window, extra)
            for other, name in zip(taken, ("the main window", "the chance table")):
                if overlaps(rect, other) and room_for(least, self.area, taken):
                    print("%s: %s over %s, with room beside it" % (self.label, what, name))
                    self.failures.append("%s: %s over %s" % (self.label, what, name))
            taken.append(rect)

    def close(self):
        stop(self.process)


def main():
    arguments = sys.argv[4:]
    if len(sys.argv) < 4 or sys.argv[3] not in ("main", "second") or len(arguments) % 2:
        print("usage: window_fit_test.py PROGRAM SCALE_FACTOR main|second "
              "[CATALOGUE.ts LOCALE]...", file=sys.stderr)
        return 2
    program, scale, part = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    languages = [({}, None)] + [(catalogue(arguments[index]), arguments[index + 1])
                                for index in range(0, len(arguments), 2)]
    for tool in ("openbox", "xdotool", "xprop", "xwininfo"):
        if shutil.which(tool) is None:
            print("FAILED: %s is needed" % tool, file=sys.stderr)
            return 1
    speak_english()
    pin_fonts()
    work = tempfile.mkdtemp()
    children = []
    failures = []
    try:
        server, os.environ["DISPLAY"] = start_x_server(work, "1366x768x24")
        children.append(server)
        os.environ["XDG_RUNTIME_DIR"] = work
        rc = os.path.join(work, "rc.xml")
        with open(rc, "w") as settings:
            settings.write('<?xml version="1.0"?>\n'
                           '<openbox_config xmlns="http://openbox.org/3.4/rc"><margins>'
                           '<top>0</top><bottom>%d</bottom><left>0</left><right>0</right>'
                           '</margins></openbox_config>\n' % PANEL)
        children.append(subprocess.Popen(
            ["openbox", "--config-file", rc, "--sm-disable"], start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                 "window manager")
        for words, locale in languages:
            for points in FONTS:
                session = Session(program, scale, points, os.path.join(work, "config"), locale,
                                  words)
                try:
                    if part == "main":
                        session.boxes_and_menus()
                    else:
                        session.second_windows()
                finally:
                    session.close()
                failures += session.failures
    finally:
        for child in reversed(children):
            stop(child)
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("FAILED: " + "; ".join(failures), file=sys.stderr)
        return 1
    print("every window lay within the free area")
    return 0


if __name__ == "__main__":
    sys.exit(main())
