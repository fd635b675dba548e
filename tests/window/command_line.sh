#!/usr/bin/env bash
# The command line: --help and --version print and exit 0, a wrong option prints the usage on
# standard error and exits 2, the man page names every option the usage names, and a home
# that cannot hold a saves folder sends saves to a named folder of the player's own; with no
# display the window is refused with a message.
set -euo pipefail
game=$1
data=$2
version=$3
manpage=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/share
fail() { echo "$*"; exit 1; }

"$game" --help --data "$data" >"$scratch/help" 2>"$scratch/help_err" || fail "--help failed"
[ ! -s "$scratch/help_err" ] || fail "--help wrote to standard error"
for line in "Data folder: *$data\$" "Saves folder: *$scratch/share/morvane/saves\$" \
  "Settings folder: *$scratch/config/morvane\$" \
  "Screenshots folder: *$scratch/share/morvane/screenshots\$"; do
  grep -q "$line" "$scratch/help" || fail "--help does not say: $line"
done
options=$(grep -o -- '--[a-z][a-z-]*' "$scratch/help" | sort -u)
documented=$(sed 's/\\-/-/g' "$manpage" | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ "$options" = "$documented" ] || fail "usage and man page differ: $options / $documented"
[ ! -e "$scratch/share" ] || fail "--help made folders"

[ "$("$game" --version)" = "morvane $version" ] || fail "--version printed $("$game" --version)"

for wrong in --bogus "--scale 0" "--data" "-h"; do
  status=0
  # shellcheck disable=SC2086
  "$game" $wrong >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" -eq 2 ] || fail "$wrong ended with $status, not 2"
  [ ! -s "$scratch/out" ] || fail "$wrong wrote to standard output"
  grep -q '^usage: morvane' "$scratch/err" || fail "$wrong printed no usage"
done

# No writable home: the saves go to the runtime folder, and the player is told once.
touch "$scratch/file"
printf 'tap 10 10\n' >"$scratch/script.txt"
(cd "$scratch" && env -u XDG_DATA_HOME HOME="$scratch/file/home" \
  "$game" --data "$data" --headless script.txt >/dev/null 2>"$scratch/err") || true
[ "$(grep -c 'saves' "$scratch/err")" -eq 1 ] || { cat "$scratch/err"; fail "no word of the saves"; }
grep -q "$scratch/morvane/saves" "$scratch/err" || fail "the saves folder is not named"
[ -d "$scratch/morvane/saves" ] || fail "the fallback saves folder was not made"
# No display to open a window on: the game says so and ends, rather than running unseen.
status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:unreachable timeout 20 \
  "$game" --data "$data" >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "with no display the game ended with $status, not 1"
grep -q 'cannot open the display' "$scratch/err" || fail "no word of the display: $(cat "$scratch/err")"
echo "command line as documented"
