#!/usr/bin/env bash
# Checks that the window shows the very pixels of the headless frame: the title screen is
# shot headless, then the game is opened under a virtual display at each scale and the
# window's content is grabbed, shrunk back by point sampling and compared.
# Usage: bench/window_pixels.sh [MORVANE] [SCALE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build-rel/morvane}")
shift || true
scales=("${@:-1}")
[[ $# -gt 0 ]] || scales=(1 3)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

printf 'shot title.png\n' >"$work/title.txt"
(cd "$work" && "$game" --headless title.txt --save-dir save >/dev/null)

status=0
for scale in "${scales[@]}"; do
  xvfb-run -a -s "-screen 0 1024x1024x24" bash -c '
    game=$1 scale=$2 out=$3
    "$game" --scale "$scale" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name Morvane 2>/dev/null | grep -q IsViewable; do sleep 0.05; done
    sleep 1
    import -window "$(xwininfo -name Morvane | awk "/Window id/ { print \$4 }")" "$out"
    kill $pid; wait $pid 2>/dev/null || true' _ "$game" "$scale" "$work/window$scale.png"
  convert "$work/window$scale.png" -sample 240x320! \
    -depth 8 "rgb:$work/window$scale.rgb"
  convert "$work/title.png" -depth 8 "rgb:$work/title.rgb"
  if cmp -s "$work/window$scale.rgb" "$work/title.rgb"; then
    echo "scale $scale: the window shows the headless frame pixel for pixel"
  else
    echo "scale $scale: the window differs from the headless frame"
    status=1
  fi
done
exit $status
