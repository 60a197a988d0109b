#!/usr/bin/env bash
# A media folder in resources.cfg that is a link to itself (it loops) ends
# in the error dialog naming that folder and why (also on stderr), exit
# code 1; not in a later error about a font the folder should have held.
source "$(dirname "$0")/common.sh" "$@"
ARTIFACTS="$(dirname "$GAME_BIN")/test-artifacts"

loop="$SCRATCH/fonts-loop"
ln -s "$loop" "$loop"
sed -i -E "s#^FileSystem=.*/media/fonts\$#FileSystem=$loop#" "$SCRATCH/run/resources.cfg"
grep -qxF "FileSystem=$loop" "$SCRATCH/run/resources.cfg" || fail "no fonts folder to replace in resources.cfg"

start_game
box=$(wait_box "FlickpitArena error" 90) || fail "no error dialog appeared"
sleep 0.5   # the box draws its text after it is mapped
save_screen blackbox-resource-folder-loop
key_until_exit "$box" Return 60; code=$EXIT_CODE
[ "$code" = 1 ] || fail "exit code $code, expected 1 (137: killed after hanging)"
grep -qF "the media folder \"$loop\" named in the configuration file \"resources.cfg\" cannot be used: Too many levels of symbolic links" \
  "$SCRATCH/stderr" || fail "stderr does not name the looping folder"
echo "PASS: error dialog, exit code 1; $(grep -F "$loop" "$SCRATCH/stderr" | head -1)"
