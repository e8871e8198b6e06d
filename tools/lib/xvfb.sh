# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by scripts that need an X server of their own:
#   source tools/lib/xvfb.sh; start_private_xvfb [SCREEN]
# starts Xvfb on a display it picks itself, with one screen of SCREEN
# (default 1024x768x24), exports DISPLAY and stops the server when the script
# exits. XVFB names the server binary (default: Xvfb on the PATH). -noreset:
# a desktop's server does not reset between programs.

# shellcheck source=on_exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/on_exit.sh"

start_private_xvfb() {
  local work server tries display
  work=$(mktemp -d)
  "${XVFB:-Xvfb}" -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  on_exit _stop_xvfb "$server" "$work"
  # The server writes its display number once it takes connections.
  for ((tries = 0; tries < 600; tries++)); do
    [[ -s $work/display ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
      cat "$work/xvfb.log" >&2
      echo "Xvfb ended before it took connections" >&2
      return 1
    fi
    sleep 0.05
  done
  display=$(tr -dc '0-9' <"$work/display")
  [[ -n $display ]] || { echo "Xvfb gave no display number" >&2; return 1; }
  export DISPLAY=":$display"
}

_stop_xvfb() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  rm -rf "$2"
}

# start_private_session [SCREEN]: the X server of start_private_xvfb, the
# real program's platform (xcb) and a runtime folder of its own, removed at
# exit, as a desktop session gives a program.
start_private_session() {
  start_private_xvfb "$@" || return 1
  export QT_QPA_PLATFORM=xcb
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  on_exit rm -rf "$XDG_RUNTIME_DIR"
}
