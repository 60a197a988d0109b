#!/usr/bin/env bash
# The real game on a private Xvfb with Mesa's software GL (1024x768
# window), driven with xdotool: the still language screen, the players
# screen, the instructions, the still kick-off scene waiting for a pick,
# the goalkeeper's question on screen (the still screens rest: they should
# cost next to nothing), and a running shot (the goalkeeper's, YES). For
# each stage: the game's and the X server's share of a core,
# the frames shown per second (a preloaded swap logger notes every frame),
# resident memory; and the start-up time: process start to the first drawn
# frame. (The frames after Return on the instructions are timed in-process
# by flickpit_bench_frame.)
# Usage: game_stages.sh <flickpit binary> <run folder> <swap logger .so> [<label>]
set -u
BIN="$1"; RUN="$2"; SWAP_SO="$3"; LABEL="${4:-game}"
SECONDS_MEASURED="${CPU_SECONDS:-8}"
source "$(dirname "$0")/../tests/blackbox/common.sh" "$BIN" "$RUN"
SWAPS="$SCRATCH/swaps"

# A private virtual display on a free number (the server picks it), so that
# its server's share can be read too.
exec {DISPLAY_FD}>"$SCRATCH/display"
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
exec {DISPLAY_FD}>&-
trap 'stop_game; kill -KILL $XVFB_PID 2>/dev/null; rm -rf "$SCRATCH"' EXIT
for _ in $(seq 40); do [ -s "$SCRATCH/display" ] && break; sleep 0.25; done
export DISPLAY=":$(head -n 1 "$SCRATCH/display")"
for _ in $(seq 40); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.25; done

HZ=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
frames() { wc -l <"$SWAPS" 2>/dev/null || echo 0; }
memory() { awk '/^VmRSS|^VmHWM/ {printf "%s %d MiB  ", $1, $2 / 1024}' "/proc/$GAME_PID/status"; }

measure() {
  local stage="$1" secs="$2" g0 x0 f0 g1 x1 f1 t0 t1
  g0=$(cpu_ticks "$GAME_PID"); x0=$(cpu_ticks "$XVFB_PID"); f0=$(frames); t0=$(now_ms)
  sleep "$secs"
  g1=$(cpu_ticks "$GAME_PID"); x1=$(cpu_ticks "$XVFB_PID"); f1=$(frames); t1=$(now_ms)
  awk -v l="$LABEL" -v s="$stage" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v f=$((f1 - f0)) \
      -v hz="$HZ" -v d=$((t1 - t0)) -v m="$(memory)" 'BEGIN { d /= 1000
        printf "%-9s %-10s game %.3f cores, X server %.2f cores, %4.0f frames/s; %s\n",
               l, s, g / hz / d, x / hz / d, f / d, m }'
}

# The overview camera's view of a pitch-local point in the 1024 x 768
# window (as tests/blackbox/first_shot.sh).
screen_point() {
  awk -v x="$1" -v y="$2" -v z="$3" 'BEGIN {
    cy = 15000; cz = -35000; len = sqrt(cy * cy + cz * cz)
    fy = -cy / len; fz = -cz / len; uy = fz; uz = -fy
    dx = x * 300; dy = y - cy; dz = z * 400 - cz
    xc = -dx; yc = dy * uy + dz * uz; zc = dy * fy + dz * fz
    t = sin(3.14159265 / 8) / cos(3.14159265 / 8)
    printf "%d %d\n", (xc / (zc * t * 1024 / 768) + 1) / 2 * 1024, (1 - yc / (zc * t)) / 2 * 768 }'
}

# A quiet moment before a still screen is measured: the frames that follow
# a key are drawn, and the first pictures and sounds loaded.
SETTLE=3

t_start=$(now_ms)
start_game LD_PRELOAD="$SWAP_SO" SWAP_LOG="$SWAPS"
win=$(wait_window FlickpitArena 90) || { echo "no game window"; cat "$SCRATCH/stderr"; exit 1; }
sleep "$SETTLE"
first=$(head -n 1 "$SWAPS")
measure language "$SECONDS_MEASURED"
send_key "$win" Return; sleep "$SETTLE"
measure players "$SECONDS_MEASURED"
send_key "$win" Return; sleep "$SETTLE"   # two players
measure instruct "$SECONDS_MEASURED"
send_key "$win" Return; sleep 5
measure kick-off "$SECONDS_MEASURED"
# The home goalkeeper: its question.
read -r px py < <(screen_point 0 20 -38)
xdotool mousemove --window "$win" "$px" "$py"; sleep 1
xdotool click --window "$win" 1; sleep "$SETTLE"
measure question "$SECONDS_MEASURED"
send_key "$win" y; sleep 8
send_key "$win" space; sleep 0.5
send_key "$win" space; sleep 0.3
measure shot 1.5
sleep 8
measure after-shot 2
echo "$LABEL start-up: first drawn frame $((first - t_start)) ms after the process started"
key_until_exit "$win" Escape 30
