#!/usr/bin/env bash
# Installs what the browser build needs: the Debian packages (emscripten, node-acorn for its
# optimizer, chromium for the browser tests) and puppeteer-core from the lock file in web/.
# Installs only what is missing; safe to run again. Uses apt-get as root, or through sudo otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web

# puppeteer-core only drives the machine's chromium: it downloads no browser of its own.
if [ ! -d web/node_modules/puppeteer-core ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
