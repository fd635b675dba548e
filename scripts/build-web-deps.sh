#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 and FreeType, static, for wasm) from Debian's
# source packages of the versions the desktop build uses. Emscripten's own ports cannot be fetched
# here. Nothing outside DEPS is touched: the apt source list, package lists and caches are private.
#
#   scripts/build-web-deps.sh [DEPS] [--benchmark]     (default DEPS: build-web/deps)
#
# --benchmark adds Google Benchmark, for the benchmarks of the browser build (scripts/web-bench.sh).
#
# The result is DEPS/prefix/{include,lib}. Each library is built once per build tree: a stamp
# file marks it done, and a second run does nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir= with_benchmark=
for arg in "$@"; do
  case $arg in
    --benchmark) with_benchmark=1 ;;
    *) dir=$arg ;;
  esac
done
deps=$(mkdir -p "${dir:-$root/build-web/deps}" && cd "${dir:-$root/build-web/deps}" && pwd)
prefix=$deps/prefix
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

log() { printf '[web-deps] %s\n' "$*"; }
# Runs a step and prints how long it took, so the cost of each step stays visible.
timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  log "$what: $((SECONDS - start)) s"
}
# Runs a command with its output in a log file, showing the log's end when it fails.
logged() {
  local file=$1
  shift
  "$@" >"$file" 2>&1 || {
    tail -n 40 "$file" >&2
    log "failed; the whole log is $file"
    return 1
  }
}

# The private deb-src entry copies the URI and keyring of the machine's own Debian entry.
apt_opts=(-o "Dir::Etc::sourcelist=$deps/apt/sources.list" -o Dir::Etc::sourceparts=-
  -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache" -qq)
# The private folders belong to the caller; apt's download user may not enter them.
if [ "$(id -u)" -eq 0 ]; then apt_opts+=(-o APT::Sandbox::User=root); fi
write_sources() {
  mkdir -p "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial"
  local uri keyring suite
  uri=$(awk '/^URIs:/ && $2 ~ /debian\/?$/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  keyring=$(awk '/^Signed-By:/ && $2 ~ /debian-archive/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  uri=${uri:-http://deb.debian.org/debian}
  keyring=${keyring:-/usr/share/keyrings/debian-archive-keyring.gpg}
  echo "deb-src [signed-by=$keyring] $uri $suite main" >"$deps/apt/sources.list"
}

# The source package version matching the installed -dev package, or the newest one known.
source_spec() {
  local src ver
  read -r src ver < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$2" 2>/dev/null || true)
  if [ -n "${ver:-}" ]; then echo "$1=$ver"; else echo "$1"; fi
}

# Downloads the source package once and unpacks its upstream tarball into DEPS/src/NAME.
fetch() {
  local name=$1 dev=$2 dir=$deps/src/$1
  [ -d "$dir" ] && return
  [ -f "$deps/apt/updated" ] || {
    write_sources
    timed "apt-get update (private deb-src list)" apt-get "${apt_opts[@]}" update
    touch "$deps/apt/updated"
  }
  mkdir -p "$deps/download/$name"
  (cd "$deps/download/$name" &&
    timed "download $name source" apt-get "${apt_opts[@]}" source --download-only "$(source_spec "$name" "$dev")")
  local orig
  orig=$(ls "$deps/download/$name"/*.orig.tar.* | grep -v 'orig-' | head -n1)
  mkdir -p "$dir.tmp"
  tar -xf "$orig" -C "$dir.tmp" --strip-components=1
  mv "$dir.tmp" "$dir"
}

# Builds one library from its Debian source package with emscripten's CMake and installs it
# into the prefix, once per tree (DEPS/NAME.done):
#   build_library NAME LABEL SOURCE-PACKAGE DEV-PACKAGE SOURCE-FOLDER [CMAKE OPTION...]
build_library() {
  local name=$1 label=$2 package=$3 dev=$4 source=$5
  shift 5
  [ -f "$deps/$name.done" ] && return
  fetch "$package" "$dev"
  rm -rf "$deps/build/$name"
  timed "$label configure" logged "$deps/$name-configure.log" emcmake cmake -S "$source" \
    -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  timed "$label build" logged "$deps/$name-build.log" cmake --build "$deps/build/$name"
  cmake --install "$deps/build/$name" >/dev/null
  touch "$deps/$name.done"
}

# FreeType with only the modules that TrueType fonts need (platform/browser/freetype): the
# drivers of other font formats would be a fifth of what the page downloads.
build_library freetype-truetype FreeType freetype libfreetype-dev "$deps/src/freetype" \
  -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  "-DCMAKE_C_FLAGS=-I$root/platform/browser/freetype -DFT_CONFIG_MODULES_H='\"morvane_ftmodule.h\"'"
# SDL serves the browser build only for its plain-memory surfaces and BMP and WAV loaders: the
# page talks to the browser itself for the picture, input and sound. Those parts are built from
# SDL's sources with SDL's own configuration header for emscripten (platform/browser/sdl-loaders),
# which skips SDL's configure step: under emscripten that step runs some 200 compiler checks and
# takes ten minutes or more, even with every subsystem switched off.
build_library sdl "SDL2 loaders" libsdl2 libsdl2-dev "$root/platform/browser/sdl-loaders" \
  -DSDL_SOURCE_DIR="$deps/src/libsdl2"
# Google Benchmark, of the version the desktop build uses, without its own tests.
if [ -n "$with_benchmark" ]; then
  build_library benchmark "Google Benchmark" benchmark libbenchmark-dev "$deps/src/benchmark" \
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_INSTALL_DOCS=OFF
fi
log "ready in $prefix"
