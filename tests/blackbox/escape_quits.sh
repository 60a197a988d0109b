#!/usr/bin/env bash
# The game opens its window "FlickpitArena"; Escape ends it with code 0.
source "$(dirname "$0")/common.sh" "$@"

start_game
win=$(wait_window FlickpitArena 90) || fail "no window named FlickpitArena appeared"
key_until_exit "$win" Escape 90; code=$EXIT_CODE
[ "$code" = 0 ] || fail "exit code $code after Escape, expected 0"
echo "PASS: window $win appeared, Escape ended the game with code 0"
