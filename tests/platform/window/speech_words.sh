#!/usr/bin/env bash
# The speech keys in the real window say what they say headless: F2 switches speech on, F3 says
# the last words again, the right mouse button opens the Settings page (whose list of keys
# names the window's own too) and Escape closes it, F2 switches speech off; the words reach a
# listener in speech-dispatcher's place, and the switch is remembered.
# Run as: xvfb-run -a -s "-screen 0 1024x768x24" speech_words.sh GAME DATA
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"

python3 "$here/ssip_listener.py" "$scratch/speechd.sock" "$scratch/heard.txt" &
listener=$!
trap 'kill "$listener" 2>/dev/null || true; [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -S "$scratch/speechd.sock" ] && break; sleep 0.1; done
export SPEECHD_ADDRESS=unix_socket:$scratch/speechd.sock

"$game" --data "$data" --scale 1 --windowed >"$scratch/out" 2>"$scratch/err" &
pid=$!
window=$(wait_for_window)
press() {
  xdotool key --window "$window" "$1"
  sleep 0.4
}
press F2
press F3
xdotool mousemove --window "$window" 120 160 click 3
sleep 0.4
press Escape
press F2
end_game "$pid"
pid=
[ "$(cat "$scratch/config/morvane/speech")" = 0 ] || fail "speech off was not remembered"

printf 'key F2\nkey F3\nkey F1\nkey Escape\nkey F2\n' >"$scratch/keys.txt"
"$game" --data "$data" --headless "$scratch/keys.txt" | sed -n 's/^say //p' >"$scratch/said.txt"
grep -qx "Settings" "$scratch/heard.txt" || fail "no Settings page heard: $(cat "$scratch/heard.txt")"
# The list of keys is the one thing said otherwise: a window has keys of its own.
keys='^F1 or pad Back: '
grep -q "${keys}.*F11: full screen" "$scratch/heard.txt" ||
  fail "the window's keys were not heard: $(cat "$scratch/heard.txt")"
cmp -s <(grep -v "$keys" "$scratch/said.txt") <(grep -v "$keys" "$scratch/heard.txt") ||
  fail "the window said: $(cat "$scratch/heard.txt") / headless: $(cat "$scratch/said.txt")"
echo "the window says what a script says"
