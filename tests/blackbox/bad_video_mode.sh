#!/usr/bin/env bash
# A window size in ogre.cfg that is not a positive whole number within what
# SDL can open (1..16384) is an unusable configuration: the error dialog
# names ogre.cfg and the wrong value (also on stderr) and the game ends with
# code 1, instead of an engine assertion (SIGABRT) or a misleading error.
source "$(dirname "$0")/common.sh" "$@"

# video mode | what stderr must name
CASES=(
  "-5 x 600|the width -5 "
  "4294967295 x 600|the width 4294967295 "
  "1024 x -768|the height -768 "
  "0 x 768|the width 0 "
  "20000 x 600|the width 20000 "
)
for c in "${CASES[@]}"; do
  mode="${c%%|*}"; expect="${c#*|}"
  fresh_scratch
  sed -i "s/^Video Mode=.*/Video Mode=$mode/" "$SCRATCH/run/ogre.cfg"
  grep -qx "Video Mode=$mode" "$SCRATCH/run/ogre.cfg" || fail "could not set Video Mode=$mode"
  start_game
  box=$(wait_box "FlickpitArena error" 90) || fail "'$mode': no error dialog appeared"
  key_until_exit "$box" Return 60; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "'$mode': exit code $code, expected 1"
  grep -qF "Video Mode=$mode" "$SCRATCH/stderr" || fail "'$mode': stderr does not name the setting"
  grep -qF "ogre.cfg" "$SCRATCH/stderr" || fail "'$mode': stderr does not name ogre.cfg"
  grep -qF "$expect" "$SCRATCH/stderr" || fail "'$mode': stderr does not say '$expect'"
  echo "PASS ('$mode'): error dialog, exit code 1; $(grep -F 'Video Mode' "$SCRATCH/stderr" | head -1)"
done
