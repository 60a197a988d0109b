# Shared by the install tests: a scratch folder, installing into a scratch
# prefix, and starting the installed game; the helpers that watch it are
# tests/support/window_helpers.sh. Every wait is bounded; a game still
# running when a test ends is killed with SIGKILL.
set -u
SCRATCH="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/../support/window_helpers.sh"
MOUNTS=()
trap 'stop_game; unmount_scratch; rm -rf "$SCRATCH"' EXIT

APP_ID=org.flickpitarena.FlickpitArena

# Installs the build in $1 under the prefix $2 as `cmake --install` does.
install_into() {
  "${CMAKE_COMMAND:-cmake}" --install "$1" --prefix "$2" >"$SCRATCH/install.log" 2>&1 \
    || { cat "$SCRATCH/install.log"; fail "cmake --install $1 --prefix $2 failed"; }
}

# Builds the Debian package of the build in $1 as cpack does, in the
# scratch folder; sets DEB to the .deb of this machine's architecture.
build_deb() {
  "${CPACK_COMMAND:-cpack}" -G DEB --config "$1/CPackConfig.cmake" -B "$SCRATCH/package" \
    >"$SCRATCH/cpack.log" 2>&1 || { cat "$SCRATCH/cpack.log"; fail "cpack -G DEB failed"; }
  local debs=("$SCRATCH"/package/flickpit-arena_*_"$(dpkg --print-architecture)".deb)
  [ -f "${debs[0]}" ] || fail "no flickpit-arena_*.deb written: $(ls "$SCRATCH/package")"
  DEB="${debs[0]}"
}

# Every file under a folder with its type, size, mode and time stamp.
snapshot() {
  find "$1" -printf '%P %y %s %m %T@ %l\n' | sort
}

# Starts a command in the background in a folder, in a process group of
# its own (with whatever it starts, such as the launcher's error dialog):
# start_in <folder> <command...>. A watchdog kills the group with SIGKILL
# after GAME_BOUND seconds (default 120), so that a hang fails the test.
start_in() {
  local dir="$1"; shift
  (cd "$dir" && exec setsid "$@" >"$SCRATCH/stdout" 2>"$SCRATCH/stderr") &
  GAME_PID=$!
  (sleep "${GAME_BOUND:-120}"; kill -KILL -- "-$GAME_PID") >/dev/null 2>&1 &
  WATCHDOG_PID=$!
  disown "$WATCHDOG_PID"   # no "Killed" notice when it is stopped
}

# Mounts a small tmpfs of its own at a folder (made if missing), unmounted
# when the test ends: mount_scratch <folder> <size, e.g. 2m>. Needs root;
# a test without root skips with code 77.
mount_scratch() {
  [ "$(id -u)" = 0 ] || { echo "SKIP: mounting a scratch file system needs root"; exit 77; }
  mkdir -p "$1"
  mount -t tmpfs -o "size=$2,mode=755" tmpfs "$1" || fail "cannot mount a tmpfs at $1"
  MOUNTS+=("$1")
}

# Makes a scratch mount read-only, or writable again: remount_scratch <folder> ro|rw
remount_scratch() {
  mount -o "remount,$2" "$1" || fail "cannot remount $1 $2"
}

# Fills a scratch mount to the last byte.
fill_scratch() {
  dd if=/dev/zero of="$1/filler" bs=4k >/dev/null 2>&1
  [ "$(df --output=avail "$1" | tail -1 | tr -d ' ')" = 0 ] || fail "$1 is not full"
}

unmount_scratch() {
  local m
  for m in "${MOUNTS[@]}"; do
    umount "$m" 2>/dev/null || umount -l "$m"
  done
  MOUNTS=()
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

# The player's folder of an installed game in $PREFIX on a scratch tmpfs
# of its own (mount_scratch), with HOME and XDG_DATA_HOME in the scratch
# folder: sets PLAYER and LAUNCHER, and ELSEWHERE, a folder to start from.
player_on_scratch_mount() {   # build folder, size
  PREFIX="$SCRATCH/prefix"
  install_into "$1" "$PREFIX"
  LAUNCHER="$PREFIX/games/flickpit-arena"
  export HOME="$SCRATCH/home" XDG_DATA_HOME="$SCRATCH/xdg"
  PLAYER="$XDG_DATA_HOME/flickpit-arena"
  ELSEWHERE="$SCRATCH/elsewhere"
  mkdir -p "$HOME" "$ELSEWHERE"
  mount_scratch "$PLAYER" "$2"
}

# Starts the launcher and waits for the game's window; sets WIN to its id.
start_game_window() {
  start_in "$ELSEWHERE" "$LAUNCHER"
  WIN=$(wait_window FlickpitArena 90) || { stop_game; fail "no window named FlickpitArena appeared"; }
}

# Presses Print Screen in the debug keys of a window until the game
# answers (answer: a command that succeeds once it has): "k" switches the
# debug keys to polling, then Print Screen is held for less than the half
# second the game waits between two screenshots. "k" is sent again after
# three presses without an answer, in case the game was not reading keys
# yet. print_screen <window> <seconds> <answer...>
print_screen() {
  local win="$1" secs="$2" presses=0; shift 2
  local end=$((SECONDS + secs))
  while [ "$SECONDS" -lt "$end" ]; do
    [ $((presses % 3)) = 0 ] && send_key "$win" k
    presses=$((presses + 1))
    xdotool windowfocus "$win" 2>/dev/null
    xdotool keydown Print; sleep 0.4; xdotool keyup Print
    for _ in 1 2 3 4 5 6 7 8; do
      "$@" && return 0
      sleep 0.25
    done
  done
  return 1
}

# Sends a key until the game answers (answer: a command that succeeds once
# it has), as print_screen does: a key sent while the game is still
# setting up is lost. press_until <window> <key> <seconds> <answer...>
press_until() {
  local win="$1" key="$2" secs="$3"; shift 3
  local end=$((SECONDS + secs))
  while [ "$SECONDS" -lt "$end" ]; do
    send_key "$win" "$key"
    for _ in $(seq 16); do
      "$@" && return 0
      sleep 0.25
    done
  done
  return 1
}

# Succeeds once the game's stderr has told n times that the choices made
# on the start screens cannot be kept: told_choices_not_kept <n>
told_choices_not_kept() {
  [ "$(grep -c '^Start screens: .* cannot be written' "$SCRATCH/stderr")" -ge "$1" ]
}

# The screenshots in a folder, one name a line.
screenshots_in() {
  (cd "$1" && ls -d screenshot_* 2>/dev/null)
}

# Succeeds once a folder holds n screenshots: has_screenshots <folder> <n>
has_screenshots() {
  [ "$(screenshots_in "$1" | wc -l)" -ge "$2" ]
}

# Succeeds once the game's stderr tells of a screenshot not written.
told_screenshot_failure() {
  grep -q "^Screenshot: .* could not be written" "$SCRATCH/stderr"
}
