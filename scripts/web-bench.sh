#!/usr/bin/env bash
# The Google Benchmarks (drawing, the model) of the desktop build and of the browser build side
# by side. The browser build's benchmarks are wasm run under node, whose engine (V8) is the
# browser's; their data files are packed in as the page packs them. Node is told to compile the
# wasm with its optimizing compiler from the start: a browser starts on quick baseline code and
# moves hot functions to optimized code within its first seconds, and the figures are those of
# the game as it plays after that, not of a benchmark that happens to run first.
#
#   bash scripts/web-bench.sh [Google Benchmark options]   (default: --benchmark_repetitions=5)
#
# Builds what it needs with the project's scripts: the browser build (scripts/web.sh), Google
# Benchmark for wasm (scripts/build-web-deps.sh --benchmark) and the desktop benchmarks in
# build-rel (Release when it is made here, as scripts/bench.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--benchmark_repetitions=5)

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
# The same selection as scripts/bench.sh: every drawing benchmark, the whole missions.
run() {
  local name=$1
  shift
  echo "running $name: desktop, then browser" >&2
  "build-rel/$name" --benchmark_format=json "$@" "${options[@]}" >"$out/$name.native.json"
  node --no-liftoff "build-web/$name.js" --benchmark_format=json "$@" "${options[@]}" >"$out/$name.web.json"
}
run draw_bench
run model_bench --benchmark_filter=WholeUnplayed
node web/bench-compare.mjs "$out/draw_bench.native.json" "$out/draw_bench.web.json" \
  "$out/model_bench.native.json" "$out/model_bench.web.json"
