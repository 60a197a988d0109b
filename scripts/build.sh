#!/usr/bin/env bash
# Configures (once) and builds the game, its tools and its tests in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths below the checkout are hashed relative to it, so a fresh clone in
# another folder still finds its compilations in the cache.
export CCACHE_BASEDIR="$(pwd)"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja
fi
cmake --build build
