#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds the catalogues to the sources and to their languages.

    tools/check_translations.py current LUPDATE SOURCES_LIST INCLUDE_DIR OPTIONS -- TS...
    tools/check_translations.py finished TS...

current: runs lupdate as the update_translations target does, on copies of
the catalogues (an English one, vorlane_en.ts, with -pluralonly), and fails
when a copy comes out different from the catalogue: a text of the sources
is missing from it, or it holds one the sources no longer have. The sources
are listed one a line in SOURCES_LIST; INCLUDE_DIR is where their includes
are found, which lupdate needs to tell each text's class.

finished: fails on any entry of the catalogues that is not translated, or
translated without a plural form that the language has, or left over."""

import filecmp
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def current(lupdate, sources_list, include_dir, options, catalogues):
    stale = []
    with open(sources_list, encoding="utf-8") as listed:
        sources = [line.strip() for line in listed if line.strip()]
    with tempfile.TemporaryDirectory() as work:
        for catalogue in catalogues:
            copy = os.path.join(work, os.path.basename(catalogue))
            shutil.copyfile(catalogue, copy)
            # A project as CMake's update_translations writes it for lupdate.
            project = os.path.join(work, "project.json")
            with open(project, "w", encoding="utf-8") as written:
                json.dump({"projectFile": sources_list, "includePaths": [include_dir],
                           "sources": sources, "translations": [copy]}, written)
            extra = ["-pluralonly"] if os.path.basename(catalogue) == "vorlane_en.ts" else []
            done = subprocess.run([lupdate, "-silent", "-project", project] + options + extra,
                                  capture_output=True, text=True)
            if done.returncode != 0:
                print(done.stdout + done.stderr)
                print("lupdate failed on " + catalogue)
                return 1
            if not filecmp.cmp(catalogue, copy, shallow=False):
                stale.append(catalogue)
    for catalogue in stale:
        print("%s is out of date with the sources: run 'cmake --build build --target "
              "update_translations' and translate what it adds" % catalogue)
    print("%d catalogues checked, %d out of date" % (len(catalogues), len(stale)))
    return 1 if stale else 0


def finished(catalogues):
    unfinished = 0
    for catalogue in catalogues:
        root = ElementTree.parse(catalogue).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                kind = translation.get("type") if translation is not None else "missing"
                forms = translation.findall("numerusform") if translation is not None else []
                empty = (not any((form.text or "").strip() for form in forms)
                         if message.get("numerus") == "yes"
                         else not (translation.text or "").strip())
                if kind in ("unfinished", "vanished", "obsolete", "missing") or empty or (
                        message.get("numerus") == "yes"
                        and any(not (form.text or "").strip() for form in forms)):
                    unfinished += 1
                    print("%s: %s: %r is %s" % (os.path.basename(catalogue), name,
                                                message.findtext("source"),
                                                kind or "not translated"))
    print("%d catalogues checked, %d entries unfinished" % (len(catalogues), unfinished))
    return 1 if unfinished else 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "current" and "--" in sys.argv:
        split = sys.argv.index("--")
        lupdate, sources_list, include_dir = sys.argv[2:5]
        return current(lupdate, sources_list, include_dir, sys.argv[5:split],
                       sys.argv[split + 1:])
    if len(sys.argv) > 2 and sys.argv[1] == "finished":
        return finished(sys.argv[2:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
