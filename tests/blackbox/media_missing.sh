#!/usr/bin/env bash
# Each media file removed in turn from a copy of the media: the game ends
# with the error dialog, its text on stderr naming the missing resource,
# and exit code 1 -- never a crash, a hang or a silent placeholder -- in the
# stage that first needs the file. Each case drives the game only as far as
# that stage: the language screen, the English one (Right), the players
# screen (Return), the instructions (Return, Return), the match scene
# (Return, Return, Return), the aiming rig (a click on the home
# centre-back). Files first needed later (the figures'
# pictures on their cards, the score digits, the ceremony) are covered by
# tests/window/LateMediaTest.cpp.
source "$(dirname "$0")/common.sh" "$@"

# file under media/ | stage | what stderr must name
CASES=(
  "overlays/Flickpit.overlay|start|Flickpit/"
  "materials/Overlays.material|start|Flickpit/MenuIta"
  "materials/Skins.material|start|Flickpit/Skin"
  "fonts/Flickpit.fontdef|start|Flickpit/Grassetto"
  "gui/Tahoma-12.font|start|Tahoma-12"
  "textures/Italiano.jpg|start|Italiano.jpg"
  "textures/English.jpg|english|English.jpg"
  "textures/giocatoriIta.jpg|players|giocatoriIta.jpg"
  "textures/giocatoriEng.jpg|english-players|giocatoriEng.jpg"
  "textures/sceltaIta.png|players|sceltaIta.png"
  "textures/sceltaEng.png|english-players|sceltaEng.png"
  "textures/rigaScelta.png|players|rigaScelta.png"
  "textures/velo.png|players|velo.png"
  "textures/menuIta3.jpg|instructions|menuIta3.jpg"
  "textures/menuEng3.jpg|english-instructions|menuEng3.jpg"
  "models/cube.mesh|scene|cube.mesh"
  "models/staccionata.mesh|scene|staccionata.mesh"
  "models/pallone.mesh|scene|pallone.mesh"
  "models/porta.mesh|scene|porta.mesh"
  "models/OminoCasa.mesh|scene|OminoCasa.mesh"
  "models/OminoOspite.mesh|scene|OminoOspite.mesh"
  "models/PortiereCasa.mesh|scene|PortiereCasa.mesh"
  "models/PortiereOspite.mesh|scene|PortiereOspite.mesh"
  "materials/Flickpit.material|scene|Can't assign material"
  "textures/pavimento.jpg|scene|pavimento.jpg"
  "textures/staccionata.png|scene|staccionata.png"
  "textures/rete.png|scene|rete.png"
  "textures/arbitro.PNG|scene|arbitro.PNG"
  "textures/arbitro.tga|scene|arbitro.tga"
  "textures/squadre.png|scene|squadre.png"
  "textures/turno.png|scene|turno.png"
  "textures/magliaOpenGL.png|scene|magliaOpenGL.png"
  "textures/punteggio0.png|scene|punteggio0.png"
  "models/freccia.mesh|aim|freccia.mesh"
  "models/energia.mesh|aim|energia.mesh"
  "models/forza.mesh|aim|forza.mesh"
)

# Keys that lead from the language screen to each stage.
declare -A KEYS=(
  [start]="" [english]="Right" [players]="Return" [english-players]="Right Return"
  [instructions]="Return Return" [english-instructions]="Right Return Return"
  [scene]="Return Return Return" [aim]="Return Return Return"
)

# The home centre-back "cStopper" at pitch-local (9, 100, -30), seen by the
# overview camera in the 1024 x 768 window (as in first_shot.sh).
STOPPER_X=419; STOPPER_Y=543

for c in "${CASES[@]}"; do
  IFS='|' read -r file stage expect <<<"$c"
  fresh_scratch
  copy_media
  rm -f "$SCRATCH/media/$file"
  start_game
  if [ -n "${KEYS[$stage]}" ] || [ "$stage" = aim ]; then
    win=$(wait_window FlickpitArena 90) || fail "$file: no game window"
    sleep 3
    for key in ${KEYS[$stage]}; do
      send_key "$win" "$key" 2>/dev/null; sleep 1.5
    done
    if [ "$stage" = aim ]; then
      sleep 2
      # The server keeps the pointer where the last case left it: it comes
      # from elsewhere, so that the game sees it move onto the figure.
      xdotool mousemove --window "$win" 20 20; sleep 0.5
      xdotool mousemove --window "$win" "$STOPPER_X" "$STOPPER_Y"; sleep 1
      xdotool click --window "$win" 1
    fi
  fi
  box=$(wait_box "FlickpitArena error" 60) || fail "$file: no error dialog at the $stage stage"
  key_until_exit "$box" Return 60; code=$EXIT_CODE
  [ "$code" = 1 ] || fail "$file: exit code $code, expected 1"
  grep -qF "$expect" "$SCRATCH/stderr" || fail "$file: stderr does not name '$expect'"
  echo "PASS ($file, $stage): $(grep -F "$expect" "$SCRATCH/stderr" | head -1 | cut -c1-160)"
done
