# SPDX-License-Identifier: MIT
# Sourced by scripts that need an X server of their own:
#   source tools/lib/xvfb.sh; start_private_xvfb
# starts Xvfb on a display it picks itself, exports DISPLAY and stops the
# server when the script exits. XVFB names the server binary (default: Xvfb
# on the PATH). -noreset: a desktop's server does not reset between programs.

start_private_xvfb() {
  local work tries display
  work=$(mktemp -d)
  "${XVFB:-Xvfb}" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  _xvfb_server=$!
  _xvfb_work=$work
  trap _stop_private_xvfb EXIT
  # The server writes its display number once it takes connections.
  for ((tries = 0; tries < 600; tries++)); do
    [[ -s $work/display ]] && break
    if ! kill -0 "$_xvfb_server" 2>/dev/null; then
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

_stop_private_xvfb() {
  kill "$_xvfb_server" 2>/dev/null || true
  wait "$_xvfb_server" 2>/dev/null || true
  rm -rf "$_xvfb_work"
}
