#!/usr/bin/env bash
# Checks the style, builds everything and runs every test: once in a plain build, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each fuzz target.
# Between them it builds the game as play.sh does, proving that playing needs no test tool.
# Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

# The sources keep the project's style.
find base game save platform ui main content tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DMORVANE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# The tests and benchmarks by name: web.sh may have made this folder without them.
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TESTS=ON -DMORVANE_BENCH=ON
ctest --test-dir build --output-on-failure -j "$jobs"

# Playing needs none of the test tools: the play build, configured as play.sh configures it but
# with them hidden from cmake, then the screenshots' script played on it as on the test build.
bash scripts/build-play.sh build-play --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
rm -rf build-play/play && mkdir -p build-play/play/saves
script=$PWD/dist/screenshots.txt
(cd build-play/play && ../morvane --headless "$script" --save-dir saves >/dev/null)
for shot in build/dist/screenshots/*.png; do
  cmp "$shot" "build-play/play/${shot##*/}"
done

# The browser version, built beside the desktop one (its libraries once per build tree), and
# checked in headless Chromium against the desktop program.
bash scripts/web.sh --build-only
ctest --test-dir build-web --output-on-failure

build build-asan -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_BENCH=OFF
# Leaks of the system's libraries that the game cannot free are listed in tests/lsan.supp.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# A short run of every fuzz target; `bash scripts/fuzz.sh 600` hunts longer.
bash scripts/fuzz.sh 20
