#!/usr/bin/env bash
# Installs the built game under a scratch DESTDIR, checks the desktop entry, the metainfo and
# the man page with their own tools, then moves the installed tree elsewhere and plays the
# screenshot script there without --data: the shots must match those of the build tree.
# Usage: staged_install_test.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
# shellcheck source=tests/install/test_setup.sh
. "$(dirname "$0")/test_setup.sh"
source=$(cd "$(dirname "$0")/../.." && pwd)
# A prefix with a space, which the desktop entry's command must quote.
prefix="/opt/morvane game"
DESTDIR="$work/stage" cmake --install "$build" --prefix "$prefix" >"$work/install.log"
root=$work/stage$prefix

for file in bin/morvane share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man6/morvane.6.gz share/doc/morvane/copyright share/doc/morvane/changelog.gz \
  share/morvane/screenshots/{title,map,dispatch,arrest}.png; do
  [ -f "$root/$file" ] || fail "the install has no $file"
done
# What only the Debian packages carry stays out of a plain install.
for file in share/lintian share/doc/morvane-data; do
  [ ! -e "$root/$file" ] || fail "the install has $file, which only the packages need"
done
diff -r "$build/data" "$root/share/morvane/data" >/dev/null ||
  fail "the installed data folder differs from the build's"
for n in 16 24 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${n}x$n/apps/$id.png
  file -b "$icon" 2>/dev/null | grep -q "^PNG image data, $n x $n," ||
    fail "no $n-pixel PNG icon at ${icon#"$root"/}"
done

desktop-file-validate "$root/share/applications/$id.desktop"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "the desktop entry names another icon"
# The menu starts the program by the path it was installed at, so that it needs no PATH.
grep -qx "Exec=\"$prefix/bin/morvane\"" "$root/share/applications/$id.desktop" ||
  fail "the desktop entry's command is $(grep "^Exec=" "$root/share/applications/$id.desktop")"
# The dock groups the window (whose class is the desktop id) with the entry.
grep -qx "StartupWMClass=$id" "$root/share/applications/$id.desktop" ||
  fail "the desktop entry does not name the window's class"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml"
# A software centre finds every control the game takes and the developer by id; unless the
# build is told where the screenshots are published, the metainfo names no address for them.
metainfo=$(cat "$root/share/metainfo/$id.metainfo.xml")
for control in pointing keyboard gamepad touch; do
  grep -q "<control>$control</control>" <<<"$metainfo" || fail "the metainfo lacks the $control control"
done
grep -q '<developer id="org.morvane">' <<<"$metainfo" || fail "the metainfo names no developer id"
! grep -q '<screenshot' <<<"$metainfo" || fail "the metainfo names screenshot addresses"
# The release is the same version on the same day in the metainfo and on the man page.
released=$(zgrep -o '^\.TH MORVANE 6 "[0-9-]*"' "$root/share/man/man6/morvane.6.gz" | cut -d'"' -f2)
[ -n "$released" ] || fail "the man page gives no release date"
grep -q "<release version=\"$version\" date=\"$released\"" "$root/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release is not $version of $released"

# The man page renders without a warning and names every option.
page=$(MANWIDTH=80 man --warnings=w -l "$root/share/man/man6/morvane.6.gz" 2>"$work/man.err")
[ ! -s "$work/man.err" ] || fail "man page warnings: $(cat "$work/man.err")"
for option in --headless --data --save-dir --record --scale --help --version --fullscreen \
  --windowed; do
  grep -q -- "$option" <<<"$page" || fail "the man page does not name $option"
done
grep -q "Morvane $version" <<<"$page" || fail "the man page does not give version $version"
# It names every line a script may hold, as the script reader's table of them has it.
verbs=$(grep -o '{"[a-z]*", Kind::' "$source/platform/script/script.cpp" | cut -d'"' -f2)
[ -n "$verbs" ] || fail "no script lines found in the script reader"
for verb in $verbs; do
  # A line with arguments is named as .BI "verb " ..., one without as .B verb.
  zgrep -Eq "^\.BI? \"?$verb([ \"]|\$)" "$root/share/man/man6/morvane.6.gz" ||
    fail "the man page does not name the script line $verb"
done

# Moved as a whole, the game still finds its data through its own path.
mkdir -p "$work/moved" "$work/play/saves"
mv "$root" "$work/moved/game"
rm -rf "$work/stage"
cd "$work/play"
"$work/moved/game/bin/morvane" --headless "$source/dist/screenshots.txt" --save-dir saves >/dev/null ||
  fail "the moved program did not play"
for shot in title map dispatch arrest; do
  cmp -s "$shot.png" "$build/dist/screenshots/$shot.png" ||
    fail "the moved program's $shot.png differs from the build's"
done
echo "staged install: OK"
