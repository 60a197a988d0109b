#!/usr/bin/env bash
# A still screen is not drawn again: on the language screen, the players
# screen, the instructions and the kick-off scene waiting for a figure to be
# picked, the game shows no frame for more than a second while nothing
# happens, and draws again at the next key or pointer motion. Every buffer
# swap is noted by a preloaded logger (bench/swap_counter.c). While the
# kick-off scene rests, SIGTERM ends the game at once with code 0 (Escape
# and a window manager's close request on a resting screen are
# escape_quits.sh and window_close.sh).
source "$(dirname "$0")/common.sh" "$@"

ARTIFACTS="$(dirname "$GAME_BIN")/test-artifacts"
SWAP_SO="$SCRATCH/swap_counter.so"
SWAPS="$SCRATCH/swaps"
gcc -O2 -shared -fPIC -o "$SWAP_SO" "$(dirname "$0")/../../bench/swap_counter.c" -ldl ||
  fail "the swap logger cannot be built"
: >"$SWAPS"

# How long the screen must stay without a frame, and how long it may take
# to settle (a few frames follow every change) and to answer input.
QUIET_SECONDS=1.2
SETTLE_BOUND=10
ANSWER_BOUND=3

frames() { wc -l <"$SWAPS"; }

# Waits until a quiet stretch of QUIET_SECONDS passes without a frame.
expect_rest() {
  local stage="$1" before after
  for _ in $(seq "$SETTLE_BOUND"); do
    before=$(frames); sleep "$QUIET_SECONDS"; after=$(frames)
    [ "$after" = "$before" ] && { echo "$stage: no frame for ${QUIET_SECONDS} s"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || fail "$stage: the game ended"
  done
  fail "$stage: the screen is drawn on and on ($((after - before)) frames in ${QUIET_SECONDS} s)"
}

# Runs an action (a key, pointer motion) and expects frames within
# ANSWER_BOUND seconds.
expect_frames_after() {
  local stage="$1" before; shift
  before=$(frames)
  "$@"
  for _ in $(seq $((ANSWER_BOUND * 4))); do
    [ "$(frames)" -gt "$before" ] && { echo "$stage: drawn again after: $*"; return 0; }
    sleep 0.25
  done
  fail "$stage: no frame within $ANSWER_BOUND s after: $*"
}

save() { save_screen "blackbox-still-screen-$1"; }

start_game LD_PRELOAD="$SWAP_SO" SWAP_LOG="$SWAPS"
win=$(wait_window FlickpitArena 90) || fail "no window named FlickpitArena appeared"
xdotool windowfocus --sync "$win" 2>/dev/null

expect_rest "language screen"
save 1-language
expect_frames_after "language screen" xdotool mousemove --window "$win" 300 300
expect_rest "language screen after the pointer moved"
expect_frames_after "language screen" send_key "$win" Right
expect_rest "language screen, English lit"
save 2-english
expect_frames_after "players screen" send_key "$win" Return
expect_rest "players screen"
save 3-players
expect_frames_after "instructions" send_key "$win" Return
expect_rest "instructions"
save 4-instructions
expect_frames_after "kick-off" send_key "$win" Return
expect_rest "kick-off scene waiting for a pick"
save 5-kick-off
expect_frames_after "kick-off" xdotool mousemove --window "$win" 500 400
expect_rest "kick-off scene after the pointer moved"

kill -TERM "$GAME_PID"
wait_exit 3
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM on a resting screen, expected 0"
echo "PASS: every still screen rested and was drawn again at the next key or pointer motion;" \
     "SIGTERM while resting ended the game with code 0"
