#!/usr/bin/env bash
# The window on a 1024 x 768 virtual display, which holds the frame twice over at most: a
# remembered or asked-for scale never puts the window off screen, a window enlarged by hand
# takes the largest scale that fits with its clicks mapped, full screen covers the display
# without a window manager and is remembered, F12 names its file, SIGTERM and SIGINT end the
# game through its normal exit, and a lock that cannot be taken is reported.
# Run as: xvfb-run -a -s "-screen 0 1024x768x24" size.sh GAME DATA
set -euo pipefail
set -m # background jobs keep SIGINT, as a game started from a terminal has it
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"
start() {
  "$game" --data "$data" "$@" >"$scratch/out" 2>"$scratch/err" &
  pid=$!
  window=$(wait_for_window)
}

# A remembered scale too large for the display opens at the largest that fits.
mkdir -p "$settings"
echo 16 >"$settings/scale"
start --windowed --record "$scratch/clicks.txt"
expect_size "$window" 480x640
xdotool key --window "$window" ctrl+equal
expect_size "$window" 480x640
expect_setting scale 2
xdotool key --window "$window" ctrl+minus
expect_size "$window" 240x320
expect_setting scale 1

# Enlarged by hand: scale 2 centred in 700 x 700, so the frame starts at (110, 30); the scale
# the player chose with the keys stays remembered.
xdotool windowsize "$window" 700 700
expect_size "$window" 700x700
sleep 0.3
expect_setting scale 1
xdotool mousemove --window "$window" $((110 + 2 * 120 + 1)) $((30 + 2 * 170 + 1)) click 1
sleep 0.3

# Full screen without a window manager covers the display, and F12 says where the shot went.
xdotool key --window "$window" F11
expect_size "$window" 1024x768
expect_setting fullscreen 1
xdotool key --window "$window" F12
sleep 0.5
end_game "$pid"
grep -q "tap 120 170" "$scratch/clicks.txt" || fail "the click at scale 2 was not mapped"
shot=$(sed -n 's/^morvane: screenshot saved as //p' "$scratch/out")
[ -f "$shot" ] || fail "F12 named no written shot: $(cat "$scratch/out")"
flock -n "$scratch/Zelvik.lock" true || fail "the lock is still held after SIGTERM"

# Full screen is remembered; --windowed leaves it, at the window's last size; SIGINT ends it.
start
expect_size "$window" 1024x768
kill -INT "$pid"
for _ in $(seq 20); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game still runs two seconds after SIGINT"
wait "$pid" || fail "the game ended with status $? after SIGINT"
start --windowed
expect_size "$window" 700x700
expect_setting fullscreen 0
end_game "$pid"

# A lock file that cannot be opened is reported, and the game still runs.
XDG_RUNTIME_DIR=$scratch/missing start --windowed
end_game "$pid"
grep -q "cannot take the lock" "$scratch/err" || fail "no word of the lock: $(cat "$scratch/err")"
pid=
echo "window as expected"
