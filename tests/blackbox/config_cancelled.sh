#!/usr/bin/env bash
# Without a saved configuration the engine's settings dialog opens;
# cancelling it ends the game with code 1 before any game window opens,
# whether with its Cancel button or with a window manager's close request
# (a WM_DELETE_WINDOW message). The dialog lists WM_DELETE_WINDOW among its
# protocols, so that a window manager asks it to close instead of killing
# its connection (which the game reported as a lost display).
source "$(dirname "$0")/common.sh" "$@"

[ -x "$CLOSE_TOOL" ] || fail "no send_close_request tool given"
ARTIFACTS="$(dirname "$GAME_BIN")/test-artifacts"
mkdir -p "$ARTIFACTS"
TITLE="Rendering Settings"

# The dialog is 500x380 with its Cancel button in the lower right corner.
press_cancel() {
  xdotool mousemove --window "$1" 375 353 click 1 2>/dev/null
}

send_close_request() {
  "$CLOSE_TOOL" "$1" >/dev/null
}

for how in press_cancel send_close_request; do
  fresh_scratch
  wait_no_box "$TITLE" 10 || fail "$how: the last game's dialog is still there"
  rm -f "$SCRATCH/run/ogre.cfg"
  start_game
  dlg=$(wait_box "$TITLE" 90) || fail "$how: the settings dialog did not open"
  sleep 1
  import -window root "$ARTIFACTS/blackbox-settings-dialog.png" 2>/dev/null || true
  xprop -id "$dlg" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW ||
    fail "$how: the dialog does not take a window manager's close request"
  for _ in 1 2 3 4 5; do
    "$how" "$dlg"
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || break
  done
  wait_exit 30; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "$how: exit code $code, expected 1 as for Cancel (124: still open)"
  ! grep -q "X display" "$SCRATCH/stderr" || fail "$how: reported as a lost display"
  if windows_titled FlickpitArena | grep -q .; then
    fail "$how: a game window was opened"
  fi
  echo "PASS ($how): the dialog was cancelled, exit code 1, no game window"
done
