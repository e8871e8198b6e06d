#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""How much processor time the real program takes until its estimate is
settled and its worker rests, and after: started with a saved pool (--pool)
in a session of its own, it is read through the accessibility bus, where the
estimate's description is its tooltip, which says "Settled after N rolls"
(or, at the cap, "Stopped after N rolls") once the worker rests.

    dbus-run-session -- settle_cpu.py PROGRAM RUNS [--after-rest] POOL...

POOL is dice,hard,wiggle,width,difficulty. For each pool, RUNS starts of the
program, one after another; for each it prints, as key=value lines: the rolls
the tooltip names at rest (rest_trials), whether that was the cap (capped=1)
rather than a settled figure (capped=0), the seconds from the window on the
bus to the rest (rest_s), the processor seconds of the program in the first
60 s from there (cpu_first_60_s), and with --after-rest those of the 60 s
after the rest (cpu_60_s_after_rest), during which nothing reads the bus;
then the medians of each pool. Figures are measured, never judged here."""

import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "app", "tests"))
import pyatspi  # noqa: E402  (after the path to desktop_session)
from desktop_session import start_accessibility_bus, start_x_server, stop  # noqa: E402

TITLE = "Vorlane Dice Roller"
REST = re.compile(r"(Settled|Stopped) after ([0-9,]+) rolls")
POLL = 0.05  # seconds: five reads to a display tick
MINUTE = 60.0
PATIENCE = 900.0  # seconds until a rest at the latest: the cap comes in minutes
HZ = os.sysconf("SC_CLK_TCK")


def processor_seconds(pid):
    """User and system time of a process so far, its ended threads included."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ


def pump_until(check, what, patience=30.0):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.02)
    raise RuntimeError("no %s within %g s" % (what, patience))


def estimate_of(application):
    """The estimate label, found by its name."""
    def found():
        return pyatspi.findDescendant(
            application, lambda node: node is not None and node.getRoleName() == "label"
            and node.name == "Estimated chance of success")
    return pump_until(found, "estimate label on the bus")


def one_run(program, work, pool, after_rest):
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(os.path.join(data, TITLE))
    keys = ("dice", "hard", "wiggle", "width", "difficulty")
    with open(os.path.join(data, TITLE, "pools.json"), "w") as written:
        json.dump({"format": 1, "pools": [dict(name="probe", **dict(zip(keys, pool)))]}, written)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_RUNTIME_DIR=work, XDG_DATA_HOME=data, LANGUAGE="en", LC_ALL="C.UTF-8")
    child = subprocess.Popen([program, "--pool", "probe"], env=environment,
                             start_new_session=True)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        application = pump_until(
            lambda: next((app for app in desktop if app is not None and app.name == TITLE
                          and app.get_process_id() == child.pid), None),
            "application on the bus")
        estimate = estimate_of(application)
        shown = time.monotonic()
        cpu_shown = processor_seconds(child.pid)
        figures = {}
        deadline = shown + PATIENCE
        while "rest_trials" not in figures or "cpu_first_60_s" not in figures:
            now = time.monotonic()
            if now > deadline:
                raise RuntimeError("no rest within %g s" % PATIENCE)
            if "cpu_first_60_s" not in figures and now - shown >= MINUTE:
                figures["cpu_first_60_s"] = processor_seconds(child.pid) - cpu_shown
            if "rest_trials" not in figures:
                rest = REST.search(estimate.description or "")
                if rest:
                    figures["rest_s"] = now - shown
                    figures["rest_trials"] = int(rest.group(2).replace(",", ""))
                    figures["capped"] = int(rest.group(1) == "Stopped")
                    rested, cpu_rested = now, processor_seconds(child.pid)
            time.sleep(POLL)
        if after_rest:
            # Nothing reads the bus meanwhile: only the program's own ticks.
            time.sleep(max(0.0, rested + MINUTE - time.monotonic()))
            figures["cpu_60_s_after_rest"] = processor_seconds(child.pid) - cpu_rested
        return figures
    finally:
        stop(child)


def main():
    arguments = sys.argv[1:]
    after_rest = "--after-rest" in arguments
    arguments = [word for word in arguments if word != "--after-rest"]
    if len(arguments) < 3 or not arguments[1].isdigit():
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    program, runs, pools = arguments[0], int(arguments[1]), arguments[2:]
    work = tempfile.mkdtemp()
    children = []
    try:
        server, os.environ["DISPLAY"] = start_x_server(work)
        children.append(server)
        children.append(start_accessibility_bus())
        for text in pools:
            pool = [int(number) for number in text.split(",")]
            gathered = {}
            for run in range(1, runs + 1):
                figures = one_run(program, work, pool, after_rest)
                print("pool=%s run=%d %s" % (text, run, " ".join(
                    "%s=%s" % (key, round(value, 3)) for key, value in figures.items())),
                      flush=True)
                for key, value in figures.items():
                    gathered.setdefault(key, []).append(value)
            print("pool=%s median_of=%d %s" % (text, runs, " ".join(
                "%s=%s" % (key, round(statistics.median(values), 3))
                for key, values in gathered.items())), flush=True)
    finally:
        for child in reversed(children):
            stop(child)
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
