#!/usr/bin/env bash
# window_test.sh GAME: run under Xvfb. Starts the game in a real window, clicks the race button and
# quits it by a signal; then starts it again with --verbose. The terminal shows only what went wrong
# unless --verbose asks for everything, and the data folder keeps the whole log of both runs.
set -euo pipefail
data=$(mktemp -d)
"$1" --data-dir "$data" --size 450x800 --language English 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$data/log"; rm -rf "$data"' EXIT

# A search fails when a window that it lists is gone before it is asked about, so it is tried again.
window=
for ((tries = 0; tries < 240; ++tries)); do
    window=$(xdotool search --onlyvisible --name '^Corvane$' 2>/dev/null | head -n 1) || true
    if [ -n "$window" ]; then break; fi
    sleep 0.25
done
if [ -z "$window" ]; then
    echo "No window opened."
    exit 1
fi

# The button is there once the game has loaded, and a race that starts is reported to analytics.
for ((tries = 0; ; ++tries)); do
    if grep -qs corvane_games_level "$data/analytics.log"; then break; fi
    if ((tries == 240)); then
        echo "The click started no race."
        exit 1
    fi
    xdotool mousemove --window "$window" 225 325 click 1 sleep 0.25
done

kill -TERM $game
wait $game
grep -qa player_offline_time "$data/preferences.db"
! grep -E '^(warning|error|exception):' "$data/log"
[ ! -s "$data/log" ]
started='read and write path'
grep -q "$started" "$data/corvane.log"

"$1" --data-dir "$data" --size 450x800 --language English --verbose 2>"$data/log" &
game=$!
for ((tries = 0; ; ++tries)); do
    if grep -qs "$started" "$data/log"; then break; fi
    if ((tries == 240)); then
        echo "--verbose showed no start-up line."
        exit 1
    fi
    sleep 0.25
done
kill -TERM $game
wait $game
grep -q "$started" "$data/corvane.previous.log"
grep -q "$started" "$data/corvane.log"
