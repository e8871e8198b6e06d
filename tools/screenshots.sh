#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the window: starts the real program under
# Xvfb once for each picture, rolls a pool whose outcome is certain and
# captures the window into docs/screenshots/{light,dark}-{success,failure}.png;
# then rolls a few pools and captures the roll history window (Ctrl+H) into
# docs/screenshots/{light,dark}-history.png.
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
# connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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

# configure SCHEME: qt6ct's settings for the light or the dark scheme.
configure() {
  local palette=false
  [[ $1 == dark ]] && palette=true
  cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
style=Fusion
custom_palette=$palette
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
CONF
}

# shot SCHEME OUTCOME KEYS...: KEYS are xdotool commands run one by one
# against the freshly started window, which then rolls with Enter.
shot() {
  local scheme=$1 outcome=$2
  shift 2
  configure "$scheme"
  "$program" &
  app=$!
  local window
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
  # Past a few refreshes of the estimate (every 250 ms).
  sleep 1.2
  import -window "$window" -strip -define png:exclude-chunks=date,time "$out/$scheme-$outcome.png"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
  echo "$out/$scheme-$outcome.png"
}

# history_shot SCHEME: a few rolls, some certain to succeed and some to fail, then
# the roll history window.
history_shot() {
  local scheme=$1
  configure "$scheme"
  "$program" &
  app=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name '^Vorlane Dice Roller$' | head -n 1)
  xdotool windowfocus --sync "$window"
  sleep 0.5
  # Two hard dice succeed; a width of 10 from two dice fails; the rest as
  # the dice fall.
  local pool
  for pool in "2 2 0 2 1" "2 0 0 10 1" "4 1 1 3 6" "3 2 0 3 8" "5 0 0 2 1" "2 0 1 2 4"; do
    # shellcheck disable=SC2086  # the five numbers of the pool
    set -- $pool
    xdotool key alt+n type "$1"
    xdotool key alt+h type "$2"
    xdotool key alt+w type "$3"
    xdotool key alt+r type "$4"
    xdotool key alt+d type "$5"
    xdotool key Return
    sleep 0.3
  done
  xdotool key ctrl+h
  local shown
  shown=$(xdotool search --sync --onlyvisible --name '^Roll History - Vorlane Dice Roller$' | head -n 1)
  xdotool windowfocus --sync "$shown"
  sleep 0.8
  import -window "$shown" -strip -define png:exclude-chunks=date,time "$out/$scheme-history.png"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
  echo "$out/$scheme-history.png"
}

for scheme in light dark; do
  # Two hard dice (always 10) reach the required width of 2 on their own.
  shot "$scheme" success "key alt+h" "type 2"
  # Two dice can never show one value ten times.
  shot "$scheme" failure "key alt+r" "type 10"
  history_shot "$scheme"
done
