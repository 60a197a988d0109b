#!/usr/bin/env bash
# The installed game with a player's folder it cannot write to (a scratch
# tmpfs mounted read-only, which binds root too):
#   1. read-only and holding every file from an earlier start: the launcher
#      writes nothing and the game starts; it says once on stderr that the
#      GUI's log cannot be written; the language and who plays are
#      confirmed on the start screens, and each time stderr says why they
#      cannot be kept while the game goes on to the instructions; Print
#      Screen says why on stderr and in the window, writes nothing, and the
#      game goes on (Escape, code 0);
#   2. read-only with a resources.cfg that no longer matches the
#      installation: the launcher says in the game's error dialog that it
#      cannot write it, and ends with code 1;
#   3. writable, with a folder in the place of CEGUI.log: the game starts
#      and says why it runs without the GUI's log.
# Needs root (the tmpfs); skipped otherwise.
# Usage: read_only_player_folder.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"
ARTIFACTS="$BUILD/test-artifacts"
player_on_scratch_mount "$BUILD" 4m

# The first start fills the folder.
play_and_escape "$ELSEWHERE" "$LAUNCHER"
snapshot "$PLAYER" >"$SCRATCH/player.before"
remount_scratch "$PLAYER" ro

# 1. Read-only, every file there.
start_game_window
sleep 3
press_until "$WIN" Return 30 told_choices_not_kept 1 || fail "no word on stderr of the language not kept"
sleep 0.5
save_screen install-read-only-1-players
send_key "$WIN" Right   # against the computer
press_until "$WIN" Return 30 told_choices_not_kept 2 || fail "no word on stderr of who plays not kept"
sleep 0.5
save_screen install-read-only-1-instructions
[ "$(grep -cxF "Start screens: \"$PLAYER/start.cfg\" cannot be written (Read-only file system); the choices made are not kept for the next game." \
  "$SCRATCH/stderr")" = 2 ] || fail "stderr does not say twice why the choices are not kept"
print_screen "$WIN" 30 told_screenshot_failure || fail "no word on stderr of the screenshot not written"
sleep 1   # the line at the foot of the window is drawn from the next frame on
save_screen install-read-only-1-screenshot
grep -q "^Screenshot: $PLAYER/screenshot_1.png could not be written (Read-only file system); the game goes on.\$" \
  "$SCRATCH/stderr" || fail "stderr does not say which screenshot and why"
[ "$(grep -c "^GUI log: \"$PLAYER/CEGUI.log\" cannot be written (Read-only file system); the game runs without it.\$" \
  "$SCRATCH/stderr")" = 1 ] || fail "stderr does not say once why the GUI's log is not written"
key_until_exit "$WIN" Escape 60
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape, expected 0"
snapshot "$PLAYER" | diff "$SCRATCH/player.before" - || fail "the read-only folder changed"
echo "read-only folder: the game started, $(grep -c . "$SCRATCH/stderr") lines on stderr, Escape gave 0"

# 2. Read-only, resources.cfg out of date.
remount_scratch "$PLAYER" rw
sed -i 's#/media/#/old-media/#' "$PLAYER/resources.cfg"
remount_scratch "$PLAYER" ro
start_in "$ELSEWHERE" "$LAUNCHER"
box=$(wait_box "FlickpitArena error" 60) || fail "no error dialog appeared"
sleep 0.5   # the box draws its text after it is mapped
save_screen install-read-only-2-launcher-dialog
key_until_exit "$box" Return 60
[ "$EXIT_CODE" = 1 ] || fail "exit code $EXIT_CODE, expected 1"
grep -qxF "flickpit-arena: The file $PLAYER/resources.cfg cannot be written: Read-only file system." \
  "$SCRATCH/stderr" || fail "stderr does not name resources.cfg and why"
echo "read-only folder, resources.cfg out of date: error dialog, exit code 1"

# 3. A folder in the place of CEGUI.log.
remount_scratch "$PLAYER" rw
rm -f "$PLAYER/CEGUI.log"; mkdir "$PLAYER/CEGUI.log"
play_and_escape "$ELSEWHERE" "$LAUNCHER"
grep -qxF "GUI log: \"$PLAYER/CEGUI.log\" cannot be written (a folder is in its place); the game runs without it." \
  "$SCRATCH/stderr" || fail "stderr does not say why the GUI's log is not written"
grep -qF "GUI log: \"$PLAYER/CEGUI.log\" cannot be written" "$PLAYER/ogre.log" \
  || fail "ogre.log does not say why the GUI's log is not written"
echo "CEGUI.log a folder: the game started and said why"
echo "PASS"
