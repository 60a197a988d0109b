#!/usr/bin/env bash
# The Debian package as cpack builds it: every library the program links
# comes from a package it depends on (dpkg-shlibdeps), the data packages
# are named too, and it holds the installed tree under /usr, laid out as
# Debian lays out a game: the command in /usr/games and nothing in
# /usr/bin, the data in the games folder, the manual page
# and the copyright and changelog files. (Debian's checker is lintian.sh;
# installing the package with apt is scripts/check-deb-install.sh.)
# Usage: debian_package.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"

build_deb "$BUILD"
echo "$(basename "$DEB"): $(du -h "$DEB" | cut -f1)"

depends=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $depends"
has_dep() { tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | grep -qx "$1"; }

# The packages of the shared libraries the game program links.
dpkg-deb -x "$DEB" "$SCRATCH/root"
GAME="$SCRATCH/root/usr/libexec/flickpit-arena/flickpit"
[ -x "$GAME" ] || fail "no program at /usr/libexec/flickpit-arena/flickpit"
ldd "$GAME" >"$SCRATCH/ldd" || fail "ldd $GAME failed"
owner() {   # the package that owns a file; merged /usr lets it be known by either name
  local p
  for p in "$1" "$(readlink -f "$1")" "${1#/usr}" "/usr$1"; do
    dpkg -S "$p" 2>/dev/null | head -n 1 | cut -d: -f1 | grep . && return 0
  done
  return 1
}
for lib in $(readelf -d "$GAME" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(awk -v l="$lib" '$1 == l && $2 == "=>" { print $3; exit }' "$SCRATCH/ldd")
  [ -n "$path" ] || fail "$lib is not found (ldd)"
  pkg=$(owner "$path") || fail "no package owns $lib ($path)"
  has_dep "$pkg" || fail "$lib comes from $pkg, which the package does not depend on"
done
for pkg in libcegui-mk2-data fonts-dejavu-core timgm6mb-soundfont; do
  has_dep "$pkg" || fail "the package does not depend on $pkg"
done

# Contents: all under /usr, nothing in /usr/bin, the launcher and the
# program executable, the rest plain files.
dpkg-deb -c "$DEB" | awk '{ print $1, $6 }' >"$SCRATCH/contents"
grep -v ' \./usr/\| \./$\| \./usr$' "$SCRATCH/contents" && fail "files outside /usr"
grep ' \./usr/bin/.' "$SCRATCH/contents" && fail "a game puts nothing in /usr/bin"
for f in usr/games/flickpit-arena usr/libexec/flickpit-arena/flickpit; do
  grep -q "^-rwxr-xr-x \./$f\$" "$SCRATCH/contents" || fail "$f is missing or not executable"
done
DATA=usr/share/games/flickpit-arena
for f in "usr/share/applications/$APP_ID.desktop" "usr/share/metainfo/$APP_ID.metainfo.xml" \
         usr/share/icons/hicolor/48x48/apps/flickpit-arena.png \
         usr/share/man/man6/flickpit-arena.6.gz \
         usr/share/doc/flickpit-arena/copyright usr/share/doc/flickpit-arena/changelog.gz \
         $DATA/ogre.cfg $DATA/plugins.cfg $DATA/resources.cfg.in $DATA/suoni/goal.mp3 \
         $DATA/media/models/pallone.mesh; do
  grep -q "^-rw-r--r-- \./$f\$" "$SCRATCH/contents" || fail "$f is missing from the package"
done

# The changelog's newest entry is this package's version.
version=$(dpkg-deb -f "$DEB" Version)
top=$(gzip -dc "$SCRATCH/root/usr/share/doc/flickpit-arena/changelog.gz" | head -n 1)
[[ "$top" == "flickpit-arena ($version) "* ]] || fail "the changelog begins with '$top', not version $version"
# The description tells every way to play, as the one apt shows does.
description=$(dpkg-deb -f "$DEB" Description | tr '\n' ' ' | tr -s ' ')
for way in "two players" "against the computer" "over the network"; do
  grep -qi "$way" <<<"$description" || fail "the package's description does not say '$way': $description"
done
metainfo=$(find "$SCRATCH/root/usr/share/metainfo" -name '*.xml' | head -n 1)
for way in "Two players" "against the computer" "over the network"; do
  tr '\n' ' ' <"$metainfo" | tr -s ' ' | grep -q "$way" || fail "the metainfo does not say '$way'"
done
echo "PASS: $(grep -c '^-' "$SCRATCH/contents") files under /usr, version $version"
