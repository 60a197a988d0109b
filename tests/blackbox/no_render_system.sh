#!/usr/bin/env bash
# When no render system can be loaded (plugins.cfg missing, or naming
# none), the game says so in the error dialog and on stderr, naming
# plugins.cfg, and ends with code 1, instead of an empty configuration
# dialog whose Cancel ends it silently.
source "$(dirname "$0")/common.sh" "$@"

CASES=(
  "plugins.cfg missing|rm -f run/plugins.cfg|is missing"
  "no render system listed|sed -i '/RenderSystem_GL/d' run/plugins.cfg|names none that loads"
  "none listed, no ogre.cfg|rm -f run/ogre.cfg; sed -i '/RenderSystem_GL/d' run/plugins.cfg|names none that loads"
)
for c in "${CASES[@]}"; do
  IFS='|' read -r name damage expect <<<"$c"
  fresh_scratch
  (cd "$SCRATCH" && eval "$damage") || fail "$name: could not damage the configuration"
  start_game
  box=$(wait_box "FlickpitArena error" 60) || fail "$name: no error dialog appeared"
  key_until_exit "$box" Return 60; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "$name: exit code $code, expected 1"
  grep -qF 'no render system could be loaded' "$SCRATCH/stderr" || fail "$name: stderr does not say why"
  grep -qF "\"plugins.cfg\" $expect" "$SCRATCH/stderr" || fail "$name: stderr does not name plugins.cfg"
  echo "PASS ($name): error dialog, exit code 1; $(grep -F 'render system' "$SCRATCH/stderr" | head -1)"
done
