#!/usr/bin/env bash
# Checks the Debian package as a player gets it: builds
# build/package/flickpit-arena_<version>_<arch>.deb, installs it with
# `apt-get install ./flickpit-arena_*.deb`, checks that the program and the
# engine plug-ins find all their libraries (tests/install/package/
# libraries.sh), then validates the installed desktop entry and metainfo
# and starts the menu entry's command under a virtual display
# (tests/install/package/menu_entry.sh).
#
#   scripts/check-deb-install.sh           on this machine; the package is
#                                          removed again afterwards
#   scripts/check-deb-install.sh --clean   in a fresh minimal Debian of this
#                                          machine's release made by
#                                          mmdebstrap, so that the package's
#                                          own dependencies must bring
#                                          everything the game needs
#
# Needs root (or sudo) and apt; --clean also downloads a base system and
# the game's libraries from the Debian mirror (a few minutes). Not part of
# scripts/test.sh for that reason.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

MODE=host
case "${1:-}" in
  "") ;;
  --clean) MODE=clean ;;
  *) echo "usage: $0 [--clean]" >&2; exit 2 ;;
esac
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
XVFB=(xvfb-run -a -s "-screen 0 1280x1024x24")
# The tools the check itself needs on the target, installed after the game.
CHECK_TOOLS="xvfb xauth xdotool desktop-file-utils appstream"

bash scripts/install-deps.sh
bash scripts/build.sh
rm -rf build/package
cpack -G DEB --config build/CPackConfig.cmake >/dev/null
DEB=$(ls build/package/flickpit-arena_*.deb)
echo "== $DEB"
dpkg-deb -f "$DEB" Package Version Architecture Depends

if [ "$MODE" = host ]; then
  was_installed=no
  dpkg-query -W -f='${Status}' flickpit-arena 2>/dev/null | grep -q "install ok installed" && was_installed=yes
  $SUDO apt-get install -y -qq "$ROOT/$DEB"
  status=0
  $SUDO bash tests/install/package/libraries.sh || status=1
  "${XVFB[@]}" bash tests/install/package/menu_entry.sh || status=1
  if [ "$was_installed" = no ]; then
    $SUDO apt-get remove -y -qq flickpit-arena >/dev/null
  fi
  [ "$status" = 0 ] && echo "== the package installs and starts (this machine)"
  exit $status
fi

command -v mmdebstrap >/dev/null || $SUDO apt-get install -y -qq mmdebstrap
. /etc/os-release
SUITE=$VERSION_CODENAME
TARGET=$(mktemp -d)
trap '$SUDO rm -rf "$TARGET"' EXIT
$SUDO mmdebstrap --variant=apt --mode=root --skip=cleanup/apt/lists \
  --customize-hook="mkdir -p \"\$1/tmp/check/support\"" \
  --customize-hook="copy-in $DEB tests/install /tmp/check" \
  --customize-hook="copy-in tests/support/window_helpers.sh /tmp/check/support" \
  --customize-hook="chroot \"\$1\" sh -c 'apt-get install -y -qq /tmp/check/$(basename "$DEB") >/dev/null'" \
  --customize-hook="chroot \"\$1\" bash /tmp/check/install/package/libraries.sh" \
  --customize-hook="chroot \"\$1\" sh -c 'apt-get install -y -qq $CHECK_TOOLS >/dev/null'" \
  --customize-hook="chroot \"\$1\" xvfb-run -a -s '-screen 0 1280x1024x24' bash /tmp/check/install/package/menu_entry.sh" \
  "$SUITE" "$TARGET" \
  "deb http://deb.debian.org/debian $SUITE main" \
  "deb http://deb.debian.org/debian $SUITE-updates main" \
  "deb http://deb.debian.org/debian-security $SUITE-security main"
echo "== the package installs and starts (fresh $SUITE)"
