#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program heard through the screen reader Orca.

    dbus-run-session -- orca_speech_test.py PROGRAM

Starts an X server and the accessibility bus of its own, Orca with speech
off (its debug log records every utterance as SPEECH OUTPUT), then the
program, and presses keys and the mouse as a user would. After every roll,
by Enter or Space on Roll, by a click on Roll and by Enter in a number
field, Orca must say the result line as the accessibility bus shows it, with
its outcome, then the roll's reading: its best set, or why it failed, as this
test reads the line itself ("3 / 3 / 9, Success: two 3s", "3 / 9, Failure: no
set, as no two dice show the same face"), and never the line before; the
focus stays where it was and no window opens. Tab from Roll must say the
estimate with its figure ("Estimated chance of success: 10%"), Tab on to
Number of Dice that field with its value and explanation, and Up the new
value. A roll whose line
and outcome equal the one before must be said again: two dice are rolled
until that happens.

Then the second windows, by keyboard: in the chance table (F2) a move to the
next cell speaks that one cell with its width and difficulty; Escape gives
the keyboard back to the field that had it, which Orca says again, the table
leaves the bus, and Tab and Up in the fields are heard with nothing of it. The
roll history (Ctrl+H) reads its newest roll, and after Down the next one, with
the column names; choosing a roll there, which moves the hidden table's
current set, tells Orca of no cell of that table.

Exit code 0 when all held, 1 on a failure, 77 (a skip) when Orca cannot run
here, with the reason.
"""

import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import find, speak_english, start_x_server, stop  # noqa: E402

TITLE = "Vorlane Dice Roller"
PATIENCE = 60.0  # seconds; every wait ends as soon as its state is reached
SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# An utterance of a roll: faces of 1 to 10 or W between " / ", the outcome,
# then the reading; Orca may close it with a full stop.
ROLL_UTTERANCE = re.compile(
    r"^((?:[1-9]|10|W)(?: / (?:[1-9]|10|W))*), (Success|Failure): (.+?)\.?$")
WIDTH_WORDS = {2: "two", 3: "three", 4: "four", 5: "five", 6: "six", 7: "seven", 8: "eight",
               9: "nine", 10: "ten"}


def reading(line, width, difficulty):
    """What a roll of dice alone (no hard or wiggle die) rests on, in the
    program's English words: the widest set that succeeds, then the highest;
    for a failure why, of the widest set, then the highest."""
    faces = [int(face) for face in line.split(" / ")]
    counts = {face: faces.count(face) for face in set(faces)}

    def words(face):
        return "%s %ds" % (WIDTH_WORDS[counts[face]], face)

    def widest(candidates):
        return max(candidates, key=lambda face: (counts[face], face), default=None)
    succeeding = widest(face for face in counts
                        if face >= difficulty and counts[face] >= width)
    if succeeding is not None:
        return words(succeeding)
    best = widest(face for face in counts if counts[face] >= 2)
    if best is None:
        return "no set, as no two dice show the same face"
    if counts[best] >= width:
        return "the widest set, %s, is below difficulty %d" % (words(best), difficulty)
    high = widest(face for face in counts if counts[face] >= 2 and face >= difficulty)
    if high is not None:
        return "the widest set at %d or above, %s, is narrower than width %d" % (
            difficulty, words(high), width)
    return "every set is below difficulty %d and narrower than width %d; the widest is %s" % (
        difficulty, width, words(best))
SPEECH_OUTPUT = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{|$)")

# Two dice show the line of the roll before about once in 53 rolls (the sum
# of the squared chances of the 55 sorted pairs); none of this many rolls
# doing so has a chance of about 5 in a billion.
MOST_ROLLS_FOR_AN_EQUAL_LINE = 1000


class Failed(Exception):
    pass


class Skipped(Exception):
    pass


def wait_for(done, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = done()
        if found:
            return found
        time.sleep(0.05)
    raise Failed("no %s within %d s" % (what, PATIENCE))


class OrcaLog:
    """Orca's debug output, read as it is written.

    Orca writes its debug file through a buffer that is emptied only when
    full, so a file could hold back the last utterance for as long as the
    program stays quiet. A terminal is written line by line: Orca is handed
    one, and a thread of this test drains it into memory and into a file.
    """

    def __init__(self, copy_path):
        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)  # no line-end translation
        self.path = os.ttyname(self._slave)
        self._copy = open(copy_path, "w")
        self._text = []
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._drain)
        self._thread.start()

    def _drain(self):
        while not self._stop.is_set():
            ready, _, _ = select.select([self._master], [], [], 0.1)
            if not ready:
                continue
            try:
                chunk = os.read(self._master, 65536).decode("utf-8", "replace")
            except OSError:
                return
            with self._lock:
                self._text.append(chunk)
            self._copy.write(chunk)

    def close(self):
        self._stop.set()
        self._thread.join()
        self._copy.close()
        os.close(self._master)
        os.close(self._slave)

    def text(self):
        with self._lock:
            return "".join(self._text)

    def utterances(self):
        """Every SPEECH OUTPUT so far, oldest first, from complete lines."""
        text = self.text()
        complete = text[:text.rfind("\n") + 1]
        return [match.group(1) for line in complete.splitlines()
                for match in [SPEECH_OUTPUT.search(line)] if match]


def start(command, work, name, **options):
    """A child in a process group of its own, so that it goes with its children."""
    log = open(os.path.join(work, name + ".log"), "w")
    return subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                            start_new_session=True, **options)


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           stdout=subprocess.PIPE, text=True)
    return found.stdout.split()


def tail(path, lines=40):
    try:
        with open(path, errors="replace") as text:
            return "".join(text.readlines()[-lines:])
    except OSError:
        return ""


class OrcaSession:
    """The desktop of a screen-reader user, for one test: an X server, a home
    of its own (Orca and the bus keep their settings there rather than in the
    user's, and Orca's switching accessibility on is not saved), the
    accessibility bus and Orca, started before the program as its users
    start it. children are stopped, last first, when the test ends."""

    def __init__(self, work, children):
        self.work = work
        self.children = children
        self.orca_log = None
        self.data = self.environment = None

    def begin(self, screen, environment):
        work, children = self.work, self.children
        server, os.environ["DISPLAY"] = start_x_server(work, screen)
        children.append(server)
        home = os.path.join(work, "home")
        os.makedirs(home)
        self.data = os.path.join(home, ".local", "share")
        self.environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=work,
                                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                XDG_DATA_HOME=self.data,
                                XDG_CACHE_HOME=os.path.join(home, ".cache"),
                                GSETTINGS_BACKEND="memory", **environment)
        children.append(start([BUS_LAUNCHER, "--launch-immediately"], work, "bus",
                              env=self.environment))

        # Orca allows one of itself per user; another test's may be ending.
        try:
            wait_for(lambda: not other_orcas(), "end of the other Orca running")
        except Failed:
            raise Skipped("another Orca of this user is running (%s); Orca refuses a second"
                          % " ".join(other_orcas()))
        self.orca_log = OrcaLog(os.path.join(work, "orca-debug.log"))
        prefs = os.path.join(work, "orca-prefs")
        os.makedirs(prefs)
        orca = start(["orca", "-d", "speech", "-u", prefs, "--debug-file", self.orca_log.path],
                     work, "orca", env=self.environment)
        children.append(orca)

        def orca_ready():
            if orca.poll() is not None:
                raise Skipped("Orca ended at its start (exit code %s): %s%s" % (
                    orca.returncode, tail(os.path.join(work, "orca.log")),
                    self.orca_log.text()[-2000:]))
            return "ORCA: Starting ATSPI registry." in self.orca_log.text()
        try:
            wait_for(orca_ready, "start of Orca")
        except Failed:
            raise Skipped("Orca did not start within %d s: %s" % (
                PATIENCE, tail(os.path.join(work, "orca.log"))))

    def start_program(self, program, name="program", **environment):
        """The program on the accessibility bus, its output in work/NAME.log."""
        child = start([program], self.work, name, env=dict(
            self.environment, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            **environment))
        self.children.append(child)
        return child


def run_with_orca(body, screen="1024x768x24", **environment):
    """Runs body(session) in an OrcaSession whose processes have environment
    besides their own; returns the test's exit code: 0 when body returned,
    1 when it failed (with the program's output), SKIP when Orca cannot run
    here, with the reason."""
    began = time.monotonic()
    for tool in ("orca", "xdotool", "Xvfb"):
        if not shutil.which(tool):
            print("SKIPPED: %s is not installed" % tool)
            return SKIP
    if not os.access(BUS_LAUNCHER, os.X_OK):
        print("SKIPPED: %s is not installed" % BUS_LAUNCHER)
        return SKIP

    work = tempfile.mkdtemp()
    children = []
    session = None
    try:
        session = OrcaSession(work, children)
        session.begin(screen, environment)
        body(session)
        print("all checks passed in %.1f s" % (time.monotonic() - began))
        return 0
    except Skipped as skipped:
        print("SKIPPED: %s" % skipped)
        return SKIP
    except Failed as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        for name in sorted(os.listdir(work)):
            if name.startswith("program"):
                print("%s:\n%s" % (name, tail(os.path.join(work, name))), file=sys.stderr)
        return 1
    finally:
        for child in reversed(children):
            stop(child)
        if session is not None and session.orca_log is not None:
            session.orca_log.close()
        shutil.rmtree(work, ignore_errors=True)


def window_id(title):
    """The X window of that title, shown; None while there is none."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                           stdout=subprocess.PIPE, text=True)
    return found.stdout.split()[0] if found.returncode == 0 and found.stdout else None


def fresh(node):
    node.clearCache()
    return node


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=PATIENCE)


# What Orca says of a cell of the chance table and of a row of the history,
# each cell with its place: "Width 3, Difficulty 6: 24.6%"; "Time 21:34:10",
# "Dice 3", ..., "Result 2 / 3 / 6", "Verdict Failure", then the sets, "Sets
# 2×6" or "Sets none".
CHANCE_CELL = re.compile(r"^Width (\d+), Difficulty (\d+): (?:<0\.1|\d+(?:\.\d)?)%$")
HISTORY_CELLS = [re.compile(pattern) for pattern in (
    r"^Time \d\d:\d\d:\d\d$", r"^Dice \d+$", r"^Hard \d+$", r"^Wiggle \d+$",
    r"^Width \d+$", r"^Difficulty \d+$", r"^Result (?:[1-9]|10|W)(?: / (?:[1-9]|10|W))*$",
    r"^Verdict (?:Success|Failure)$", "^Sets (?:none|\\d+\u00d7\\d+(?:, \\d+\u00d7\\d+)*)$")]
# Orca's log line for an event of the accessibility bus: its type, the
# object's role and name, and the event's first detail (for a state, 1 when
# the object takes it, 0 when it loses it).
BUS_EVENT = re.compile(r"EVENT MANAGER: (\S+) for \[(.+?) \| (.*?)\] in \[[^\]]*\] \((-?\d+),")


def second_window(application, title):
    """The program's window of that title among its own children, read
    afresh; None while it has none."""
    for child in fresh(application):
        if child is not None and fresh(child).name == title:
            return child
    return None


def spoken(said):
    """An utterance without the full stop Orca may close it with."""
    return said[:-1] if said.endswith(".") else said


def second_windows(application, window, orca_log, expect_heard, expect_roll, key):
    """The chance table and the roll history by keyboard: a move speaks one
    cell, or one row, with its place; a closed window gives the keyboard back
    to the field that had it, which speaks as before, and neither it nor its
    cells are heard again; the program shows one window on the bus."""
    def heard_since(mark):
        return orca_log.utterances()[mark:]

    def field(name):
        found = find(fresh(window), "spin button", name)
        return found, "%s %d spin button." % (name, fresh(found).queryValue().currentValue)

    def focus_taken_since(offset):
        """(role, name) of each object said to take the focus since offset."""
        return [(role, name) for kind, role, name, detail in
                BUS_EVENT.findall(orca_log.text()[offset:])
                if kind == "focus:" or (kind == "object:state-changed:focused" and detail == "1")]

    def one_window(after):
        try:
            wait_for(lambda: fresh(application).childCount == 1, "one window on the bus")
        except Failed:
            raise Failed("after %s the program has %d windows on the bus: %r" % (
                after, application.childCount, [child.name for child in application]))

    wiggle, wiggle_said = field("Wiggle")
    mark = len(heard_since(0))
    xdotool("key", "alt+w")
    expect_heard(mark, wiggle_said, "Wiggle heard after Alt+W")

    # F2: the table takes the keyboard on the current set; Right speaks the
    # cell beside it, with its place, and no other.
    mark = len(heard_since(0))
    xdotool("key", "F2")
    chances = wait_for(lambda: second_window(application, "Chances - " + TITLE),
                       "chance table on the bus")
    expect_heard(mark, lambda said: "table with 9 rows 10 columns" in said, "chance table heard")
    # The cell the keyboard stands on is said as the table takes it.
    expect_heard(mark, lambda said: "Current set" in said, "the current set heard")
    cells = wait_for(lambda: find(fresh(chances), "table"), "table in the chance window")
    table = cells.queryTable()
    current = next((row, column) for row in range(table.nRows)
                   for column in range(table.nColumns)
                   if table.getAccessibleAt(row, column).description == "Current set")
    beside = (current[0], current[1] + 1 if current[1] + 1 < table.nColumns else current[1] - 1)
    wanted = table.getAccessibleAt(*beside).name
    place = CHANCE_CELL.match(wanted)
    if not place or (int(place.group(1)), int(place.group(2))) != (beside[0] + 2, beside[1] + 1):
        raise Failed("the cell at Width %d, Difficulty %d is named %r" % (
            beside[0] + 2, beside[1] + 1, wanted))
    mark = len(heard_since(0))
    xdotool("key", "Right" if beside[1] > current[1] else "Left")
    expect_heard(mark, lambda said: spoken(said).endswith(wanted), "the cell beside heard")
    moved = mark

    # Escape: the keyboard is back on Wiggle, which Orca says again; the
    # table has left the bus.
    mark = escaped = len(heard_since(0))
    log_mark = len(orca_log.text())
    xdotool("key", "Escape")
    expect_heard(mark, wiggle_said, "Wiggle heard again after Escape")
    one_window("Escape in the chance table")
    cells_heard = [said for said in heard_since(moved)[:mark - moved] if "%" in said]
    if len(cells_heard) != 1:
        raise Failed("after one move in the chance table Orca said %r" % cells_heard)
    print("%-28s heard %r" % ("a move in the chance table:", cells_heard))

    # Tab and Up on Required Width, which moves the hidden table's current
    # set: the field's value is heard, and nothing of the table.
    width, width_said = field("Required Width")
    mark = len(heard_since(0))
    xdotool("key", "Tab")
    expect_heard(mark, width_said, "Required Width heard after Tab")
    value = fresh(width).queryValue().currentValue
    mark = len(heard_since(0))
    xdotool("key", "Up")
    expect_heard(mark, "%d" % (value + 1), "new value of Required Width heard after Up")
    print("%-28s heard %r" % ("after F2, Escape, Tab, Up:", heard_since(mark)))
    closed = len(heard_since(0))

    # Ctrl+H: the history opens on the newest roll, read with the column
    # names; Down reads the next roll so.
    mark = len(heard_since(0))
    xdotool("key", "ctrl+h")
    of_table = [said for said in heard_since(escaped)[:closed - escaped]
                if CHANCE_CELL.match(spoken(said).split(". ")[0]) or "Chances" in said
                or "table" in said]
    if of_table:
        raise Failed("after Escape in the chance table Orca said %r" % of_table)
    history = wait_for(lambda: second_window(application, "Roll History - " + TITLE),
                       "roll history on the bus")
    rolls = wait_for(lambda: find(fresh(history), "table"), "table in the history").queryTable()

    def row_heard(mark, row):
        names = [rolls.getAccessibleAt(row, column).name for column in range(rolls.nColumns)]
        for name, pattern in zip(names, HISTORY_CELLS):
            if not pattern.match(name):
                raise Failed("row %d of the history reads %r" % (row, names))

        def whole():
            said = [spoken(utterance) for utterance in heard_since(mark)]
            return any(said[start:start + len(names)] == names for start in range(len(said)))
        try:
            wait_for(whole, "row %d of the history heard with its column names" % row)
        except Failed as failure:
            raise Failed("%s: %r; Orca said %r" % (failure, names, heard_since(mark)))
        return names
    row_heard(mark, 0)
    mark = len(heard_since(0))
    xdotool("key", "Down")
    print("%-28s heard %r" % ("Down in the history:", row_heard(mark, 1)))

    # Shift+Enter sets the fields to that roll's pool, moves the hidden
    # chance table's current set and keeps the keyboard in the history;
    # Escape gives it back to Required Width.
    xdotool("key", "shift+Return")
    mark = len(heard_since(0))
    xdotool("key", "Escape")
    expect_heard(mark, lambda said: said == field("Required Width")[1],
                 "Required Width heard again after Escape")
    one_window("Escape in the roll history")
    from_cells = [name for role, name in focus_taken_since(log_mark)
                  if role == "table cell" and "%" in name]
    if from_cells:
        raise Failed("the closed chance table told Orca that its cells took the focus: %r"
                     % from_cells)
    expect_roll(key("Return"), "Enter in a field after the second windows", width)



def main():
    speak_english()  # the words compared below are English ones
    if len(sys.argv) != 2:
        print("usage: orca_speech_test.py PROGRAM", file=sys.stderr)
        return 2
    program = sys.argv[1]

    def heard(session):
        orca_log = session.orca_log
        session.start_program(program)

        window_xid = wait_for(lambda: window_id(TITLE), "window named %r on the X server" % TITLE)

        desktop = pyatspi.Registry.getDesktop(0)
        application = wait_for(
            lambda: next((app for app in desktop if app is not None and app.name == TITLE), None),
            "application named %r on the accessibility bus" % TITLE)
        window = wait_for(lambda: find(application, "dialog", TITLE), "window on the bus")
        roll = wait_for(lambda: find(window, "push button", "Roll"), "Roll button on the bus")
        dice = wait_for(lambda: find(window, "spin button", "Number of Dice"),
                        "Number of Dice on the bus")
        line = wait_for(lambda: find(window, "label", description=(
            "Result of the last roll", "Success", "Failure")), "result line on the bus")

        def heard_since(mark):
            return orca_log.utterances()[mark:]

        def expect_heard(mark, wanted, what):
            """Waits until Orca has said wanted since mark, an utterance or
            the first utterance for which wanted holds, and returns it."""
            test = wanted if callable(wanted) else (lambda said: said == wanted)

            def said():
                return next((said for said in heard_since(mark) if test(said)), None)
            try:
                return wait_for(said, what)
            except Failed as failure:
                raise Failed("%s; Orca said %r" % (failure, heard_since(mark)))

        # The window takes the keyboard as a window manager would give it;
        # Orca then says where the focus is.
        mark = len(orca_log.utterances())
        xdotool("windowfocus", "--sync", window_xid)
        expect_heard(mark, "Roll push button.", "focus on Roll heard")
        print("focus at start: heard %r" % heard_since(mark))

        previous = []  # (mark, wanted, how) of the roll before

        def check_previous():
            """Nothing but the expected line came of the roll before, late ones too."""
            if not previous:
                return
            mark, wanted, how = previous
            for said in heard_since(mark):
                match = ROLL_UTTERANCE.match(said)
                if match and match.group(0).rstrip(".") != wanted:
                    raise Failed("after %s Orca also said %r; the line read %r" % (
                        how, said, wanted))

        def expect_roll(press, how, focused, report=True):
            check_previous()
            mark = len(orca_log.utterances())
            press()
            rolls = []

            def roll_heard():
                rolls[:] = [said for said in heard_since(mark) if ROLL_UTTERANCE.match(said)]
                return rolls
            try:
                wait_for(roll_heard, "roll heard after " + how)
            except Failed as failure:
                raise Failed("%s; Orca said %r; the line reads %r" % (
                    failure, heard_since(mark), fresh(line).name))
            shown = fresh(line).name.rstrip()
            outcome = fresh(line).description
            pool = {name: int(fresh(find(window, "spin button", name)).queryValue().currentValue)
                    for name in ("Hard", "Wiggle", "Required Width", "Difficulty")}
            if pool["Hard"] or pool["Wiggle"]:
                raise Failed("the test reads rolls of dice alone; the pool is %r" % pool)
            wanted = "%s, %s: %s" % (shown, outcome, reading(
                shown, pool["Required Width"], pool["Difficulty"]))
            previous[:] = [mark, wanted, how]
            check_previous()  # the roll heard is the line shown, and only it
            if not fresh(focused).getState().contains(pyatspi.STATE_FOCUSED):
                raise Failed("after %s the focus left %s" % (how, focused.name))
            if fresh(application).childCount != 1:
                raise Failed("after %s the program has %d windows" % (
                    how, application.childCount))
            if report:
                print("%-28s line %-28r heard %r" % (how + ":", shown + ", " + outcome,
                                                     heard_since(mark)))
            return wanted

        def key(name):
            return lambda: xdotool("key", name)

        expect_roll(key("Return"), "Enter on Roll", roll)
        expect_roll(key("space"), "Space on Roll", roll)
        for count in range(1, 4):
            expect_roll(key("Return"), "Enter on Roll, %d of 3" % count, roll)

        extents = fresh(roll).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        centre = (extents.x + extents.width // 2, extents.y + extents.height // 2)
        expect_roll(lambda: xdotool("mousemove", "--sync", str(centre[0]), str(centre[1]),
                                    "click", "1"), "click on Roll", roll)

        # Tab from Roll: the estimate beside it, said with its figure, then
        # Number of Dice.
        mark = len(orca_log.utterances())
        xdotool("key", "Tab")
        estimate = expect_heard(
            mark, lambda said: re.match(r"^Estimated chance of success: \d+(?:\.\d+)?%", said),
            "the estimate heard with its figure after Tab")
        print("%-28s heard %r" % ("Tab to the estimate:", estimate))
        mark = len(orca_log.utterances())
        xdotool("key", "Tab")
        expect_heard(mark, "Number of Dice 2 spin button.", "Number of Dice heard after Tab")
        explanation = fresh(dice).description
        expect_heard(mark, explanation, "explanation of Number of Dice heard after Tab")
        print("%-28s heard %r" % ("Tab to Number of Dice:", heard_since(mark)))

        mark = len(orca_log.utterances())
        xdotool("key", "Up")
        expect_heard(mark, "3", "new value heard after Up")
        print("%-28s heard %r" % ("Up:", heard_since(mark)))

        for count in range(1, 3):
            expect_roll(key("Return"), "Enter in a field, %d of 2" % count, dice)

        mark = len(orca_log.utterances())
        xdotool("key", "Down")
        expect_heard(mark, "2", "new value heard after Down")
        before = None
        for count in range(1, MOST_ROLLS_FOR_AN_EQUAL_LINE + 1):
            said = expect_roll(key("Return"), "Enter in a field, roll %d of two dice" % count,
                               dice, report=False)
            if said == before:
                print("%-28s line %-28r heard %r" % (
                    "roll %d, equal to the one before:" % count, said,
                    heard_since(previous[0])))
                break
            before = said
        else:
            raise Failed("%d rolls of two dice never showed the line before; an equal line "
                         "could not be tried" % MOST_ROLLS_FOR_AN_EQUAL_LINE)

        check_previous()
        second_windows(application, window, orca_log, expect_heard, expect_roll, key)

    return run_with_orca(heard)


if __name__ == "__main__":
    sys.exit(main())
