#!/usr/bin/env bash
# An engine configuration file (ogre.cfg, plugins.cfg) that is a folder
# instead of a file ends in the error dialog naming the file (also on
# stderr) and exit code 1, instead of a busy hang with no window.
source "$(dirname "$0")/common.sh" "$@"

for file in ogre.cfg plugins.cfg; do
  fresh_scratch
  rm -f "$SCRATCH/run/$file"; mkdir "$SCRATCH/run/$file"
  start_game
  box=$(wait_box "FlickpitArena error" 60) || fail "$file: no error dialog appeared"
  key_until_exit "$box" Return 60; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "$file: exit code $code, expected 1 (137: killed after hanging)"
  grep -qF "\"$file\" is a folder" "$SCRATCH/stderr" || fail "$file: stderr does not name the file"
  echo "PASS ($file a folder): error dialog, exit code 1; $(grep -F "$file" "$SCRATCH/stderr" | head -1)"
done
