#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the C library's locales of the named languages ("de_DE.UTF-8 ...")
# that are not made yet, as the tests of the translated windows run under
# them; does nothing when all are there.
set -euo pipefail
missing=()
for locale in "$@"; do
  # locale -a writes "de_DE.utf8" for "de_DE.UTF-8".
  made=${locale/.UTF-8/.utf8}
  locale -a 2>/dev/null | grep -qx "$made" || missing+=("$locale")
done
((${#missing[@]})) || exit 0
sudo=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "These locales are not made: ${missing[*]}" >&2
    echo "There is no sudo here to make them with. As root, enable them in /etc/locale.gen" >&2
    echo "(or: dpkg-reconfigure locales) and run locale-gen, then run the same command again." >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Making locales: ${missing[*]}"
for locale in "${missing[@]}"; do
  # /etc/locale.gen lists each as "# de_DE.UTF-8 UTF-8"; locale-gen makes
  # those without the mark, and adds a line of its own where there is none.
  if grep -q "^# *$locale UTF-8" /etc/locale.gen; then
    "${sudo[@]}" sed -i "s/^# *$locale UTF-8/$locale UTF-8/" /etc/locale.gen
  elif ! grep -q "^$locale UTF-8" /etc/locale.gen; then
    echo "$locale UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  fi
done
"${sudo[@]}" locale-gen >/dev/null
