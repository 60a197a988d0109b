#!/usr/bin/env bash
# The Debian package as cpack builds it: every library the program links
# comes from a package it depends on (dpkg-shlibdeps), the data packages
# are named too, and it holds the installed tree under /usr and nothing
# else. (Installing it with apt is scripts/check-deb-install.sh.)
# Usage: debian_package.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"

"${CPACK_COMMAND:-cpack}" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH/package" >"$SCRATCH/cpack.log" 2>&1 \
  || { cat "$SCRATCH/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$SCRATCH"/package/flickpit-arena_*_"$(dpkg --print-architecture)".deb)
[ -f "${debs[0]}" ] || fail "no flickpit-arena_*.deb written: $(ls "$SCRATCH/package")"
DEB="${debs[0]}"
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

# Contents: all under /usr, the launcher executable, the menu entry.
dpkg-deb -c "$DEB" | awk '{ print $1, $6 }' >"$SCRATCH/contents"
grep -v ' \./usr/\| \./$\| \./usr$' "$SCRATCH/contents" && fail "files outside /usr"
for f in usr/bin/flickpit-arena usr/libexec/flickpit-arena/flickpit; do
  grep -q "^-rwxr-xr-x \./$f\$" "$SCRATCH/contents" || fail "$f is missing or not executable"
done
for f in "usr/share/applications/$APP_ID.desktop" "usr/share/metainfo/$APP_ID.metainfo.xml" \
         usr/share/icons/hicolor/48x48/apps/flickpit-arena.png \
         usr/share/flickpit-arena/ogre.cfg usr/share/flickpit-arena/plugins.cfg \
         usr/share/flickpit-arena/resources.cfg.in usr/share/flickpit-arena/suoni/goal.mp3 \
         usr/share/flickpit-arena/media/models/pallone.mesh; do
  grep -q "^-rw-r--r-- \./$f\$" "$SCRATCH/contents" || fail "$f is missing from the package"
done
echo "PASS: $(grep -c '^-' "$SCRATCH/contents") files under /usr"
