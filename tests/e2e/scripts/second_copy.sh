#!/usr/bin/env bash
# A second copy of the game started while one runs in a window ends at once, saying that the
# game runs and its window was raised, and leaves the first running. Runs both under a virtual
# display.
set -euo pipefail
game=$1
data=$2
scratch=$(mktemp -d)
trap 'kill "$first" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/share
export SDL_AUDIODRIVER=dummy

"$game" --data "$data" --scale 1 &
first=$!
# The socket is made once the lock is held: from then on a second copy can ask.
for _ in $(seq 100); do
  [ -S "$scratch/Zelvik.sock" ] && break
  sleep 0.1
done
[ -S "$scratch/Zelvik.sock" ] || { echo "the first copy took no lock"; exit 1; }

status=0
timeout 20 "$game" --data "$data" --scale 1 >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 0 ] || { echo "second copy ended with status $status"; exit 1; }
# The second copy says why it ended at once, and where the game is.
grep -q '^morvane: Morvane is already running; its window was raised$' "$scratch/err" ||
  { echo "the second copy said: $(cat "$scratch/err")"; exit 1; }
kill -0 "$first" || { echo "the first copy is gone"; exit 1; }
echo "one copy left"
