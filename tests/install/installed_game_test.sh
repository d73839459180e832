#!/usr/bin/env bash
# The installed game: installs the build into a scratch DESTDIR, runs the
# installed program from another folder, checks how it finds its data (and
# what it says when it cannot), and validates the installed menu entry,
# metadata and manual page.
#
#   installed_game_test.sh BUILD_DIR
set -euo pipefail
build="$1"
# shellcheck source=tests/install/scratch_and_failures.sh
source "$(dirname "$0")/scratch_and_failures.sh"

root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$scratch/install.log"
touch "$scratch/installed"
program="$root/usr/games/quorbital"
data="$root/usr/share/quorbital/DATA"
[ -x "$program" ] || fail "no program at usr/games/quorbital"
[ -f "$data/pictures/src00.png" ] || fail "no pictures in usr/share/quorbital/DATA"
[ -f "$data/G12.MUS" ] || fail "no music in usr/share/quorbital/DATA"

# The player's files go to a home of the test's own.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$HOME" "$scratch/elsewhere"
printf 'seed 3\ntick 5\ndump\n' >"$scratch/elsewhere/script"

# Runs a program headless from another folder; its first dump in $first,
# its exit status in $status, what it said in $said.
run_from_elsewhere() {
  local exe="$1" dirs="$2"
  status=0
  (cd "$scratch/elsewhere" && XDG_DATA_DIRS="$dirs" "$exe" --headless --script script \
    >"$scratch/out" 2>"$scratch/err") || status=$?
  first="$(head -n 1 "$scratch/out")"
  said="$(cat "$scratch/err")"
}

expect_first_dump() {
  local how="$1"
  [ "$status" -eq 0 ] || fail "$how: exit status $status: $said"
  for field in '"tick":5' '"timer":2' '"screenId":0' '"music":"G12.MUS"'; do
    [[ "$first" == *"$field"* ]] || fail "$how: the first dump lacks $field: ${first:0:200}"
  done
}

# Found relative to the program, in ../share/quorbital/DATA.
run_from_elsewhere "$program" "$scratch/nowhere"
expect_first_dump "installed program"

# Found through $XDG_DATA_DIRS, by a program that lies elsewhere.
mkdir -p "$scratch/moved/bin"
cp "$program" "$scratch/moved/bin/"
run_from_elsewhere "$scratch/moved/bin/quorbital" "$scratch/nowhere:relative/share:$root/usr/share"
expect_first_dump "program found its data through XDG_DATA_DIRS"

# Found nowhere: the message names every place looked, once each.
run_from_elsewhere "$scratch/moved/bin/quorbital" "$scratch/nowhere:relative/share:$scratch/nowhere/"
[ "$status" -eq 1 ] || fail "missing data: exit status $status, expected 1"
for place in "$scratch/moved/bin/DATA" "$scratch/moved/share/quorbital/DATA" "$scratch/nowhere/quorbital/DATA"; do
  [ "$(grep -cxF "  $place" "$scratch/err")" -eq 1 ] || fail "missing data: the message does not name $place once: $said"
done
[[ "$said" != *"relative/share"* ]] || fail "a relative XDG_DATA_DIRS entry was used: $said"

# The player's files (scores, replays) went to the home, none into the
# installed tree.
written="$(find "$root" -newer "$scratch/installed")"
[ -z "$written" ] || fail "running the game wrote into the installed tree: $written"
[ -f "$XDG_DATA_HOME/quorbital/dtt.dat" ] || fail "no top-20 file in the player's data folder"

# Runs a validator on an installed file, or says why it cannot.
validate() {
  local tool="$1"
  shift
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed ($*)"
    return
  fi
  "$tool" "$@" >"$scratch/validator" 2>&1 || fail "$tool $*: $(cat "$scratch/validator")"
}

app_id=io.github.quorbital.Quorbital
entry="$root/usr/share/applications/$app_id.desktop"
if [ -f "$entry" ]; then
  grep -qx "Exec=/usr/games/quorbital" "$entry" || fail "the menu entry does not start /usr/games/quorbital"
  grep -qx "StartupWMClass=$app_id" "$entry" || fail "the menu entry's window class is not $app_id"
  validate desktop-file-validate "$entry"
else
  fail "no menu entry $entry"
fi
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size} px icon"
done

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if [ -f "$metainfo" ]; then
  validate appstreamcli validate --no-net "$metainfo"
else
  fail "no AppStream metadata $metainfo"
fi

man_page="$root/usr/share/man/man6/quorbital.6.gz"
if [ ! -f "$man_page" ]; then
  fail "no manual page $man_page"
elif command -v man >/dev/null; then
  MANWIDTH=80 man -l "$man_page" >"$scratch/man.txt" 2>"$scratch/man.err" || fail "man -l: $(cat "$scratch/man.err")"
  for section in NAME SYNOPSIS OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -qx "$section" "$scratch/man.txt" || fail "the manual page has no $section section"
  done
  [ ! -s "$scratch/man.err" ] || fail "man -l complained: $(cat "$scratch/man.err")"
else
  echo "skipped: man is not installed ($man_page)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed game: all checks passed"
