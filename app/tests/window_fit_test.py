#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every window of the real program on a laptop's screen, frames and all.

    window_fit_test.py PROGRAM SCALE_FACTOR main|second [CATALOGUE.ts LOCALE]...

(the second part under dbus-run-session: it reads the accessibility bus)

Starts an X server with a screen of 1366 by 768 and the window manager
openbox, which keeps 32 rows at the bottom for a panel; the free area is
what the window manager says (_NET_WORKAREA). Then, in English and in each
language given, with Qt's scale factor SCALE_FACTOR and the desktop's text at
the platform theme's own size, at 11 and at 14 points (qt6ct's general font),
it starts the program and opens by its keys, as a user does:
  main    the main window, the help box (F1), the box of a typed roll (Ctrl+T,
          as it opens and saying what is wrong, for a pool and for one too
          large), the "Too Large." box, the main menu (F10) and the main
          window zoomed in as far as it goes;
  second  the chance table (F2), the roll history (Ctrl+H) after twelve rolls,
          the saved pools (F3) with twelve pools, the Settling window (F4),
          the Chance by Dice (F6), the Roll Shapes (F7) and Compare Pools
          (F8), each while the ones before stay open: each off the main
          window wherever the screen has room for it at the size it opens
          at, the size its content needs; read off the accessibility bus,
          no two of its texts (labels, buttons, headers, cells, the
          pictures' labels) over each other and every button inside it;
          and at scale factor 1, and at 1.5 with the theme's text, every
          column and the first ten rows of each table inside the table (of
          the windows of figures, at 1.5 only the Chance by Dice's: the
          other two scroll as a whole there).
Each window's frame, the window manager's borders and title bar included,
must lie within the free area (at a fractional factor, within a pixel of
it: Qt rounds places and sizes apart), once it stands still. With a catalogue
and a locale, the program starts under LANG=LOCALE, as a user of that
language starts it, and its fields are reached by the keys the catalogue
gives them; English is English whatever the desktop's language. The faces are
the ones the suite installs. Exit code 0 when every window did.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402
from desktop_session import (catalogue, pin_fonts, speak_english,  # noqa: E402
                             start_accessibility_bus, start_x_server, stop)

TITLE = "Vorlane Dice Roller"
PATIENCE = 30.0  # seconds; every wait ends as soon as its state is reached
STILL = 0.1  # seconds a frame keeps its place and size before it is measured
PANEL = 32  # rows the window manager keeps free at the bottom
FONTS = (None, 11, 14)  # points of the desktop's text; None: the theme's own
# How thick Fusion, the style the runs set, draws a scroll bar, at every scale
# factor (in the pixels that the bus and the program count in).
SCROLL_BAR = 14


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


def write_saved_pools(data):
    """Twelve pools, some with long names, as a player keeps them."""
    names = ["Sword arm", "Dodge", "Spell of the grey tower", "Climb", "Swim",
             "Bribe the harbour master", "Track", "Hide", "Leap", "Brawl", "Shoot",
             "Ride through the night"]
    folder = os.path.join(data, TITLE)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "pools.json"), "w", encoding="utf-8") as file:
        json.dump({"format": 1, "pools": [
            {"name": name, "dice": 2 + index % 7, "hard": index % 2, "wiggle": 0, "width": 2,
             "difficulty": 1 + index % 9} for index, name in enumerate(names)]}, file)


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


# What shows a text: each is held apart from the others.
TEXT_ROLES = ("label", "static", "push button", "table cell", "table column header",
              "table row header", "column header", "row header")


def clipped(box, within):
    left, top = max(box[0], within[0]), max(box[1], within[1])
    right = min(box[0] + box[2], within[0] + within[2])
    bottom = min(box[1] + box[3], within[1] + within[3])
    return (left, top, right - left, bottom - top)


def on_bus(pid, title):
    """The program's window of that title on the accessibility bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None or application.get_process_id() != pid:
            continue
        application.clearCache()
        for window in application:
            if window is not None and window.name == title:
                return window
    return None


def descendants(node, within=None):
    """Each object under node with the part of it that shows: as far as every
    object around it (a scroll pane's content shows as far as the pane)."""
    within = extents(node) if within is None else within
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        shows = clipped(extents(child), within)
        yield child, shows
        if child.getRoleName() != "table":
            yield from descendants(child, shows)
        else:
            # A table's cells come from its interface: its children would
            # list every one of ten thousand rows.
            for part in table_parts(child):
                yield part, clipped(extents(part), shows)


def table_parts(table):
    cells = table.queryTable()
    for column in range(cells.nColumns):
        header = cells.getColumnHeader(column)
        if header is not None:
            yield header
    for row in range(min(cells.nRows, 40)):
        header = cells.getRowHeader(row)
        if header is not None:
            yield header
        for column in range(cells.nColumns):
            cell = cells.getAccessibleAt(row, column)
            if cell is not None:
                yield cell


def extents(node):
    """Its place on the screen; none (no size) for what has no place."""
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return (0, 0, 0, 0)
    return (box.x, box.y, box.width, box.height)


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
                           QT_SCALE_FACTOR=str(scale), XDG_CONFIG_HOME=config,
                           XDG_DATA_HOME=os.path.join(config, os.pardir, "data"),
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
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
        self.typed_roll_box(before, "typed roll box")
        # Ten hard dice and a wiggle one: the dice give way to two, thirteen in all.
        self.key(field_key(self.words, "&Hard"), "1", "0", field_key(self.words, "&Wiggle"), "1",
                 "Return")
        self.check(self.new_window(before, "Too Large box"), "Too Large box")
        self.key("Return", to_main=False)
        wait_for(lambda: visible_windows(self.process.pid) == before, "Too Large box closed")
        # Its longest texts: the pool too large, said from the start.
        self.typed_roll_box(before, "typed roll box, the pool too large")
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

    def typed_roll_box(self, before, what):
        """Ctrl+T's box as it opens, and once it says what is wrong with a
        text that runs past its field; closed again."""
        self.key("ctrl+t")
        box = self.new_window(before, what)
        self.check(box, what)
        self.key(*["1", "0", "space"] * 12, "x", "Return", to_main=False)
        self.check(box, what + ", saying what is wrong")
        self.key("Escape", to_main=False)
        wait_for(lambda: visible_windows(self.process.pid) == before, what + " closed")

    def second_windows(self, scale, points):
        """Each second window by its key, each while the ones before stay open,
        and what it shows as the accessibility bus tells: its frame on the
        screen, no two texts over each other, every button inside it; and
        where the screen has the room, its table whole in sight."""
        main, _ = self.check(self.main, "main window")
        for _ in range(12):
            self.key("Return")  # rolls for the history: ten of them in sight
        roomy = scale == 1 or (scale == 1.5 and points is None)
        taken = [main]
        for key, what, context, title in (
                ("F2", "chance table", "vorlane::TfrmChances", "Chances"),
                ("ctrl+h", "roll history", "vorlane::TfrmRollHistory", "Roll History"),
                ("F3", "saved pools", "vorlane::TfrmSavedPools", "Saved Pools"),
                ("F4", "settling window", "vorlane::TfrmSettling", "Settling"),
                ("F6", "chance by dice", "vorlane::TfrmChanceByDice", "Chance by Dice"),
                ("F7", "roll shapes", "vorlane::TfrmRollShapes", "Roll Shapes"),
                ("F8", "compare pools", "vorlane::TfrmComparePools", "Compare Pools")):
            before = visible_windows(self.process.pid)
            self.key(key)
            window = self.new_window(before, what)
            rect, extra = self.check(window, what)
            # It opens at the size its content needs, as far as the screen
            # holds it, over the main window where no room beside it holds
            # that size.
            opened = (rect[2], rect[3])
            for other, name in zip(taken, ("the main window", "the chance table")):
                if overlaps(rect, other) and room_for(opened, self.area, taken):
                    print("%s: %s over %s, with room beside it" % (self.label, what, name))
                    self.failures.append("%s: %s over %s" % (self.label, what, name))
            taken.append(rect)
            # Its title in the language: "Chancen - Vorlane Dice Roller".
            titled = self.words.get(("vorlane::TSecondaryWindow", "%1 - %2"), "%1 - %2")
            titled = titled.replace("%1", self.words.get((context, title), title))
            # The windows of figures scroll as a whole where they must: on
            # this screen all three with the theme's text, the Roll Shapes
            # and Compare Pools at 1.5 times the scale too.
            self.read_out(what, titled.replace("%2", TITLE),
                          roomy and what != "settling window" and
                          (scale == 1 or what == "chance by dice"))

    def read_out(self, what, title, whole):
        """What the window shows, read off the accessibility bus."""
        frame_on_bus = wait_for(lambda: on_bus(self.process.pid, title), what + " on the bus")
        # Laid out by now: the frame stood still. An object the program has
        # just let go (a cell of a table the window has refilled) is read
        # again with the rest.
        texts, buttons, tables = wait_for(lambda: self.read_parts(frame_on_bus),
                                          what + " read whole off the bus")
        self.hold_apart(what, frame_on_bus, texts, buttons, tables, whole)

    @staticmethod
    def read_parts(frame_on_bus):
        try:
            return Session.parts(frame_on_bus)
        except GLib.GError:
            return None

    scroll_bars = []  # of the window read last: a cell under one is not in sight

    @staticmethod
    def parts(frame_on_bus):
        texts, buttons, tables = [], [], []
        Session.scroll_bars = []
        for node, box in descendants(frame_on_bus):
            role = node.getRoleName()
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if box[2] <= 0 or box[3] <= 0:
                continue
            if role in TEXT_ROLES and (node.name or role == "table cell"):
                texts.append((box, "%s %r" % (role, node.name)))
            if role == "push button":
                buttons.append((extents(node), node.name))
            if role == "table":
                tables.append(node)
            if role == "scroll bar":
                Session.scroll_bars.append(box)
        return texts, buttons, tables

    def hold_apart(self, what, frame_on_bus, texts, buttons, tables, whole):
        window_box = extents(frame_on_bus)
        for box, name in buttons:
            if not inside(box, window_box):
                self.failures.append("%s: %s: button %r at %r outside %r" % (
                    self.label, what, name, box, window_box))
        for first in range(len(texts)):
            for second in range(first + 1, len(texts)):
                if overlaps(texts[first][0], texts[second][0]):
                    self.failures.append("%s: %s: %s at %r over %s at %r" % (
                        self.label, what, texts[first][1], texts[first][0],
                        texts[second][1], texts[second][0]))
        if whole:
            for table in tables:
                self.whole_in_sight(what, table)
        print("%s: %s: %d texts apart, %d buttons inside%s" % (
            self.label, what, len(texts), len(buttons), ", the table whole" if whole else ""))

    def whole_in_sight(self, what, table):
        """Every column, and the rows that must show, inside the table."""
        cells = table.queryTable()
        rows = min(cells.nRows, 10)
        box = extents(table)
        self.content_fits(what, cells, box, rows)
        for row in range(rows):
            for column in range(cells.nColumns):
                cell = cells.getAccessibleAt(row, column)
                place = extents(cell)
                if not inside(place, box) or any(overlaps(place, bar)
                                                 for bar in Session.scroll_bars):
                    self.failures.append("%s: %s: cell %d,%d at %r not in sight in the "
                                         "table at %r" % (self.label, what, row, column, place,
                                                          box))
                    return

    def content_fits(self, what, cells, box, rows):
        """The table's columns and its first rows inside its viewport: the
        table less its frame, and less a scroll bar along its right where its
        rows run past the bottom. The bus shows neither the viewport nor a
        table's own scroll bars, whose room the table's extents take in; a
        header's sections tell where each column lies unscrolled, the top
        header lies inside the frame at the viewport's top, and the cells of
        a table just opened, on its first row, where each row lies."""
        columns = [extents(cells.getColumnHeader(column)) for column in range(cells.nColumns)]
        lefts = [extents(cells.getAccessibleAt(row, 0)) for row in range(min(cells.nRows, 40))]
        if not columns or not lefts:
            return
        left, top = columns[0][0], columns[0][1] + columns[0][3]
        frame = columns[0][1] - box[1]
        room = (box[0] + box[2] - frame - left, box[1] + box[3] - frame - top)
        # A cell leaves out its row's grid line.
        grid = lefts[1][1] - lefts[0][1] - lefts[0][3] if len(lefts) > 1 else 0

        def height(count):
            return lefts[count - 1][1] + lefts[count - 1][3] + grid - top
        scrolls = height(len(lefts)) > room[1]
        width = max(column[0] + column[2] for column in columns) - left
        beside = room[0] - (SCROLL_BAR if scrolls else 0)
        if width > beside:
            self.failures.append("%s: %s: its columns need %d pixels, the table shows %d%s" % (
                self.label, what, width, beside, " beside its scroll bar" if scrolls else ""))
        elif height(rows) > room[1]:
            self.failures.append("%s: %s: its first %d rows need %d pixels, the table shows %d" % (
                self.label, what, rows, height(rows), room[1]))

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
        children.append(start_accessibility_bus())
        write_saved_pools(os.path.join(work, "data"))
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
                        session.second_windows(scale, points)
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
