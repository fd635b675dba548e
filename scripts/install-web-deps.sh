#!/usr/bin/env bash
# Installs what the browser build needs: Debian's emscripten (with node-acorn for its optimizer),
# Debian's chromium for the browser tests, and puppeteer-core from the lock file in web/.
# Installs only what is missing; safe to run again. Uses apt-get as root, or through sudo otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten node-acorn chromium cmake ninja-build xz-utils)
# The machine may bring its own node and npm; otherwise Debian's.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# puppeteer-core only drives the machine's chromium: it downloads no browser of its own.
if [ ! -d web/node_modules/puppeteer-core ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
