#!/usr/bin/env bash
# Whole-process figures of one morvane binary (default build-rel/morvane):
#   - headless start to exit (an empty script), best of N runs, beside a program that does nothing;
#   - a new day with its repaints: a 40-day headless run minus a 0-day run, per day;
#   - under a virtual display: the time from start until the window is viewable, and the
#     resident memory with the window open.
# Usage: bench/process.sh [MORVANE] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build-rel/morvane}")
runs=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

now_us() { date +%s%6N; }

# The shortest wall time, in microseconds, of `runs` runs of a command.
best_of() {
  local best=
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/save" && mkdir -p "$work/save"
    local start end
    start=$(now_us)
    (cd "$work" && "$@" >/dev/null)
    end=$(now_us)
    local t=$((end - start))
    if [[ -z $best || $t -lt $best ]]; then best=$t; fi
  done
  echo "$best"
}
best_headless() { best_of "$game" --headless "$1" --save-dir save; }

ms() { awk -v us="$1" 'BEGIN { printf "%.2f ms", us / 1000 }'; }

empty=$(best_headless "$here/scripts/empty.txt")
# What starting any program costs here, measured the same way: the floor under the figure above.
echo "headless start to exit: $(ms "$empty") (a program that does nothing: $(ms "$(best_of /bin/true)"))"
days0=$(best_headless "$here/scripts/days0.txt")
days40=$(best_headless "$here/scripts/days40.txt")
echo "a new day with its repaints: $(ms $(((days40 - days0) / 40))) (40 days $(ms "$days40"), 0 days $(ms "$days0"))"

# The same in instructions, which stay the same however loaded the machine is.
if command -v valgrind >/dev/null; then
  instructions() {
    rm -rf "$work/save" && mkdir -p "$work/save"
    (cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$game" \
      --headless "$1" --save-dir save 2>&1 >/dev/null) |
      awk '/Collected/ { print $4 }'
  }
  i_empty=$(instructions "$here/scripts/empty.txt")
  i_days0=$(instructions "$here/scripts/days0.txt")
  i_days40=$(instructions "$here/scripts/days40.txt")
  echo "instructions: headless start to exit $i_empty; a new day $(((i_days40 - i_days0) / 40))"
fi

# The window: started under Xvfb (never reset, so the polls' connections coming and going
# cannot reset it under the game's first connection), polled until X says it is viewable; its resident memory
# read once it has been up for a second. Best of a few runs.
command -v xvfb-run >/dev/null || { echo "window: xvfb-run missing, skipped"; exit 0; }
window_once() {
  xvfb-run -a -s "-screen 0 1024x1024x24 -noreset" bash -c '
    game=$1
    start=$(date +%s%6N)
    "$game" --scale 1 >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name Morvane 2>/dev/null | grep -q IsViewable; do
      kill -0 $pid 2>/dev/null || { echo "failed"; exit 1; }
      sleep 0.002
    done
    shown=$(date +%s%6N)
    sleep 1
    rss=$(awk "/VmRSS/ { print \$2 }" /proc/$pid/status)
    kill $pid; wait $pid 2>/dev/null || true
    echo "$((shown - start)) $rss"' _ "$game"
}
best_shown= best_rss=
for ((i = 0; i < 3; i++)); do
  out=$(window_once) || { echo "window: the game did not come up ($out)"; exit 1; }
  read -r shown rss <<<"$out"
  if [[ -z $best_shown || $shown -lt $best_shown ]]; then best_shown=$shown; fi
  if [[ -z $best_rss || $rss -lt $best_rss ]]; then best_rss=$rss; fi
done
echo "window shown after start: $(ms "$best_shown")"
echo "resident memory with the window open: $((best_rss / 1024)) MB ($best_rss kB)"
