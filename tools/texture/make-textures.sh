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

# ------------------------------------------------------------ score digits
digits() {
    local names=(Zero Uno Due Tre) k
    for k in 0 1 2 3; do
        $IM -size 64x96 xc:none \
            -fill '#0b0e16' -draw "roundrectangle 2,2 61,93 10,10" \
            -fill none -stroke '#ffd23a' -strokewidth 3 -draw "roundrectangle 3,3 60,92 9,9" \
            -stroke none -font "$BOLD" -pointsize 78 -fill '#ffe680' -gravity center \
            -annotate +0+2 "$k" \
            "${STRIP[@]}" PNG32:"$OUT/punteggio$k.png"
    done
}

# ----------------------------------------------------------- fireworks
spark() {
    $IM -size 64x64 radial-gradient:white-black -level 0%,100% \
        \( +clone -evaluate pow 2.2 \) -delete 0 \
        "${STRIP[@]}" "$OUT/scintilla.png"
}

pitch
fence
net
digits
spark
