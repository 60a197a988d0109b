#!/usr/bin/env bash
# Closing the window as a window manager does (a WM_DELETE_WINDOW message)
# ends the game with code 0: the debug overlay listener ends the rendering
# loop at the next frame. (`xdotool windowclose` would destroy the window
# instead: that is the lost connection of the start-up faults, code 1.)
source "$(dirname "$0")/common.sh" "$@"

[ -x "$CLOSE_TOOL" ] || fail "no send_close_request tool given"

start_game
win=$(wait_window FlickpitArena 90) || fail "no window named FlickpitArena appeared"
# A message sent while the game is still setting up waits in the queue; it
# is sent again in case the first one went to a window about to be replaced.
EXIT_CODE=124
for _ in $(seq 30); do
  "$CLOSE_TOOL" "$win" >/dev/null || fail "the close message could not be sent to $win"
  for _ in 1 2 3 4 5 6 7 8; do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"; EXIT_CODE=$?; break 2
    fi
    sleep 0.25
  done
done
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after the close request, expected 0"
echo "PASS: window $win closed by WM_DELETE_WINDOW, the game ended with code 0"
