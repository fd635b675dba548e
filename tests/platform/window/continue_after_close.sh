#!/usr/bin/env bash
# A mission under way when the window closes is kept, and the next start opens on the continue
# screen: a click on Continue shows the mission on the map over the desk, exactly as loading
# the same file from the title shows it, and the session replays headless with every frame
# what a fresh paint shows.
# Runs under a virtual display (xvfb-run) with xdotool.
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"
saves=$scratch/share/morvane/saves

# A mission started and a day taken; then the window closes.
"$game" --data "$data" --scale 1 --windowed &
pid=$!
window=$(wait_for_window)
for at in "120 170" "120 150" "160 280"; do
  # shellcheck disable=SC2086
  click "$window" $at
  sleep 0.6
done
end_game "$pid"
[ -s "$saves/resume.VQM" ] || { echo "no mission kept on closing"; exit 1; }
cp "$saves/resume.VQM" "$scratch/kept.VQM"

# The next start: Continue, and a screenshot of what it shows.
"$game" --data "$data" --scale 1 --windowed --record "$scratch/session.txt" &
pid=$!
window=$(wait_for_window)
click "$window" 120 230
sleep 0.6
xdotool key --window "$window" F12
shot=$scratch/share/morvane/screenshots/shot-0001.png
for _ in $(seq 50); do
  [ -s "$shot" ] && break
  sleep 0.1
done
sleep 0.3
end_game "$pid"
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }

# The same file loaded from the title, headless.
mkdir -p "$scratch/load/saves"
cp "$scratch/kept.VQM" "$scratch/load/saves/same.VQM"
{ load_from_title same.VQM; echo "shot loaded.png"; } >"$scratch/load/script.txt"
(cd "$scratch/load" && "$game" --data "$data" --save-dir saves --headless script.txt \
  --check-frames >/dev/null)
cmp -s "$shot" "$scratch/load/loaded.png" || {
  echo "Continue shows another screen than loading the same file"
  exit 1
}

# The session replayed from the mission it started with.
mkdir -p "$scratch/replay/saves"
cp "$scratch/kept.VQM" "$scratch/replay/saves/resume.VQM"
(cd "$scratch/replay" && "$game" --data "$data" --save-dir saves \
  --headless "$scratch/session.txt" --check-frames >/dev/null)
echo "Continue shows the kept mission as loading it does"
