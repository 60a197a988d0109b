#!/usr/bin/env bash
# Without a saved configuration the engine's configuration dialog opens;
# cancelling it ends the game with code 1 before any game window opens.
source "$(dirname "$0")/common.sh" "$@"

rm -f "$SCRATCH/run/ogre.cfg"
start_game
dlg=$(wait_box "Rendering Settings" 90) || fail "the configuration dialog did not open"
sleep 1
# The dialog is 500x380 with its Cancel button in the lower right corner.
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$dlg" 375 353 click 1 2>/dev/null
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || break
done
wait_exit 30; code=$EXIT_CODE
[ "$code" = 1 ] || fail "exit code $code after Cancel, expected 1"
if xdotool search --name '^FlickpitArena$' >/dev/null 2>&1; then
  fail "a game window was opened"
fi
echo "PASS: the dialog was cancelled, exit code 1, no game window"
