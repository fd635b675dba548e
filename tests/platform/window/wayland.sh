#!/usr/bin/env bash
# The game on a Wayland desktop, weston nested in the virtual display, as a player meets it:
# with both a compositor and an X server (XWayland) the game shows its window natively, named
# by the desktop entry's id, with a title bar, and at an output scale of 2 each game pixel is a
# sharp square of device pixels, the whole picture on screen. On a compositor that has no input
# seat (weston's headless backend), where SDL would crash, the game uses X11 and says so, or,
# with no X11 either, says that no display answers and ends.
# Run as: xvfb-run -a -s "-screen 0 1200x1700x24" wayland.sh GAME DATA
set -euo pipefail
game=$1
data=$2
here=$(dirname "$0")
# shellcheck source=tests/platform/window/window_support.sh
source "$here/window_support.sh"
outer=$DISPLAY

start_compositor wl-desk --backend=x11-backend.so --width=550 --height=800 --scale=2 \
  --use-pixman --xwayland
xwayland=
for _ in $(seq 100); do
  xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/wl-desk.log")
  [ -n "$xwayland" ] && break
  sleep 0.1
done
[ -n "$xwayland" ] || fail "XWayland did not start: $(cat "$scratch/wl-desk.log")"

# Under the leak checker the native window's libraries (libwayland, libdecor and its plugin,
# fontconfig) keep memory the game cannot free, and the plugin is unloaded before the check, so
# its reports cannot be named in the suppressions: no leak check for this copy.
WAYLAND_DISPLAY=wl-desk DISPLAY=$xwayland WAYLAND_DEBUG=client \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" --data "$data" --scale 2 --windowed >"$scratch/out" 2>"$scratch/protocol" &
pid=$!
for _ in $(seq 100); do
  grep -q 'xdg_surface@[0-9]*\.ack_configure' "$scratch/protocol" && break
  sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.morvane.Morvane")' "$scratch/protocol" ||
  fail "no native window named by the desktop id: $(grep -m3 'set_app_id\|xdg_toplevel' "$scratch/protocol")"
grep -q 'wl_subcompositor@[0-9]*\.get_subsurface' "$scratch/protocol" ||
  fail "the native window has no title bar"
grep -q 'set_buffer_scale(2)' "$scratch/protocol" || fail "the window is not drawn at the output's scale"
# Made at its final size, 480 x 640 at scale 2, before the compositor places it: never first
# 240 x 320 and then grown, which would leave its bottom off the screen.
first=$(grep -m1 -o 'create_buffer([^)]*)' "$scratch/protocol")
[[ "$first" == *", 960, 1280, "* ]] || fail "the window's first picture is not its final size: $first"
sleep 1
# The keyboard reaches the window through weston's window on the virtual display.
DISPLAY=$outer xdotool key F12
for _ in $(seq 30); do
  grep -q 'screenshot saved as' "$scratch/out" && break
  sleep 0.1
done
shot=$(sed -n 's/^morvane: screenshot saved as //p' "$scratch/out")
[ -f "$shot" ] || fail "F12 wrote no shot: $(cat "$scratch/out")"
# Scale 2 at output scale 2: each frame pixel 4 x 4 device pixels, exactly, all on screen
# (looked for again while the compositor may still be drawing it).
found=
for _ in 1 2 3 4 5; do
  DISPLAY=$outer import -window root "$scratch/desktop.png"
  if at=$(python3 "$here/find_picture.py" "$scratch/desktop.png" "$shot" 4); then
    found=1
    break
  fi
  sleep 0.5
done
end_game "$pid"
pid=
[ -n "$found" ] || fail "$at"
echo "the sharp picture lies at $at"

# A compositor without an input seat, or none at the socket named: X11 instead, said; without
# X11, no display, and no crash.
start_compositor wl-bare --backend=headless-backend.so
for row in "wl-bare|the compositor has no input seat" \
  "wl-gone|no compositor answers at WAYLAND_DISPLAY"; do
  IFS='|' read -r socket why <<<"$row"
  WAYLAND_DISPLAY=$socket "$game" --data "$data" --scale 1 --windowed >/dev/null 2>"$scratch/err" &
  pid=$!
  window=$(wait_for_window) || fail "$socket: no window on X11: $(cat "$scratch/err")"
  end_game "$pid"
  pid=
  grep -qF "cannot show the window through wayland ($why); trying x11" "$scratch/err" ||
    fail "$socket: the fallback was not said: $(cat "$scratch/err")"
done
status=0
env -u DISPLAY WAYLAND_DISPLAY=wl-bare "$game" --data "$data" >/dev/null 2>"$scratch/err" ||
  status=$?
[ "$status" -eq 1 ] || fail "with only a seatless compositor the game ended with $status, not 1"
grep -q "cannot open the display: the compositor has no input seat" "$scratch/err" ||
  fail "no word of the display: $(cat "$scratch/err")"
echo "the game meets Wayland as expected"
