#!/usr/bin/env bash
# Plays a script of the headless driver's language in headless Chromium against the browser
# build, printing and writing what `morvane --headless SCRIPT` would.
#
#   bash scripts/web-play.sh SCRIPT [--speech]     (--speech: the game's words as `say` lines)
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: bash scripts/web-play.sh SCRIPT [--speech]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/web.sh" --build-only >&2
exec node "$root/tests/browser/play.mjs" "$1" "$root/build-web/site" "${@:2}"
