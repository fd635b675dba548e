#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# and runs each for the given number of seconds (default 20), starting from the seed corpora
# in fuzz/seeds and the real data files. A longer hunt: bash scripts/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bash scripts/install-deps.sh test

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMORVANE_FUZZ=ON -DMORVANE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_targets -j "$(nproc)"

for target in $(cat build-fuzz/fuzz/targets.txt); do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  seeds=()
  [ -d fuzz/seeds/"${target#fuzz_}" ] && seeds+=(fuzz/seeds/"${target#fuzz_}")
  [ "$target" = fuzz_data_files ] && seeds+=(content/text)
  # Inputs that once found a fault run every time.
  [ -d fuzz/regressions/"${target#fuzz_}" ] && seeds+=(fuzz/regressions/"${target#fuzz_}")
  # The game's own small pictures, when a plain build has made them.
  [ "$target" = fuzz_bmp ] && cp -f build/data/smallagent.bmp build/data/b_1.bmp "$corpus" 2>/dev/null || true
  # The fonts the game ships, as the fuzz build copied them into its data folder.
  [ "$target" = fuzz_font ] && cp -f build-fuzz/data/fonts/*.ttf "$corpus"
  echo "== $target: $seconds s"
  log=build-fuzz/$target.log
  # Undefined behaviour ends the run as a fault, as a memory error does, rather than a line
  # in the log that nobody reads.
  if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=0 \
    "build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -rss_limit_mb=2048 "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    tail -60 "$log"
    echo "$target found a fault; the input that shows it is named in the lines above"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)|cov:' "$log" | tail -4
done
