#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs them: every logic test
# and every in-process window test (the whole matches and the endurance run
# included), then a whole scripted match under LeakSanitizer, which must
# report no leak that comes from the game's own code. Options:
# tests/sanitizers/.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT="$(pwd)"
export CCACHE_BASEDIR="$ROOT"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DFLICKPIT_SANITIZE=ON || exit 1
fi
cmake --build build-asan -j 2 || exit 1
cd build-asan

options() { grep -v '^#' "$ROOT/tests/sanitizers/$1" | grep -v '^$' | tr '\n' ':'; }
export ASAN_OPTIONS="$(options asan.options)"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0

echo "== sanitizers: logic tests"
# The computer's matches run four times slower here: three seeds of each
# pairing, from 2 : 2 (the plain build plays seventeen, two of them whole),
# and three seeds of each kind of match whose flicks the shot guide
# foresees (the plain build plays twenty).
env -u DISPLAY FLICKPIT_COMPUTER_SEEDS=3 FLICKPIT_COMPUTER_WHOLE=0 FLICKPIT_GUIDE_SEEDS=3 \
  ctest -L headless --output-on-failure -j 2 || status=1

# ctest starts the costliest tests first when it knows their cost, and a
# fresh build knows none: the longest whole match would start last and run
# alone at the end. Their cost is told before the run (ctest keeps the
# measured costs from then on).
cost=Testing/Temporary/CTestCostData.txt
mkdir -p Testing/Temporary && touch "$cost"
for t in 'Seeds/WholeMatchTest.PlaysToThreeGoalsAndTheCeremony/seed4' \
         'EveningTest.ASecondMatchPlaysToItsEnd'; do
  if ! grep -q "^$t " "$cost"; then
    { printf '%s 1 300\n' "$t"; cat "$cost"; } >"$cost.new" && mv "$cost.new" "$cost"
  fi
done

# The seed-3 whole match runs below, under LeakSanitizer as well.
echo "== sanitizers: window tests"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest -L window -j 2 --output-on-failure \
  -E '^blackbox[.]|WholeMatchTest.*/seed3( |$)' || status=1

echo "== sanitizers and leaks: a whole scripted match"
log="$(mktemp)"
ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=0/detect_leaks=1}" \
LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0" \
  timeout -s KILL 600 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ./tests/flickpit_window_tests --gtest_filter='Seeds/WholeMatchTest.*/seed3' >"$log" 2>&1
# A leak is the game's when a frame of its stack is in the game's sources.
ours=$(awk '/leak of/ {stack = $0; next} /^ +#[0-9]/ {stack = stack "\n" $0; next}
            /^$/ { if (stack ~ /\/(app|match|motion|input|rules|hud|sound|platform|ai|net)\/[A-Za-z]+\.cpp/) print stack; stack = "" }' "$log")
if ! grep -q '\[  PASSED  \] 1 test' "$log"; then
  echo "FAIL: the whole match did not pass under LeakSanitizer"; tail -30 "$log"; status=1
elif [ -n "$ours" ]; then
  echo "FAIL: leaks from the game's own code:"; echo "$ours"; status=1
else
  echo "PASS: no leak from the game's own code ($(grep -c 'leak of' "$log") reports, all from the libraries)"
fi
rm -f "$log"
exit $status
