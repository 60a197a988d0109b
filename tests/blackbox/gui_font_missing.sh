#!/usr/bin/env bash
# When the GUI's font "Tahoma-12" is not among the media, the GUI library
# raises its own kind of error: the game shows it in the error dialog and
# ends with code 1, like an engine error, instead of aborting.
source "$(dirname "$0")/common.sh" "$@"

mkdir -p "$SCRATCH/gui"
sed 's/name="Tahoma-12"/name="SomeOtherFont"/' "$RUN_SRC/../media/gui/Tahoma-12.font" \
  >"$SCRATCH/gui/Tahoma-12.font"
sed -i "s#^FileSystem=../media/gui\$#FileSystem=$SCRATCH/gui#" "$SCRATCH/run/resources.cfg"
grep -q "$SCRATCH/gui" "$SCRATCH/run/resources.cfg" || fail "could not point the GUI fonts elsewhere"

start_game
box=$(wait_box "FlickpitArena error" 90) || fail "no error dialog appeared"
key_until_exit "$box" Return 60; code=$EXIT_CODE
[ "$code" = 1 ] || fail "exit code $code, expected 1"
grep -q "Tahoma-12" "$SCRATCH/stderr" || fail "the error does not name the font"
echo "PASS: error dialog shown, exit code 1; stderr:"
sed 's/^/  /' "$SCRATCH/stderr" | head -4
