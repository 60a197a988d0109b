#!/usr/bin/env bash
# CPU share of the game (and of the X server drawing its frames) on the
# language screen, the kick-off scene and during a shot, each measured over
# a few seconds of the real game on a private Xvfb with Mesa's software GL.
# Usage: cpu_share.sh <flickpit binary> <run folder> <swap counter .so> [<label>]
# Prints one line per stage: the game's and the X server's share of a core
# and the frames shown per second (counted by the preloaded swap counter).
set -u
BIN="$1"; RUN="$2"; SWAP_SO="$3"; LABEL="${4:-game}"
SECONDS_MEASURED="${CPU_SECONDS:-8}"
source "$(dirname "$0")/../tests/blackbox/common.sh" "$BIN" "$RUN"
SWAPS="$SCRATCH/swaps"

# A private virtual display, so that its server's share can be read too.
DISPLAY_NUM=$((200 + RANDOM % 600))
Xvfb ":$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
trap 'stop_game; kill -KILL $XVFB_PID 2>/dev/null; rm -rf "$SCRATCH"' EXIT
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 40); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.25; done

HZ=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Prints the cores used by the game and the server over SECONDS_MEASURED.
swaps() { tr -d ' ' <"$SWAPS" 2>/dev/null || echo 0; }
measure() {
  local stage="$1" g0 x0 f0 g1 x1 f1 t0 t1
  g0=$(cpu_ticks "$GAME_PID"); x0=$(cpu_ticks "$XVFB_PID"); f0=$(swaps); t0=$(date +%s.%N)
  sleep "$SECONDS_MEASURED"
  g1=$(cpu_ticks "$GAME_PID"); x1=$(cpu_ticks "$XVFB_PID"); f1=$(swaps); t1=$(date +%s.%N)
  awk -v l="$LABEL" -v s="$stage" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v f=$((f1 - f0)) \
      -v hz="$HZ" -v t0="$t0" -v t1="$t1" 'BEGIN { d = t1 - t0
        printf "%-7s %-9s game %.2f cores, X server %.2f cores, %5.0f frames/s (%.1f s)\n",
               l, s, g / hz / d, x / hz / d, f / d, d }'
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

start_game LD_PRELOAD="$SWAP_SO" SWAP_COUNT_FILE="$SWAPS"
win=$(wait_window FlickpitArena 90) || { echo "no game window"; exit 1; }
sleep 3
measure language
send_key "$win" Return; sleep 1
send_key "$win" Return; sleep 5
measure kick-off
read -r px py < <(screen_point 9 100 -30)
xdotool mousemove --window "$win" "$px" "$py"; sleep 1
xdotool click --window "$win" 1; sleep 8
send_key "$win" space; sleep 0.5
send_key "$win" space; sleep 0.3
CPU_SECONDS_SAVED=$SECONDS_MEASURED; SECONDS_MEASURED=3
measure shot
SECONDS_MEASURED=$CPU_SECONDS_SAVED
key_until_exit "$win" Escape 30
