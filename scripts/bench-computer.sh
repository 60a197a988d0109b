#!/usr/bin/env bash
# The computer player's benchmarks, headless: the time of one decision at
# each level, then a tournament over FLICKPIT_BENCH_SEEDS seeds (50 by
# default) of each level against the scripted player and of the levels
# against each other, two matches at a time. Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >/dev/null
bash scripts/build.sh >/dev/null
cmake --build build -j2 --target flickpit_bench_computer >/dev/null
seeds="${FLICKPIT_BENCH_SEEDS:-50}"
bench=./build/bench/flickpit_bench_computer

echo "== machine"
echo "$(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== one decision per level (candidates tried one after the other on one core)"
"$bench" decisions 100

echo "== tournament, seeds 1-$seeds (the first side takes OpenGL on odd seeds)"
mkdir -p build/bench
rows=("easy scripted" "medium scripted" "hard scripted" "medium easy" "hard easy" "hard medium")
printf '%s\n' "${rows[@]}" | xargs -P 2 -I{} sh -c \
  "$bench match {} 1-$seeds > \"build/bench/tournament-\$(echo {} | tr ' ' -).txt\""
for row in "${rows[@]}"; do cat "build/bench/tournament-${row// /-}.txt"; done
