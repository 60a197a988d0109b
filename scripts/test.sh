#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the logic tests
# directly, the tests that open the game's window under a virtual X
# display with software GL.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1
bash scripts/build.sh || exit 1
cd build
status=0
echo "== logic tests (no display)"
env -u DISPLAY ctest -L headless --output-on-failure -j 2 || status=1
# The in-process window tests drive the game with scripted input and may
# run two at a time; the black-box tests find the game's window by its
# title, so they run one at a time, after them.
echo "== window tests (virtual display)"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest -L window -E '^blackbox[.]' --output-on-failure -j 2 || status=1
echo "== black-box tests of the game (virtual display)"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest -L window -R '^blackbox[.]' --output-on-failure || status=1
echo "== installed game and Debian package (scratch prefix, virtual display)"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest -L install --output-on-failure || status=1
echo "== the same under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
bash "$(cd .. && pwd)/scripts/test-sanitizers.sh" || status=1
exit $status
