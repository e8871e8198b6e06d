#!/usr/bin/env bash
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
closer=${2:-$build/ui/tests/CloseByWindowManager}
program=${3:-$build/ui/VorlaneText}
for binary in "$closer" "$program"; do
  [[ -x $binary ]] || { echo "not an executable: $binary" >&2; exit 2; }
done

work=$(mktemp -d)
server=
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it takes
# connections. -noreset: a desktop's server does not reset between programs.
"${XVFB:-Xvfb}" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for ((tries = 0; tries < 600; tries++)); do
  [[ -s $work/display ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$work/xvfb.log" >&2
    echo "Xvfb ended before it took connections" >&2
    exit 1
  fi
  sleep 0.05
done
display=$(tr -dc '0-9' <"$work/display")
[[ -n $display ]] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

closes=()
for ((launch = 1; launch <= count; launch++)); do
  if ! report=$("$closer" "$program" "Vorlane Dice Roller" 521 148 2>&1); then
    echo "launch $launch of $count failed:" >&2
    echo "$report" >&2
    exit 1
  fi
  close=$(sed -n 's/.* ended \([0-9.]*\) ms after the close request.*/\1/p' <<<"$report")
  [[ -n $close ]] || { echo "launch $launch: no close time in: $report" >&2; exit 1; }
  closes+=("$close")
  echo "launch $launch: $(grep -m 1 'ms after the close request' <<<"$report")"
done

printf '%s\n' "${closes[@]}" | sort -g | awk -v count="$count" '
  { value[NR] = $1 }
  END {
    middle = int((NR + 1) / 2)
    median = NR % 2 ? value[middle] : (value[middle] + value[middle + 1]) / 2
    printf "%d launches on %s, each closed and exited with code 0; close request to exit: median %.1f ms, max %.1f ms\n",
           count, ENVIRON["DISPLAY"], median, value[NR]
  }'
