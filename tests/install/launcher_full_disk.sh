#!/usr/bin/env bash
# The installed launcher with the player's folder on a full disk (a small
# scratch tmpfs filled to the last byte):
#   1. a file it must write (ogre.cfg at the first start; a plugins.cfg
#      that no longer matches the installation): it says why in the game's
#      error dialog and on stderr, ends with code 1, leaves no temporary
#      file and the old file as it was;
#   2. every file there and current: the game starts; who plays cannot be
#      kept (stderr says why, no temporary file is left) and the game goes
#      on (Escape, code 0);
#   3. no display, so no window can open: the same failure comes as a
#      desktop notification (a stand-in notify-send on the PATH records
#      it), code 1, no temporary file.
# Needs root (the tmpfs); skipped otherwise.
# Usage: launcher_full_disk.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"
ARTIFACTS="$BUILD/test-artifacts"
player_on_scratch_mount "$BUILD" 1m

# The first start fills the folder; then the disk fills up.
play_and_escape "$ELSEWHERE" "$LAUNCHER"
fill_scratch "$PLAYER"
cp -a "$PLAYER/ogre.cfg" "$PLAYER/plugins.cfg" "$SCRATCH/"

# What the folder holds besides the game's own files: a temporary file of
# the launcher's ("plugins.cfg.Ab12Cd") or of the start screens'
# ("start.cfg.tmp-123") if one was left.
leftovers() {
  (cd "$PLAYER" && ls -A) | grep -vxE 'ogre\.log|CEGUI\.log|ogre\.cfg|plugins\.cfg|resources\.cfg|suoni|filler'
}

# The folder's files (the folder itself changes its time when a temporary
# file comes and goes).
files_of() {
  snapshot "$1" | grep -v '^ '
}

# Puts the folder back as the first start left it, with room to change it.
restore() {
  rm -f "$PLAYER/filler"
  cp -a "$SCRATCH/ogre.cfg" "$SCRATCH/plugins.cfg" "$PLAYER/"
}

# 1. Files that must be written: the file, and how it comes to need writing.
cases=(
  'ogre.cfg|rm "$PLAYER/ogre.cfg"'
  'plugins.cfg|echo "# an older installation'"'"'s" >>"$PLAYER/plugins.cfg"'
)
for c in "${cases[@]}"; do
  file=${c%%|*}
  restore; eval "${c#*|}"; fill_scratch "$PLAYER"
  files_of "$PLAYER" >"$SCRATCH/player.before"
  start_in "$ELSEWHERE" "$LAUNCHER"
  box=$(wait_box "FlickpitArena error" 60) || fail "$file: no error dialog appeared"
  sleep 0.5   # the box draws its text after it is mapped
  save_screen "install-launcher-full-disk-$file"
  key_until_exit "$box" Return 60
  [ "$EXIT_CODE" = 1 ] || fail "$file: exit code $EXIT_CODE, expected 1"
  grep -qxF "flickpit-arena: The file $PLAYER/$file cannot be written: No space left on device." \
    "$SCRATCH/stderr" || fail "$file: stderr does not name the file and why"
  [ -z "$(leftovers)" ] || fail "$file: left behind: $(leftovers | tr '\n' ' ')"
  files_of "$PLAYER" | diff "$SCRATCH/player.before" - || fail "$file: the folder changed"
  echo "full disk, $file to write: error dialog, exit code 1, nothing left behind"
done

# 2. Every file current; the start screens cannot keep what is chosen.
restore; fill_scratch "$PLAYER"
start_game_window
sleep 3
# The game began its logs afresh, which gave back their room: fill it too.
fill_scratch "$PLAYER"
press_until "$WIN" Return 30 told_choices_not_kept 1 || fail "no word on stderr of the language not kept"
press_until "$WIN" Return 30 told_choices_not_kept 2 || fail "no word on stderr of who plays not kept"
sleep 0.5
save_screen install-launcher-full-disk-instructions
[ "$(grep -cxF "Start screens: \"$PLAYER/start.cfg\" cannot be written (No space left on device); the choices made are not kept for the next game." \
  "$SCRATCH/stderr")" = 2 ] || fail "stderr does not say twice why the choices are not kept"
key_until_exit "$WIN" Escape 60
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape, expected 0"
[ -z "$(leftovers)" ] || fail "left behind: $(leftovers | tr '\n' ' ')"
echo "full disk, every file current: the game started, the choices were not kept and nothing was left behind, Escape gave 0"

# 3. No display: a desktop notification.
mkdir -p "$SCRATCH/bin"
cat >"$SCRATCH/bin/notify-send" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$SCRATCH/notified"
EOF
chmod +x "$SCRATCH/bin/notify-send"
rm -f "$PLAYER/filler"; rm "$PLAYER/ogre.cfg"; fill_scratch "$PLAYER"
start_in "$ELSEWHERE" env DISPLAY= WAYLAND_DISPLAY= PATH="$SCRATCH/bin:$PATH" "$LAUNCHER"
wait_exit 60
[ "$EXIT_CODE" = 1 ] || fail "no display: exit code $EXIT_CODE, expected 1"
[ -s "$SCRATCH/notified" ] || fail "no display: no desktop notification"
grep -qx -- "--app-name=Flickpit Arena" "$SCRATCH/notified" && grep -qx "Flickpit Arena cannot start" "$SCRATCH/notified" \
  && grep -qxF "The file $PLAYER/ogre.cfg" "$SCRATCH/notified" \
  || { sed 's/^/  notified: /' "$SCRATCH/notified"; fail "no display: the notification does not name the file"; }
[ -z "$(leftovers)" ] || fail "no display: left behind: $(leftovers | tr '\n' ' ')"
echo "no display: a desktop notification, exit code 1, nothing left behind"
echo "PASS"
