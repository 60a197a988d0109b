#!/usr/bin/env bash
# Installs, with apt-get, every Debian package that the game, its media
# tools and its tests need, and only those that are missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ ninja-build pkg-config ccache
  # engine, GUI, window, sound
  libogre-1.12-dev libcegui-mk2-dev libcegui-mk2-data fonts-dejavu-core
  libsdl2-dev libsdl2-mixer-dev libx11-dev libxt-dev timgm6mb-soundfont
  # play between two computers
  libenet-dev
  # tests
  libgtest-dev xvfb xauth xdotool x11-utils libgl1-mesa-dri
  # a small window manager for the tests that resize the window and go full screen
  openbox
  # benchmarks (scripts/bench.sh)
  libbenchmark-dev
  # media tools
  sox libsox-fmt-mp3 lame espeak-ng fluidsynth imagemagick
  # installed game and Debian package: entry and metainfo checks, cpack -G DEB,
  # Debian's package checker, the manual page's rendering
  desktop-file-utils appstream dpkg-dev file lintian man-db groff-base
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
