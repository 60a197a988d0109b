#!/usr/bin/env bash
# Run on a system where the Debian package is installed (as
# scripts/check-deb-install.sh does, under xvfb-run): the installed desktop
# entry and metainfo validate, and the entry's command, found on a
# player's PATH and started from another folder with a scratch HOME, opens
# the window "FlickpitArena";
# Escape ends it with code 0, the logs are in ~/.local/share/flickpit-arena
# and nothing was written into the installed data.
source "$(dirname "$0")/../common.sh"

DESKTOP=/usr/share/applications/$APP_ID.desktop
METAINFO=/usr/share/metainfo/$APP_ID.metainfo.xml
DATA=/usr/share/games/flickpit-arena
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate $DESKTOP"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate $METAINFO"

# A player's PATH as Debian sets it (/etc/login.defs, ENV_PATH): with
# /usr/games, which root's has not.
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

# The menu's command, without the entry's field codes (%f, %U, ...).
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$DESKTOP" | sed 's/ %[A-Za-z]//g')"
[ "${#command[@]}" -gt 0 ] || fail "no Exec line in $DESKTOP"
command -v "${command[0]}" >/dev/null || fail "the entry's command ${command[0]} is not on the PATH"
echo "menu command: ${command[*]} ($(command -v "${command[0]}"))"

snapshot "$DATA" >"$SCRATCH/data.before"
export HOME="$SCRATCH/home"
unset XDG_DATA_HOME
mkdir -p "$HOME" "$SCRATCH/elsewhere"
play_and_escape "$SCRATCH/elsewhere" "${command[@]}"
PLAYER="$HOME/.local/share/flickpit-arena"
for f in ogre.log CEGUI.log ogre.cfg; do
  [ -s "$PLAYER/$f" ] || fail "no $f in $PLAYER"
done
snapshot "$DATA" | diff "$SCRATCH/data.before" - || fail "the game wrote into $DATA"
echo "PASS: window $WINDOW_SIZE, Escape gave 0, logs in $PLAYER"
