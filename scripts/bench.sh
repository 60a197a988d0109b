#!/usr/bin/env bash
# Builds and runs the benchmarks (bench/), all in one run on this machine:
#   - the cost of a simulation tick of a running shot (Google Benchmark,
#     headless);
#   - the cost of a drawn match frame against a bare scene with the same
#     entities (Xvfb, Mesa software GL, 1024x768);
#   - the real game's CPU share, frame rate and resident memory on the
#     still start screens, the still kick-off scene, the goalkeeper's
#     question and a shot, and its start-up times. Still screens rest (no
#     frame until something changes); to compare with an older build in
#     the same run give FLICKPIT_OLDER_BIN (e.g. a build of fe7bb02, before
#     the rest) or, as before, FLICKPIT_UNCAPPED_BIN (a build of a commit
#     before the frame cap, e.g. 4605a2b^);
#   - a whole scripted match drawn at 30, 60 and 144 frames/s and uncapped
#     (Xvfb, 320x240, two matches at a time): the ticks to the ceremony, the
#     score and every body's final place must be the same at every rate;
#     the game's resident memory after every shot and at its peak.
# Not part of scripts/test.sh. FLICKPIT_BENCH_SKIP_MATCH=1 leaves out the
# whole matches, which take most of the time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cmake --build build -j2 --target flickpit_bench_tick flickpit_bench_frame flickpit_bench_match \
  flickpit_bench_network flickpit_bench_guide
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

echo "== the shot guide: one forecast, and the frame while the marker sweeps (Xvfb, Mesa software GL)"
xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/flickpit_bench_guide 2>/dev/null |
  grep -E '^(forecast|frame|ratio)'

echo "== the game by stage (Xvfb, Mesa software GL, 1024x768)"
if [ -n "${FLICKPIT_UNCAPPED_BIN:-}" ]; then
  bash bench/game_stages.sh "$(realpath "$FLICKPIT_UNCAPPED_BIN")" "$PWD/run" \
    "$PWD/build/bench/swap_counter.so" uncapped 2>/dev/null
fi
if [ -n "${FLICKPIT_OLDER_BIN:-}" ]; then
  bash bench/game_stages.sh "$(realpath "$FLICKPIT_OLDER_BIN")" "$PWD/run" \
    "$PWD/build/bench/swap_counter.so" older 2>/dev/null
fi
bash bench/game_stages.sh "$PWD/build/flickpit" "$PWD/run" "$PWD/build/bench/swap_counter.so" \
  current 2>/dev/null

[ -n "${FLICKPIT_BENCH_SKIP_MATCH:-}" ] && exit 0
echo "== an evening: a match and five rematches, first to one goal (Xvfb, 320x240)"
timeout -s KILL 3600 xvfb-run -a -s "-screen 0 1280x1024x24" \
  ./build/bench/flickpit_bench_match --gtest_filter='*Evening*' 2>/dev/null | grep -E '^(match [0-9]|evening)' || true
echo "== a whole scripted match at 30, 60, 144 frames/s and uncapped (Xvfb, Mesa software GL, 320x240)"
match() {
  FLICKPIT_BENCH_FPS="$1" FLICKPIT_BENCH_MEMORY_TRACE="$PWD/build/bench/memory-by-shot-$1.txt" \
    timeout -s KILL 5400 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ./build/bench/flickpit_bench_match >"build/bench/match-$1.txt" 2>/dev/null || true
}
# The 144 frames/s match draws as many frames as the other three together.
match 144 & { match 30; match 60; match uncapped; } & wait
results=0
for rate in 30 60 144 uncapped; do
  if grep -h -E '^(match|memory) at' "build/bench/match-$rate.txt"; then
    results=$((results + 1))
  else
    echo "match at $rate frames/s: no result"; tail -5 "build/bench/match-$rate.txt"
  fi
done
outcomes=$(grep -h '^match at' build/bench/match-*.txt | sed 's/.*: \(ceremony.*places [0-9a-f]*\).*/\1/' | sort -u | wc -l)
if [ "$results" -eq 4 ] && [ "$outcomes" -eq 1 ]; then
  echo "determinism: the same ticks, score and final places at every rate"
else
  echo "determinism: NOT the same at every rate"; exit 1
fi

echo "== network play: two game processes on the loopback (headless)"
timeout -s KILL 1800 env -u DISPLAY ./build/bench/flickpit_bench_network 5 60
