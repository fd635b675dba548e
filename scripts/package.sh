#!/usr/bin/env bash
# Builds the game's Debian packages as Debian builds its own, with its hardening flags and
# without the tests, in BUILD_DIR (build-deb unless named): BUILD_DIR/morvane_VERSION_ARCH.deb,
# the program, and BUILD_DIR/morvane-data_VERSION_all.deb, the data folder it reads. Any further
# options go to cmake's configure step. Installs what it needs first. Safe to run again.
# Usage: package.sh [BUILD_DIR [cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
# Every file of the packages dated as the last commit (else the changelog's last entry), so
# that two builds of one source give the same packages, byte for byte.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l dist/changelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH
dir=${1:-build-deb}
shift $(($# > 0 ? 1 : 0))
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF \
  -DMORVANE_DPKG_BUILDFLAGS=ON "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
(cd "$dir" && cpack -G DEB)
