#!/usr/bin/env bash
# Builds the .deb, installs it on this machine, starts the program the way
# the desktop's menu entry does under Xvfb, closes it as a window manager
# would and expects a clean exit; then removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-missing.sh dpkg-dev desktop-file-utils appstream xvfb xauth
build=build
[[ -f "$build/CMakeCache.txt" ]] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel --target VorlaneText CloseByWindowManager
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vorlane-dice-roller_*.deb)
echo "== $deb: $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends Recommends

apt-get install -y -qq -o DPkg::Lock::Timeout=600 "./$deb" >/dev/null
trap 'apt-get remove -y -qq vorlane-dice-roller >/dev/null' EXIT
entry=/usr/share/applications/org.vorlane.diceroller.desktop
desktop-file-validate "$entry"
appstreamcli validate --pedantic --no-net /usr/share/metainfo/org.vorlane.diceroller.metainfo.xml
test -f /usr/share/icons/hicolor/scalable/apps/org.vorlane.diceroller.svg

# What the menu runs: the entry's Exec line, found on the PATH.
command=$(sed -n 's/^Exec=//p' "$entry")
program=$(command -v "$command")
echo "== starting $program from $entry"
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  "$build/ui/tests/CloseByWindowManager" "$program" "Vorlane Dice Roller" 521 148
