#!/usr/bin/env bash
# Real input reaches the game as the headless script's own words for it (recorded with
# --record): the mouse wheel as `wheel X Y N` (a turn towards the player a notch down), the page
# keys as `key PageDown` / `key PageUp`, and six clicks 0.25 s apart on the new-day icon as tap,
# double tap, tap, double tap, tap, double tap, which advance the days as that script played
# headless does.
# Runs under a virtual display (xvfb-run) with xdotool.
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"

"$game" --data "$data" --scale 1 --windowed --record "$scratch/clicks.txt" &
pid=$!
window=$(wait_for_window)
# The wheel and the page keys over the title.
xdotool mousemove --window "$window" 100 150
sleep 0.3
xdotool click 5
sleep 0.3
xdotool click 4
sleep 0.3
xdotool key --window "$window" Next
sleep 0.3
xdotool key --window "$window" Prior
sleep 0.3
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

recorded=$(grep -v '^#' "$scratch/clicks.txt")
wheel_and_keys=$(head -4 <<<"$recorded")
expected=$'wheel 100 150 1\nwheel 100 150 -1\nkey PageDown\nkey PageUp'
[ "$wheel_and_keys" = "$expected" ] || {
  echo "wheel and keys: $(tr "\n" " " <<<"$wheel_and_keys")"
  exit 1
}

# Clicks are counted by when the game reads them, so on a loaded machine a pair may come apart;
# whatever the timing, a double tap only ever ends a pair: tap, dblclick, tap, dblclick…
six=$(tail -n +7 <<<"$recorded")
echo "the six clicks: $(tr "\n" " " <<<"$six")"
[ "$(wc -l <<<"$six")" -eq 6 ] || { echo "expected six clicks"; exit 1; }
grep -qv ' 160 280$' <<<"$six" && { echo "a click went elsewhere"; exit 1; }
pairs=0
previous=dblclick
while read -r verb _; do
  if [ "$verb" = dblclick ]; then
    [ "$previous" = tap ] || { echo "a double tap that ends no pair"; exit 1; }
    pairs=$((pairs + 1))
  fi
  previous=$verb
done <<<"$six"
[ "$pairs" -ge 1 ] || { echo "no two clicks 0.25 s apart made a double tap"; exit 1; }

# Played headless, the recording advances a day on each tap; the desk takes no double taps, so
# three quick pairs give three days, where a run read as one tap and five double taps gave
# one. The first sound of the new day is the mission's start.
cd "$scratch"
sounds=$("$game" --data "$data" --save-dir "$scratch/saves" --headless clicks.txt | grep -c newday)
echo "new days: $((sounds - 1)) for $pairs pairs"
[ "$((sounds - 1))" -eq $((6 - pairs)) ] || { echo "expected $((6 - pairs)) new days"; exit 1; }
