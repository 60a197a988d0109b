#!/usr/bin/env bash
# Without a display and without a saved configuration the configuration
# dialog cannot open: the game says why on stderr and ends with code 1,
# without a window and without a crash.
source "$(dirname "$0")/common.sh" "$@"

rm -f "$SCRATCH/run/ogre.cfg"
start_game DISPLAY=
wait_exit 60; code=$EXIT_CODE
[ "$code" = 1 ] || fail "exit code $code, expected 1"
grep -q "FlickpitArena error" "$SCRATCH/stderr" || fail "no error text on stderr"
echo "PASS: exit code 1; stderr:"
sed 's/^/  /' "$SCRATCH/stderr" | head -4
