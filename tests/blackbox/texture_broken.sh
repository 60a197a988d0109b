#!/usr/bin/env bash
# A texture the game needs that cannot be found or decoded ends in the
# error dialog naming the file (also on stderr) and exit code 1, instead of
# the engine's yellow-and-black placeholder on a silent exit code 0. Cases:
# the start screen's picture removed, emptied, truncated, and the textures
# folder left out of resources.cfg. (A texture first needed later is tested
# by tests/window/TextureCheckTest.cpp.)
source "$(dirname "$0")/common.sh" "$@"

PIC=media/textures/Italiano.jpg
# case | shell command run in the scratch folder
CASES=(
  "removed|rm -f $PIC"
  "emptied|: >$PIC"
  "truncated|head -c 3000 $RUN_SRC/../$PIC >$PIC"
  "no textures location|sed -i '\#media/textures#d' run/resources.cfg"
)
for c in "${CASES[@]}"; do
  name="${c%%|*}"; damage="${c#*|}"
  fresh_scratch
  copy_media
  (cd "$SCRATCH" && eval "$damage") || fail "$name: could not damage the media"
  start_game
  box=$(wait_box "FlickpitArena error" 90) || fail "$name: no error dialog appeared"
  key_until_exit "$box" Return 60; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "$name: exit code $code, expected 1"
  grep -qF 'cannot load the texture "Italiano.jpg"' "$SCRATCH/stderr" ||
    fail "$name: stderr does not name the texture"
  echo "PASS ($name): error dialog, exit code 1; $(grep -F 'Italiano.jpg' "$SCRATCH/stderr" | head -1)"
done
