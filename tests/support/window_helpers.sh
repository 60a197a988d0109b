# Helpers for the tests that run the real game: wait for its window or a
# message box, send it keys, wait for it to end, stop it. Sourcing this
# file only defines functions; the sourcing script sets SCRATCH (a scratch
# folder holding the game's stdout and stderr) and GAME_PID (the game's
# process), and WATCHDOG_PID if a watchdog bounds the game. Every wait is
# bounded. A script that sets ARTIFACTS (a folder) keeps pictures of the
# screen there with save_screen.

# Prints the failure and the end of the game's stderr, and exits 1.
fail() {
  echo "FAIL: $*"
  [ -s "$SCRATCH/stderr" ] && sed 's/^/  stderr: /' "$SCRATCH/stderr" | tail -20
  exit 1
}

# Kills the game and its watchdog with SIGKILL, if started, and forgets
# them; a game started in a process group of its own goes with the whole
# group (a launcher and the dialog it opened). SIGKILL: SDL turns SIGTERM
# into a quit event that nobody reads while a message box is open or the
# game hangs. Never pid 0: that would be the whole process group, ctest
# included.
stop_game() {
  local pid
  for pid in ${GAME_PID:-} ${WATCHDOG_PID:-}; do
    [ "$pid" -gt 0 ] 2>/dev/null || continue
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
  done
  [ "${GAME_PID:-0}" -gt 0 ] 2>/dev/null && wait "$GAME_PID" 2>/dev/null
  GAME_PID=""; WATCHDOG_PID=""
}

# Runs a command every quarter second until it prints something, while
# the game runs: poll_for <seconds> <command...>. Prints the first line and
# succeeds; fails when the game has ended or the time is up.
poll_for() {
  local secs="$1" found=""; shift
  for _ in $(seq $((secs * 4))); do
    found=$("$@" | head -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.25
  done
  return 1
}

# The ids of the windows whose whole title is $1.
windows_titled() {
  xdotool search --name "^$1\$" 2>/dev/null
}

# The ids of the message boxes titled $1. (The box's title is a UTF-8
# property that xdotool does not read, xwininfo does.)
boxes_titled() {
  xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk '{print $1}'
}

# Waits for a window whose whole title matches; prints its id.
wait_window() {
  poll_for "${2:-60}" windows_titled "$1"
}

# Waits for a message box by its title; prints its id.
wait_box() {
  poll_for "${2:-60}" boxes_titled "$1"
}

# Waits until no message box titled $1 is left; fails when the time is up.
wait_no_box() {
  local secs="${2:-30}"
  for _ in $(seq $((secs * 4))); do
    [ -z "$(boxes_titled "$1")" ] && return 0
    sleep 0.25
  done
  return 1
}

# True once the game has ended: sets EXIT_CODE to its exit code and
# forgets it.
game_ended() {
  kill -0 "$GAME_PID" 2>/dev/null && return 1
  wait "$GAME_PID"; EXIT_CODE=$?; GAME_PID=""
}

# Waits for the game to end; sets EXIT_CODE (124 on time-out, and the game
# is killed).
wait_exit() {
  local secs="${1:-60}"
  EXIT_CODE=124
  for _ in $(seq $((secs * 4))); do
    game_ended && return 0
    sleep 0.25
  done
  stop_game
}

# Sends a key until the game has ended (a key sent while the game is still
# setting up is lost); sets EXIT_CODE (124 on time-out, and the game is
# killed).
key_until_exit() {
  local id="$1" key="$2" secs="${3:-60}"
  EXIT_CODE=124
  for _ in $(seq $((secs / 2))); do
    send_key "$id" "$key" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8; do
      game_ended && return 0
      sleep 0.25
    done
  done
  stop_game
}

# Focuses the window and sends it one key (xdotool's key names).
send_key() {
  local id="$1" key="$2"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key "$key"
}

# Keeps a picture of the whole screen as $ARTIFACTS/<name>.png (nothing
# without ARTIFACTS).
save_screen() {
  [ -n "${ARTIFACTS:-}" ] || return 0
  mkdir -p "$ARTIFACTS"
  import -window root "$ARTIFACTS/$1.png" 2>/dev/null || true
}

# Where a pitch-local point (x y z) shows in the 1024 x 768 window ("x y"
# in pixels), seen from the overview camera at (0, 15000, -35000) looking at
# the centre with the engine's default 45 degree field of view. The pitch scales x by 300 and z
# by 400; the camera's right is world -x, its up (0, 0.919, 0.394).
screen_point() {
  awk -v x="$1" -v y="$2" -v z="$3" 'BEGIN {
    cy = 15000; cz = -35000; len = sqrt(cy * cy + cz * cz)
    fy = -cy / len; fz = -cz / len            # forward
    uy = fz; uz = -fy                          # up
    dx = x * 300; dy = y - cy; dz = z * 400 - cz
    xc = -dx; yc = dy * uy + dz * uz; zc = dy * fy + dz * fz
    t = sin(3.14159265 / 8) / cos(3.14159265 / 8)
    px = (xc / (zc * t * 1024 / 768) + 1) / 2 * 1024
    py = (1 - yc / (zc * t)) / 2 * 768
    printf "%d %d\n", px, py }'
}
