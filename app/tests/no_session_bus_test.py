#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program started where no session bus is, as on bare X (xvfb-run,
ssh -X): DBUS_SESSION_BUS_ADDRESS unset and no bus in XDG_RUNTIME_DIR.

    no_session_bus_test.py PROGRAM CLOSE_PROBE

It starts the program under Xvfb with a home, a runtime folder and a
temporary folder of the test's own, and closes it as a window manager does
(CLOSE_PROBE, tools/probes/CloseByWindowManager). A dbus-launch of the
test's, first on the PATH, tells whether anyone tried to launch a bus. The
program must run and end with exit code 0, say nothing, launch no bus, and
leave every folder as empty as it found it. Exit code 0 when all held.
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
from desktop_session import start_x_server, stop  # noqa: E402

PATIENCE = 60  # seconds for the start and the close together


def fail(why):
    print("FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def everything_under(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, folders, files in os.walk(folder) for name in folders + files)


def main():
    if len(sys.argv) != 3:
        print("usage: no_session_bus_test.py PROGRAM CLOSE_PROBE", file=sys.stderr)
        return 2
    program, probe = sys.argv[1:]
    work = tempfile.mkdtemp()
    server = None
    try:
        server, display = start_x_server(work)
        folders = {name: os.path.join(work, name) for name in ("home", "runtime", "tmp")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700)
        # Where libdbus looks for dbus-launch once its own folder has none;
        # where it has one, its files in the home folder tell.
        launcher_folder = os.path.join(work, "bin")
        os.makedirs(launcher_folder)
        launched = os.path.join(work, "dbus-launch-was-run")
        launcher = os.path.join(launcher_folder, "dbus-launch")
        with open(launcher, "w", encoding="utf-8") as script:
            script.write("#!/bin/sh\necho \"$@\" >> '%s'\nexit 1\n" % launched)
        os.chmod(launcher, stat.S_IRWXU)

        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("DBUS_", "XDG_", "AT_SPI_", "QT_"))}
        environment.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=folders["home"],
                           XDG_RUNTIME_DIR=folders["runtime"], TMPDIR=folders["tmp"],
                           PATH=launcher_folder + os.pathsep + os.environ.get("PATH", ""))
        done = subprocess.run([probe, program], env=environment, capture_output=True,
                              text=True, timeout=PATIENCE)
        if done.returncode != 0:
            fail("the program did not start and close cleanly (%d):\n%s%s"
                 % (done.returncode, done.stdout, done.stderr))
        if "exit_code=0" not in done.stdout.split():
            fail("the program's exit code: %s" % done.stdout)
        if done.stderr.strip():
            fail("it said:\n" + done.stderr)
        if os.path.exists(launched):
            with open(launched, encoding="utf-8") as calls:
                fail("dbus-launch was run: " + calls.read().strip())
        print("started and closed with exit code 0, saying nothing; dbus-launch not run")
        appeared = {name: everything_under(folder) for name, folder in folders.items()}
        for name, files in appeared.items():
            print("files that appeared in the %s folder: %s" % (name, files or "none"))
        if any(appeared.values()):
            fail("the program wrote files: %r" % appeared)
        print("all checks passed")
        return 0
    finally:
        if server is not None:
            stop(server)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
