#!/usr/bin/env bash
# A resources.cfg that is a folder instead of a file ends in the error
# dialog naming the file (also on stderr) and exit code 1, instead of a
# black window that ignores Escape and SIGTERM.
source "$(dirname "$0")/common.sh" "$@"

rm -f "$SCRATCH/run/resources.cfg"; mkdir "$SCRATCH/run/resources.cfg"
start_game
box=$(wait_box "FlickpitArena error" 60) || fail "no error dialog appeared"
key_until_exit "$box" Return 60; code=$EXIT_CODE
[ "$code" = 1 ] || fail "exit code $code, expected 1 (137: killed after hanging)"
grep -qF '"resources.cfg" is a folder' "$SCRATCH/stderr" || fail "stderr does not name the file"
echo "PASS: error dialog, exit code 1; $(grep -F resources.cfg "$SCRATCH/stderr" | head -1)"
