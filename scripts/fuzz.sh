#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# and runs each for the given number of seconds (default 20), starting from the seed corpora
# in fuzz/seeds and the real data files. A longer hunt: bash scripts/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bash scripts/install-deps.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON -DMORVANE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_targets -j "$(nproc)"

for target in $(cat build-fuzz/fuzz/targets.txt); do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  seeds=(fuzz/seeds/"${target#fuzz_}")
  echo "== $target: $seconds s"
  ASAN_OPTIONS=detect_leaks=0 "build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 "$corpus" "${seeds[@]}" 2>&1 | grep -E '^(#|stat::|==|SUMMARY|Done)' | tail -8
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$target found a fault"; exit 1; }
done
