#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program COUNT times on one Xvfb server, each time closing it
# the way a window manager does (CloseByWindowManager, which also requires
# exit code 0). Stops at the first launch that fails; at the end prints the
# median and the largest time from the close request to the program's exit.
#
#   launch_stress.sh COUNT [CLOSER PROGRAM]
#
# CLOSER and PROGRAM default to the binaries in the build folder named by
# VORLANE_BUILD_DIR (default: build); XVFB names the server binary (default:
# Xvfb on the PATH).
set -euo pipefail

usage="usage: $0 COUNT [CLOSER PROGRAM]"
count=${1:?$usage}
[[ $count =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
build=${VORLANE_BUILD_DIR:-$(dirname "$0")/../../build}
closer=${2:-$build/tools/probes/CloseByWindowManager}
program=${3:-$build/app/VorlaneText}
for binary in "$closer" "$program"; do
  [[ -x $binary ]] || { echo "not an executable: $binary" >&2; exit 2; }
done

# shellcheck source=../../tools/lib/xvfb.sh
source "$(dirname "$0")/../../tools/lib/xvfb.sh"
start_private_xvfb
export QT_QPA_PLATFORM=xcb

closes=()
for ((launch = 1; launch <= count; launch++)); do
  if ! report=$("$closer" "$program" 2>&1); then
    echo "launch $launch of $count failed:" >&2
    echo "$report" >&2
    exit 1
  fi
  close=$(sed -n 's/^close_to_exit_ms=//p' <<<"$report")
  [[ -n $close ]] || { echo "launch $launch: no close_to_exit_ms in: $report" >&2; exit 1; }
  closes+=("$close")
  echo "launch $launch: ended $close ms after the close request"
done

printf '%s\n' "${closes[@]}" | sort -g | awk -v count="$count" '
  { value[NR] = $1 }
  END {
    middle = int((NR + 1) / 2)
    median = NR % 2 ? value[middle] : (value[middle] + value[middle + 1]) / 2
    printf "%d launches on %s, each closed and exited with code 0; close request to exit: median %.1f ms, max %.1f ms\n",
           count, ENVIRON["DISPLAY"], median, value[NR]
  }'
