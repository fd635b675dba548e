#!/usr/bin/env bash
# Builds the Debian package of the built game and checks its fields, its contents and lintian.
# Usage: deb_package_test.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
# shellcheck source=tests/install/test_setup.sh
. "$(dirname "$0")/test_setup.sh"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(echo "$work"/morvane_"$version"_*.deb)
[ -f "$deb" ] || fail "no morvane_${version}_*.deb in $work"

[ "$(dpkg-deb -f "$deb" Package)" = morvane ] || fail "the package is not named morvane"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in games"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libsdl2; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The data folder carries its own fonts: no font package is needed at run time.
! grep -q "fonts-" <<<"$depends" || fail "Depends names a font package: $depends"

dpkg-deb -c "$deb" >"$work/contents"
for path in usr/games/morvane usr/share/morvane/data/rand.txt usr/share/applications/$id.desktop \
  usr/share/metainfo/$id.metainfo.xml usr/share/man/man6/morvane.6.gz \
  usr/share/doc/morvane/copyright usr/share/morvane/screenshots/map.png \
  usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -q " \./$path$" "$work/contents" || fail "the package lacks /$path"
done
outside=$(awk '{print $6}' "$work/contents" | grep -v '^\./usr/' | grep -vx '\./' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
not_root=$(awk '$2 != "root/root"' "$work/contents")
[ -z "$not_root" ] || fail "files not owned by root: $not_root"

lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$work/lintian.log"
echo "Debian package: OK"
