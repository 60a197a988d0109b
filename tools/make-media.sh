#!/bin/bash
# Regenerates every media file of the game from the makers in tools/:
# meshes (media/models), textures and the skin materials (media/textures,
# media/materials), the application icon (dist/icons) and, when its maker
# is there, the sounds.
#
#   tools/make-media.sh [build folder]     (default: build-media)
#
# The hand-written scripts (materials, overlays, fonts, particles) live in
# media/ next to what the makers write.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build-media}

cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" -j 2 --target flickpit-mesh-maker

LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT
(cd "$LOGS" && "$BUILD/tools/mesh/flickpit-mesh-maker" "$ROOT/media/models")
"$ROOT/tools/texture/make-textures.sh" "$ROOT/media/textures" "$ROOT/media/materials"
echo "textures written to $ROOT/media/textures"
"$ROOT/tools/icon/make-icon.sh" "$ROOT/dist/icons/hicolor"

if [ -f "$ROOT/tools/sound/make-sounds.sh" ]; then
    cmake --build "$BUILD" -j 2 --target flickpit_midi_maker flickpit_tone_maker
    bash "$ROOT/tools/sound/make-sounds.sh" "$BUILD/tools/sound/flickpit_midi_maker"
fi
