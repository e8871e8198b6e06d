#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the window: starts the real program under
# Xvfb once for each picture, rolls a pool whose outcome is certain and
# captures the window into docs/screenshots/{light,dark}-{success,failure}.png;
# then, for docs/screenshots/{light,dark}-chances.png, opens the chance table
# with F2 and captures it beside the window.
# The dark scheme is qt6ct's "darker" colour scheme, read from a private
# configuration folder; the light one is the same style's own palette.
#
#   tools/screenshots.sh [PROGRAM]     (default: build/ui/VorlaneText)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-missing.sh xvfb xdotool imagemagick qt6ct fonts-liberation
program=${1:-build/ui/VorlaneText}
[[ -x $program ]] || { echo "not built yet: $program (./bootstrap.sh run builds it)" >&2; exit 2; }
out=docs/screenshots
mkdir -p "$out"

work=$(mktemp -d)
server=
app=
cleanup() {
  for pid in $app $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it takes
# connections. A common desktop's screen, with room for the table beside the
# window.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for ((tries = 0; tries < 200; tries++)); do
  [[ -s $work/display ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=":$(tr -dc '0-9' <"$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/qt6ct"

# use_scheme SCHEME: the colour scheme of the next start of the program.
use_scheme() {
  local palette=false
  [[ $1 == dark ]] && palette=true
  cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
style=Fusion
custom_palette=$palette
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
CONF
}

# start_with KEYS...: starts the program, gives its window the keyboard, runs
# the xdotool commands KEYS one by one against it and rolls with Enter; the
# window's id in $window.
start_with() {
  "$program" &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name '^Vorlane Dice Roller$' | head -n 1)
  # No window manager gives the focus: the window takes it itself.
  xdotool windowfocus --sync "$window"
  sleep 0.5
  local step
  for step in "$@"; do
    # shellcheck disable=SC2086  # each step is an xdotool command with its arguments
    xdotool $step
  done
  xdotool key Return
}

stop_program() {
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
}

capture() {
  import -window "$1" -strip -define png:exclude-chunks=date,time "$2"
}

# shot SCHEME OUTCOME KEYS...: the window after a roll.
shot() {
  local scheme=$1 outcome=$2
  shift 2
  use_scheme "$scheme"
  start_with "$@"
  # Past a few refreshes of the estimate (every 250 ms).
  sleep 1.2
  capture "$window" "$out/$scheme-$outcome.png"
  stop_program
  echo "$out/$scheme-$outcome.png"
}

# table_shot SCHEME KEYS...: the window and, beside it where the program put
# it, the chance table that F2 opens; the two are laid out as on the screen,
# on a transparent ground.
table_shot() {
  local scheme=$1
  shift
  use_scheme "$scheme"
  start_with "$@"
  xdotool key F2
  local table
  table=$(xdotool search --sync --onlyvisible --name '^Chances - Vorlane Dice Roller$' | head -n 1)
  sleep 1.2
  capture "$window" "$work/main.png"
  capture "$table" "$work/table.png"
  # X1, Y1: the window's place on the screen; X2, Y2: the table's.
  local X1 Y1 X2 Y2 left top
  eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\([XY]\)=/\11=/p')"
  eval "$(xdotool getwindowgeometry --shell "$table" | sed -n 's/^\([XY]\)=/\12=/p')"
  left=$((X1 < X2 ? X1 : X2))
  top=$((Y1 < Y2 ? Y1 : Y2))
  convert -background none -page "+$((X1 - left))+$((Y1 - top))" "$work/main.png" \
    -page "+$((X2 - left))+$((Y2 - top))" "$work/table.png" -layers merge +repage -strip \
    -define png:exclude-chunks=date,time "$out/$scheme-chances.png"
  stop_program
  echo "$out/$scheme-chances.png"
}

for scheme in light dark; do
  # Two hard dice (always 10) reach the required width of 2 on their own.
  shot "$scheme" success "key alt+h" "type 2"
  # Two dice can never show one value ten times.
  shot "$scheme" failure "key alt+r" "type 10"
  # Seven dice and a hard one, three wide at difficulty 6: chances from
  # near certain to none, and the current set marked among them.
  table_shot "$scheme" "key alt+n" "type 7" "key alt+h" "type 1" "key alt+r" "type 3" \
    "key alt+d" "type 6"
done
