#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds the source tree to its layers: a folder includes only from itself
and from the folders below it, and two folders of one layer not from each
other. A folder's tests/ belong to it, so a test may use the test helpers of
a lower folder as well.

    tools/check_layers.py [SOURCE_DIR]

Prints every include that runs the wrong way and exits 1 if there is one."""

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
    ["ui/main"],
    ["app"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path):
    """The layered folder a path lies in, the longest that matches."""
    matches = [folder for folder in RANK if path == folder or path.startswith(folder + "/")]
    return max(matches, key=len) if matches else None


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
        if own is None:
            continue  # bench/, fuzz/, tools/: above every layer
        checked += 1
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            other = folder_of(included)
            if other is None or other == own:
                continue
            if RANK[other] >= RANK[own]:
                wrong.append(f"{relative}: includes {included} ({other} is not below {own})")
    for line in wrong:
        print(line)
    print(f"{checked} sources checked, {len(wrong)} includes the wrong way")
    return 1 if wrong or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
