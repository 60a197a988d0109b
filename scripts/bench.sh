#!/usr/bin/env bash
# Builds and runs the benchmarks (bench/): the cost of a simulation tick of
# a running shot (Google Benchmark, headless), and the game's CPU share and
# frame rate on a still screen, the kick-off scene and a shot, with the
# frame cap and without it (a build of the game's loop without the cap is
# not kept: the uncapped figures come from FLICKPIT_UNCAPPED_BIN when given,
# e.g. a build of an older commit). Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cmake --build build -j2 --target flickpit_bench_tick
mkdir -p build/bench
gcc -O2 -shared -fPIC -o build/bench/swap_counter.so bench/swap_counter.c -ldl

echo "== machine"
echo "$(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== simulation tick of a running shot, 23 bodies (headless)"
env -u DISPLAY ./build/bench/flickpit_bench_tick --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true

echo "== CPU share and frames per second (Xvfb, Mesa software GL, 1024x768)"
if [ -n "${FLICKPIT_UNCAPPED_BIN:-}" ]; then
  bash bench/cpu_share.sh "$FLICKPIT_UNCAPPED_BIN" run build/bench/swap_counter.so uncapped
fi
bash bench/cpu_share.sh build/flickpit run build/bench/swap_counter.so capped
