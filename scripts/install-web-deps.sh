#!/usr/bin/env bash
# Installs what the browser build needs: the Debian packages (emscripten, node-acorn for its
# optimizer, esbuild for the page, chromium for the browser tests) and puppeteer-core and
# lighthouse from the lock file of the browser checks (tests/browser).
# Installs only what is missing; safe to run again. Uses apt-get as root, or through sudo otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web

# puppeteer-core only drives the machine's chromium: it downloads no browser of its own.
checks=tests/browser
if [ ! -d $checks/node_modules/puppeteer-core ] ||
  [ $checks/package-lock.json -nt $checks/node_modules/.package-lock.json ]; then
  (cd $checks && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
