#!/usr/bin/env bash
# Builds the game (installing what it needs, not the test tools) and starts it: the program is
# build-release/morvane. Safe to run again.
# Any options are passed to the game, e.g. --scale 3, or --headless SCRIPT to play a script
# of taps without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF \
  -DMORVANE_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target morvane morvane_text_content morvane_art_data
exec build-release/morvane "$@"
