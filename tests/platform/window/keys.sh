#!/usr/bin/env bash
# The keyboard in the real window: the focus's keys reach the game by their names, Space is a
# typed space in the file dialog's name field (a saved mission named with one loads) but a key
# elsewhere, --swap-ab and --speech are remembered, F2 switches speech off and that is remembered too, and with no
# speech-dispatcher to speak through the game plays on, saying so once on standard error.
# Run as: xvfb-run -a -s "-screen 0 1024x768x24" keys.sh GAME DATA
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"
press() {
  xdotool key --window "$window" "$1"
  sleep 0.3
}
export SPEECHD_ADDRESS=unix_socket:$scratch/no-speech-dispatcher.sock

# A mission saved as "a b.VQM", played headless: new mission, start, options, save.
saves=$scratch/share/morvane/saves
{ start_first_mission; leave_and_save "a b.VQM"; } >"$scratch/save.txt"
"$game" --data "$data" --save-dir "$saves" --headless "$scratch/save.txt" >/dev/null
[ -s "$saves/a b.VQM" ] || fail "no mission saved as 'a b.VQM' to load"

"$game" --data "$data" --scale 1 --windowed --swap-ab --speech --record "$scratch/keys.txt" \
  >"$scratch/out" 2>"$scratch/err" &
pid=$!
window=$(wait_for_window)
expect_setting swap-ab 1
expect_setting speech 1

# Load mission opens the file dialog, whose name field takes the name as typed text.
click "$window" 120 190
sleep 0.6
xdotool type --window "$window" --delay 100 "a b.VQM"
sleep 0.3
press Return
sleep 0.5
# On the map, the focus's keys; Space last, as it taps what has the focus.
for key in Tab shift+Tab Left Right; do press "$key"; done
press space
press F2
expect_setting speech 0
end_game "$pid"

# Keys in the file dialog are its own and not recorded: the answer shows the space was typed.
for line in "dialog .*a b.VQM" "key Tab" "key ShiftTab" "key Left" "key Right" "key Space"; do
  grep -qx "$line" "$scratch/keys.txt" || fail "no '$line' recorded: $(cat "$scratch/keys.txt")"
done
[ "$(grep -c "speech-dispatcher" "$scratch/err")" -le 1 ] ||
  fail "speech-dispatcher's absence was said more than once: $(cat "$scratch/err")"
expect_setting swap-ab 1

# The next start remembers both; --no-swap-ab is remembered in turn.
"$game" --data "$data" --scale 1 --windowed --no-swap-ab >"$scratch/out" 2>"$scratch/err" &
pid=$!
window=$(wait_for_window)
expect_setting swap-ab 0
! grep -q "speech-dispatcher" "$scratch/err" || fail "speech was tried while off"
end_game "$pid"
pid=
echo "keys as expected"
