#!/usr/bin/env bash
# Screenshots of the installed game (Print Screen in the debug keys) in a
# player's folder on a scratch tmpfs of its own:
#   1. two runs one after the other: the second run's screenshot is
#      screenshot_2.png and the first run's is kept as it was;
#   2. two games at once in the same folder: each keeps its own;
#   3. a folder named like the next screenshot is left alone: the series
#      goes on after it;
#   4. on a full disk the game says why on stderr and at the foot of its
#      window, leaves no file (no empty one either) and goes on: Escape
#      still ends it with code 0.
# Needs root (the tmpfs); skipped otherwise.
# Usage: screenshots.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"
ARTIFACTS="$BUILD/test-artifacts"
player_on_scratch_mount "$BUILD" 8m

# A second game beside the one of start_in, with its own output, process
# group and watchdog.
SECOND_PID=""
start_second() {
  (cd "$ELSEWHERE" && exec setsid "$LAUNCHER" >"$SCRATCH/stdout2" 2>"$SCRATCH/stderr2") &
  SECOND_PID=$!
  (sleep 120; kill -KILL -- "-$SECOND_PID") >/dev/null 2>&1 &
  disown $!
}
trap '[ -n "$SECOND_PID" ] && kill -KILL -- "-$SECOND_PID" 2>/dev/null
      stop_game; unmount_scratch; rm -rf "$SCRATCH"' EXIT

# The window of the game started by a process.
window_of() {
  xdotool search --pid "$1" --name '^FlickpitArena$' 2>/dev/null
}

is_png() {
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
}

# Takes one screenshot in a window and checks that it is the given file.
shoot() {   # window, expected name
  local before
  before=$(screenshots_in "$PLAYER" | wc -l)
  print_screen "$1" 30 has_screenshots "$PLAYER" $((before + 1)) \
    || fail "Print Screen wrote no screenshot (have: $(screenshots_in "$PLAYER" | tr '\n' ' '))"
  [ -f "$PLAYER/$2" ] || fail "the new screenshot is not $2 (have: $(screenshots_in "$PLAYER" | tr '\n' ' '))"
  is_png "$PLAYER/$2" || fail "$2 is not a PNG picture"
}

escape() {   # window, the game's stderr
  key_until_exit "$1" Escape 60
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape, expected 0; its stderr:
$(cat "${2:-$SCRATCH/stderr}")"
}

# 1. Two runs.
start_game_window; win=$WIN
shoot "$win" screenshot_1.png
save_screen install-screenshots-1-first-run
escape "$win"
first_sum=$(md5sum <"$PLAYER/screenshot_1.png")
start_game_window; win=$WIN
shoot "$win" screenshot_2.png
escape "$win"
[ "$(md5sum <"$PLAYER/screenshot_1.png")" = "$first_sum" ] || fail "the first run's screenshot changed"
echo "two runs: screenshot_1.png kept, the second run wrote screenshot_2.png"

# 2. Two games at once.
start_game_window; win=$WIN
start_second
second_win=$(poll_for 90 window_of "$SECOND_PID") || fail "the second game's window did not appear"
shoot "$win" screenshot_3.png
shoot "$second_win" screenshot_4.png
save_screen install-screenshots-2-two-games
# Escape for the second game, as for the first (the exit trap still
# knows the other as SECOND_PID).
first_pid=$GAME_PID
GAME_PID=$SECOND_PID; SECOND_PID=$first_pid
escape "$second_win" "$SCRATCH/stderr2"
GAME_PID=$first_pid; SECOND_PID=""
escape "$win"
echo "two games at once: screenshot_3.png and screenshot_4.png, one each"

# 3. A folder in the way.
mkdir "$PLAYER/screenshot_5.png"
start_game_window; win=$WIN
shoot "$win" screenshot_6.png
escape "$win"
[ -d "$PLAYER/screenshot_5.png" ] && [ -z "$(ls -A "$PLAYER/screenshot_5.png")" ] \
  || fail "the folder screenshot_5.png was touched"
echo "a folder named screenshot_5.png: left alone, the screenshot is screenshot_6.png"

# 4. A full disk.
start_game_window; win=$WIN
sleep 2   # the game's first frames, and its logs, before the disk fills
fill_scratch "$PLAYER"
before=$(screenshots_in "$PLAYER")
print_screen "$win" 30 told_screenshot_failure || fail "no word on stderr of the screenshot not written"
sleep 1   # the line at the foot of the window is drawn from the next frame on
save_screen install-screenshots-4-full-disk
grep -q "^Screenshot: $PLAYER/screenshot_7.png could not be written (No space left on device); the game goes on.\$" \
  "$SCRATCH/stderr" || fail "stderr does not say which file and why"
[ "$(screenshots_in "$PLAYER")" = "$before" ] || fail "a screenshot was left on the full disk"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after the screenshot failed"
escape "$win"
echo "full disk: $(grep '^Screenshot:' "$SCRATCH/stderr" | head -1)"
echo "PASS"
