#!/usr/bin/env bash
# Regenerates the game's sound files in run/suoni/ from nothing but code:
#
#   atmosphere.mp3  crowd murmur, loops without a seam
#   goal.mp3        shouted "Gol!" from many throats over a crowd roar
#   kickoff.mp3     the referee's pea whistle
#   click.wav       the menu click
#   champions.mp3   our ceremony fanfare (MIDI rendered with fluidsynth)
#   itaAnthem.mid   Il Canto degli Italiani
#   engAnthem.mid   God Save the King
#
# Usage:  tools/sound/make-sounds.sh [path/to/flickpit_midi_maker]
#
# Without an argument the makers are taken from build/tools/sound/. The tone
# maker (flickpit_tone_maker) is looked for next to the MIDI maker. Build both
# with:  cmake --build build --target flickpit_midi_maker flickpit_tone_maker
#
# Needs sox, lame (it encodes the mp3s; sox itself only handles wav here),
# espeak-ng, fluidsynth and the soundfont /usr/share/sounds/sf2/TimGM6mb.sf2:
# Debian packages sox, lame, espeak-ng, fluidsynth, timgm6mb-soundfont.
# The output is repeatable: sox runs with a fixed seed and the "random"
# choices below come from a seeded $RANDOM.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
midi_maker="${1:-$repo/build/tools/sound/flickpit_midi_maker}"
tone_maker="$(dirname "$midi_maker")/flickpit_tone_maker"
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
out="$repo/run/suoni"

for tool in "$midi_maker" "$tone_maker"; do
  [[ -x "$tool" ]] || { echo "missing $tool (build it first)" >&2; exit 1; }
done
for cmd in sox lame espeak-ng fluidsynth; do
  command -v "$cmd" >/dev/null || { echo "missing $cmd" >&2; exit 1; }
done
[[ -f "$soundfont" ]] || { echo "missing $soundfont" >&2; exit 1; }

work="$(mktemp -d)"
# FLICKPIT_SOUND_KEEP=1 leaves the intermediate files for inspection.
if [[ -n "${FLICKPIT_SOUND_KEEP:-}" ]]; then echo "work files in $work"; else trap 'rm -rf "$work"' EXIT; fi
mkdir -p "$out"
RANDOM=1847
rate=44100
SOX="sox -R -q -V1"

# Random choices: they set R rather than print, because a $(...) subshell
# would reseed $RANDOM and the output would no longer be repeatable.
pick() { R=$(( $1 + RANDOM % ($2 - $1 + 1) )); }                 # integer in [lo, hi]
pick_seconds() { pick "$1" "$2"; R=$(printf '%d.%02d' $(( R / 100 )) $(( R % 100 ))); } # hundredths
pick_of() { local -n list=$1; pick 0 $(( ${#list[@]} - 1 )); R=${list[$R]}; }  # element

# Mono, 44.1 kHz mp3 of a wav.
to_mp3() { lame --quiet -m "${3:-m}" -b "${4:-96}" --resample 44.1 "$1" "$2"; }

# ---------------------------------------------------------------------------
# Anthems and the ceremony theme: our MIDI maker writes the notes.
"$midi_maker" ita "$out/itaAnthem.mid"
"$midi_maker" eng "$out/engAnthem.mid"
"$midi_maker" champions "$work/champions.mid"

# Render, then fold everything that rings past the last bar back onto the
# opening: the theme ends on the chord it starts with, so the loop is seamless.
fluidsynth -ni -q -g 0.45 -r $rate -F "$work/champions-full.wav" "$soundfont" \
  "$work/champions.mid" >/dev/null
loop_seconds=$(awk 'BEGIN { printf "%.6f", 16 * 4 * 60 / 112 }')
$SOX "$work/champions-full.wav" "$work/champions-body.wav" trim 0 "$loop_seconds"
$SOX "$work/champions-full.wav" "$work/champions-tail.wav" trim "$loop_seconds"
$SOX -m -v 1 "$work/champions-body.wav" -v 1 "$work/champions-tail.wav" \
  "$work/champions.wav" norm -1
to_mp3 "$work/champions.wav" "$out/champions.mp3" j 128

# ---------------------------------------------------------------------------
# Whistle and click come from the tone maker.
"$tone_maker" whistle "$work/whistle.wav"
$SOX "$work/whistle.wav" "$work/kickoff.wav" reverb 20 50 40 norm -1
to_mp3 "$work/kickoff.wav" "$out/kickoff.mp3"
"$tone_maker" click "$out/click.wav"

# ---------------------------------------------------------------------------
# Crowd murmur: a few dozen espeak-ng talkers chattering at once, far away,
# over a low rumble.
chatter=(
  "passa la palla" "dai dai dai" "che fallo" "arbitro" "forza ragazzi"
  "tira tira" "ma dove vai" "bravo" "fuori gioco" "che parata"
  "come on lads" "pass it" "what a save" "referee" "get in there"
  "unbelievable" "shoot" "well played" "oh no" "over here"
  "la difesa dorme" "vai sulla fascia" "ancora un minuto" "che partita"
)
voices=(it+m1 it+m2 it+m3 it+m4 it+m5 it+m7 it+f1 it+f2 it+f4 en+m1 en+m3 en+m5 en+f2 en+f3)
raw_seconds=18
fade_seconds=2

talk() { # talk <voice> <out.wav> <seconds>
  local text="" i pitch speed delay shift gain
  for i in $(seq 1 28); do pick_of chatter; text+="$R. "; done
  pick 25 75; pitch=$R
  pick 140 200; speed=$R
  pick_seconds 0 300; delay=$R
  pick -250 250; shift=$R
  pick 0 6; gain=$R
  espeak-ng -v "$1" -p $pitch -s $speed -a 120 -w "$work/talk-raw.wav" "$text"
  $SOX "$work/talk-raw.wav" -r $rate "$2" pad $delay 0 trim 0 "$3" \
    pitch $shift gain -$gain pad 0 "$3" trim 0 "$3"
}

talkers=()
for n in $(seq 1 24); do
  f="$work/talker-$n.wav"
  pick_of voices
  talk "$R" "$f" $raw_seconds
  talkers+=("$f")
done
$SOX -m "${talkers[@]}" "$work/babble.wav" highpass 180 lowpass 1800 reverb 85 60 100 norm -3
$SOX -n -r $rate -c 1 "$work/rumble.wav" synth $raw_seconds brownnoise \
  highpass 80 lowpass 700 tremolo 0.15 30 norm -8
$SOX -m -v 1 "$work/babble.wav" -v 0.6 "$work/rumble.wav" "$work/crowd.wav" norm -6

# Seamless loop: the last two seconds crossfade (equal power) into the first
# two, and that blend goes at the end. The file then ends on exactly the
# material its first sample continues.
body_seconds=$(( raw_seconds - 2 * fade_seconds ))
$SOX "$work/crowd.wav" "$work/crowd-body.wav" trim $fade_seconds $body_seconds
$SOX "$work/crowd.wav" "$work/crowd-head.wav" trim 0 $fade_seconds fade q $fade_seconds
$SOX "$work/crowd.wav" "$work/crowd-tail.wav" trim $(( raw_seconds - fade_seconds )) \
  fade q 0 $fade_seconds $fade_seconds
$SOX -m -v 1 "$work/crowd-tail.wav" -v 1 "$work/crowd-head.wav" "$work/crowd-seam.wav"
$SOX "$work/crowd-body.wav" "$work/crowd-seam.wav" "$work/atmosphere.wav"
to_mp3 "$work/atmosphere.wav" "$out/atmosphere.mp3"

# ---------------------------------------------------------------------------
# Goal: many shouted "Gol!"s, each drawn out and bent upwards as it is yelled,
# then a second, shorter burst of them, over the crowd lifting into a roar and
# settling again.
goal_seconds=4.5
shouts=()
for n in $(seq 1 14); do
  pick_of voices; v=$R
  word=Gol; [[ $v == en* ]] && word=Goal
  pick 40 90; pitch=$R
  pick -200 300; shift=$R
  pick 150 400; rise=$R
  if (( n <= 8 )); then
    pick 30 42; stretch=0.$R
    pick_seconds 0 25; delay=$R
  else
    pick 55 75; stretch=0.$R
    pick_seconds 170 210; delay=$R
  fi
  espeak-ng -v "$v" -p $pitch -s 120 -a 180 -w "$work/shout-raw.wav" "$word!"
  f="$work/shout-$n.wav"
  $SOX "$work/shout-raw.wav" -r $rate "$f" silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
    tempo -s $stretch bend 0.05,$rise,0.4 pitch $shift \
    pad $delay 0 pad 0 $goal_seconds trim 0 $goal_seconds
  shouts+=("$f")
done
$SOX -m "${shouts[@]}" "$work/shouts.wav" highpass 120 chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 60 norm -3
$SOX "$work/babble.wav" "$work/cheer.wav" trim 3 $goal_seconds pitch 300 gain 4
$SOX -n -r $rate -c 1 "$work/roar-noise.wav" synth $goal_seconds pinknoise \
  highpass 300 lowpass 2400 norm -3
$SOX -m -v 0.6 "$work/roar-noise.wav" -v 1 "$work/cheer.wav" "$work/roar.wav" \
  fade q 0.35 $goal_seconds 2.2 norm -4
$SOX -m -v 1 "$work/shouts.wav" -v 0.45 "$work/roar.wav" "$work/goal.wav" \
  fade t 0 $goal_seconds 0.3 norm -1
to_mp3 "$work/goal.wav" "$out/goal.mp3"

ls -l "$out"
