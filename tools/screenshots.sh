#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the window: starts the real program under
# Xvfb once for each picture and captures it into docs/screenshots/:
#   {light,dark}-{success,failure}.png  the window after a roll whose outcome
#                                       is certain;
#   {light,dark}-sets.png               a roll of nine dice read as sets, the
#                                       line's tooltip open under it;
#   {light,dark}-menu.png               the main menu (F10) open over it;
#   {light,dark}-chances.png            the chance table (F2) beside it;
#   {light,dark}-typed.png              the box of a roll made with real dice
#                                       (Ctrl+T) over the window, saying what
#                                       is wrong with the faces typed;
#   {light,dark}-history.png            the roll history (Ctrl+H) after a few
#                                       rolls, fifty more and twelve typed
#                                       in, its chart of the typed-in faces
#                                       and the evening's luck under the
#                                       table;
#   {light,dark}-settling.png           the Settling window (F4) a few seconds
#                                       into the estimate.
#   {light,dark}-pools.png              the saved pools (F3), from a data
#                                       folder of the script's own;
#   {light,dark}-by-dice.png            the Chance by Dice (F6) for four dice
#                                       and a hard one, three wide at 6;
#   {light,dark}-shapes.png             the Roll Shapes (F7) of five dice and
#                                       a hard one;
#   {light,dark}-compare.png            Compare Pools (F8): seven dice and a
#                                       hard one against the six held a
#                                       moment before;
#   light-de-chances.png                the window in German (LANG=de_DE.UTF-8),
#                                       the chance table beside it.
# The dark scheme is qt6ct's "darker" colour scheme, read from a private
# configuration folder; the light one is the same style's own palette.
#
#   tools/screenshots.sh [PROGRAM]     (default: build/app/VorlaneText)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-missing.sh xvfb xdotool imagemagick qt6ct fonts-liberation
program=${1:-build/app/VorlaneText}
[[ -x $program ]] || { echo "not built yet: $program (./bootstrap.sh run builds it)" >&2; exit 2; }
out=docs/screenshots
mkdir -p "$out"

# shellcheck source=lib/on_exit.sh
source tools/lib/on_exit.sh
# shellcheck source=lib/xvfb.sh
source tools/lib/xvfb.sh
work=$(mktemp -d)
on_exit rm -rf "$work"
# A common desktop's screen, with room for the table beside the window.
start_private_xvfb 1920x1080x24
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
# The saved pools the pictures show; the user's own are never read.
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME/Vorlane Dice Roller"
cat >"$XDG_DATA_HOME/Vorlane Dice Roller/pools.json" <<'JSON'
{"format": 1, "pools": [
  {"name": "Sword arm", "dice": 6, "hard": 1, "wiggle": 0, "width": 2, "difficulty": 4},
  {"name": "Dodge", "dice": 4, "hard": 0, "wiggle": 0, "width": 2, "difficulty": 6},
  {"name": "Fireball", "dice": 5, "hard": 0, "wiggle": 1, "width": 3, "difficulty": 7},
  {"name": "Shield wall", "dice": 3, "hard": 2, "wiggle": 0, "width": 2, "difficulty": 5},
  {"name": "Ambush by night", "dice": 7, "hard": 0, "wiggle": 2, "width": 3, "difficulty": 8}
]}
JSON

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

app=
stop_program() {
  [[ -n $app ]] || return 0
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
}
on_exit stop_program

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

capture() {
  import -window "$1" -strip -define png:exclude-chunks=date,time "$2"
}

# window_titled TITLE: the id of the visible window of that title, once it is up.
window_titled() {
  xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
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

# capture_both OTHER FILE: the window and OTHER, another of the program's
# windows, laid out as on the screen, OTHER on top, on a transparent ground.
capture_both() {
  capture "$window" "$work/main.png"
  capture "$1" "$work/other.png"
  # X1, Y1: the window's place on the screen; X2, Y2: the other's.
  local X1 Y1 X2 Y2 left top
  eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\([XY]\)=/\11=/p')"
  eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\([XY]\)=/\12=/p')"
  left=$((X1 < X2 ? X1 : X2))
  top=$((Y1 < Y2 ? Y1 : Y2))
  convert -background none -page "+$((X1 - left))+$((Y1 - top))" "$work/main.png" \
    -page "+$((X2 - left))+$((Y2 - top))" "$work/other.png" -layers merge +repage -strip \
    -define png:exclude-chunks=date,time "$2"
}

# sets_shot SCHEME KEYS...: the window after a roll, the pointer on the
# result line and its tooltip, the roll's reading, open.
sets_shot() {
  local scheme=$1
  shift
  use_scheme "$scheme"
  start_with "$@"
  local HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep '^HEIGHT=')"
  sleep 0.5
  xdotool mousemove --window "$window" 60 $((HEIGHT - 14))
  # The tooltip is the program's other window on the screen.
  local tip tries
  for ((tries = 0; tries < 100; tries++)); do
    tip=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$window" | head -n 1 || true)
    [[ -n $tip ]] && break
    sleep 0.05
  done
  [[ -n $tip ]] || { echo "the result line showed no tooltip" >&2; return 1; }
  sleep 0.5
  capture_both "$tip" "$out/$scheme-sets.png"
  stop_program
  echo "$out/$scheme-sets.png"
}

# table_shot SCHEME KEYS...: the window and, beside it where the program put
# it, the chance table that F2 opens.
table_shot() {
  local scheme=$1
  shift
  use_scheme "$scheme"
  start_with "$@"
  xdotool key F2
  local table
  table=$(window_titled 'Chances - Vorlane Dice Roller')
  sleep 1.2
  capture_both "$table" "$out/$scheme-chances.png"
  stop_program
  echo "$out/$scheme-chances.png"
}

# menu_shot SCHEME KEYS...: the window with its main menu, opened by F10.
menu_shot() {
  local scheme=$1
  shift
  use_scheme "$scheme"
  start_with "$@"
  sleep 0.5
  xdotool key F10
  # The menu is the program's other window on the screen.
  local menu tries
  for ((tries = 0; tries < 100; tries++)); do
    menu=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$window" | head -n 1 || true)
    [[ -n $menu ]] && break
    sleep 0.05
  done
  [[ -n $menu ]] || { echo "F10 opened no menu" >&2; return 1; }
  sleep 0.8
  capture_both "$menu" "$out/$scheme-menu.png"
  stop_program
  echo "$out/$scheme-menu.png"
}

# type_roll FACES: Ctrl+T, the faces typed in the box that comes up, Enter.
type_roll() {
  xdotool key ctrl+t
  xdotool windowfocus --sync "$(window_titled 'Type a Roll - Vorlane Dice Roller')"
  xdotool type "$1"
  xdotool key Return
  # The box gone, the keyboard back in the window.
  while xdotool search --onlyvisible --name '^Type a Roll - Vorlane Dice Roller$' >/dev/null; do
    sleep 0.05
  done
  xdotool windowfocus --sync "$window"
}

# typed_shot SCHEME KEYS...: the window with the box of a typed roll over it,
# a face typed that no die shows selected and said to be wrong.
typed_shot() {
  local scheme=$1
  shift
  use_scheme "$scheme"
  start_with "$@"
  sleep 0.5
  xdotool key ctrl+t
  local box
  box=$(window_titled 'Type a Roll - Vorlane Dice Roller')
  xdotool windowfocus --sync "$box"
  xdotool type "4 7 7 0 12 9"
  xdotool key Return
  sleep 0.8
  capture_both "$box" "$out/$scheme-typed.png"
  stop_program
  echo "$out/$scheme-typed.png"
}

# history_shot SCHEME: a few rolls, some certain to succeed and some to fail,
# fifty more and twelve made with real dice and typed in, then the roll
# history window.
history_shot() {
  local scheme=$1
  use_scheme "$scheme"
  # Two hard dice succeed; a width of 10 from two dice fails; the rest as
  # the dice fall. The first roll comes with the start.
  start_with "key alt+h" "type 2"
  local pool
  for pool in "2 0 0 10 1" "4 1 1 3 6" "3 2 0 3 8" "5 0 0 2 1" "2 0 1 2 4"; do
    # shellcheck disable=SC2086  # the five numbers of the pool
    set -- $pool
    xdotool key alt+h type 0
    xdotool key alt+w type 0
    xdotool key alt+n type "$1"
    xdotool key alt+r type "$4"
    xdotool key alt+d type "$5"
    xdotool key alt+h type "$2"
    xdotool key alt+w type "$3"
    xdotool key Return
    sleep 0.3
  done
  # Fifty rolls of five dice more, enough for the test of fairness.
  xdotool key alt+n type 5
  xdotool key --repeat 50 --delay 40 Return
  # Twelve rolls of real dice at a pair of 7 or above, a lucky evening's:
  # eight succeed, where some five would. The chart and the luck turn to
  # them.
  xdotool key alt+w type 0
  xdotool key alt+d type 7
  local faces
  for faces in "3 3 8 1 6" "9 9 0 2 5" "1 4 6 6 7" "0 0 3 8 2" "5 5 5 9 1" "2 7 4 8 6" \
    "8 8 9 3 0" "1 2 8 8 4" "7 7 7 2 5" "0 4 9 3 0" "8 8 2 6 5" "3 9 0 0 7"; do
    type_roll "$faces"
  done
  xdotool key ctrl+h
  local shown
  shown=$(window_titled 'Roll History - Vorlane Dice Roller')
  xdotool windowfocus --sync "$shown"
  sleep 0.8
  capture "$shown" "$out/$scheme-history.png"
  stop_program
  echo "$out/$scheme-history.png"
}

# settling_shot SCHEME: five dice, a pair at 6 or above, rolled by the
# worker for a few seconds, then the Settling window. The figure would
# settle at the first tick and the worker rest: Keep Counting (F10, then its
# letter) keeps it rolling, so that the plot has a course to show.
settling_shot() {
  local scheme=$1
  use_scheme "$scheme"
  start_with "key alt+n" "type 5" "key alt+d" "type 6" "key F10" "sleep 0.5" "key u"
  sleep 4
  xdotool key F4
  local shown
  shown=$(window_titled 'Settling - Vorlane Dice Roller')
  xdotool windowfocus --sync "$shown"
  sleep 1.5
  capture "$shown" "$out/$scheme-settling.png"
  stop_program
  echo "$out/$scheme-settling.png"
}

# pools_shot SCHEME: the saved pools (F3), the second set with Ctrl+2.
pools_shot() {
  local scheme=$1
  use_scheme "$scheme"
  start_with "key ctrl+2"
  xdotool key F3
  local shown
  shown=$(window_titled 'Saved Pools - Vorlane Dice Roller')
  xdotool windowfocus --sync "$shown"
  xdotool key Down
  sleep 0.8
  capture "$shown" "$out/$scheme-pools.png"
  stop_program
  echo "$out/$scheme-pools.png"
}

# figures_shot SCHEME KEY TITLE NAME KEYS...: after KEYS, the window of
# figures that KEY opens, alone.
figures_shot() {
  local scheme=$1 key=$2 title=$3 name=$4
  shift 4
  use_scheme "$scheme"
  start_with "$@"
  xdotool key "$key"
  local shown
  shown=$(window_titled "$title - Vorlane Dice Roller")
  xdotool windowfocus --sync "$shown"
  sleep 1.2
  capture "$shown" "$out/$scheme-$name.png"
  stop_program
  echo "$out/$scheme-$name.png"
}

# language_shot LANGUAGE LOCALE KEYS...: the window started in another
# language, as its users start it, with the chance table (F2) beside it.
language_shot() {
  local language=$1 locale=$2
  shift 2
  use_scheme light
  LANG=$locale LANGUAGE= LC_ALL= LC_MESSAGES= start_with "$@"
  xdotool key F2
  # The table's title is in the language: the program's other window.
  local table tries
  for ((tries = 0; tries < 100; tries++)); do
    table=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$window" | head -n 1 || true)
    [[ -n $table ]] && break
    sleep 0.05
  done
  [[ -n $table ]] || { echo "F2 opened no window" >&2; return 1; }
  sleep 1.2
  capture_both "$table" "$out/light-$language-chances.png"
  stop_program
  echo "$out/light-$language-chances.png"
}

for scheme in light dark; do
  # Two hard dice (always 10) reach the required width of 2 on their own.
  shot "$scheme" success "key alt+h" "type 2"
  # Two dice can never show one value ten times.
  shot "$scheme" failure "key alt+r" "type 10"
  # Six dice, two hard and a wiggle die, three wide at difficulty 6: the
  # hard dice and the wiggle die make three 10s at least, and the rolled
  # dice most often sets of their own.
  sets_shot "$scheme" "key alt+n" "type 6" "key alt+h" "type 2" "key alt+w" "type 1" \
    "key alt+r" "type 3" "key alt+d" "type 6"
  menu_shot "$scheme" "key alt+h" "type 2"
  # Six dice and a hard one, three wide at difficulty 6.
  typed_shot "$scheme" "key alt+n" "type 6" "key alt+h" "type 1" "key alt+r" "type 3" \
    "key alt+d" "type 6"
  # Seven dice and a hard one, three wide at difficulty 6: chances from
  # near certain to none, and the current set marked among them.
  table_shot "$scheme" "key alt+n" "type 7" "key alt+h" "type 1" "key alt+r" "type 3" \
    "key alt+d" "type 6"
  history_shot "$scheme"
  settling_shot "$scheme"
  pools_shot "$scheme"
  figures_shot "$scheme" F6 "Chance by Dice" by-dice "key alt+n" "type 4" "key alt+h" "type 1" \
    "key alt+r" "type 3" "key alt+d" "type 6"
  figures_shot "$scheme" F7 "Roll Shapes" shapes "key alt+n" "type 5" "key alt+h" "type 1" \
    "key alt+r" "type 3" "key alt+d" "type 6"
  # The last change, six dice to seven, leaves the six as the pool held a
  # moment ago.
  figures_shot "$scheme" F8 "Compare Pools" compare "key alt+n" "type 6" "key alt+h" "type 1" \
    "key alt+r" "type 3" "key alt+d" "type 6" "key alt+n" "type 7"
done
# As above, by the German fields' own keys: Würfelzahl, Harte, Nötige Breite,
# Schwierigkeit.
language_shot de de_DE.UTF-8 "key alt+w" "type 7" "key alt+h" "type 1" "key alt+n" "type 3" \
  "key alt+s" "type 6"
