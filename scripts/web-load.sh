#!/usr/bin/env bash
# What loading the browser version costs a player, printed against its goals: the compressed
# size of the site, the bytes of a first visit (each file fetched once), and the time to the
# first frame on a simulated slow phone, first and return visit (tests/browser/load.mjs).
#
#   bash scripts/web-load.sh
#
# Builds the browser version first (scripts/web.sh --build-only).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web.sh --build-only
node tests/browser/load.mjs build-web/site
