#!/usr/bin/env bash
# play_test.sh GAME DRIVER: ./play off screen, where the build has nothing to do, says nothing of
# the build, and a mistake in its options leaves the last run as it was. It runs on a project of its
# own, in which installing and building do nothing.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
mkdir -p "$project/scripts" "$project/tests" "$project/build/release/bin" "$project/tools"
cp "$source/play" "$project/"
cp -r "$source/tests/scripts" "$project/tests/"
printf '#!/bin/sh\n' >"$project/scripts/install-packages"
# What cmake says of a build with nothing to do.
printf '#!/bin/sh\n[ "$1" != --build ] || echo "ninja: no work to do."\n' >"$project/tools/cmake"
chmod +x "$project/scripts/install-packages" "$project/tools/cmake"
ln -s "$(realpath "$1")" "$project/build/release/bin/corvane"
ln -s "$(realpath "$2")" "$project/build/release/bin/corvane-drive"
play() { env -u DISPLAY -u WAYLAND_DISPLAY PATH="$project/tools:$PATH" "$project/play" "$@"; }
fail() {
    echo "$1"
    cat "$project/said"
    exit 1
}

play --help >"$project/said" 2>&1 || fail "--help failed."
grep -q 'Usage: .*play' "$project/said" || fail "--help gave no usage."
! grep -q ninja "$project/said" || fail "A build with nothing to do spoke."

shots=$project/build/off-screen
mkdir -p "$shots/game"
touch "$shots/last.png" "$shots/game/preferences.db"
for options in "--bogus" "--data-dir $project/elsewhere --bogus"; do
    status=0
    # shellcheck disable=SC2086  # The options are words.
    play $options >"$project/said" 2>&1 || status=$?
    ((status == 2)) || fail "$options gave $status."
    [ -f "$shots/last.png" ] && [ -f "$shots/game/preferences.db" ] ||
        fail "$options took the last run's files."
    ! grep -q ninja "$project/said" || fail "A build with nothing to do spoke."
done
