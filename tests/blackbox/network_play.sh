#!/usr/bin/env bash
# Two games on one display play over the loopback: one started with
# --host PORT, the other with --join 127.0.0.1:PORT. After Return on each
# language screen both reach the kick-off, the host shows the address it
# waits on first. While the host is to kick off and nobody does anything,
# the one who joined draws no frame and uses little of a processor (every
# buffer swap is noted by a preloaded logger, bench/swap_counter.c); the
# host's pick is drawn on it as it comes. The host flicks the figure, and
# while the shot runs the one who joined is killed: within the bound the host says the connection was
# lost, on the network screen over the players screen, and quits with code
# 0 on Escape (back to the players screen) and Escape. Screenshots of
# every stage.
source "$(dirname "$0")/common.sh" "$@"

ARTIFACTS="$(dirname "$GAME_BIN")/test-artifacts"
PORT=$((30000 + $$ % 20000))
# The other computer is noticed gone within seconds; this is the bound.
GONE_BOUND=15

# A screen at rest shows no frame for this long; a change is drawn within
# the answer bound; a window at rest uses at most this share of a core.
QUIET_SECONDS=1.2
SETTLE_BOUND=10
ANSWER_BOUND=3
CPU_SECONDS=3
MOST_RESTING_CPU_PERCENT=15
SWAP_SO="$SCRATCH/swap_counter.so"
JOIN_SWAPS="$SCRATCH/join-swaps"
gcc -O2 -shared -fPIC -o "$SWAP_SO" "$(dirname "$0")/../../bench/swap_counter.c" -ldl ||
  fail "the swap logger cannot be built"
: >"$JOIN_SWAPS"
join_frames() { wc -l <"$JOIN_SWAPS"; }

# Waits until the one who joined shows no frame for QUIET_SECONDS.
expect_join_rests() {
  local stage="$1" before after
  for _ in $(seq "$SETTLE_BOUND"); do
    before=$(join_frames); sleep "$QUIET_SECONDS"; after=$(join_frames)
    [ "$after" = "$before" ] && { echo "$stage: no frame for ${QUIET_SECONDS} s"; return 0; }
  done
  fail "$stage: the one who joined draws on and on ($((after - before)) frames in ${QUIET_SECONDS} s)"
}

# The processor time (user and system) of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

JOIN_RUN="$SCRATCH/join-run"
cp -r "$RUN_SRC" "$JOIN_RUN"
rm -f "$JOIN_RUN"/*.log "$JOIN_RUN/start.cfg"
JOIN_PID=""
stop_join() { [ -n "$JOIN_PID" ] && kill -KILL "$JOIN_PID" 2>/dev/null; JOIN_PID=""; }
trap 'stop_join; stop_game; rm -rf "$SCRATCH"' EXIT

shot() {
  mkdir -p "$ARTIFACTS"
  xdotool windowraise "$2" 2>/dev/null
  sleep 0.5
  import -window "$2" "$ARTIFACTS/blackbox-network-$1.png" 2>/dev/null || true
}

log_says() {
  grep -F "$2" "$1" 2>/dev/null
}

wait_log() {
  local log="$1" text="$2" secs="$3"
  for _ in $(seq $((secs * 4))); do
    log_says "$log" "$text" >/dev/null && return 0
    sleep 0.25
  done
  return 1
}

start_game_with() {
  (cd "$SCRATCH/run" && exec "$GAME_BIN" "$@" >"$SCRATCH/stdout" 2>"$SCRATCH/stderr") &
  GAME_PID=$!
  (sleep 240; kill -KILL "$GAME_PID") >/dev/null 2>&1 &
  WATCHDOG_PID=$!
  disown "$WATCHDOG_PID"
}

start_game_with --host "$PORT"
host=$(wait_window FlickpitArena 90) || fail "the host's window did not appear"
send_key "$host" Return
wait_log "$SCRATCH/run/ogre.log" "Network: hosting on port $PORT" 20 ||
  fail "the host does not host on port $PORT"
sleep 1
shot 1-host-waits "$host"

(cd "$JOIN_RUN" && exec env LD_PRELOAD="$SWAP_SO" SWAP_LOG="$JOIN_SWAPS" \
  "$GAME_BIN" --join "127.0.0.1:$PORT" >"$SCRATCH/join-stdout" 2>"$SCRATCH/join-stderr") &
JOIN_PID=$!
join=""
for _ in $(seq 360); do
  join=$(windows_titled FlickpitArena | grep -vx "$host" | head -n 1)
  [ -n "$join" ] && break
  sleep 0.25
done
[ -n "$join" ] || fail "the second window did not appear"
send_key "$join" Return

wait_log "$SCRATCH/run/ogre.log" "Network: the match begins; this computer plays OpenGL" 30 ||
  fail "the host's match did not begin"
wait_log "$JOIN_RUN/ogre.log" "Network: the match begins; this computer plays Direct-X" 30 ||
  fail "the joiner's match did not begin"
echo "both computers are at the kick-off"
sleep 2
shot 2-host-kick-off "$host"
shot 3-join-kick-off "$join"

# The host is to kick off and does nothing: the one who joined rests.
expect_join_rests "the one who joined, waiting for the host's kick-off"
frames_before=$(join_frames)
ticks_before=$(cpu_ticks "$JOIN_PID")
sleep "$CPU_SECONDS"
ticks_after=$(cpu_ticks "$JOIN_PID")
frames_after=$(join_frames)
cpu_percent=$(( (ticks_after - ticks_before) * 100 / ($(getconf CLK_TCK) * CPU_SECONDS) ))
echo "the one who joined, waiting: $((frames_after - frames_before)) frames and" \
     "${cpu_percent}% of a core in ${CPU_SECONDS} s"
[ "$frames_after" = "$frames_before" ] ||
  fail "the one who joined drew $((frames_after - frames_before)) frames while nothing came"
[ "$cpu_percent" -le "$MOST_RESTING_CPU_PERCENT" ] ||
  fail "the one who joined used ${cpu_percent}% of a core while waiting"

# The host kicks off: a figure of its side picked, aimed as it stands and
# flicked; the one who joined is killed while the shot runs.
read -r px py < <(screen_point 9 100 -30)
xdotool windowraise "$host" 2>/dev/null
xdotool windowfocus --sync "$host" 2>/dev/null
xdotool mousemove --window "$host" "$px" "$py"; sleep 1
frames_before=$(join_frames)
xdotool click --window "$host" 1
for _ in $(seq $((ANSWER_BOUND * 4))); do
  [ "$(join_frames)" -gt "$frames_before" ] && break
  sleep 0.25
done
[ "$(join_frames)" -gt "$frames_before" ] ||
  fail "the host's pick was not drawn on the other window within $ANSWER_BOUND s"
echo "the host's pick was drawn on the other window"
sleep 8
send_key "$host" space; sleep 1
send_key "$host" space; sleep 0.5
shot 4-host-shot-running "$host"
kill -KILL "$JOIN_PID"
gone_at=$(date +%s)
wait_log "$SCRATCH/run/ogre.log" "Network: the other computer is gone" "$GONE_BOUND" ||
  fail "the host did not notice within $GONE_BOUND s that the other computer was gone"
echo "the host noticed after $(( $(date +%s) - gone_at )) s"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the host ended"
shot 5-host-lost "$host"

send_key "$host" Escape
sleep 1
shot 6-host-players-screen "$host"
key_until_exit "$host" Escape 30
[ "$EXIT_CODE" = 0 ] || fail "the host ended with code $EXIT_CODE, not 0"
echo "PASS: hosted, joined, kicked off on both; the lost computer noticed and the host quit with 0"
