#!/usr/bin/env bash
# Builds and runs the benchmarks (bench/), all in one run on this machine:
#   - the cost of a simulation tick of a running shot (Google Benchmark,
#     headless);
#   - the cost of a drawn match frame against a bare scene with the same
#     entities (Xvfb, Mesa software GL, 1024x768);
#   - the real game's CPU share, frame rate and resident memory on the
#     language screen, the kick-off scene and a shot, and its start-up
#     times. The game's loop is capped at the display's refresh rate; for
#     the uncapped figures give FLICKPIT_UNCAPPED_BIN, a build of a commit
#     before the cap (e.g. 4605a2b^).
# Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cmake --build build -j2 --target flickpit_bench_tick flickpit_bench_frame
mkdir -p build/bench
gcc -O2 -shared -fPIC -o build/bench/swap_counter.so bench/swap_counter.c -ldl

echo "== machine"
echo "$(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== simulation tick of a running shot, 23 bodies (headless)"
env -u DISPLAY ./build/bench/flickpit_bench_tick --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true

echo "== match frame against a bare scene (Xvfb, Mesa software GL, 1024x768)"
xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/flickpit_bench_frame 2>/dev/null

echo "== the game by stage (Xvfb, Mesa software GL, 1024x768)"
if [ -n "${FLICKPIT_UNCAPPED_BIN:-}" ]; then
  bash bench/game_stages.sh "$(realpath "$FLICKPIT_UNCAPPED_BIN")" "$PWD/run" \
    "$PWD/build/bench/swap_counter.so" uncapped 2>/dev/null
fi
bash bench/game_stages.sh "$PWD/build/flickpit" "$PWD/run" "$PWD/build/bench/swap_counter.so" \
  capped 2>/dev/null
