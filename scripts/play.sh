#!/usr/bin/env bash
# Builds the game (installing what it needs and the voice speech speaks with, not the test
# tools) and starts it: the program is
# build-release/morvane. Safe to run again.
# Any options are passed to the game, e.g. --scale 3, or --headless SCRIPT to play a script
# of taps without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh voice
bash scripts/build-play.sh build-release
exec build-release/morvane "$@"
