#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the program costs the machine while nobody looks at it: the processor
# time the real program uses over SECONDS with its window shown, then over
# SECONDS minimised, then shown again, under Xvfb with a window manager
# (openbox) to minimise and restore it as a desktop does. Shown, its worker
# counts until the figure is settled (the starting pool's within the first
# second) and then rests; minimised it should take none either way.
#
#   tools/idle-cpu.sh [SECONDS]          (default 10)
#
# Builds the program in build/ first; VORLANE_PROGRAM names another build of
# it to measure, for a comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-10}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }

tools/install-missing.sh xvfb xdotool openbox x11-utils
if [[ -z ${VORLANE_PROGRAM:-} ]]; then
  # Either build of build/ has the program: one made already is kept as it is.
  if [[ ! -f build/CMakeCache.txt ]]; then
    # shellcheck source=lib/build.sh
    source tools/lib/build.sh
    configure_build program >/dev/null
  fi
  cmake --build build --parallel "$(nproc)" --target VorlaneText >/dev/null
fi
program=${VORLANE_PROGRAM:-build/app/VorlaneText}

# shellcheck source=lib/xvfb.sh
source tools/lib/xvfb.sh
start_private_session

openbox --sm-disable >/dev/null 2>&1 &
on_exit kill "$!"
# The program comes once the window manager has taken the screen, as on a
# desktop: a window mapped before it may stay unmanaged.
for ((tries = 0; tries < 200; tries++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
"$program" &
app=$!
on_exit kill "$app"
window=$(xdotool search --sync --onlyvisible --name '^Vorlane Dice Roller$' | head -n 1)

ticks_per_second=$(getconf CLK_TCK)
# cpu_seconds: user and system time of the program so far.
cpu_seconds() {
  awk -v hz="$ticks_per_second" '{ printf "%.3f", ($14 + $15) / hz }' "/proc/$app/stat"
}
# measure WHAT: the program's processor time over the next SECONDS.
measure() {
  local before after
  before=$(cpu_seconds)
  sleep "$seconds"
  after=$(cpu_seconds)
  awk -v what="$1" -v before="$before" -v after="$after" -v seconds="$seconds" 'BEGIN {
    used = after - before
    printf "%-10s %6.2f s of processor time in %d s (%.1f%% of a core)\n",
           what, used, seconds, 100 * used / seconds }'
}

echo "$(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
sleep 1 # past the start
measure shown
xdotool windowminimize --sync "$window"
sleep 1 # the trial in flight ends, the worker goes to sleep
measure minimised
xdotool windowmap --sync "$window"
sleep 1
measure "shown again"
