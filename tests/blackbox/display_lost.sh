#!/usr/bin/env bash
# When the game's window or its X server goes away while it runs (as at
# logout), the game ends at once with code 1 and one line on stderr that
# says the display or window was lost: no crash, no core, no hang. Cases:
# the window's client killed (xdotool windowkill), the window destroyed
# (xdotool windowclose, which in Debian's xdotool destroys it), the X
# server killed. Closing the window the normal way (the window manager's
# WM_DELETE_WINDOW request) still ends it with code 0.
source "$(dirname "$0")/common.sh" "$@"

[ -x "$CLOSE_TOOL" ] || fail "no send_close_request tool given"
start_game
win=$(wait_window FlickpitArena 90) || fail "close request: no window named FlickpitArena appeared"
sleep 2
"$CLOSE_TOOL" "$win"
wait_exit 30; code=$EXIT_CODE
[ "$code" = 0 ] || fail "close request: exit code $code, expected 0"
echo "PASS (close request): exit code 0"

for how in windowkill windowclose; do
  fresh_scratch
  start_game
  win=$(wait_window FlickpitArena 90) || fail "$how: no window named FlickpitArena appeared"
  sleep 2   # let it render a few frames
  xdotool "$how" "$win" 2>/dev/null
  wait_exit 30; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "$how: exit code $code, expected 1 (139 is a crash, 124 a hang)"
  line=$(grep -c '^FlickpitArena error: .*X display' "$SCRATCH/stderr")
  [ "$line" = 1 ] || fail "$how: stderr has no one line that names the lost X display"
  echo "PASS ($how): exit code 1; stderr: $(grep '^FlickpitArena error' "$SCRATCH/stderr")"
done

# The X server itself goes away (a private one, so that the test's own
# display stays).
fresh_scratch
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$SCRATCH/displayfd" >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill -KILL "$XVFB_PID" 2>/dev/null; stop_game; rm -rf "$SCRATCH"' EXIT
for _ in $(seq 40); do [ -s "$SCRATCH/displayfd" ] && break; sleep 0.25; done
[ -s "$SCRATCH/displayfd" ] || fail "server gone: could not start a private X server"
PRIVATE=":$(head -n 1 "$SCRATCH/displayfd")"
start_game DISPLAY="$PRIVATE"
DISPLAY="$PRIVATE" wait_window FlickpitArena 90 >/dev/null || fail "server gone: no game window on $PRIVATE"
sleep 2
kill "$XVFB_PID"
wait_exit 30; code=$EXIT_CODE
[ "$code" = 1 ] || fail "server gone: exit code $code, expected 1 (139 is a crash, 124 a hang)"
grep -q "^FlickpitArena error: the connection to the X display $PRIVATE was lost" "$SCRATCH/stderr" ||
  fail "server gone: stderr does not say that the display was lost"
echo "PASS (server gone): exit code 1; stderr: $(grep '^FlickpitArena error' "$SCRATCH/stderr")"
