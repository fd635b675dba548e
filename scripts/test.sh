#!/usr/bin/env bash
# Checks the style, builds everything and runs every test: once in a plain build, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
# Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

# The sources keep the project's style.
find base game save platform ui content tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DMORVANE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs"

# The browser version, built beside the desktop one (its libraries once per build tree), and
# checked in headless Chromium against the desktop program.
bash scripts/web.sh --build-only
ctest --test-dir build-web --output-on-failure

build build-asan -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# A short run of every fuzz target; `bash scripts/fuzz.sh 600` hunts longer.
bash scripts/fuzz.sh 20
