#!/usr/bin/env bash
# The command line: --help and --version print and exit 0, a wrong option or an empty name
# prints the usage on standard error and exits 2, the man page names every option and every
# kept setting the usage names, --record records a headless run and a recording that cannot be written fails the run,
# and a home that cannot hold a saves folder sends saves to a named folder of the player's
# own; with no display the window is refused with a message.
set -euo pipefail
game=$1
data=$2
version=$3
manpage=$4
# shellcheck source=tests/platform/window/window_support.sh
source "$(dirname "$0")/window_support.sh"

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
# Every setting the game keeps is named among the settings folder's files.
read -ra kept <<<"$(sed -n 's/^Settings kept: *//p' "$scratch/help")"
[ ${#kept[@]} -gt 0 ] || fail "--help names no kept setting"
for key in "${kept[@]}"; do
  grep -qxF ".I ${key//-/\\-}" "$manpage" || fail "the man page does not name the setting file $key"
done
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

# An empty name is refused, where it would quietly have meant the current folder.
for option in --save-dir --data --record --headless; do
  status=0
  "$game" "$option" '' >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" -eq 2 ] || fail "$option '' ended with $status, not 2"
  grep -q "^option $option needs a file or folder name" "$scratch/err" ||
    fail "$option '' said: $(cat "$scratch/err")"
done

# --record writes a headless run as the script of the input it played: played again, that
# gives the same sounds and the same saved mission.
{
  start_first_mission
  printf 'tap 160 280\nwheel 120 100 3\n'
  leave_and_save one.VQM
} >"$scratch/play.txt"
(cd "$scratch" && "$game" --data "$data" --save-dir saves1 --headless play.txt \
  --record recorded.txt >out1 2>err1) || fail "recorded run: $(cat "$scratch/err1")"
(cd "$scratch" && "$game" --data "$data" --save-dir saves2 --headless recorded.txt \
  >out2 2>err2) || fail "replayed run: $(cat "$scratch/err2")"
[ "$(grep -c -e '^tap' -e '^wheel' -e '^dialog' "$scratch/recorded.txt")" -eq 7 ] ||
  fail "the recording holds: $(cat "$scratch/recorded.txt")"
cmp -s "$scratch/out1" "$scratch/out2" || fail "the replay played other sounds"
cmp -s "$scratch/saves1/one.VQM" "$scratch/saves2/one.VQM" || fail "the replay saved otherwise"
# The recording may not be the script itself, which making it would empty.
cp "$scratch/play.txt" "$scratch/again.txt"
status=0
(cd "$scratch" && "$game" --data "$data" --headless again.txt --record ./again.txt \
  >/dev/null 2>"$scratch/err") || status=$?
[ "$status" -eq 2 ] || fail "recording over the script ended with $status, not 2"
cmp -s "$scratch/play.txt" "$scratch/again.txt" || fail "the script was written over"
grep -q 'names the script being played' "$scratch/err" || fail "over the script: $(cat "$scratch/err")"
# A recording that cannot be written is said, and the run fails: at once when the file takes
# nothing, before a window is asked for (so no word of the display), and as soon as the file
# stops taking it during play (here a file size limit of 1 KiB).
status=0
"$game" --data "$data" --headless "$scratch/play.txt" --record /dev/full >/dev/null \
  2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "--record /dev/full ended with $status, not 1"
grep -q '^morvane: cannot write the recording /dev/full: No space left on device$' \
  "$scratch/err" || fail "--record /dev/full said: $(cat "$scratch/err")"
status=0
env -u WAYLAND_DISPLAY DISPLAY=:unreachable "$game" --data "$data" \
  --record "$scratch/none/rec.txt" >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "--record in a missing folder ended with $status, not 1"
grep -q "^morvane: cannot write the recording $scratch/none/rec.txt" "$scratch/err" ||
  fail "--record in a missing folder said: $(cat "$scratch/err")"
! grep -q -i 'display' "$scratch/err" || fail "a word of the display: $(cat "$scratch/err")"
for _ in $(seq 200); do echo "tap 120 300"; done >"$scratch/long.txt"
status=0
(
  ulimit -f 1
  trap '' XFSZ
  exec "$game" --data "$data" --headless "$scratch/long.txt" --record "$scratch/long_rec.txt"
) >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "a recording cut short ended with $status, not 1"
[ "$(grep -c "^morvane: cannot write the recording $scratch/long_rec.txt: File too large$" \
  "$scratch/err")" -eq 1 ] || fail "a recording cut short said: $(cat "$scratch/err")"

# No writable home: the saves go to the runtime folder, and the player is told once, on
# standard error and in a box over the title, which the script's first line answers (a script
# whose `control 1` finds no box fails).
touch "$scratch/file"
printf 'control 1\nshot %s\n' "$scratch/told.png" >"$scratch/script.txt"
(cd "$scratch" && env -u XDG_DATA_HOME HOME="$scratch/file/home" \
  "$game" --data "$data" --headless script.txt >/dev/null 2>"$scratch/err") ||
  fail "no box told of the saves folder: $(cat "$scratch/err")"
[ "$(grep -c 'saves' "$scratch/err")" -eq 1 ] || { cat "$scratch/err"; fail "no word of the saves"; }
grep -q "$scratch/morvane/saves" "$scratch/err" || fail "the saves folder is not named"
[ -d "$scratch/morvane/saves" ] || fail "the fallback saves folder was not made"
# No display to open a window on: the game says so and ends, rather than running unseen; with
# none named at all, on a machine without a sound card, its own words come alone, with nothing
# from the libraries of sound or of Wayland before them.
status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:unreachable timeout 20 \
  "$game" --data "$data" >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "with no display the game ended with $status, not 1"
grep -q 'cannot open the display' "$scratch/err" || fail "no word of the display: $(cat "$scratch/err")"
status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u DISPLAY -u XDG_RUNTIME_DIR -u SDL_AUDIODRIVER \
  timeout 20 "$game" --data "$data" >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "with no display named the game ended with $status, not 1"
[ "$(head -1 "$scratch/err")" = "cannot open the display: none answers (DISPLAY or WAYLAND_DISPLAY)" ] &&
  ! grep -v -e '^cannot open the display' -e '^morvane: ' "$scratch/err" >/dev/null ||
  fail "more than the game's words: $(cat "$scratch/err")"
echo "command line as documented"
