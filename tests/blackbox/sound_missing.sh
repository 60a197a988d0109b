#!/usr/bin/env bash
# The language screen's click missing from suoni/: the first Right opens
# one "FMOD errors:" box naming the file (stderr has the same text), and
# the clicks that follow open no other. SIGTERM and SIGINT end the game
# with code 0 both while that box is open (at once, with one line on
# stderr) and after it has been answered (through the rendering loop, as a
# close request does, without that line).
source "$(dirname "$0")/common.sh" "$@"

CAPTION="FMOD errors:"
ARTIFACTS="$(dirname "$GAME_BIN")/test-artifacts"
mkdir -p "$ARTIFACTS"
shot() { import -window root "$ARTIFACTS/blackbox-sound-missing-$1.png" 2>/dev/null || true; }

# Starts the game without the click and presses Right until the box opens;
# sets BOX and WIN. A shell starts a background job with SIGINT ignored,
# which the game would keep: the game gets it back at its default.
open_box() {
  fresh_scratch
  # The last game's windows go with its connection, a moment after it.
  wait_no_box "$CAPTION" 10 || fail "$1: the last game's box is still there"
  for _ in $(seq 40); do [ -z "$(windows_titled FlickpitArena)" ] && break; sleep 0.25; done
  rm -f "$SCRATCH/run/suoni/click.wav"
  start_game --default-signal=INT
  WIN=$(wait_window FlickpitArena 90) || fail "$1: no window named FlickpitArena appeared"
  for _ in $(seq 30); do
    send_key "$WIN" Right 2>/dev/null
    BOX=$(wait_box "$CAPTION" 2) && return 0
  done
  fail "$1: no \"$CAPTION\" box after Right"
}

# One box on screen and one on stderr, naming the file, and not the text
# of a sound that was released.
expect_one_box() {
  local boxes
  sleep 1
  boxes=$(boxes_titled "$CAPTION" | wc -l)
  [ "$boxes" = 1 ] || fail "$1: $boxes boxes titled \"$CAPTION\" on screen"
  boxes=$(grep -c "^$CAPTION\$" "$SCRATCH/stderr")
  [ "$boxes" = 1 ] || fail "$1: $boxes boxes on stderr"
  grep -q '/suoni/click\.wav$' "$SCRATCH/stderr" || fail "$1: the box does not name the file"
  grep -q 'The sound file was not found' "$SCRATCH/stderr" || fail "$1: the box does not say why"
  ! grep -q 'no such sound' "$SCRATCH/stderr" || fail "$1: a box about a released sound"
}

# Answers the box and asks for the click twice more: no other box.
answer_and_click_again() {
  send_key "$BOX" Return
  wait_no_box "$CAPTION" 10 || fail "$1: the box did not close on Return"
  send_key "$WIN" Left
  send_key "$WIN" Right
  if wait_box "$CAPTION" 3 >/dev/null; then
    fail "$1: another box opened for the same file"
  fi
  [ "$(grep -c "^$CAPTION\$" "$SCRATCH/stderr")" = 1 ] || fail "$1: another box on stderr"
}

for signal in TERM INT; do
  for when in "box open" "box answered"; do
    name="SIG$signal, $when"
    open_box "$name"
    expect_one_box "$name"
    shot "box-$signal"
    if [ "$when" = "box answered" ]; then
      answer_and_click_again "$name"
      shot "answered-$signal"
    fi
    kill -"$signal" "$GAME_PID"
    wait_exit 20; code=$EXIT_CODE
    [ "$code" = 0 ] || fail "$name: exit code $code, expected 0 (124: still running)"
    if [ "$when" = "box open" ]; then
      grep -q "^FlickpitArena: SIG$signal, the game ends\.$" "$SCRATCH/stderr" ||
        fail "$name: stderr does not say why the game ended"
      wait_no_box "$CAPTION" 5 || fail "$name: the box outlived the game"
    elif grep -q "the game ends" "$SCRATCH/stderr"; then
      fail "$name: the game did not end through its rendering loop"
    fi
    echo "PASS ($name): one box naming suoni/click.wav, exit code 0"
  done
done
