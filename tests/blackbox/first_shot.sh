#!/usr/bin/env bash
# A player's first shot in the real game, driven with xdotool: the language
# screen, Right, Return, Return (two players), Return, a click on the home
# side's centre-back "cStopper", Space, Space, the shot, Escape. The game must end with code 0;
# a screenshot of the whole screen is kept at every stage.
source "$(dirname "$0")/common.sh" "$@"

ARTIFACTS="$(dirname "$GAME_BIN")/test-artifacts"
mkdir -p "$ARTIFACTS"
shot() { import -window root "$ARTIFACTS/blackbox-first-shot-$1.png" 2>/dev/null || true; }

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
