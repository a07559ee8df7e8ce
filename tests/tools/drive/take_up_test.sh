#!/usr/bin/env bash
# take_up_test.sh DRIVER: --take-up, as ./play uses it, touches nothing before the options are taken
# and the game is up, names only what its run wrote, and gives two runs at once a folder each.
set -euo pipefail
export LSAN_OPTIONS=${LSAN_OPTIONS:-}:print_suppressions=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/saved"
printf 'screenshot first.png\nwait 2\n' >"$work/first.drive"
printf 'screenshot back.png\n' >"$work/saved/welcome-back.drive"
printf 'wait 1\n' >"$work/saved/returning-player.drive"
out=$work/off-screen
fail() {
    echo "$1"
    cat "$work/said"
    exit 1
}
drive() { "$1" "$work/first.drive" --take-up "$work/saved" --out "$out" "${@:2}"; }

# The last run as it was left: its pictures and its game.
mkdir -p "$out/game"
touch "$out/last.png" "$out/game/kept"
lastRun() { [ -f "$out/last.png" ] && [ -f "$out/game/kept" ]; }

status=0
drive "$1" --bogus >"$work/said" 2>&1 || status=$?
((status == 2)) || fail "A mistake in the options gave $status."
lastRun || fail "A mistake in the options took the last run's files."

# A game that cannot start names nothing, and leaves the pictures as they were.
mkdir "$work/taken"
exec 9<"$work/taken"
flock -n 9
status=0
drive "$1" --data-dir "$work/taken" 9<&- >"$work/said" 2>&1 || status=$?
exec 9<&-
((status == 1)) || fail "A game that cannot start gave $status."
grep -q 'Another game is already running' "$work/said" || fail "It did not say why."
! grep -q ' in /' "$work/said" || fail "A game that cannot start named what it never wrote."
lastRun || fail "A game that cannot start took the last run's files."

# A game that keeps no log names none.
touch "$work/file"
drive "$1" --data-dir "$work/file" >"$work/said" 2>&1 || fail "A folder that is a file ended it."
grep -qx "Its screenshots are in $out" "$work/said" || fail "It named other than its pictures."
[ ! -f "$out/last.png" ] || fail "The last run's pictures stayed beside the new ones."

# Two at once: each has a folder of its own, and names only that.
drive "$1" --real-time >"$work/first" 2>&1 &
first=$!
for ((i = 0; i < 100; ++i)); do
    if grep -q 'a script' "$work/first"; then break; fi
    sleep 0.1
done
"$1" "$work/first.drive" --take-up "$work/saved" --out "$out/" >"$work/said" 2>&1 ||
    fail "The second run at once failed."
wait "$first" || { cp "$work/first" "$work/said" && fail "The first run at once failed."; }
grep -q "Its screenshots are in $out, and its whole log is in $out/game/corvane.log" \
    "$work/first" || { cp "$work/first" "$work/said" && fail "The first run named another's."; }
grep -q "Its screenshots are in $out-2, and its whole log is in $out-2/game/corvane.log" \
    "$work/said" || fail "The second run at once named another's."
[ -f "$out/first.png" ] && [ -f "$out-2/first.png" ] || fail "A run's pictures are missing."
