#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a start of the real program costs next to the simplest Qt Widgets
# program (one label, tools/probes/MinimalWindow.cpp, built with the same
# flags): each is started STARTS times, the two taking turns, on a private
# Xvfb server, and each start is timed from the launch to its window's map;
# its resident memory (VmRSS) is read right after the map, then the window is
# closed as a window manager closes it. Prints the medians of both and the
# program's ratios to the minimal program's, held against a goal of 1.15.
#
#   tools/start-cost.sh [STARTS]          (default 8)
#
# Builds what it needs in build/ first; VORLANE_PROGRAM names another build of
# the program to measure, for a comparison. On a busy machine other work
# skews the few milliseconds measured: VORLANE_REALTIME=1 runs the X server,
# the probe and both programs at real-time priority (SCHED_FIFO, which needs
# root or CAP_SYS_NICE; the program's worker still moves itself to idle).
set -euo pipefail
# A program named from elsewhere stays the same file once the script is in the
# repository's top folder.
[[ -z ${VORLANE_PROGRAM:-} ]] || VORLANE_PROGRAM=$(realpath "$VORLANE_PROGRAM")
cd "$(dirname "$0")/.."

# Where the build puts the program and the probes.
program_target=VorlaneText
program_path=build/app/VorlaneText
probes=build/tools/probes

starts=${1:-8}
goal=1.15 # the program's start time and memory, at most, as a ratio to the minimal program's
[[ $starts =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [STARTS]" >&2; exit 2; }

# The xcb probe is built with the test suites' packages.
# shellcheck source=lib/build.sh
source tools/lib/build.sh
configure_build everything >/dev/null
targets=(MinimalWindow StartCost)
[[ -n ${VORLANE_PROGRAM:-} ]] || targets+=("$program_target")
cmake --build build --parallel --target "${targets[@]}" >/dev/null
program=${VORLANE_PROGRAM:-$program_path}
minimal=$probes/MinimalWindow
probe=$probes/StartCost

# From here on, every process started inherits the priority.
priority=normal
if [[ ${VORLANE_REALTIME:-0} == 1 ]]; then
  chrt --fifo --pid 1 $$ || { echo "real-time priority refused: root or CAP_SYS_NICE needed" >&2; exit 1; }
  priority=real-time
fi

# shellcheck source=lib/xvfb.sh
source tools/lib/xvfb.sh
start_private_session

# One start of either: its key=value figures into the associative array.
declare -A figures
start_once() {
  local report key value
  report=$("$probe" "$1" 2>&1) || { echo "$1:" >&2; echo "$report" >&2; exit 1; }
  figures=()
  while IFS='=' read -r key value; do
    [[ -n $key && -n $value ]] && figures[$key]=$value
  done <<<"$report"
}

median() {
  printf '%s\n' "$@" | sort -g | awk '
    { value[NR] = $1 }
    END {
      middle = int((NR + 1) / 2)
      print NR % 2 ? value[middle] : (value[middle] + value[middle + 1]) / 2
    }'
}

# A first start of each, not counted, reads their files into the page cache.
start_once "$minimal"
start_once "$program"

echo "$starts starts each, taking turns, on $DISPLAY at $priority priority;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A mapped rss anon file
for ((round = 1; round <= starts; round++)); do
  # Each goes first in every other round, so neither always follows the other.
  order=(minimal program)
  ((round % 2)) || order=(program minimal)
  for which in "${order[@]}"; do
    if [[ $which == minimal ]]; then start_once "$minimal"; else start_once "$program"; fi
    mapped[$which]+="${figures[mapped_ms]} "
    rss[$which]+="${figures[vmrss_kib]} "
    anon[$which]+="${figures[rss_anon_kib]} "
    file[$which]+="${figures[rss_file_kib]} "
  done
done
echo "load average afterwards $(cut -d' ' -f1-3 /proc/loadavg)"

declare -A median_mapped median_rss
printf '%-16s %14s %14s %14s %14s\n' "" "mapped after" "VmRSS" "of it anon" "of it files"
for which in minimal program; do
  # shellcheck disable=SC2086 # the lists are words of numbers
  {
    median_mapped[$which]=$(median ${mapped[$which]})
    median_rss[$which]=$(median ${rss[$which]})
    printf '%-16s %11.1f ms %10d KiB %10d KiB %10d KiB\n' "$which" "${median_mapped[$which]}" \
      "${median_rss[$which]}" "$(median ${anon[$which]})" "$(median ${file[$which]})"
  }
done
awk -v time="${median_mapped[program]}" -v base_time="${median_mapped[minimal]}" \
  -v memory="${median_rss[program]}" -v base_memory="${median_rss[minimal]}" -v goal="$goal" '
  BEGIN {
    time_ratio = time / base_time
    memory_ratio = memory / base_memory
    printf "program / minimal (medians): start time %.2f, memory %.2f; goal %.2f for both: %s\n",
           time_ratio, memory_ratio, goal,
           time_ratio <= goal && memory_ratio <= goal ? "met" : "missed"
  }'
