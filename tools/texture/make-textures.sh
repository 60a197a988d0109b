#!/bin/bash
# The texture maker: draws every picture of the game with ImageMagick and
# the DejaVu fonts, and writes the skin materials of the roster.
#
#   tools/texture/make-textures.sh <texture folder> <material folder>
set -euo pipefail

OUT=${1:?texture folder}
MAT=${2:?material folder}
mkdir -p "$OUT" "$MAT"

FONTS=/usr/share/fonts/truetype/dejavu
SANS=$FONTS/DejaVuSans.ttf
BOLD=$FONTS/DejaVuSans-Bold.ttf
CONDB=$FONTS/DejaVuSansCondensed-Bold.ttf
SERIFB=$FONTS/DejaVuSerif-Bold.ttf
IM=convert
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Written files carry no time stamps, so that a rerun gives the same bytes.
STRIP=(-strip -define png:exclude-chunks=date,time)

# Team colours.
HOME1='#56aceb'                      # sky blue
HOME2='#1a54be'                      # deep blue
AWAY1='#cd1c24'                      # red
AWAY2='#1c1c20'                      # black
KEEPH='#f8d024'                      # home goalkeeper yellow
KEEPA='#28a854'                      # away goalkeeper green

# ------------------------------------------------------------------ pitch
# "pavimento.jpg": the top of the pitch box. 1200 x 1600 pixels over the
# local square -50..50 (x across, z along): one pixel is 25 world units
# both ways, so circles stay round. px = (x + 50) * 12, py = (z + 50) * 16.
pitch() {
    local W=1200 H=1600
    local stripes=""
    local k
    for k in $(seq 0 19); do
        if (( k % 2 == 0 )); then
            stripes+="rectangle 0,$((k * 80)) $W,$((k * 80 + 79)) "
        fi
    done
    # Grass: two greens mown in bands across the pitch, a little noise.
    $IM -size ${W}x${H} xc:'#2e8b3a' \
        -fill '#359a42' -draw "$stripes" \
        -seed 7 -attenuate 0.35 +noise Gaussian -blur 0x0.7 \
        "$TMP/grass.png"
    # Lines, 5 px wide (about 120 world units).
    local L="-fill none -stroke #f3f3ea -strokewidth 5"
    $IM "$TMP/grass.png" \
        $L -draw "rectangle 96,80 1104,1520" \
        -draw "line 96,800 1104,800" \
        -draw "circle 600,800 600,928" \
        -draw "rectangle 288,80 912,336" -draw "rectangle 288,1264 912,1520" \
        -draw "rectangle 456,80 744,200" -draw "rectangle 456,1400 744,1520" \
        -draw "arc 480,144 720,384 37,143" -draw "arc 480,1216 720,1456 217,323" \
        -draw "arc 80,64 112,96 0,90" -draw "arc 1088,64 1120,96 90,180" \
        -draw "arc 80,1504 112,1536 270,360" -draw "arc 1088,1504 1120,1536 180,270" \
        -stroke none -fill '#f3f3ea' \
        -draw "circle 600,800 607,800" -draw "circle 600,264 606,264" -draw "circle 600,1336 606,1336" \
        -draw "rectangle 507,74 693,86" -draw "rectangle 507,1514 693,1526" \
        "$TMP/lines.png"
    # Outside the fence (|x| > 46.3, |z| > 47.3): the dark frame of the table.
    $IM "$TMP/lines.png" -fill '#1d2431' \
        -draw "rectangle 0,0 44,$H" -draw "rectangle 1156,0 $W,$H" \
        -draw "rectangle 0,0 $W,42" -draw "rectangle 0,1557 $W,$H" \
        -quality 88 "${STRIP[@]}" "$OUT/pavimento.jpg"
}

# ------------------------------------------------------------------ fence
# "staccionata.png": four advertising boards of 512 x 64 stacked, then a
# plain strip for the tops and backs of the boards.
fence() {
    $IM -size 512x64 gradient:'#2352b8-#102a66' \
        -font "$BOLD" -pointsize 40 -fill white -gravity center -annotate +0+1 'FLICKPIT ARENA' \
        "$TMP/ad0.png"
    $IM -size 512x64 xc:'#f4f6fa' \
        -fill "$HOME1" -draw "rectangle 0,0 512,7" -draw "rectangle 0,56 512,64" \
        -font "$BOLD" -pointsize 42 -fill "$HOME2" -gravity center -annotate +0+1 'OpenGL' \
        "$TMP/ad1.png"
    $IM -size 512x64 xc:"$AWAY2" \
        -fill "$AWAY1" -draw "polygon 0,0 120,0 90,64 0,64" -draw "polygon 512,0 392,0 422,64 512,64" \
        -font "$BOLD" -pointsize 42 -fill white -gravity center -annotate +0+1 'Direct-X' \
        "$TMP/ad2.png"
    $IM -size 512x64 gradient:'#ffd23a-#f0a018' \
        -font "$CONDB" -pointsize 25 -fill '#1c1c20' -gravity center \
        -annotate +0+1 'CALCIO DA TAVOLO  •  TABLE FOOTBALL' \
        "$TMP/ad3.png"
    $IM -size 512x64 xc:'#2a3550' "$TMP/plain.png"
    local k
    for k in 0 1 2 3; do
        $IM "$TMP/ad$k.png" -bordercolor '#0c0f18' -shave 2x2 -border 2x2 "$TMP/ad$k.png"
    done
    $IM "$TMP/ad0.png" "$TMP/ad1.png" "$TMP/ad2.png" "$TMP/ad3.png" "$TMP/plain.png" -append \
        "${STRIP[@]}" "$OUT/staccionata.png"
}

# -------------------------------------------------------------------- net
net() {
    $IM -size 32x32 xc:none -fill '#f4f4f4' \
        -draw "rectangle 0,0 31,2" -draw "rectangle 0,0 2,31" \
        "${STRIP[@]}" PNG32:"$OUT/rete.png"
}

# ------------------------------------------------------- statistics panel
statsPanel() {
    $IM -size 8x8 xc:'#081024b0' "${STRIP[@]}" PNG32:"$OUT/statistiche.png"
}

# ------------------------------------------------------------ score digits
digits() {
    local k
    # Up to five: the longest match the options offer is first to five.
    for k in 0 1 2 3 4 5; do
        $IM -size 64x96 xc:none \
            -fill '#0b0e16' -draw "roundrectangle 2,2 61,93 10,10" \
            -fill none -stroke '#ffd23a' -strokewidth 3 -draw "roundrectangle 3,3 60,92 9,9" \
            -stroke none -font "$BOLD" -pointsize 78 -fill '#ffe680' -gravity center \
            -annotate +0+2 "$k" \
            "${STRIP[@]}" PNG32:"$OUT/punteggio$k.png"
    done
}

# ------------------------------------------------------- menus and hints
# The referee's box drawn to other sizes: the menu of Escape, the options,
# the network screen, the key lines of the start screens and the ceremony;
# and the bar that marks the chosen line.
box() {
    local file=$1 w=$2 h=$3
    $IM -size "${w}x${h}" xc:none \
        -fill '#0b1226e8' -draw "roundrectangle 1,1 $((w - 2)),$((h - 2)) 14,14" \
        -fill '#ffd23a' -draw "roundrectangle 1,1 $((w - 2)),6 3,3" \
        -fill none -stroke '#ffd23a' -strokewidth 2 \
        -draw "roundrectangle 2,2 $((w - 3)),$((h - 3)) 13,13" \
        "${STRIP[@]}" PNG32:"$OUT/$file"
}

menus() {
    box menu.png 480 288
    box opzioni.png 640 468
    box reteMenu.png 640 448
    box tasti.png 512 38
    $IM -size 256x32 xc:none -fill '#ffd23a40' -draw "roundrectangle 0,0 255,31 8,8" \
        -fill none -stroke '#ffd23a' -strokewidth 2 -draw "roundrectangle 1,1 254,30 8,8" \
        "${STRIP[@]}" PNG32:"$OUT/scelta.png"
}

# ----------------------------------------------------------- fireworks
spark() {
    $IM -size 64x64 radial-gradient:white-black -level 0%,100% \
        \( +clone -evaluate pow 2.2 \) -delete 0 \
        "${STRIP[@]}" "$OUT/scintilla.png"
}

# --------------------------------------------------------------- portraits
# One card picture per figure of the roster: a stylised face in the team's
# shirt, with the figure's initials and shirt number.
#   code|name|team|number
ROSTER=(
    "PaoVen|Paolo Ventresca|OpenGL|1"
    "DarLom|Dario Lombrici|Direct-X|1"
    "NicBel|Nico Bellasalma|OpenGL|9"
    "TonDis|Tonio Di Sabato|OpenGL|10"
    "LeoPir|Leo Pirri|OpenGL|11"
    "SerDel|Sergio Del Fiume|OpenGL|7"
    "EttCal|Ettore Calabrone|OpenGL|4"
    "FauDir|Fausto Di Renzo|OpenGL|8"
    "NelGar|Nello Garbato|OpenGL|3"
    "PinTre|Pino Trezza|OpenGL|2"
    "CirDem|Ciro De Marinis|OpenGL|5"
    "EnzPel|Enzo Pellecchia|OpenGL|6"
    "BruAsc|Bruno Ascolese|Direct-X|9"
    "RocFit|Rocco Fittipaldo|Direct-X|10"
    "GiaCas|Gianni R. Castaldo|Direct-X|7"
    "LivZam|Livio Zampella|Direct-X|11"
    "SanOre|Sandro Orefice|Direct-X|4"
    "FelMan|Felice Manzo|Direct-X|8"
    "OreBon|Oreste Bonavita|Direct-X|2"
    "SilCar|Silvio Carbonara|Direct-X|3"
    "EliSan|Elio Santangelo|Direct-X|5"
    "TulFer|Tullio Ferrante|Direct-X|6"
)
SKINS=('#f1c7a3' '#e0ac84' '#c68c63' '#f5d0b0' '#a8704b')
HAIRS=('#2b1b12' '#5a3a22' '#8a5a2b' '#d9b56a' '#141414' '#9a9a9a' '#a0522d')

initials() {
    # First letters of the first and the last word of the name.
    local words=($1)
    echo "${words[0]:0:1}${words[${#words[@]}-1]:0:1}"
}

portrait() {
    local idx=$1 code=$2 name=$3 team=$4 number=$5
    local shirt stripe bgTop bgBottom collar
    if [[ $team == OpenGL ]]; then
        shirt=$HOME1; stripe=$HOME1; collar='#ffffff'; bgTop=$HOME2; bgBottom='#0b2a66'
    else
        shirt=$AWAY1; stripe=$AWAY2; collar=$AWAY2; bgTop='#5a0d12'; bgBottom='#140406'
    fi
    if [[ $number == 1 ]]; then
        if [[ $team == OpenGL ]]; then shirt=$KEEPH; else shirt=$KEEPA; fi
        stripe=$shirt; collar='#1c1c20'
    fi
    local skin=${SKINS[$(( (idx * 3) % ${#SKINS[@]} ))]}
    local hair=${HAIRS[$(( (idx * 5 + 1) % ${#HAIRS[@]} ))]}
    local style=$(( idx % 5 ))
    local ini
    ini=$(initials "$name")

    # Shirt with its stripes, cut to the shoulders.
    $IM -size 128x128 xc:"$shirt" -fill "$stripe"         -draw "rectangle 30,0 46,128 rectangle 62,0 78,128 rectangle 94,0 110,128"         \( -size 128x128 xc:black -fill white -draw "ellipse 64,146 60,52 0,360" \)         -alpha off -compose CopyOpacity -composite "$TMP/shirt.png"

    local hairBack="" hairTop=""
    case $style in
        0) hairTop="ellipse 64,42 31,17 180,360 rectangle 33,40 95,48" ;;
        1) hairTop="circle 44,38 44,26 circle 58,31 58,19 circle 72,31 72,19 circle 86,38 86,26 circle 38,50 38,42 circle 90,50 90,42" ;;
        2) hairTop="polygon 32,56 34,34 52,24 80,24 96,36 96,52 86,40 60,36 40,44" ;;
        3) hairTop="ellipse 35,56 6,12 0,360 ellipse 93,56 6,12 0,360" ;;
        4) hairBack="ellipse 64,64 40,46 0,360"; hairTop="ellipse 64,40 33,18 180,360 rectangle 31,38 97,50" ;;
    esac

    local args=(
        -size 128x128 gradient:"$bgTop-$bgBottom"
        -fill '#ffffff22' -draw "circle 64,60 64,4"
    )
    if [[ -n $hairBack ]]; then args+=(-fill "$hair" -draw "$hairBack"); fi
    args+=(
        "$TMP/shirt.png" -compose over -composite
        -fill "$collar" -draw "polygon 46,100 64,120 82,100 76,98 64,110 52,98"
        -fill "$skin" -draw "rectangle 54,82 74,102"
        -draw "polygon 52,98 64,112 76,98"
        -draw "ellipse 34,62 6,10 0,360 ellipse 94,62 6,10 0,360"
        -draw "ellipse 64,60 30,36 0,360"
        -fill "$hair" -draw "$hairTop"
        -fill '#2a1a12' -draw "circle 52,62 52,58.5 circle 76,62 76,58.5"
        -fill white -draw "circle 53,61 53,60"
        -draw "circle 77,61 77,60"
        -fill none -stroke "$hair" -strokewidth 2.5
        -draw "line 45,53 58,52 line 70,52 83,53"
        -stroke '#00000055' -strokewidth 2 -draw "line 64,64 62,74 line 62,74 66,75"
        -stroke '#8a3a30' -strokewidth 2.5 -draw "arc 53,72 75,86 25,155"
        -stroke none
    )
    if (( idx % 4 == 1 )); then
        args+=(-fill "$hair" -draw "polygon 52,80 64,77 76,80 75,83 64,80 53,83")
    fi
    args+=(
        -fill '#000000aa' -draw "roundrectangle 4,100 52,124 6,6"
        -font "$BOLD" -pointsize 18 -fill white -gravity northwest -annotate +9+101 "$ini"
        -fill '#ffffffdd' -draw "circle 110,18 110,4"
        -font "$BOLD" -pointsize 15 -fill '#1c1c20' -gravity center -annotate +46-46 "$number"
        -fill none -stroke '#ffd23a' -strokewidth 3 -draw "rectangle 1,1 126,126"
    )
    $IM "${args[@]}" "${STRIP[@]}" "$OUT/skin_$code.png"
}

portraits() {
    local mat="$MAT/Skins.material" idx=0 entry code name team number
    {
        echo "// Card pictures of the roster, one per figure (written by make-textures.sh)."
        for entry in "${ROSTER[@]}"; do
            IFS='|' read -r code name team number <<<"$entry"
            cat <<EOM

// $name ($team, $number)
material Flickpit/Skin$code
{
    technique
    {
        pass
        {
            lighting off
            texture_unit
            {
                texture skin_$code.png
                tex_address_mode clamp
            }
        }
    }
}
EOM
        done
    } >"$mat"
    for entry in "${ROSTER[@]}"; do
        IFS='|' read -r code name team number <<<"$entry"
        portrait "$idx" "$code" "$name" "$team" "$number"
        idx=$((idx + 1))
    done
}

# ------------------------------------------------------------- the HUD
referee() {
    # "arbitro.PNG": the referee in the message box.
    $IM -size 96x112 gradient:'#3a4a6a-#141c2e' \
        -fill '#0e0e10' -draw "ellipse 48,132 46,46 0,360" \
        -fill '#f0f0f0' -draw "polygon 36,88 48,100 60,88 56,86 48,94 40,86" \
        -fill '#e4b48e' -draw "rectangle 40,66 56,88" -draw "polygon 40,84 48,94 56,84" \
        -draw "ellipse 21,48 5,8 0,360 ellipse 75,48 5,8 0,360" \
        -draw "ellipse 48,46 26,31 0,360" \
        -fill '#8f8f8f' -draw "ellipse 22,40 6,12 0,360 ellipse 74,40 6,12 0,360" \
        -fill '#2a1a12' -draw "circle 38,48 38,45 circle 58,48 58,45" \
        -fill none -stroke '#6e6e6e' -strokewidth 2.5 -draw "line 31,40 43,39 line 53,39 65,40" \
        -stroke '#8a3a30' -strokewidth 2 -draw "line 42,63 54,63" \
        -stroke '#c0c0c0' -strokewidth 1.5 -draw "line 48,100 62,104" -stroke none \
        -fill '#c8c8d0' -draw "roundrectangle 58,98 72,108 3,3" \
        -fill '#ffd21e' -draw "rotate 12 roundrectangle 76,58 92,82 2,2" \
        -fill none -stroke '#ffd23a' -strokewidth 2 -draw "rectangle 1,1 94,110" \
        "${STRIP[@]}" PNG32:"$OUT/arbitro.PNG"
    # "arbitro.tga": the message box behind the referee and his words.
    $IM -size 480x128 xc:none \
        -fill '#0b1226e0' -draw "roundrectangle 1,1 478,126 14,14" \
        -fill '#ffd23a' -draw "roundrectangle 1,1 478,6 3,3" \
        -fill none -stroke '#ffd23a' -strokewidth 2 -draw "roundrectangle 2,2 477,125 13,13" \
        -stroke none -fill '#ffffff14' -draw "roundrectangle 112,10 470,118 8,8" \
        -depth 8 PNG32:"$TMP/box.png"
    $IM "$TMP/box.png" -depth 8 "$OUT/arbitro.tga"
}

card() {
    # "nuovoMod.jpg": the figure card (the picture sits on the left).
    $IM -size 250x84 gradient:'#1d3f86-#0a1630' \
        -fill '#00000066' -draw "rectangle 3,4 75,80" \
        -fill '#ffd23a' -draw "rectangle 0,0 250,2" -draw "rectangle 0,82 250,84" \
        -fill '#ffffff18' -draw "polygon 150,0 250,0 250,84 200,84" \
        -quality 92 "${STRIP[@]}" "$OUT/nuovoMod.jpg"
}

scoreboard() {
    # "squadre.png": the score board; under each team name a line for who
    # plays it (the player, the computer, the friend), then the digits.
    $IM -size 260x116 xc:none \
        -fill '#0b1226e6' -draw "roundrectangle 1,1 258,114 12,12" \
        -fill none -stroke '#ffd23a' -strokewidth 2 -draw "roundrectangle 2,2 257,113 11,11" \
        -stroke none -fill "$AWAY1" -draw "roundrectangle 12,6 120,26 5,5" \
        -fill "$HOME2" -draw "roundrectangle 140,6 248,26 5,5" \
        -font "$BOLD" -pointsize 15 -fill white -gravity north \
        -annotate -64+8 'Direct-X' -annotate +64+8 'OpenGL' \
        -font "$BOLD" -pointsize 46 -fill '#ffd23a' -gravity center -annotate +0+19 ':' \
        "${STRIP[@]}" PNG32:"$OUT/squadre.png"
}

turnBox() {
    # "turno.png": the box of whose turn it is, under the score board.
    $IM -size 260x60 xc:none \
        -fill '#0b1226e6' -draw "roundrectangle 1,1 258,58 12,12" \
        -fill none -stroke '#ffd23a' -strokewidth 2 -draw "roundrectangle 2,2 257,57 11,11" \
        -stroke none -fill '#ffffff14' -draw "roundrectangle 8,7 50,52 6,6" \
        "${STRIP[@]}" PNG32:"$OUT/turno.png"
    # "magliaOpenGL.png", "magliaDirectX.png": the shirt of the side whose
    # turn it is, its colours with stripes down it.
    local side shirt1 shirt2
    for side in OpenGL DirectX; do
        if [ $side = OpenGL ]; then shirt1=$HOME1 shirt2=$HOME2; else shirt1=$AWAY1 shirt2=$AWAY2; fi
        $IM -size 30x38 xc:none \
            -fill "$shirt1" -draw "polygon 8,1 22,1 29,8 25,13 23,11 23,37 7,37 7,11 5,13 1,8" \
            -fill "$shirt2" -draw "rectangle 11,2 13,37" -draw "rectangle 17,2 19,37" \
            -fill none -stroke '#10101a' -strokewidth 1.5 \
            -draw "polygon 8,1 22,1 29,8 25,13 23,11 23,37 7,37 7,11 5,13 1,8" \
            "${STRIP[@]}" PNG32:"$OUT/maglia$side.png"
    done
}

# --------------------------------------------------------- start screens
backdrop() {
    # A night stadium: the pitch picture laid in perspective under a dark sky.
    $IM "$OUT/pavimento.jpg" -rotate 90 -resize 1600x1200! "$TMP/side.png"
    $IM -size 1024x768 gradient:'#050b1c-#16305e' "$TMP/sky.png"
    $IM "$TMP/side.png" -alpha set -virtual-pixel transparent -mattecolor none \
        -define distort:viewport=1024x768+0+0 \
        -distort Perspective '0,0 250,420  1600,0 774,420  1600,1200 1290,800  0,1200 -266,800' \
        "$TMP/persp.png"
    $IM "$TMP/sky.png" \
        \( -size 1024x768 xc:none -fill '#ffffff30' -draw "circle 120,340 120,300" \
           -draw "circle 904,340 904,300" -blur 0x28 \) -composite \
        "$TMP/persp.png" -composite \
        -fill '#00000060' -draw "rectangle 0,0 1024,768" \
        -font "$BOLD" -pointsize 88 -gravity north \
        -fill '#00000090' -annotate +4+40 'FLICKPIT ARENA' \
        -fill '#ffd23a' -annotate +0+36 'FLICKPIT ARENA' \
        -font "$SANS" -pointsize 24 -fill '#dfe8ff' \
        -annotate +0+142 'calcio da tavolo  ·  table football' \
        "$TMP/backdrop.png"
}

flagItaly() {
    $IM -size 150x100 xc:white -fill '#009246' -draw "rectangle 0,0 49,100" \
        -fill '#ce2b37' -draw "rectangle 100,0 150,100" "$TMP/flag_it.png"
}
flagEngland() {
    $IM -size 150x100 xc:white -fill '#ce1124' -draw "rectangle 64,0 85,100" \
        -draw "rectangle 0,39 150,60" "$TMP/flag_en.png"
}

# A language choice: box at x, chosen (1) or not (0).
choice() {
    local out=$1 flag=$2 label=$3 chosen=$4
    if (( chosen )); then
        $IM -size 320x230 xc:none -fill '#ffd23a40' -draw "roundrectangle 3,3 316,226 18,18" \
            -fill none -stroke '#ffd23a' -strokewidth 6 -draw "roundrectangle 4,4 315,225 18,18" \
            \( "$flag" -bordercolor '#10101a' -border 3 \) -stroke none -gravity north \
            -geometry +0+26 -composite \
            -font "$BOLD" -pointsize 34 -fill '#ffe680' -annotate +0+156 "$label" \
            "$out"
    else
        $IM -size 320x230 xc:none -fill '#0a0f1cb0' -draw "roundrectangle 3,3 316,226 18,18" \
            -fill none -stroke '#7a8296' -strokewidth 2 -draw "roundrectangle 4,4 315,225 18,18" \
            \( "$flag" -fill '#0a0f1c' -colorize 55% -bordercolor '#10101a' -border 3 \) \
            -stroke none -gravity north -geometry +0+26 -composite \
            -font "$BOLD" -pointsize 30 -fill '#8a93a8' -annotate +0+158 "$label" \
            "$out"
    fi
}

languageScreen() {
    local out=$1 italian=$2
    choice "$TMP/c_it.png" "$TMP/flag_it.png" 'ITALIANO' "$italian"
    choice "$TMP/c_en.png" "$TMP/flag_en.png" 'ENGLISH' "$((1 - italian))"
    local arrowIt='' arrowEn=''
    $IM "$TMP/backdrop.png" \
        "$TMP/c_it.png" -geometry +152+250 -composite \
        "$TMP/c_en.png" -geometry +552+250 -composite \
        -fill '#000000a0' -draw "roundrectangle 152,560 872,690 16,16" \
        -font "$BOLD" -pointsize 26 -fill white -gravity north \
        -annotate +0+578 'scegli la lingua  ·  choose your language' \
        -font "$SANS" -pointsize 24 -fill '#ffe680' \
        -annotate +0+628 '←  →   scegli / choose          INVIO / RETURN   conferma / confirm' \
        -quality 90 "${STRIP[@]}" "$out"
    : "$arrowIt$arrowEn"
}

# An instructions screen: title, then one row per control (key | what it does).
# The line above the last one is left empty: the game writes there the
# match about to start (who plays, the computer's level, the goals to win).
instructions() {
    local out=$1 title=$2 footer2=$3
    shift 3
    local args=("$TMP/backdrop.png" -fill '#0000009a' -draw "roundrectangle 60,180 964,700 18,18"
        -fill none -stroke '#ffd23a' -strokewidth 2 -draw "roundrectangle 61,181 963,699 17,17"
        -stroke none -font "$BOLD" -pointsize 34 -fill white -gravity north -annotate +0+196 "$title"
        -gravity northwest)
    local y=252 row key text
    for row in "$@"; do
        key=${row%%|*}
        text=${row#*|}
        args+=(-fill '#ffd23a' -draw "roundrectangle 84,$((y - 3)) 284,$((y + 31)) 8,8"
            -font "$BOLD" -pointsize 19 -fill '#14141c' -annotate +$((92))+$((y + 2)) "$key"
            -font "$SANS" -pointsize 19 -fill '#f0f4ff' -annotate +300+$((y + 2)) "$text")
        y=$((y + 40))
    done
    # Both footer lines stay inside the box (its border runs at 699).
    args+=(-gravity north -font "$BOLD" -pointsize 28 -fill white -annotate +0+$((y + 34)) "$footer2")
    $IM "${args[@]}" -quality 90 "${STRIP[@]}" "$out"
}

# ------------------------------------------------------ players screen
# Three rows of tiles inside the start screens' box: who plays (two players
# on one computer, one against the computer, or two computers over the
# network), the side the one player takes and the computer's level. The
# background holds every tile unlit; the lit tiles, one per choice, come
# from an atlas that the overlay lays over them, and a frame marks the row
# the arrows act on. The places below stand in media/overlays/Flickpit.overlay
# too, as fractions of 1024 x 768; the atlas slots as its uv_coords.
ROW_LEFT=80 ROW_WIDTH=864 ROW_HEIGHT=118
ROW_TOPS=(244 372 500)
TILE_HEIGHT=72 TILE_DOWN=38          # a row's tiles, below its frame's top
WIDE_TILE=400 NARROW_TILE=264        # two tiles a row, or three
WIDE_X=(100 524)
NARROW_X=(100 380 660)
ROW_TILES=(3 2 3)                    # how many tiles each row has
ATLAS_ROW=80                         # the atlas: one row of lit tiles per row
LABEL_SIZE=25 LABEL_ALONE_SIZE=27    # a label's point size above a second line, or alone
LABEL_ROOM=28                        # the least room left and right of a label, together

# The largest point size, from the given one down, at which every label is
# at most so many pixels wide: font, size, width, labels.
fitPointsize() {
    local font=$1 size=$2 room=$3 label
    shift 3
    for label in "$@"; do
        while (( size > 12 )) &&
            (( $($IM -font "$font" -pointsize "$size" label:"$label" -format %w info:) > room )); do
            size=$((size - 1))
        done
    done
    echo "$size"
}

# A tile: out, width, label, second line ("" for none), lit (1) or not
# (0), the label's font and point size, then the two shirt colours of a
# side ("" for none).
tile() {
    local out=$1 w=$2 label=$3 sub=$4 lit=$5 font=$6 size=$7 shirt1=${8:-} shirt2=${9:-}
    local h=$TILE_HEIGHT fill stroke width text
    if (( lit )); then
        fill='#ffd23a40' stroke='#ffd23a' width=5 text='#ffe680'
    else
        fill='#0a0f1cb0' stroke='#7a8296' width=2 text='#8a93a8'
    fi
    local args=(-size ${w}x${h} xc:none -fill "$fill" -draw "roundrectangle 3,3 $((w - 4)),$((h - 4)) 14,14"
        -fill none -stroke "$stroke" -strokewidth "$width"
        -draw "roundrectangle 4,4 $((w - 5)),$((h - 5)) 13,13" -stroke none)
    local centre=0
    if [ -n "$shirt1" ]; then
        # A shirt of the side's colours, stripes down it, at the tile's left.
        args+=(-fill "$shirt1" -draw "roundrectangle 22,16 58,56 5,5"
            -fill "$shirt2" -draw "rectangle 31,16 36,56" -draw "rectangle 44,16 49,56"
            -fill none -stroke '#10101a' -strokewidth 2 -draw "roundrectangle 22,16 58,56 5,5"
            -stroke none)
        (( lit )) || args+=(-fill '#0a0f1c99' -draw "roundrectangle 21,15 59,57 5,5")
        centre=22
    fi
    args+=(-gravity north -font "$font" -fill "$text")
    if [ -n "$sub" ]; then
        # A smaller label keeps its middle where a full-size one has it.
        args+=(-pointsize "$size" -annotate +$centre+$((8 + (LABEL_SIZE - size) / 2)) "$label"
            -font "$SANS" -pointsize 16 -annotate +$centre+42 "$sub")
    else
        args+=(-pointsize "$size" -annotate +$centre+$((18 + (LABEL_ALONE_SIZE - size) / 2)) "$label")
    fi
    $IM "${args[@]}" "$out"
}

# The tiles of one language, lit or not: t_<lit>_<row>_<n>.png in $TMP.
# The three narrow tiles of who plays have the longest labels: they share
# one size in the condensed font, the largest that fits the longest.
playerTiles() {
    local lit=$1 two=$2 twoSub=$3 computer=$4 computerSub=$5 network=$6 networkSub=$7
    local openglSub=$8 directxSub=$9
    shift 9
    local size
    size=$(fitPointsize "$CONDB" $LABEL_SIZE $((NARROW_TILE - LABEL_ROOM)) "$two" "$computer" "$network")
    tile "$TMP/t_${lit}_0_0.png" $NARROW_TILE "$two" "$twoSub" "$lit" "$CONDB" "$size"
    tile "$TMP/t_${lit}_0_1.png" $NARROW_TILE "$computer" "$computerSub" "$lit" "$CONDB" "$size"
    tile "$TMP/t_${lit}_0_2.png" $NARROW_TILE "$network" "$networkSub" "$lit" "$CONDB" "$size"
    tile "$TMP/t_${lit}_1_0.png" $WIDE_TILE 'OpenGL' "$openglSub" "$lit" "$BOLD" $LABEL_SIZE "$HOME1" "$HOME2"
    tile "$TMP/t_${lit}_1_1.png" $WIDE_TILE 'Direct-X' "$directxSub" "$lit" "$BOLD" $LABEL_SIZE "$AWAY1" "$AWAY2"
    size=$(fitPointsize "$BOLD" $LABEL_ALONE_SIZE $((NARROW_TILE - LABEL_ROOM)) "$@")
    local k
    for k in 0 1 2; do
        tile "$TMP/t_${lit}_2_$k.png" $NARROW_TILE "$1" '' "$lit" "$BOLD" "$size"
        shift
    done
}

# The players screen of one language: the background with the unlit tiles
# and the atlas of the lit ones.
playersScreen() {
    local background=$1 atlas=$2 title=$3 footer=$4 row0=$5 row1=$6 row2=$7
    shift 7
    playerTiles 0 "$@"
    playerTiles 1 "$@"
    local labels=("$row0" "$row1" "$row2")
    local args=("$TMP/backdrop.png" -fill '#0000009a' -draw "roundrectangle 60,180 964,700 18,18"
        -fill none -stroke '#ffd23a' -strokewidth 2 -draw "roundrectangle 61,181 963,699 17,17"
        -stroke none -font "$BOLD" -pointsize 34 -fill white -gravity north -annotate +0+192 "$title"
        -gravity northwest -font "$BOLD" -pointsize 19 -fill '#ffd23a')
    local row k
    for row in 0 1 2; do
        args+=(-annotate +$((ROW_LEFT + 22))+$((ROW_TOPS[row] + 8)) "${labels[row]}")
    done
    local atlas_args=(-size 1024x256 xc:none)
    for row in 0 1 2; do
        local xs=("${WIDE_X[@]}") slot=$WIDE_TILE
        (( ROW_TILES[row] == 3 )) && xs=("${NARROW_X[@]}") slot=$NARROW_TILE
        for k in "${!xs[@]}"; do
            args+=("$TMP/t_0_${row}_$k.png" -geometry +${xs[k]}+$((ROW_TOPS[row] + TILE_DOWN)) -composite)
            atlas_args+=("$TMP/t_1_${row}_$k.png" -geometry +$((k * slot))+$((row * ATLAS_ROW)) -composite)
        done
    done
    args+=(-gravity north -font "$SANS" -pointsize 23 -fill '#ffe680' -annotate +0+644 "$footer")
    $IM "${args[@]}" -quality 90 "${STRIP[@]}" "$background"
    $IM "${atlas_args[@]}" "${STRIP[@]}" PNG32:"$atlas"
}

# The frame of the row the arrows act on, and the veil over the rows that
# only count against the computer.
playersScreenMarks() {
    $IM -size ${ROW_WIDTH}x${ROW_HEIGHT} xc:none \
        -fill '#ffffff14' -draw "roundrectangle 2,2 $((ROW_WIDTH - 3)),$((ROW_HEIGHT - 3)) 16,16" \
        -fill none -stroke '#ffd23a' -strokewidth 3 \
        -draw "roundrectangle 2,2 $((ROW_WIDTH - 3)),$((ROW_HEIGHT - 3)) 16,16" \
        -stroke none -fill '#ffd23a' -draw "polygon 6,49 16,59 6,69" \
        -draw "polygon $((ROW_WIDTH - 7)),49 $((ROW_WIDTH - 17)),59 $((ROW_WIDTH - 7)),69" \
        "${STRIP[@]}" PNG32:"$OUT/rigaScelta.png"
    local h=$((ROW_TOPS[2] + ROW_HEIGHT - ROW_TOPS[1]))
    $IM -size ${ROW_WIDTH}x$h xc:none \
        -fill '#05080eb0' -draw "roundrectangle 0,0 $((ROW_WIDTH - 1)),$((h - 1)) 16,16" \
        "${STRIP[@]}" PNG32:"$OUT/velo.png"
}

startScreens() {
    backdrop
    flagItaly
    flagEngland
    languageScreen "$OUT/Italiano.jpg" 1
    languageScreen "$OUT/English.jpg" 0
    instructions "$OUT/menuEng3.jpg" 'HOW TO PLAY' \
        'Press RETURN to start the match' \
        'MOUSE|Point at one of your figures: its card shows name, team and role' \
        'CLICK|Choose that figure: the camera flies behind it' \
        'MOUSE  ←  →|Turn the figure to aim; the arrow shows where it will run' \
        'SPACE|Start the power marker sweeping along the bar' \
        'SPACE again|Shoot: green on the left is soft, red on the right is strong' \
        'F1 … F5|Five views of the pitch (while aiming: give up the aim)' \
        'Y / N|Answer the referee, or click the YES / NO buttons' \
        'CTRL|Hold it to keep the card of the figure under the pointer' \
        'ESC|Menu: go on, options, rematch, start screens, quit'
    instructions "$OUT/menuIta3.jpg" 'COME SI GIOCA' \
        'Premi INVIO per iniziare la partita' \
        'MOUSE|Punta una tua pedina: la scheda mostra nome, squadra e ruolo' \
        'CLIC|Scegli la pedina: la telecamera vola dietro di lei' \
        'MOUSE  ←  →|Ruota la pedina per mirare; la freccia indica dove andrà' \
        'SPAZIO|Fa partire l'"'"'indicatore di potenza sulla barra' \
        'SPAZIO ancora|Tira: verde a sinistra è piano, rosso a destra è forte' \
        'F1 … F5|Cinque visuali del campo (mentre miri: rinunci alla mira)' \
        'Y / N|Rispondi all'"'"'arbitro, o clicca i pulsanti SI / NO' \
        'CTRL|Tienilo premuto per fermare la scheda della pedina puntata' \
        'ESC|Menu: continua, opzioni, nuova partita, schermate iniziali, esci'
    playersScreen "$OUT/giocatoriIta.jpg" "$OUT/sceltaIta.png" 'CHI GIOCA?' \
        '↑  ↓   riga          ←  →   scegli          INVIO   conferma' \
        'GIOCATORI' 'LA TUA SQUADRA' 'LIVELLO DEL COMPUTER' \
        'Due giocatori' 'sullo stesso computer' 'Contro il computer' 'un giocatore' \
        'In rete' 'due computer' \
        "batte il calcio d'inizio" 'gioca per seconda' 'Facile' 'Medio' 'Difficile'
    playersScreen "$OUT/giocatoriEng.jpg" "$OUT/sceltaEng.png" 'WHO PLAYS?' \
        '↑  ↓   row          ←  →   choose          RETURN   confirm' \
        'PLAYERS' 'YOUR SIDE' "THE COMPUTER'S LEVEL" \
        'Two players' 'on one computer' 'Against the computer' 'one player' \
        'Over the network' 'two computers' \
        'kicks off' 'plays second' 'Easy' 'Medium' 'Hard'
    playersScreenMarks
}

# ------------------------------------------------------------- ceremony
banner() {
    local out=$1 team=$2 c1=$3 c2=$4
    $IM -size 800x200 xc:none \
        -fill "$c2" -draw "polygon 0,40 90,40 90,180 0,180 40,110" \
        -draw "polygon 800,40 710,40 710,180 800,180 760,110" \
        -fill "$c1" -draw "roundrectangle 60,10 740,170 20,20" \
        -fill none -stroke '#ffd23a' -strokewidth 5 -draw "roundrectangle 63,13 737,167 18,18" \
        -stroke none -font "$BOLD" -pointsize 76 -gravity north \
        -fill '#00000080' -annotate +3+20 "$team" -fill white -annotate +0+16 "$team" \
        -font "$BOLD" -pointsize 34 -fill '#ffe680' -annotate +0+112 'CAMPIONI!  ·  CHAMPIONS!' \
        "${STRIP[@]}" PNG32:"$out"
}

cup() {
    # "coppa.png": a golden cup on a wooden plinth.
    $IM -size 220x280 xc:black -fill white \
        -draw "path 'M 40,20 L 180,20 C 180,110 150,150 118,160 L 118,196 C 118,206 140,210 150,214 L 70,214 C 80,210 102,206 102,196 L 102,160 C 70,150 40,110 40,20 Z'" \
        -fill none -stroke white -strokewidth 12 \
        -draw "path 'M 44,40 C 0,40 4,104 58,112'" -draw "path 'M 176,40 C 220,40 216,104 162,112'" \
        "$TMP/cupmask.png"
    $IM -size 280x220 gradient:'#fff4b0-#b8860b' -rotate 90 \
        \( -size 220x280 gradient:'#ffffff00-#00000066' \) -composite \
        "$TMP/gold.png"
    $IM "$TMP/gold.png" "$TMP/cupmask.png" -alpha off -compose CopyOpacity -composite \
        "$TMP/cupgold.png"
    $IM -size 220x280 xc:none \
        -fill '#5a3418' -draw "roundrectangle 50,214 170,270 6,6" \
        -fill '#7a4a22' -draw "roundrectangle 56,220 164,264 4,4" \
        -fill '#ffd23a' -draw "roundrectangle 80,232 140,252 3,3" \
        "$TMP/cupgold.png" -composite \
        -fill '#ffffff70' -draw "path 'M 62,32 C 62,90 80,128 100,140 C 84,120 74,90 74,32 Z'" \
        -fill '#fffbe0' -draw "ellipse 110,22 70,7 0,360" \
        "${STRIP[@]}" PNG32:"$OUT/coppa.png"
}

pitch
fence
net
digits
menus
statsPanel
spark
portraits
referee
card
scoreboard
turnBox
startScreens
banner "$OUT/final1.png" 'OpenGL' "$HOME2" "$HOME1"
banner "$OUT/final2.png" 'Direct-X' "$AWAY1" "$AWAY2"
cup
