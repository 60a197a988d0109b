#!/usr/bin/env bash
# A player's first shot in the real game, driven with xdotool: the language
# screen, Right, Return, Return (two players), Return, a click on the home
# side's centre-back "cStopper", Space, Space, the shot, Escape. The game must end with code 0;
# a screenshot of the whole screen is kept at every stage.
source "$(dirname "$0")/common.sh" "$@"

ARTIFACTS="$(dirname "$GAME_BIN")/test-artifacts"
mkdir -p "$ARTIFACTS"
shot() { import -window root "$ARTIFACTS/blackbox-first-shot-$1.png" 2>/dev/null || true; }

# Where a pitch-local point shows in the 1024 x 768 window, seen from the
# overview camera at (0, 15000, -35000) looking at the centre with the
# engine's default 45 degree field of view. The pitch scales x by 300 and z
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

start_game
win=$(wait_window FlickpitArena 90) || fail "no window named FlickpitArena appeared"
sleep 3
shot 1-language
send_key "$win" Right; sleep 1
shot 2-english
send_key "$win" Return; sleep 2
shot 3-players
send_key "$win" Return; sleep 1
shot 4-instructions
grep -qxF "mode=two" "$SCRATCH/run/start.cfg" || fail "two players are not kept in start.cfg"
send_key "$win" Return; sleep 4
shot 5-kickoff
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before the match"

# cStopper stands at pitch-local (9, 0, -30); aim at its chest.
read -r px py < <(screen_point 9 100 -30)
xdotool mousemove --window "$win" "$px" "$py"; sleep 1
shot 6-card
xdotool click --window "$win" 1; sleep 8
shot 7-aim
send_key "$win" space; sleep 1
shot 8-power
send_key "$win" space; sleep 1
shot 9-running
sleep 6
shot 10-at-rest
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the shot"

key_until_exit "$win" Escape 60; code=$EXIT_CODE
[ "$code" = 0 ] || fail "exit code $code after Escape, expected 0"
echo "PASS: played a shot in window $win (pointer at $px,$py); Escape ended the game with code 0"
