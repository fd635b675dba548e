#!/usr/bin/env bash
# Six real clicks 0.25 s apart on the new-day icon reach the game as tap, double tap, tap,
# double tap, tap, double tap (the headless script's own words for them, recorded with
# --record), and advance the days as that script played headless does.
# Runs under a virtual display (xvfb-run) with xdotool.
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
# shellcheck source=tests/window/window_support.sh
source "$here/window_support.sh"

"$game" --data "$data" --scale 1 --windowed --record "$scratch/clicks.txt" &
pid=$!
window=$(wait_for_window)
# The title, then the first mission's map; slow single clicks.
click "$window" 120 170
sleep 0.6
click "$window" 120 150
sleep 0.6
xdotool mousemove --window "$window" 160 280
for _ in 1 2 3 4 5 6; do
  xdotool click 1
  sleep 0.25
done
sleep 0.5
end_game "$pid"

expected=$'tap 120 170\ntap 120 150\ntap 160 280\ndblclick 160 280\ntap 160 280\ndblclick 160 280\ntap 160 280\ndblclick 160 280'
recorded=$(grep -v '^#' "$scratch/clicks.txt")
if [ "$recorded" != "$expected" ]; then
  echo "recorded clicks:"; echo "$recorded"; echo "expected:"; echo "$expected"
  exit 1
fi

# Played headless, the same input advances a day on each tap; the desk takes no double taps,
# so three days pass, where a run counted as one tap and five double taps would give one.
# The first sound of the new day is the mission's start.
cd "$scratch"
sounds=$("$game" --data "$data" --save-dir "$scratch/saves" --headless clicks.txt | grep -c newday)
echo "new days: $((sounds - 1))"
[ "$((sounds - 1))" -eq 3 ] || { echo "expected three new days"; exit 1; }
