#!/bin/bash
# The icon maker: draws the game's application icon with ImageMagick and
# writes it in the hicolor theme's sizes, as the desktop menu looks it up:
#
#   tools/icon/make-icon.sh <icon theme folder>    (e.g. dist/icons/hicolor)
#
# writes <folder>/<N>x<N>/apps/flickpit-arena.png for every size below.
# The picture: a corner of the pitch seen from above on the dark table,
# a blue figure on its round base and the ball. The small sizes (under 48
# pixels) get a plainer drawing, where thin lines would only blur.
set -euo pipefail

OUT=${1:?icon theme folder}
NAME=flickpit-arena
SIZES=(16 22 24 32 48 64 128 256 512)
IM=convert
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Written files carry no time stamps, so that a rerun gives the same bytes.
STRIP=(-strip -define png:exclude-chunks=date,time)

TABLE='#1d2431'   # the dark frame of the table
GRASS1='#2e8b3a'
GRASS2='#359a42'
LINE='#f3f3ea'
BLUE1='#56aceb'   # the home side's colours
BLUE2='#1a54be'

# The ball: white with a black patch in the middle and five around it.
ball() {   # centre x, centre y, radius
    local cx=$1 cy=$2 r=$3 p=$(( $3 * 2 / 5 ))
    local draw="fill white stroke #101010 stroke-width $(( r / 8 + 1 )) circle $cx,$cy $((cx + r)),$cy"
    draw+=" stroke none fill #101010 circle $cx,$cy $((cx + p)),$cy"
    local a x y
    for a in 270 342 54 126 198; do
        x=$(awk -v c="$cx" -v r="$r" -v a="$a" 'BEGIN { printf "%d", c + r * 0.93 * cos(a * 3.14159265 / 180) }')
        y=$(awk -v c="$cy" -v r="$r" -v a="$a" 'BEGIN { printf "%d", c + r * 0.93 * sin(a * 3.14159265 / 180) }')
        draw+=" circle $x,$y $((x + p * 2 / 3)),$y"
    done
    echo "$draw"
}

# 512 x 512: the full drawing.
full() {
    local stripes="" k
    for k in 0 2 4 6; do
        stripes+="rectangle 40,$((40 + k * 54)) 472,$((40 + k * 54 + 53)) "
    done
    $IM -size 512x512 xc:none \
        -fill "$TABLE" -draw "roundrectangle 8,8 503,503 72,72" \
        -fill "$GRASS1" -draw "roundrectangle 40,40 471,471 44,44" \
        -fill "$GRASS2" -draw "$stripes" \
        -fill none -stroke "$LINE" -strokewidth 10 \
        -draw "rectangle 76,76 436,436" \
        -draw "line 76,256 436,256" \
        -draw "circle 256,256 256,326" \
        -stroke none -fill "$LINE" -draw "circle 256,256 256,268" \
        -fill '#00000055' -draw "ellipse 196,376 92,30 0,360" \
        -fill "$BLUE2" -draw "ellipse 188,360 88,30 0,360" \
        -fill "$BLUE1" -draw "ellipse 188,350 88,30 0,360" \
        -fill "$BLUE2" -draw "roundrectangle 156,190 220,340 26,26" \
        -fill "$BLUE1" -draw "roundrectangle 164,196 212,300 20,20" \
        -fill '#f0c8a0' -draw "circle 188,160 188,196" \
        -fill '#3a2a1a' -draw "arc 152,124 224,180 180,360" \
        -fill '#00000055' -draw "ellipse 366,398 60,18 0,360" \
        -draw "$(ball 356 350 58)" \
        "$TMP/full.png"
}

# 64 x 64: the plain drawing for the small sizes.
plain() {
    $IM -size 64x64 xc:none \
        -fill "$TABLE" -draw "roundrectangle 1,1 62,62 10,10" \
        -fill "$GRASS1" -draw "roundrectangle 5,5 58,58 6,6" \
        -fill none -stroke "$LINE" -strokewidth 2 -draw "line 5,32 58,32" \
        -stroke none \
        -fill "$BLUE2" -draw "ellipse 22,46 12,5 0,360" \
        -fill "$BLUE1" -draw "roundrectangle 15,18 29,45 5,5" \
        -fill '#f0c8a0' -draw "circle 22,14 22,20" \
        -draw "$(ball 44 42 12)" \
        "$TMP/plain.png"
}

full
plain
for n in "${SIZES[@]}"; do
    src="$TMP/full.png"
    (( n < 48 )) && src="$TMP/plain.png"
    mkdir -p "$OUT/${n}x${n}/apps"
    $IM "$src" -filter Lanczos -resize "${n}x${n}" "${STRIP[@]}" \
        PNG32:"$OUT/${n}x${n}/apps/$NAME.png"
done
echo "icons written to $OUT"
