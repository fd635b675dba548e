#!/usr/bin/env bash
# A second copy of the game started while one runs in a window ends at once and leaves the
# first running. Runs both under a virtual display.
set -euo pipefail
game=$1
data=$2
scratch=$(mktemp -d)
trap 'kill "$first" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/share
export SDL_AUDIODRIVER=dummy

"$game" --data "$data" --scale 1 &
first=$!
for _ in $(seq 100); do
  [ -e "$scratch/Zelvik.lock" ] && break
  sleep 0.1
done
[ -e "$scratch/Zelvik.lock" ] || { echo "the first copy took no lock"; exit 1; }

timeout 20 "$game" --data "$data" --scale 1
echo "second copy ended with status $?"
kill -0 "$first" || { echo "the first copy is gone"; exit 1; }
echo "one copy left"
