# shellcheck shell=bash disable=SC2154
# Helpers for the tests that drive the game's window under a virtual display. Sourced after
# `set -euo pipefail`: it makes the fresh folder `scratch`, removed at the end together with
# the game whose process id is in `pid` (if that still runs) and the desktop's programs whose
# process ids are in `helpers`.
scratch=$(mktemp -d)
pid=
helpers=()
end_all() {
  [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
  for helper in "${helpers[@]}"; do kill -TERM "$helper" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap end_all EXIT
fail() { echo "$*"; exit 1; }
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/share
export SDL_AUDIODRIVER=dummy

# The player's settings folder, and a check of what a setting holds there.
settings=$scratch/config/morvane
expect_setting() {
  [ "$(cat "$settings/$1" 2>/dev/null)" = "$2" ] ||
    fail "$1 holds $(cat "$settings/$1" 2>/dev/null), expected $2"
}

# Script lines for a headless run from the title: the first mission started; play left through
# the options icon and saved as $1; the saved mission $1 loaded.
start_first_mission() { printf 'tap 120 170\ntap 120 150\n'; }
leave_and_save() { printf 'tap 210 280\ntap 120 210\ndialog %s\n' "$1"; }
load_from_title() { printf 'tap 120 190\ndialog %s\n' "$1"; }

# Starts openbox, a window manager that focuses by click, on the display and waits until it
# answers.
start_window_manager() {
  openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  helpers+=($!)
  for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "openbox did not start: $(cat "$scratch/openbox.log")"
}

# Starts weston on the display as a Wayland compositor listening on socket `1` of the runtime
# folder, with the further options given (its backend, its output), and waits for the socket.
start_compositor() {
  local socket=$1
  shift
  weston --socket="$socket" --idle-time=0 --log="$scratch/$socket.log" "$@" &
  helpers+=($!)
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && return
    sleep 0.1
  done
  fail "weston did not start: $(cat "$scratch/$socket.log")"
}

# The window's top-left corner on the display, as X, Y (openbox's frame lies outside it).
window_at() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    END {print x "," y}'
}

# The id of the game's window once it is shown.
wait_for_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '^Morvane$' 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { sleep 0.3; echo "$id"; return; }
    sleep 0.1
  done
  echo "no window appeared" >&2
  return 1
}

# A click at frame pixel X Y of a window at scale 1.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The window's width x height.
window_size() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Waits up to five seconds for the size of window `1` to become `2` (WxH).
expect_size() {
  local size
  for _ in $(seq 50); do
    size=$(window_size "$1")
    [ "$size" = "$2" ] && { echo "window $2"; return; }
    sleep 0.1
  done
  echo "window $size, expected $2" >&2
  return 1
}

# Ends the game with SIGTERM and expects it gone within a second (two on a loaded machine),
# with status 0.
end_game() {
  kill -TERM "$1"
  for _ in $(seq 20); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "the game still runs two seconds after SIGTERM" >&2
    return 1
  fi
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || { echo "the game ended with status $status after SIGTERM" >&2; return 1; }
}
