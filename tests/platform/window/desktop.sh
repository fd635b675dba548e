#!/usr/bin/env bash
# The window on a desktop with a window manager (openbox, which focuses by click), as a player
# meets it: the desktop knows the window by the desktop entry's id; the click that brings it to
# the front is a tap too; a second copy brings a minimised window back; the window opens where
# it was last, unless the screen it was on no longer holds it.
# Run as: xvfb-run -a -s "-screen 0 1024x768x24" desktop.sh GAME DATA
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"
start_window_manager
start() {
  "$game" --data "$data" --windowed "$@" >"$scratch/out" 2>"$scratch/err" &
  pid=$!
  window=$(wait_for_window)
}
active_is() {
  for _ in $(seq 30); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return
    sleep 0.1
  done
  fail "$2 does not have the focus"
}

start --scale 1 --record "$scratch/clicks.txt"
entry=$(sed -n 's/^StartupWMClass=//p' "$here/../../../dist/org.morvane.Morvane.desktop.in")
[ "$entry" = org.morvane.Morvane ] || fail "the desktop entry's StartupWMClass is '$entry'"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$entry\", \"$entry\"" ] ||
  fail "the window's class is not the desktop entry's: $class"

# Another program takes the focus; one click on the title's new-mission card brings the game
# back and is a tap.
xmessage -geometry 200x80+700+500 "another program" &
helpers+=($!)
other=$(xdotool search --sync --onlyvisible --name '^xmessage$' | head -1)
xdotool mousemove --window "$other" 20 20 click 1
active_is "$other" "the other program"
sleep 0.8
click "$window" 120 170
active_is "$window" "the game after one click"

# Minimised, the window is brought back by starting the game again.
xdotool windowminimize "$window"
for _ in $(seq 30); do
  xwininfo -id "$window" | grep -q IsUnMapped && break
  sleep 0.1
done
xwininfo -id "$window" | grep -q IsUnMapped || fail "the window was not minimised"
"$game" --data "$data" 2>"$scratch/second" || fail "the second copy failed: $(cat "$scratch/second")"
grep -q "its window was raised" "$scratch/second" || fail "the second copy said: $(cat "$scratch/second")"
for _ in $(seq 30); do
  xwininfo -id "$window" | grep -q IsViewable && break
  sleep 0.1
done
xwininfo -id "$window" | grep -q IsViewable || fail "the minimised window stayed in the dock"
active_is "$window" "the window brought back"

# Resized by hand to 700 x 500 and moved, it opens there again at that size, and the scale the
# player chose with --scale stays the one remembered.
xdotool windowsize "$window" 700 500
expect_size "$window" 700x500
xdotool windowmove "$window" 300 200
sleep 0.5
at=$(window_at "$window")
end_game "$pid"
grep -q '^tap 120 170$' "$scratch/clicks.txt" || fail "the focusing click was lost: $(cat "$scratch/clicks.txt")"
expect_setting scale 1
start
[ "$(window_at "$window")" = "$at" ] || fail "the window opened at $(window_at "$window"), not $at"
expect_size "$window" 700x500
end_game "$pid"

# A place on a screen that is gone (once right of this one): the window opens on this one.
echo "240 320 1500 100" >"$settings/window"
start
IFS=, read -r x y <<<"$(window_at "$window")"
[ "$x" -ge 0 ] && [ $((x + 240)) -le 1024 ] && [ "$y" -ge 0 ] && [ $((y + 320)) -le 768 ] ||
  fail "the window opened at $x,$y, off the screen"
end_game "$pid"
pid=
echo "the window meets the desktop as expected"
