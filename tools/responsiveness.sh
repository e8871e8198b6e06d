#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How the real window answers on a busy machine: with every core kept busy by
# a loop of normal priority (as a build or a busy browser would), the window
# is pinged the way a window manager pings it, every 20 ms for 60 s, then it
# is started and closed again 20 times. Prints the ping answers' median, 99th
# percentile and maximum, and for the closes the time from the request to the
# window leaving the screen and to the program's end, the slowest of which is
# held against a goal of 100 ms.
#
#   tools/responsiveness.sh [BUSY_LOOPS [SECONDS [CLOSES]]]
#
# BUSY_LOOPS defaults to the number of cores; 0 measures a quiet machine.
# Builds what it needs in build/ first; VORLANE_PROGRAM names another build of
# the program to measure, for a comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

busy=${1:-$(nproc)}
seconds=${2:-60}
closes=${3:-20}
interval_ms=20
goal_ms=100 # request to program end, at the most, for a close under load
for number in "$busy" "$seconds" "$closes"; do
  [[ $number =~ ^[0-9]+$ ]] || { echo "usage: $0 [BUSY_LOOPS [SECONDS [CLOSES]]]" >&2; exit 2; }
done

# The probe is built with the tests.
# shellcheck source=lib/build.sh
source tools/lib/build.sh
configure_build everything >/dev/null
cmake --build build --parallel --target VorlaneText CloseByWindowManager >/dev/null
probe=build/tools/probes/CloseByWindowManager
program=${VORLANE_PROGRAM:-build/app/VorlaneText}

# shellcheck source=lib/xvfb.sh
source tools/lib/xvfb.sh
start_private_session
for ((index = 0; index < busy; index++)); do
  bash -c 'while :; do :; done' &
  on_exit kill "$!"
done
echo "$busy busy loops on $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"

# key=value lines of one run into an associative array.
declare -A figures
read_figures() {
  figures=()
  local key value
  while IFS='=' read -r key value; do
    [[ -n $key && -n $value ]] && figures[$key]=$value
  done <<<"$1"
}

report=$("$probe" --pings $((seconds * 1000 / interval_ms)) --ping-interval-ms "$interval_ms" \
  "$program") || { echo "$report" >&2; exit 1; }
read_figures "$report"
printf 'pings: %s every %s ms, answered after median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n' \
  "${figures[ping_count]}" "$interval_ms" "${figures[ping_median_ms]}" \
  "${figures[ping_p99_ms]}" "${figures[ping_max_ms]}"
printf 'close after the pings: hidden after %.2f ms, ended after %.2f ms\n' \
  "${figures[close_to_hidden_ms]}" "${figures[close_to_exit_ms]}"

hidden=() ended=()
for ((run = 1; run <= closes; run++)); do
  report=$("$probe" "$program") || { echo "close $run:" >&2; echo "$report" >&2; exit 1; }
  read_figures "$report"
  hidden+=("${figures[close_to_hidden_ms]}")
  ended+=("${figures[close_to_exit_ms]}")
done

summary() {
  printf '%s\n' "$@" | sort -g | awk '
    { value[NR] = $1 }
    END {
      middle = int((NR + 1) / 2)
      median = NR % 2 ? value[middle] : (value[middle] + value[middle + 1]) / 2
      printf "median %.2f ms, max %.2f ms", median, value[NR]
    }'
}
echo "$closes closes, request to window off the screen: $(summary "${hidden[@]}")"
echo "$closes closes, request to program end (exit code 0): $(summary "${ended[@]}")"
# A close must not wait on the scheduler for the idle worker: the worker is
# lifted out of idle priority for its last trial where the system allows it.
printf '%s\n' "${ended[@]}" | sort -g | tail -n 1 | awk -v goal="$goal_ms" '
  { printf "slowest close to program end: %.2f ms, goal %d ms: %s\n", $1, goal,
           $1 <= goal ? "met" : "missed" }' 
