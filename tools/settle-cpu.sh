#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What an evening costs the processor: for each pool, RUNS starts of the
# real program with that pool (--pool, from a data folder of its own), each
# read through the accessibility bus until its estimate is settled and its
# worker rests, with the rolls and the seconds until then and the processor
# seconds of the first 60 s after the window is shown; with --after-rest, of
# the 60 s after the rest as well. Prints each run and the medians.
#
#   tools/settle-cpu.sh [--after-rest] [RUNS [POOL...]]
#
# RUNS defaults to 5; a POOL is dice,hard,wiggle,width,difficulty, and the
# pools default to one each of 2, 7, 8, 9 and 10 dice. Builds the program in
# build/ first; VORLANE_PROGRAM names another build of it. Quote the load
# average it prints: the worker runs at idle priority and feels every other
# load.
set -euo pipefail
cd "$(dirname "$0")/.."

options=()
if [[ ${1:-} == --after-rest ]]; then
  options+=(--after-rest)
  shift
fi
runs=${1:-5}
[[ $runs =~ ^[0-9]+$ ]] || { echo "usage: $0 [--after-rest] [RUNS [POOL...]]" >&2; exit 2; }
shift || true
pools=("$@")
((${#pools[@]})) || pools=(2,0,0,2,1 7,0,0,3,5 8,0,0,4,8 9,0,0,2,6 10,0,0,3,5)

tools/install-missing.sh xvfb dbus at-spi2-core python3-pyatspi
if [[ -z ${VORLANE_PROGRAM:-} ]]; then
  if [[ ! -f build/CMakeCache.txt ]]; then
    # shellcheck source=lib/build.sh
    source tools/lib/build.sh
    configure_build program >/dev/null
  fi
  cmake --build build --parallel "$(nproc)" --target VorlaneText >/dev/null
fi
program=$(realpath "${VORLANE_PROGRAM:-build/app/VorlaneText}")

echo "$(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
dbus-run-session -- tools/probes/settle_cpu.py "$program" "$runs" "${options[@]}" \
  "${pools[@]}"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
