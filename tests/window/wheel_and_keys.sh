#!/usr/bin/env bash
# The mouse wheel and the page keys of a real window reach the game as the headless script's
# `wheel X Y N` and `key PageDown` / `key PageUp` (recorded with --record), a turn towards the
# player counting as a notch down.
# Runs under a virtual display (xvfb-run) with xdotool.
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
# shellcheck source=tests/window/window_support.sh
source "$here/window_support.sh"

"$game" --data "$data" --scale 1 --windowed --record "$scratch/input.txt" &
pid=$!
window=$(wait_for_window)
xdotool mousemove --window "$window" 100 150
sleep 0.3
xdotool click 5
sleep 0.3
xdotool click 4
sleep 0.3
xdotool key --window "$window" Next
sleep 0.3
xdotool key --window "$window" Prior
sleep 0.5
end_game "$pid"

recorded=$(grep -v '^#' "$scratch/input.txt")
echo "recorded: $(tr "\n" " " <<<"$recorded")"
expected=$'wheel 100 150 1\nwheel 100 150 -1\nkey PageDown\nkey PageUp'
[ "$recorded" = "$expected" ] || { echo "expected: $(tr "\n" " " <<<"$expected")"; exit 1; }
