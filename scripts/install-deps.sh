#!/usr/bin/env bash
# Installs the Debian packages the game needs, and only those that are missing. Safe to run
# again. Uses apt-get as root, or through sudo otherwise.
#   install-deps.sh           what building and playing need
#   install-deps.sh voice     that, and the voice --speech and F2 speak through
#   install-deps.sh package   that, and what building the Debian packages needs
#   install-deps.sh test      that, and the test, style, fuzz and package checking tools as well
#   install-deps.sh web       what building and playing need, and the browser build's compiler
#                             and browser (scripts/install-web-deps.sh adds its node modules)
set -euo pipefail

play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libfreetype-dev libpng-dev
  # The voice of the desktop program, spoken by speech-dispatcher when the player asks.
  libspeechd-dev
  # Native Wayland: the display is asked before SDL starts, and libdecor draws the title bar.
  libwayland-dev libdecor-0-plugin-1-cairo
  fonts-liberation2 fonts-wine
  # pyftsubset cuts the fonts the game ships down to the characters it draws.
  fonttools
)
# The speech-dispatcher service and a voice for it: the game plays without them, silently.
voice=(speech-dispatcher speech-dispatcher-espeak-ng)
# dpkg-shlibdeps (in dpkg-dev) and file work out the program package's dependencies.
package=(dpkg-dev file)
test=(
  "${package[@]}"
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  # The desktops the window tests play on: a window manager on the virtual display, and a
  # Wayland compositor nested in it (with XWayland for X clients).
  openbox wmctrl weston xwayland
  # The desktop's own message box, in which start-up refusals are shown, draws with X's core
  # fonts: the virtual display has them only from this package.
  xfonts-base
  desktop-file-utils appstream man-db groff-base fakeroot lintian
)

# emscripten's optimizer needs node-acorn; the machine may bring its own node and npm. esbuild
# bundles and minifies the page. The browser checks make and read zips of saves with zip and
# unzip.
web=(emscripten node-acorn esbuild chromium xz-utils zip unzip)
command -v npm >/dev/null || web+=(nodejs npm)

packages=("${play[@]}")
case "${1:-play}" in
  play) ;;
  voice) packages+=("${voice[@]}") ;;
  package) packages+=("${package[@]}") ;;
  test) packages+=("${test[@]}") ;;
  web) packages+=("${web[@]}") ;;
  *) echo "usage: install-deps.sh [play|voice|package|test|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
