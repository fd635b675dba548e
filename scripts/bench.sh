#!/usr/bin/env bash
# Every speed and memory figure: builds the tree build-rel with the benchmarks (Release when
# it is made here; an existing tree keeps its build type), runs the Google Benchmarks
# (drawing, the model) and the whole-process measurements.
# Usage: scripts/bench.sh [extra Google Benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."
type=()
[[ -f build-rel/CMakeCache.txt ]] || type=(-DCMAKE_BUILD_TYPE=Release)
cmake -S . -B build-rel -G Ninja "${type[@]}" -DMORVANE_BENCH=ON >/dev/null
cmake --build build-rel --target morvane morvane_text_content morvane_art_data draw_bench model_bench
build-rel/draw_bench "$@"
build-rel/model_bench --benchmark_filter=WholeUnplayed "$@"
bash bench/process.sh build-rel/morvane
