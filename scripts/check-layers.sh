#!/usr/bin/env bash
# The match is a model that knows nothing of what shows and sounds it, nor
# of the input: no file of match/, motion/ or rules/ may include a file of
# app/, hud/, sound/, input/, ai/ or net/, nor platform/ beyond its clock.
# And the model's code reaches its own match only, never the shown one
# (Match::shown() and the shared names of match/MatchState.h are for the
# code that serves the players): a copy of a match must not write into the
# match on screen. Prints every offence and fails on any.
set -uo pipefail
cd "$(dirname "$0")/.."
model=(match motion rules guide)
mapfile -t files < <(find "${model[@]}" -name '*.h' -o -name '*.cpp' | sort)
status=0

offences=$(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(app|hud|sound|input|ai|net)/' \
    "${files[@]}"; grep -HnP '^\s*#\s*include\s*"platform/(?!Clock\.h")' "${files[@]}")
if [ -n "$offences" ]; then
    echo "The model includes the view, the input or the window:"
    printf '%s\n' "$offences" | sort -u | sed 's/^/  /'
    status=1
fi

# The shared names of the shown match are defined in match/MatchState.cpp
# and match/Match.cpp, which are allowed to name them.
shown=$(grep -HnP '\bMatch::shown\b|(?<![.>\w])(gamePhase|timeStep|keeperDefends|cameraHome|defensiveMove|matchOver)\b|MatchState\.h' \
    "${files[@]}" | grep -vE '^match/(MatchState|Match)\.(h|cpp):' |
    grep -vE '^[^:]+:[0-9]+:[[:space:]]*//')
if [ -n "$shown" ]; then
    echo "The model reaches the shown match instead of its own:"
    printf '%s\n' "$shown" | sed 's/^/  /'
    status=1
fi

[ $status -eq 0 ] && echo "The model (${model[*]}) includes no view, input or window, and reaches its own match only."
exit $status
