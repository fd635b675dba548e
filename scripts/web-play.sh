#!/usr/bin/env bash
# Plays a script of the headless driver's language in headless Chromium against the browser
# build, printing and writing what `morvane --headless SCRIPT` would.
#
#   bash scripts/web-play.sh SCRIPT
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: bash scripts/web-play.sh SCRIPT" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/web.sh" --build-only >&2
exec node "$root/tests/browser/play.mjs" "$1" "$root/build-web/site"
