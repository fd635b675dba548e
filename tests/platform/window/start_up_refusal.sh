#!/usr/bin/env bash
# A data folder the game cannot start with (a font that cannot draw, a missing random table)
# is named in a message box on the desktop, not only on standard error, which a player who
# started the game from the desktop never sees; once the box is closed the game ends with 1.
# Runs under a virtual display (xvfb-run) with xdotool.
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"
# The id of the message box titled "Morvane cannot start", if one is shown. (xdotool's search
# by name misses a title the box sets as UTF-8 text.)
message_box() {
  xwininfo -root -tree | awk '/"Morvane cannot start"/ { print $1; exit }'
}

for broken in fonts/tahoma.ttf rand.txt; do
  rm -rf "$scratch/data"
  cp -r "$data" "$scratch/data"
  : >"$scratch/data/$broken"
  [ "$broken" = rand.txt ] && rm "$scratch/data/$broken"
  "$game" --data "$scratch/data" --scale 1 --windowed 2>"$scratch/err" &
  pid=$!
  box=
  for _ in $(seq 100); do
    box=$(message_box)
    [ -n "$box" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$broken: no message box appeared: $(cat "$scratch/err")"
  ! xdotool search --onlyvisible --name '^Morvane$' >/dev/null 2>&1 || fail "$broken: the game's window opened"
  sleep 0.3
  xdotool key --window "$box" Return
  status=0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 1 ] || fail "$broken: the game ended with $status, not 1"
  grep -qF "$broken" "$scratch/err" || fail "$broken: not named: $(cat "$scratch/err")"
  echo "$broken: refused in a message box"
done
