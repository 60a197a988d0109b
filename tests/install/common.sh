# Shared by the install tests: a scratch folder, installing into a scratch
# prefix, and helpers to watch the installed game. Every wait is bounded;
# a game still running when a test ends is killed with SIGKILL (SDL
# swallows SIGTERM while a message box is open).
set -u
SCRATCH="$(mktemp -d)"
trap 'cleanup' EXIT
cleanup() {
  [ -n "${GAME_PID:-}" ] && kill -KILL "$GAME_PID" 2>/dev/null
  rm -rf "$SCRATCH"
}

APP_ID=org.flickpitarena.FlickpitArena

fail() {
  echo "FAIL: $*"
  [ -s "$SCRATCH/stderr" ] && sed 's/^/  stderr: /' "$SCRATCH/stderr" | tail -20
  exit 1
}

# Installs the build in $1 under the prefix $2 as `cmake --install` does.
install_into() {
  "${CMAKE_COMMAND:-cmake}" --install "$1" --prefix "$2" >"$SCRATCH/install.log" 2>&1 \
    || { cat "$SCRATCH/install.log"; fail "cmake --install $1 --prefix $2 failed"; }
}

# Every file under a folder with its type, size, mode and time stamp.
snapshot() {
  find "$1" -printf '%P %y %s %m %T@ %l\n' | sort
}

# Starts a command in the background in a folder: start_in <folder> <command...>
start_in() {
  local dir="$1"; shift
  (cd "$dir" && exec "$@" >"$SCRATCH/stdout" 2>"$SCRATCH/stderr") &
  GAME_PID=$!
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

# Ends the game with SIGKILL if it still runs, and forgets it.
kill_game() {
  kill -KILL "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
}

# Waits for the game to end; sets EXIT_CODE (124 on time-out, and the game
# is killed).
wait_exit() {
  local secs="${1:-60}"
  EXIT_CODE=124
  for _ in $(seq $((secs * 4))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"; EXIT_CODE=$?; GAME_PID=; return 0
    fi
    sleep 0.25
  done
  kill_game
}

# Sends a key until the game has ended (a key sent while the game is still
# setting up is lost); sets EXIT_CODE (124 on time-out, and the game is
# killed).
key_until_exit() {
  local id="$1" key="$2" secs="${3:-60}"
  EXIT_CODE=124
  for _ in $(seq $((secs / 2))); do
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
    xdotool key "$key" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8; do
      if ! kill -0 "$GAME_PID" 2>/dev/null; then
        wait "$GAME_PID"; EXIT_CODE=$?; GAME_PID=; return 0
      fi
      sleep 0.25
    done
  done
  kill_game
}

# Starts a command, waits for the window "FlickpitArena" and ends the game
# with Escape; checks the exit code 0. Sets WINDOW_SIZE (e.g. 1024x768).
play_and_escape() {   # folder, command...
  start_in "$@"
  local win
  win=$(wait_window FlickpitArena 90) || { kill_game; fail "no window named FlickpitArena appeared"; }
  WINDOW_SIZE=$(xdotool getwindowgeometry "$win" 2>/dev/null | sed -n 's/^ *Geometry: //p')
  key_until_exit "$win" Escape 90
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape, expected 0"
}
