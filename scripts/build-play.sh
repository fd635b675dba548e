#!/usr/bin/env bash
# Configures and builds what playing needs and nothing of the tests: the program, its text files
# and its drawn data folder, in BUILD_DIR (play.sh builds build-release). Any further options go
# to cmake's configure step. Needs no more than `install-deps.sh` installs for playing.
# Usage: build-play.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF \
  "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target morvane morvane_text_content morvane_art_data
