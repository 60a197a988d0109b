#!/usr/bin/env bash
# Damaged engine configuration files: the error dialog with a clear message
# (also on stderr) and exit code 1, or, where the saved window settings
# cannot be used at all, the engine's configuration dialog. (A missing or
# folder plugins.cfg, ogre.cfg or resources.cfg, no render system, a bad
# window size and a cancelled dialog have scripts of their own.)
source "$(dirname "$0")/common.sh" "$@"

# case | damage (run in the scratch folder) | expected: "box:<text on stderr>" or "dialog"
CASES=(
  "wrong plug-in folder|sed -i 's#^PluginFolder=.*#PluginFolder=/nonexistent/ogre-plugins#' run/plugins.cfg|box:Could not load dynamic library /nonexistent/ogre-plugins/"
  "no image codec|sed -i '/Codec_STBI/d' run/plugins.cfg|box:Can not find codec"
  "no particle plug-in|sed -i '/Plugin_ParticleFX/d' run/plugins.cfg|box:Cannot find requested emitter type"
  "plugins.cfg of random bytes|head -c 2000 /dev/urandom >run/plugins.cfg|box:no render system could be loaded"
  "Full Screen=Maybe|sed -i 's/^Full Screen=.*/Full Screen=Maybe/' run/ogre.cfg|box:\"ogre.cfg\" holds \"Full Screen=Maybe\", which is not one of: "
  "FSAA=lots|sed -i 's/^FSAA=.*/FSAA=lots/' run/ogre.cfg|box:\"FSAA=lots\""
  "VSync=perhaps|sed -i 's/^VSync=.*/VSync=perhaps/' run/ogre.cfg|box:\"VSync=perhaps\""
  "ogre.cfg a pipe|rm run/ogre.cfg; mkfifo run/ogre.cfg|box:\"ogre.cfg\" is not a regular file"
  "unknown render system|sed -i 's/^Render System=.*/Render System=Direct3D 7 Rendering Subsystem/' run/ogre.cfg|dialog"
  "ogre.cfg empty|: >run/ogre.cfg|dialog"
  "ogre.cfg of random bytes|head -c 2000 /dev/urandom >run/ogre.cfg|dialog"
  "resources.cfg empty|: >run/resources.cfg|box:Cannot locate a resource group called"
  "unknown archive type|sed -i 's/^FileSystem=/Foo=/' run/resources.cfg|box:archive of type Foo"
)
for c in "${CASES[@]}"; do
  IFS='|' read -r name damage expect <<<"$c"
  fresh_scratch
  (cd "$SCRATCH" && eval "$damage") || fail "$name: could not damage the configuration"
  start_game
  if [ "$expect" = dialog ]; then
    wait_box "Rendering Settings" 60 >/dev/null || fail "$name: the configuration dialog did not open"
    stop_game
    echo "PASS ($name): the configuration dialog opened"
    continue
  fi
  box=$(wait_box "FlickpitArena error" 60) || fail "$name: no error dialog appeared"
  key_until_exit "$box" Return 60; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "$name: exit code $code, expected 1"
  grep -aqF "${expect#box:}" "$SCRATCH/stderr" || fail "$name: stderr does not say '${expect#box:}'"
  echo "PASS ($name): error dialog, exit code 1; $(grep -aF "${expect#box:}" "$SCRATCH/stderr" | head -1 | cut -c1-150)"
done
