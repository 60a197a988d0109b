# Shared by the install tests: a scratch folder, installing into a scratch
# prefix, and starting the installed game; the helpers that watch it are
# tests/support/window_helpers.sh. Every wait is bounded; a game still
# running when a test ends is killed with SIGKILL.
set -u
SCRATCH="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/../support/window_helpers.sh"
trap 'stop_game; rm -rf "$SCRATCH"' EXIT

APP_ID=org.flickpitarena.FlickpitArena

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

# Starts a command, waits for the window "FlickpitArena" and ends the game
# with Escape; checks the exit code 0. Sets WINDOW_SIZE (e.g. 1024x768).
play_and_escape() {   # folder, command...
  start_in "$@"
  local win
  win=$(wait_window FlickpitArena 90) || { stop_game; fail "no window named FlickpitArena appeared"; }
  WINDOW_SIZE=$(xdotool getwindowgeometry "$win" 2>/dev/null | sed -n 's/^ *Geometry: //p')
  key_until_exit "$win" Escape 90
  [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Escape, expected 0"
}
