#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#
# Two builds: build/ is the game as it ships, build-asan/ the same code
# with AddressSanitizer and UndefinedBehaviorSanitizer. The logic tests run
# in both; the in-process window tests (scripted input, whole matches, the
# endurance run) run in the sanitizer build, which catches everything the
# plain one would and more; the black-box tests and the installed-game
# tests run the shipped binary. Last, a whole match under LeakSanitizer.
# First of all, scripts/check-layers.sh: the match's model includes nothing
# of the view or the input.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1
bash scripts/build.sh || exit 1
status=0
# -noreset: the server stays up between games. By default it resets each
# time its last client leaves, and a game that starts during the reset
# finds no display ("Couldn't open X display").
XVFB=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

echo "== the match apart from the view"
bash scripts/check-layers.sh || status=1

echo "== logic tests (no display)"
(cd build && env -u DISPLAY ctest -L headless --output-on-failure -j 2) || status=1

# The in-process window tests may run two at a time; the black-box tests
# find the game's window by its title, so they run one at a time.
# The sanitizer build compiles meanwhile, at the lowest priority: the
# black-box and install tests mostly wait on the game's windows.
export CCACHE_BASEDIR="$(pwd)"
(
  { [ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DFLICKPIT_SANITIZE=ON; } &&
    nice -n 19 cmake --build build-asan -j 2
) >build-asan.log 2>&1 &
asan_build=$!

echo "== black-box tests of the game (virtual display)"
(cd build && "${XVFB[@]}" ctest -L window -R '^blackbox[.]' --output-on-failure) || status=1
echo "== installed game and Debian package (scratch prefix, virtual display)"
(cd build && "${XVFB[@]}" ctest -L install --output-on-failure) || status=1

echo "== logic and window tests under AddressSanitizer and UndefinedBehaviorSanitizer; leaks"
# Whatever the early build could not do, test-sanitizers.sh builds again
# and reports.
wait "$asan_build" || tail -20 build-asan.log
bash scripts/test-sanitizers.sh || status=1
exit $status
