#!/usr/bin/env bash
# Builds the browser version and serves it on http://localhost:8000.
#
#   bash scripts/web.sh              build, then serve (Ctrl+C stops)
#   bash scripts/web.sh --build-only build only; the static folder is build-web/site
#
# Installs what it needs (Debian's emscripten and chromium, puppeteer-core from tests/browser/), builds
# the libraries it links once per build tree (build-web/deps), and packs the data folder of the
# desktop build (build/data), which it builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/install-web-deps.sh
# emscripten's optimizer needs Debian's acorn module, which this node does not look for.
export NODE_PATH=/usr/share/nodejs

bash scripts/build-web-deps.sh "$root/build-web/deps"

# The data folder is the desktop build's (build/data): the content tools run on this machine.
# The desktop program is built too, to play the same scripts natively for comparison. A build
# folder made here leaves out the tests, which the browser build does not need the tools of.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DMORVANE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVANE_TESTS=OFF >/dev/null
fi
cmake --build build -j2 --target morvane morvane_text_content morvane_art_data morvane_fonts

# emscripten's toolchain looks for packages only under its roots; the libraries' folder is one.
if [ ! -f build-web/build.ninja ]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_WERROR=ON \
    -DCMAKE_FIND_ROOT_PATH="$root/build-web/deps/prefix" -DMORVANE_WEB_DATA_DIR="$root/build/data"
fi
cmake --build build-web -j2

[ "${1:-}" = "--build-only" ] && exit 0
exec node tests/browser/serve.mjs build-web/site 8000
