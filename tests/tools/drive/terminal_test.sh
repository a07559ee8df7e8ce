#!/usr/bin/env bash
# terminal_test.sh DRIVER: the driver shows on the terminal only what went wrong, unless --verbose
# asks for everything, and keeps every line in the data folder's log, as the game does. A mistake in
# its options points to --help instead of printing a usage that the player of ./play never asked for.
set -euo pipefail
# What the leak sanitizer says of its suppressions is not the game's.
export LSAN_OPTIONS=${LSAN_OPTIONS:-}:print_suppressions=0
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script=$data/script.drive
printf 'wait-for MenuForm\nwait 1\n' >"$script"

"$1" "$script" --data-dir "$data/quiet" 2>"$data/quiet.err"
if grep -qv '^\(warning\|error\|exception\): ' "$data/quiet.err"; then
    echo "The terminal shows more than what went wrong:"
    grep -v '^\(warning\|error\|exception\): ' "$data/quiet.err" | head
    exit 1
fi
kept=$(wc -l <"$data/quiet/corvane.log")
if ! grep -q 'read and write path: ' "$data/quiet/corvane.log"; then
    echo "The log in the data folder holds $kept lines, and not the store's paths."
    exit 1
fi

"$1" "$script" --data-dir "$data/verbose" --verbose 2>"$data/verbose.err"
if (($(wc -l <"$data/verbose.err") < kept)); then
    echo "--verbose prints less than the whole log."
    exit 1
fi

status=0
"$1" "$script" --bogus 2>"$data/bogus.err" || status=$?
if ((status != 2)) || ! grep -q -- '--help' "$data/bogus.err" ||
    grep -q 'from a script' "$data/bogus.err"; then
    echo "A mistake in the options gave $status and:"
    cat "$data/bogus.err"
    exit 1
fi
