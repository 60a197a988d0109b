#!/usr/bin/env bash
# The installed game as a player starts it: installed into a scratch prefix,
# the launcher started from another folder with HOME and XDG_DATA_HOME in a
# scratch folder.
#   1. The window "FlickpitArena" appears and Escape ends the game with
#      code 0; the player's folder holds the logs and the configuration,
#      the engine read the installed media, and nothing was written into
#      the prefix or the folder the launcher was started from.
#   2. A second start keeps the player's edited ogre.cfg and uses it.
#   3. Without XDG_DATA_HOME the player's folder is ~/.local/share; a game
#      that fails (no display) passes its exit code 1 on.
#   4. The installed tree, moved elsewhere as a whole, still starts, and
#      the player's folder follows it.
# Usage: installed_game.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"

PREFIX="$SCRATCH/prefix"
install_into "$BUILD" "$PREFIX"
LAUNCHER="$PREFIX/games/flickpit-arena"
DATA="$PREFIX/share/games/flickpit-arena"
snapshot "$PREFIX" >"$SCRATCH/prefix.before"

export HOME="$SCRATCH/home"
export XDG_DATA_HOME="$SCRATCH/xdg"
PLAYER="$XDG_DATA_HOME/flickpit-arena"
ELSEWHERE="$SCRATCH/elsewhere"
mkdir -p "$HOME" "$ELSEWHERE"

prefix_untouched() {
  snapshot "$PREFIX" | diff "$SCRATCH/prefix.before" - >"$SCRATCH/prefix.diff" \
    || { cat "$SCRATCH/prefix.diff"; fail "the game wrote into the install prefix ($1)"; }
  [ -z "$(ls -A "$ELSEWHERE")" ] || fail "the game wrote into the folder it was started from ($1)"
}

# 1. First start.
play_and_escape "$ELSEWHERE" "$LAUNCHER"
for f in ogre.log CEGUI.log ogre.cfg plugins.cfg resources.cfg; do
  [ -s "$PLAYER/$f" ] || fail "no $f in the player's folder $PLAYER"
done
cmp -s "$PLAYER/ogre.cfg" "$DATA/ogre.cfg" || fail "ogre.cfg is not the installed default"
[ "$(readlink -f "$PLAYER/suoni")" = "$(readlink -f "$DATA/suoni")" ] \
  || fail "suoni/ in the player's folder does not lead to the installed sounds"
grep -qF "Added resource location '$DATA/media/models'" "$PLAYER/ogre.log" \
  || fail "the engine did not read the installed media (ogre.log)"
grep -q "Loading library .*/RenderSystem_GL" "$PLAYER/ogre.log" \
  || fail "the engine did not load its GL render system (ogre.log)"
prefix_untouched "first start"
echo "first start: window $WINDOW_SIZE, Escape gave 0, logs in the player's folder"

# 2. The player's window settings survive the next start and are used.
sed -i 's/^Video Mode=.*/Video Mode=800 x 600/' "$PLAYER/ogre.cfg"
play_and_escape "$ELSEWHERE" "$LAUNCHER"
grep -qx 'Video Mode=800 x 600' "$PLAYER/ogre.cfg" || fail "the edited ogre.cfg was overwritten"
[ "$WINDOW_SIZE" = 800x600 ] || fail "the window is $WINDOW_SIZE, not the player's 800x600"
prefix_untouched "second start"
echo "second start: the edited ogre.cfg stayed, window $WINDOW_SIZE"

# 3. Default folder, and a failing game's exit code.
start_in "$ELSEWHERE" env -u XDG_DATA_HOME DISPLAY= "$LAUNCHER"
wait_exit 60
[ "$EXIT_CODE" = 1 ] || fail "exit code $EXIT_CODE without a display, expected the game's 1"
[ -s "$HOME/.local/share/flickpit-arena/ogre.log" ] \
  || fail "without XDG_DATA_HOME the logs are not in ~/.local/share/flickpit-arena"
prefix_untouched "start without a display"
echo "without XDG_DATA_HOME: logs in ~/.local/share/flickpit-arena, exit code 1 passed on"

# 4. Moved installation.
mv "$PREFIX" "$SCRATCH/moved"
rm -f "$PLAYER/ogre.log"
play_and_escape "$ELSEWHERE" "$SCRATCH/moved/games/flickpit-arena"
grep -qF "Added resource location '$SCRATCH/moved/share/games/flickpit-arena/media/models'" "$PLAYER/ogre.log" \
  || fail "after the move the engine did not read the media from the new place"
[ "$(readlink -f "$PLAYER/suoni")" = "$(readlink -f "$SCRATCH/moved/share/games/flickpit-arena/suoni")" ] \
  || fail "after the move suoni/ does not lead to the moved sounds"
echo "moved installation: starts, media and sounds from the new place"
echo "PASS"
