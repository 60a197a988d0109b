# Shared by the black-box tests: a scratch copy of the game's working
# folder next to a link to the media, and the game started there under a
# watchdog; the helpers that watch it are tests/support/window_helpers.sh.
# Usage: source common.sh <flickpit binary> <run folder> [<send_close_request>]
set -u
GAME_BIN="$1"
RUN_SRC="$2"
CLOSE_TOOL="${3:-}"
SCRATCH="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/../support/window_helpers.sh"
trap 'stop_game; rm -rf "$SCRATCH"' EXIT

# What a game run there kept (its logs, the choices made on the start
# screens) is left out: every test starts as on a first start.
cp -r "$RUN_SRC" "$SCRATCH/run"
rm -f "$SCRATCH"/run/*.log "$SCRATCH/run/start.cfg"
ln -s "$(cd "$RUN_SRC/../media" && pwd)" "$SCRATCH/media"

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
  rm -f "$SCRATCH"/run/*.log "$SCRATCH/run/start.cfg"
}

# A private copy of the media in place of the link, for tests that damage
# them.
copy_media() {
  rm -rf "$SCRATCH/media"
  cp -r "$RUN_SRC/../media" "$SCRATCH/media"
}
