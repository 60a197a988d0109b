#!/usr/bin/env bash
# With resource locations that point at folders that do not exist, the
# game shows the error dialog with the error's description (also on
# stderr) and ends with code 1, not with a crash.
source "$(dirname "$0")/common.sh" "$@"

sed -i -E 's#^(FileSystem=).*#\1/nonexistent/flickpit-media#' "$SCRATCH/run/resources.cfg"

start_game
box=$(wait_box "FlickpitArena error" 90) || fail "no error dialog appeared"
grep -q "FlickpitArena error" "$SCRATCH/stderr" || fail "the error is not on stderr"
key_until_exit "$box" Return 60; code=$EXIT_CODE
[ "$code" = 1 ] || fail "exit code $code, expected 1"
lines=$(wc -l <"$SCRATCH/stderr")
[ "$lines" -ge 2 ] || fail "stderr holds no description"
echo "PASS: error dialog shown, exit code 1; stderr:"
sed 's/^/  /' "$SCRATCH/stderr" | head -5
