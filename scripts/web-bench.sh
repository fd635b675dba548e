#!/usr/bin/env bash
# The Google Benchmarks (drawing, the model) of the desktop build and of the browser build side
# by side. The browser build's benchmarks are wasm run under node, whose engine (V8) is the
# browser's; their data files are packed in as the page packs them. Node is told to compile the
# wasm with its optimizing compiler from the start: a browser starts on quick baseline code and
# moves hot functions to optimized code within its first seconds, and the figures are those of
# the game as it plays after that, not of a benchmark that happens to run first.
#
#   bash scripts/web-bench.sh [Google Benchmark options]   (default: --benchmark_repetitions=2)
#
# Builds what it needs with the project's scripts: the browser build (scripts/web.sh), Google
# Benchmark for wasm (scripts/build-web-deps.sh --benchmark) and the desktop benchmarks in
# build-rel (Release when it is made here, as scripts/bench.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--benchmark_repetitions=2)

bash scripts/web.sh --build-only
export NODE_PATH=/usr/share/nodejs
bash scripts/build-web-deps.sh "$root/build-web/deps" --benchmark
cmake -S . -B build-web -DMORVANE_WEB_BENCH=ON >/dev/null
cmake --build build-web -j2 --target draw_bench model_bench

type=()
[[ -f build-rel/CMakeCache.txt ]] || type=(-DCMAKE_BUILD_TYPE=Release)
cmake -S . -B build-rel -G Ninja "${type[@]}" -DMORVANE_BENCH=ON >/dev/null
cmake --build build-rel -j2 --target morvane_text_content morvane_art_data morvane_fonts draw_bench \
  model_bench

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The same selection as scripts/bench.sh: every drawing benchmark, the whole missions. The
# desktop and the browser take turns over a few rounds, and each keeps its best: a virtual
# machine's speed moves up and down for tens of seconds at a time, and a side that happened to
# run through a slow spell alone would be compared unfairly.
rounds=3
run() {
  local name=$1 round=$2
  shift 2
  echo "running $name, round $round: desktop, then browser" >&2
  "build-rel/$name" --benchmark_format=json "$@" "${options[@]}" >"$out/$name.native.$round.json"
  node --no-liftoff "build-web/$name.js" --benchmark_format=json "$@" "${options[@]}" \
    >"$out/$name.web.$round.json"
}
pairs=()
for ((round = 1; round <= rounds; round++)); do
  run draw_bench "$round"
  run model_bench "$round" --benchmark_filter=WholeUnplayed
  for name in draw_bench model_bench; do
    pairs+=("$out/$name.native.$round.json" "$out/$name.web.$round.json")
  done
done
node tests/browser/bench-compare.mjs "${pairs[@]}"
