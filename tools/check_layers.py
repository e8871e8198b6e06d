#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds the source tree to its layers: a folder includes only from itself
and from the folders below it, and two folders of one layer not from each
other. A folder's tests/ belong to it, so a test may use the test helpers of
a lower folder as well. The tools (bench/, fuzz/, tools/) stand above every
layer: they may include from any folder, and no layer from them.

Every source lies in a folder named here: a new folder, say ui/dice-bag/,
fails the check until it is given its layer, so that none goes unchecked.

    tools/check_layers.py [SOURCE_DIR]

Prints every include that runs the wrong way and every source or include in
a folder it does not know, and exits 1 if there is one."""

import pathlib
import re
import subprocess
import sys

# Lowest first; folders on one line share a layer.
LAYERS = [
    ["dice"],
    ["estimate"],
    ["stats"],
    ["ui/common"],
    ["ui/controls"],
    ["ui/chances", "ui/history", "ui/pools", "ui/settling"],
    # Second windows of figures that show theirs as the Chance Table does.
    ["ui/bydice", "ui/shapes", "ui/compare"],
    ["ui/main"],
    ["app"],
]
# Above every layer: they may include from any, and none of them from these.
TOOLS = ["bench", "fuzz", "tools"]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
# The folders that hold the layers; a source or an include under one of them
# must lie in a layer.
ROOTS = {folder.split("/")[0] for folder in RANK}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path, folders=RANK):
    """The folder of folders a path lies in, the longest that matches."""
    matches = [folder for folder in folders if path == folder or path.startswith(folder + "/")]
    return max(matches, key=len) if matches else None


def unknown(path):
    """Whether path lies under a source folder without being in a layer or a tool."""
    return (folder_of(path) is None and folder_of(path, TOOLS) is None
            and "/" in path and path.split("/")[0] in ROOTS)


def sources(root):
    try:
        listed = subprocess.run(
            ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", "*.h", "*.cpp"],
            cwd=root, check=True, capture_output=True, text=True).stdout.split()
        return [root / name for name in listed if (root / name).exists()]
    except (OSError, subprocess.CalledProcessError):
        return [path for path in root.rglob("*") if path.suffix in (".h", ".cpp")
                and not any(part.startswith("build") or part == ".git"
                            for part in path.relative_to(root).parts)]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    wrong = []
    checked = 0
    for path in sources(root):
        relative = path.relative_to(root).as_posix()
        own = folder_of(relative)
        if own is None and folder_of(relative, TOOLS) is None:
            wrong.append(f"{relative}: in a folder that has no layer here")
            continue
        checked += 1
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if unknown(included):
                wrong.append(f"{relative}: includes {included}, from a folder that has no layer")
                continue
            if own is None:
                continue  # a tool includes from any layer
            if folder_of(included, TOOLS) is not None:
                wrong.append(f"{relative}: includes {included} (a tool's, above every layer)")
                continue
            other = folder_of(included)
            if other is None or other == own:
                continue
            if RANK[other] >= RANK[own]:
                wrong.append(f"{relative}: includes {included} ({other} is not below {own})")
    for line in wrong:
        print(line)
    print(f"{checked} sources checked, {len(wrong)} wrong")
    return 1 if wrong or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
