# Shared by the black-box tests: a scratch copy of the game's working
# folder next to a link to the media, and helpers to watch the game.
# Usage: source common.sh <flickpit binary> <run folder> [<send_close_request>]
set -u
GAME_BIN="$1"
RUN_SRC="$2"
CLOSE_TOOL="${3:-}"
SCRATCH="$(mktemp -d)"
# SIGKILL: SDL turns SIGTERM into a quit event that nobody reads while a
# message box is open or the game hangs.
trap 'stop_game; rm -rf "$SCRATCH"' EXIT

# Kills the game and its watchdog, if started (never pid 0: that would be
# the whole process group, ctest included).
stop_game() {
  local pid
  for pid in ${GAME_PID:-} ${WATCHDOG_PID:-}; do
    [ "$pid" -gt 0 ] 2>/dev/null && kill -KILL "$pid" 2>/dev/null
  done
  GAME_PID=""; WATCHDOG_PID=""
}
cp -r "$RUN_SRC" "$SCRATCH/run"
rm -f "$SCRATCH"/run/*.log
ln -s "$(cd "$RUN_SRC/../media" && pwd)" "$SCRATCH/media"

fail() { echo "FAIL: $*"; [ -f "$SCRATCH/stderr" ] && sed 's/^/  stderr: /' "$SCRATCH/stderr" | tail -20; exit 1; }

# Starts the game in the scratch folder (extra arguments: environment
# settings for it, e.g. DISPLAY=). A watchdog kills it with SIGKILL after
# GAME_BOUND seconds (default 120), so that a hang fails the test (exit
# code 137) instead of stalling the test run.
start_game() {
  (cd "$SCRATCH/run" && exec env "$@" "$GAME_BIN" >"$SCRATCH/stdout" 2>"$SCRATCH/stderr") &
  GAME_PID=$!
  (sleep "${GAME_BOUND:-120}"; kill -KILL "$GAME_PID") >/dev/null 2>&1 &
  WATCHDOG_PID=$!
  disown "$WATCHDOG_PID"   # no "Killed" notice when it is stopped
}

# Starts a fresh scratch copy of the game's folder for the next case of a
# table-driven test (the previous game must have ended).
fresh_scratch() {
  stop_game
  rm -rf "$SCRATCH/run" "$SCRATCH/stdout" "$SCRATCH/stderr"
  cp -r "$RUN_SRC" "$SCRATCH/run"
  rm -f "$SCRATCH"/run/*.log
}

# A private copy of the media in place of the link, for tests that damage
# them.
copy_media() {
  rm -rf "$SCRATCH/media"
  cp -r "$RUN_SRC/../media" "$SCRATCH/media"
}

# Waits for a window whose whole title matches; prints its id.
wait_window() {
  local title="$1" secs="${2:-60}" id=""
  for _ in $(seq $((secs * 4))); do
    id=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.25
  done
  return 1
}

# Waits for the game to end; sets EXIT_CODE (124 on time-out).
wait_exit() {
  local secs="${1:-60}"
  EXIT_CODE=124
  for _ in $(seq $((secs * 4))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"; EXIT_CODE=$?; return 0
    fi
    sleep 0.25
  done
}

# Waits for a message box by its title; prints its id. (The box's title is
# a UTF-8 property that xdotool does not read, xwininfo does.)
wait_box() {
  local title="$1" secs="${2:-60}" id=""
  for _ in $(seq $((secs * 4))); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"${title}\":" | awk '{print $1}' | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.25
  done
  return 1
}

# Sends a key until the game has ended (a key sent while the game is still
# setting up is lost); sets EXIT_CODE (124 on time-out).
key_until_exit() {
  local id="$1" key="$2" secs="${3:-60}"
  EXIT_CODE=124
  for _ in $(seq $((secs / 2))); do
    send_key "$id" "$key" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8; do
      if ! kill -0 "$GAME_PID" 2>/dev/null; then
        wait "$GAME_PID"; EXIT_CODE=$?; return 0
      fi
      sleep 0.25
    done
  done
}

send_key() {
  local id="$1" key="$2"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key "$key"
}
