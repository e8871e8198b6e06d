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
# Run as root, it measures the closes twice, turn about: as root, and as an
# ordinary user (uid 65534, through setpriv, with no capabilities), who may not
# lift a thread out of the idle class unless RLIMIT_NICE allows it. That is
# how most desktop users run the program.
#
#   tools/responsiveness.sh [--core CORE] [--at-rest] [BUSY_LOOPS [SECONDS [CLOSES]]]
#
# BUSY_LOOPS defaults to the number of cores; 0 measures a quiet machine.
# --core CORE puts the busy loops, the probe and the program on that one core
# alone (taskset), as on a machine with one core to spare, however many it
# has. --at-rest asks for each close only once the program's estimator rests,
# its figure settled (the starting pool settles within a second of counting),
# as after the first minute of an evening.
# Builds what it needs in build/ first; VORLANE_PROGRAM names another build of
# the program to measure, for a comparison (the ordinary user must be able to
# read it and the folders above it).
set -euo pipefail
cd "$(dirname "$0")/.."

pin=()
probe_options=()
while (($#)); do
  case $1 in
    --core)
      [[ ${2:-} =~ ^[0-9]+$ ]] || { echo "--core takes a core's number" >&2; exit 2; }
      pin=(taskset -c "$2")
      shift 2
      ;;
    --at-rest)
      probe_options+=(--at-rest)
      shift
      ;;
    *) break ;;
  esac
done
busy=${1:-$(nproc)}
seconds=${2:-60}
closes=${3:-20}
interval_ms=20
goal_ms=100 # request to program end, at the most, for a close under load
for number in "$busy" "$seconds" "$closes"; do
  [[ $number =~ ^[0-9]+$ ]] ||
    { echo "usage: $0 [--core CORE] [--at-rest] [BUSY_LOOPS [SECONDS [CLOSES]]]" >&2; exit 2; }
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
  "${pin[@]}" bash -c 'while :; do :; done' &
  on_exit kill "$!"
done
where="$(nproc) cores"
((${#pin[@]})) && where="core ${pin[2]}, with the probe and the program"
echo "$busy busy loops on $where; load average $(cut -d' ' -f1-3 /proc/loadavg)"

# Who closes the program: the user running this, and beside root an ordinary
# user with a home and a runtime folder of its own. Xvfb takes any local
# client, as it runs without an authority file.
users=("$(id -un)")
ordinary=
ordinary_uid=65534
if ((EUID == 0)) && command -v setpriv >/dev/null; then
  ordinary="an ordinary user (uid $ordinary_uid)"
  ordinary_home=$(mktemp -d)
  ordinary_runtime=$(mktemp -d)
  on_exit rm -rf "$ordinary_home" "$ordinary_runtime"
  chown "$ordinary_uid:$ordinary_uid" "$ordinary_home" "$ordinary_runtime"
fi

# run_as USER COMMAND [ARGUMENTS...]
run_as() {
  local user=$1
  shift
  if [[ -n $ordinary && $user == "$ordinary" ]]; then
    env HOME="$ordinary_home" XDG_RUNTIME_DIR="$ordinary_runtime" \
      setpriv --reuid="$ordinary_uid" --regid="$ordinary_uid" --clear-groups "$@"
  else
    "$@"
  fi
}

if [[ -n $ordinary ]]; then
  if run_as "$ordinary" test -x "$probe" -a -x "$program"; then
    users+=("$ordinary")
  else
    echo "$ordinary cannot run $probe and $program: closes measured as ${users[0]} alone" >&2
  fi
fi
echo "RLIMIT_NICE $(ulimit -e): leaving the idle class takes 20 or more, or CAP_SYS_NICE"

# key=value lines of one run into an associative array.
declare -A figures
read_figures() {
  figures=()
  local key value
  while IFS='=' read -r key value; do
    [[ -n $key && -n $value ]] && figures[$key]=$value
  done <<<"$1"
}

report=$("${pin[@]}" "$probe" --pings $((seconds * 1000 / interval_ms)) \
  --ping-interval-ms "$interval_ms" "$program") || { echo "$report" >&2; exit 1; }
read_figures "$report"
printf 'pings: %s every %s ms, answered after median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n' \
  "${figures[ping_count]}" "$interval_ms" "${figures[ping_median_ms]}" \
  "${figures[ping_p99_ms]}" "${figures[ping_max_ms]}"
printf 'close after the pings: hidden after %.2f ms, ended after %.2f ms\n' \
  "${figures[close_to_hidden_ms]}" "${figures[close_to_exit_ms]}"

# Turn about, so that each user meets the same machine.
declare -A hidden ended rested
for ((run = 1; run <= closes; run++)); do
  for user in "${users[@]}"; do
    report=$(run_as "$user" "${pin[@]}" "$probe" "${probe_options[@]}" "$program") ||
      { echo "close $run as $user:" >&2; echo "$report" >&2; exit 1; }
    read_figures "$report"
    hidden[$user]+=" ${figures[close_to_hidden_ms]}"
    ended[$user]+=" ${figures[close_to_exit_ms]}"
    [[ -n ${figures[rest_ms]:-} ]] && rested[$user]+=" ${figures[rest_ms]}"
  done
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
# Root lifts the worker out of the idle class for its last trial; an ordinary
# user's close waits until the scheduler runs it once (docs/DEVELOPING.md).
for user in "${users[@]}"; do
  if [[ -n ${rested[$user]:-} ]]; then
    read -ra times <<<"${rested[$user]}"
    echo "$closes closes as $user, after the pings until the worker rested: $(summary "${times[@]}")"
  fi
  read -ra times <<<"${hidden[$user]}"
  echo "$closes closes as $user, request to window off the screen: $(summary "${times[@]}")"
  read -ra times <<<"${ended[$user]}"
  echo "$closes closes as $user, request to program end (exit code 0): $(summary "${times[@]}")"
  printf '%s\n' "${times[@]}" | sort -g | tail -n 1 | awk -v goal="$goal_ms" -v user="$user" '
    { printf "slowest close to program end as %s: %.2f ms, goal %d ms: %s\n", user, $1, goal,
             $1 <= goal ? "met" : "missed" }'
done
