#!/usr/bin/env bash
# Builds the Debian packages as a packager does (scripts/package.sh, with the test tools hidden
# from cmake, in a build folder of its own that later runs reuse), and checks them as Debian
# does: their fields and contents, Debian's hardening, lintian at its most exacting with a reason
# for every tag it is told to accept. Then it unpacks both and plays the screenshots' script
# through the desktop entry's command, with /usr/games not on the PATH.
# Usage: deb_package_test.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
# shellcheck source=tests/install/test_setup.sh
. "$(dirname "$0")/test_setup.sh"
source=$(cd "$(dirname "$0")/../.." && pwd)
debs=$work-build
hidden=(--no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
bash "$source/scripts/package.sh" "$debs" "${hidden[@]}" >"$work/package.log" 2>&1 ||
  fail "package.sh: $(tail -30 "$work/package.log")"
arch=$(dpkg --print-architecture)
program=$debs/morvane_${version}_$arch.deb
data=$debs/morvane-data_${version}_all.deb
for deb in "$program" "$data"; do
  [ -f "$deb" ] || fail "no ${deb##*/}"
done

field() {  # field DEB NAME
  dpkg-deb -f "$1" "$2"
}
for row in "$program morvane $arch" "$data morvane-data all"; do
  read -r deb name architecture <<<"$row"
  [ "$(field "$deb" Package)" = "$name" ] || fail "${deb##*/} is not named $name"
  [ "$(field "$deb" Version)" = "$version" ] || fail "$name's version is not $version"
  [ "$(field "$deb" Architecture)" = "$architecture" ] || fail "$name is not for $architecture"
  [ "$(field "$deb" Section)" = games ] || fail "$name is not in games"
done
depends=$(field "$program" Depends)
for library in libc6 libstdc++6 libsdl2 libspeechd2; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The voice is the speech-dispatcher service, which the game plays without; libdecor's plugin
# draws the title bar on a Wayland desktop that leaves it to the program.
[ "$(field "$program" Recommends)" = "speech-dispatcher, libdecor-0-plugin-1-cairo" ] ||
  fail "morvane does not recommend the voice and the title bar: $(field "$program" Recommends)"
grep -q "morvane-data (= $version)" <<<"$depends" ||
  fail "morvane does not depend on morvane-data $version: $depends"
# The data folder carries its own fonts: no font package is needed at run time.
! grep -q "fonts-" <<<"$depends" || fail "Depends names a font package: $depends"

contents() {  # contents DEB: the paths it holds, one a line
  dpkg-deb -c "$1" | awk '{print $6}'
}
contents "$program" >"$work/program.contents"
contents "$data" >"$work/data.contents"
for row in "program usr/games/morvane" "program usr/share/applications/$id.desktop" \
  "program usr/share/metainfo/$id.metainfo.xml" "program usr/share/man/man6/morvane.6.gz" \
  "program usr/share/doc/morvane/copyright" \
  "program usr/share/icons/hicolor/256x256/apps/$id.png" \
  "data usr/share/morvane/data/rand.txt" "data usr/share/morvane/data/fonts/tahoma.ttf" \
  "data usr/share/morvane/screenshots/map.png" "data usr/share/doc/morvane-data/copyright" \
  "data usr/share/doc/morvane-data/changelog.gz" "data usr/share/lintian/overrides/morvane-data"; do
  read -r package path <<<"$row"
  grep -qx "\./$path" "$work/$package.contents" || fail "the $package package lacks /$path"
done
! grep -q "^\./usr/share/morvane/" "$work/program.contents" ||
  fail "the program package holds data: $(grep "^\./usr/share/morvane/" "$work/program.contents")"
! grep -q "^\./usr/games/" "$work/data.contents" || fail "the data package holds the program"
both=$(sort "$work/program.contents" "$work/data.contents" | uniq -d | grep -v '/$' || true)
[ -z "$both" ] || fail "files in both packages: $both"
for deb in "$program" "$data"; do
  outside=$(contents "$deb" | grep -v '^\./usr/' | grep -vx '\./' || true)
  [ -z "$outside" ] || fail "files outside /usr: $outside"
  not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
  [ -z "$not_root" ] || fail "files not owned by root: $not_root"
done

root=$work/root
for deb in "$program" "$data"; do
  dpkg-deb -x "$deb" "$root"
done
# Debian's hardening: fortified C library calls (lintian names any call left unfortified),
# relocations read-only and bound at start-up.
grep -q -- "-D_FORTIFY_SOURCE=" "$debs/compile_commands.json" || fail "not built fortified"
game=$root/usr/games/morvane
readelf -d "$game" | grep -q "BIND_NOW\|FLAGS.*\bNOW\b" || fail "the program binds lazily"
readelf -lW "$game" | grep -q GNU_RELRO || fail "the program has no read-only relocations"

# Every tag lintian would report is accepted in an override file, with a reason (the comment
# above it); an override no longer needed is reported too (unused-override).
lintian -I -E --pedantic --tag-display-limit 0 "$program" "$data" >"$work/lintian.log" \
  2>"$work/lintian.err" || fail "lintian failed: $(cat "$work/lintian.log" "$work/lintian.err")"
[ ! -s "$work/lintian.log" ] || fail "lintian: $(cat "$work/lintian.log")"
for overrides in "$root"/usr/share/lintian/overrides/*; do
  previous=
  while IFS= read -r line; do
    case $line in
      '#'* | '') ;;
      *) [[ $previous == '#'* ]] || fail "no reason given for ${overrides##*/}'s $line" ;;
    esac
    previous=$line
  done <"$overrides"
done

# The menu starts the game by the entry's command, also where /usr/games is not on the PATH.
exec_line=$(grep "^Exec=" "$root/usr/share/applications/$id.desktop")
[ "$exec_line" = "Exec=/usr/games/morvane" ] || fail "the desktop entry's command is $exec_line"
mkdir -p "$work/play/saves"
cd "$work/play"
PATH=/usr/bin:/bin "$root${exec_line#Exec=}" --headless "$source/dist/screenshots.txt" \
  --save-dir saves >/dev/null || fail "the unpacked program did not play"
for shot in title map dispatch arrest; do
  cmp -s "$shot.png" "$root/usr/share/morvane/screenshots/$shot.png" ||
    fail "the unpacked program's $shot.png differs from the packaged one"
done

# Built again from scratch in the same folder, a second later, the packages are the same bytes.
mkdir -p "$work/first"
cp "$program" "$data" "$work/first/"
sleep 1
cmake --build "$debs" --target clean >/dev/null
bash "$source/scripts/package.sh" "$debs" "${hidden[@]}" >"$work/package-again.log" 2>&1 ||
  fail "package.sh again: $(tail -30 "$work/package-again.log")"
for deb in "$program" "$data"; do
  cmp -s "$work/first/${deb##*/}" "$deb" || fail "${deb##*/} differs when built again"
done
echo "Debian packages: OK"
