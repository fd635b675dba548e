#!/usr/bin/env bash
# Six real clicks 0.25 s apart on the new-day icon reach the game as tap, double tap, tap,
# double tap, tap, double tap, and advance the days as the same taps played headless do.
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

# The recording played headless: each of the six advances a day.
days=$(cd "$scratch" && "$game" --data "$data" --save-dir "$scratch/saves" --headless clicks.txt |
  grep -c 'newday' || true)
echo "new days: $days"
[ "$days" -eq 6 ] || { echo "six quick taps advanced $days days"; exit 1; }
