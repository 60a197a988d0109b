#!/usr/bin/env bash
# What the desktop reads from the installed game: the desktop entry and the
# AppStream metainfo validate, the entry's command is the installed
# launcher, and its icon is there in every hicolor size at that size.
# Usage: desktop_entry.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"

PREFIX="$SCRATCH/prefix"
install_into "$BUILD" "$PREFIX"
DESKTOP="$PREFIX/share/applications/$APP_ID.desktop"
METAINFO="$PREFIX/share/metainfo/$APP_ID.metainfo.xml"

desktop-file-validate "$DESKTOP" || fail "desktop-file-validate $DESKTOP"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate $METAINFO"

key() { sed -n "s/^$1=//p" "$DESKTOP"; }
[ -x "$PREFIX/games/$(key Exec)" ] || fail "the entry's command '$(key Exec)' is not in games/"
grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$METAINFO" \
  || fail "the metainfo does not name the desktop entry"
icon=$(key Icon)
for n in 16 22 24 32 48 64 128 256 512; do
  png="$PREFIX/share/icons/hicolor/${n}x${n}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${n}x${n} icon $png"
  size=$(identify -format '%wx%h' "$png") || fail "unreadable icon $png"
  [ "$size" = "${n}x${n}" ] || fail "$png is $size"
done
echo "PASS: entry and metainfo valid; command $(key Exec), icon $icon in 9 sizes"
