#!/usr/bin/env bash
# A netbook's 1024 x 600 screen with a window manager: in the fit scaling mode full screen fills
# the screen's height with the picture, each frame pixel scaled up twice and smoothed down to
# 600 / 320, clicks land on the frame pixel under them, and F12 still writes the 240 x 320 frame.
# Run as: xvfb-run -a -s "-screen 0 1024x600x24" small_screen.sh GAME DATA
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"
mkdir -p "$settings"
echo fit >"$settings/scaling"
start_window_manager
"$game" --data "$data" --fullscreen --record "$scratch/clicks.txt" >"$scratch/out" 2>"$scratch/err" &
pid=$!
window=$(wait_for_window)
expect_size "$window" 1024x600
sleep 0.5
xdotool key --window "$window" F12
for _ in $(seq 30); do
  grep -q 'screenshot saved as' "$scratch/out" && break
  sleep 0.1
done
shot=$(sed -n 's/^morvane: screenshot saved as //p' "$scratch/out")
[ "$(identify -format '%wx%h' "$shot")" = 240x320 ] || fail "the shot is not the 240 x 320 frame"
# The picture 450 x 600, centred: as the shot scaled up twice and smoothed down, give or take
# the rounding of one smoothing against another (looked at again while it may be drawn still).
convert "$shot" -filter point -resize 200% -filter triangle -resize '450x600!' "$scratch/expect.png"
for _ in 1 2 3 4 5; do
  import -window root -crop 450x600+287+0 +repage "$scratch/shown.png"
  error=$(compare -metric MAE "$scratch/shown.png" "$scratch/expect.png" null: 2>&1 || true)
  awk -v e="${error#*(}" 'BEGIN { exit !(e + 0 < 0.02) }' && break
  sleep 0.5
done
echo "the picture differs from a sharp smoothing by $error"
awk -v e="${error#*(}" 'BEGIN { exit !(e + 0 < 0.02) }' || fail "the picture does not fill the screen"
# Frame pixel (120, 170) begins at screen pixel (287 + 225, 318.75).
xdotool mousemove --window "$window" $((287 + 225 + 1)) 320 click 1
sleep 0.5
end_game "$pid"
pid=
grep -q '^tap 120 170$' "$scratch/clicks.txt" || fail "the click missed: $(cat "$scratch/clicks.txt")"


