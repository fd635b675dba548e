#!/usr/bin/env bash
# The game in a window ended by a signal, as a closed terminal (SIGHUP), a shutdown (SIGTERM)
# or Ctrl+C (SIGINT) ends it: each ends the game through its normal path with status 0 and
# keeps the mission under way in the resume slot. Where the slot cannot be written the game
# says so on standard error and leaves what stands there.
# Run as: xvfb-run -a -s "-screen 0 1024x768x24" stop_signals.sh GAME DATA
set -euo pipefail
set -m # background jobs keep SIGINT, as a game started from a terminal has it
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"

# Starts the game on the saves folder $1 and the first mission in it.
start_mission() {
  "$game" --data "$data" --save-dir "$1" --windowed --scale 1 >"$scratch/out" 2>"$scratch/err" &
  pid=$!
  window=$(wait_for_window)
  # Apart by more than a double click's time, which would make the second click no tap.
  click "$window" 120 170 # New mission
  sleep 1
  click "$window" 120 150 # Start
  sleep 0.5
}

# Sends signal $1 and expects the game gone within two seconds, with status 0.
stop_with() {
  kill -"$1" "$pid"
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game still runs two seconds after SIG$1"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the game ended with status $status after SIG$1"
}

for signal in HUP TERM INT; do
  saves=$scratch/saves-$signal
  start_mission "$saves"
  # The start keeps the mission at once; the signal must keep it again.
  [ "$(head -n 1 "$saves/resume.VQM" 2>/dev/null)" = 12345 ] || fail "no mission kept at its start"
  rm "$saves/resume.VQM"
  stop_with "$signal"
  [ "$(head -n 1 "$saves/resume.VQM" 2>/dev/null)" = 12345 ] ||
    fail "no mission kept after SIG$signal: $(cat "$scratch/err")"
  echo "SIG$signal keeps the mission"
done

# A folder in the slot's place: nobody to ask, so the failure is said and the folder stays.
saves=$scratch/saves-blocked
start_mission "$saves"
rm "$saves/resume.VQM"
mkdir -p "$saves/resume.VQM/inside"
stop_with HUP
grep -q "could not be kept in $saves/resume.VQM: a folder named resume.VQM" "$scratch/err" ||
  fail "no word of the slot that could not be written: $(cat "$scratch/err")"
[ -d "$saves/resume.VQM/inside" ] || fail "the folder in the way was touched"
echo "signals as expected"
