#!/usr/bin/env bash
# Draws the interface's pictures into www/assets/ with ImageMagick and the Noto CJK font
# (Debian: imagemagick, fonts-noto-cjk). The outputs are committed; run this again after
# changing the artwork. Same input, same bytes: no timestamps are written.
#
#   package tiles     drawable-hdpi/package*.png       pink badge, white name
#   balls             drawable-{hdpi,xlarge-hdpi}/     col1..col8 (orange, white digit),
#                                                      select (double red ring), white
#   background        drawable-{hdpi,xlarge-hdpi}/lotto.jpeg
#   page icon         icon/favicon.png = drawable-hdpi/dealer.png
#   shapes.svg
set -euo pipefail
cd "$(dirname "$0")/../assets"

FONT=Noto-Sans-CJK-TC-Bold
PINK='#e8457c'
ORANGE='#f57c00'
# No creation dates or other chunks that change from run to run.
PNG_OUT=(-depth 8 -strip -define png:exclude-chunks=date,time)

mkdir -p drawable-hdpi drawable-xlarge-hdpi icon

# badge <file> <fill> [name]: a 240 x 240 tile, drawn at twice the size for smooth edges.
badge() {
  local file=$1 fill=$2 name=${3:-}
  local caption=()
  [ -n "$name" ] && caption=(-font "$FONT" -pointsize 80 -fill white -gravity center -annotate +0+4 "$name")
  convert -size 480x480 xc:none \
    -fill 'rgba(0,0,0,0.18)' -draw 'circle 244,250 244,46' \
    -fill "$fill" -stroke white -strokewidth 10 -draw 'circle 240,240 240,40' -stroke none \
    "${caption[@]}" -resize 240x240 "${PNG_OUT[@]}" "drawable-hdpi/$file"
}

badge packageall.png "$PINK" 小全餐
badge packageallbig.png "$PINK" 大全餐
badge packageallplus.png "$PINK" 連碰全餐
badge packagesmart.png "$PINK" 聰明包牌
badge packagelimit.png "$PINK" 隨意包牌
badge packagecylinder.png "$PINK" 立柱包牌
badge packagesystem.png "$PINK" 系統投注
badge packagesmartnull.png '#b0b0b0'

# ball <file> <size> <drawing...>: drawn on a 280 x 280 canvas, then scaled to size.
ball() {
  local file=$1 size=$2
  shift 2
  convert -size 280x280 xc:none "$@" -resize "${size}x${size}" "${PNG_OUT[@]}" "$file"
}

for density in hdpi:70 xlarge-hdpi:140; do
  folder=drawable-${density%%:*}
  size=${density##*:}
  for group in 1 2 3 4 5 6 7 8; do
    ball "$folder/col$group.png" "$size" \
      -fill "$ORANGE" -stroke '#c45f00' -strokewidth 8 -draw 'circle 140,140 140,8' -stroke none \
      -font "$FONT" -pointsize 190 -fill white -gravity center -annotate +0+6 "$group"
  done
  ball "$folder/select.png" "$size" \
    -fill white -stroke '#d32f2f' -strokewidth 14 -draw 'circle 140,140 140,10' \
    -strokewidth 8 -draw 'circle 140,140 140,40'
  ball "$folder/white.png" "$size" \
    -fill white -stroke '#9e9e9e' -strokewidth 10 -draw 'circle 140,140 140,9'
done

# The screens' background: a warm gradient with a few faint balls.
background() {
  local file=$1 width=$2 height=$3
  local scale=$((width / 96))
  local circles=()
  for spot in 10:12:9 30:70:14 55:25:7 78:60:12 92:15:6 65:88:8 20:40:5 45:55:4; do
    IFS=: read -r x y r <<<"$spot"
    circles+=(-draw "circle $((x * width / 100)),$((y * height / 100)) $((x * width / 100)),$((y * height / 100 + r * scale))")
  done
  convert -size "${width}x${height}" gradient:'#fff8dc-#ffe082' \
    -fill 'rgba(255,255,255,0.35)' "${circles[@]}" \
    -strip -quality 82 "$file"
}
background drawable-hdpi/lotto.jpeg 1152 864
background drawable-xlarge-hdpi/lotto.jpeg 2304 1728

# The page icon, also the program's icon source: 256 x 256 so every icon size scales down.
convert -size 512x512 xc:none \
  -fill '#f2d115' -stroke '#c62828' -strokewidth 24 -draw 'circle 256,256 256,16' -stroke none \
  -font "$FONT" -pointsize 300 -fill '#c62828' -gravity center -annotate +0+10 彩 \
  -resize 256x256 "${PNG_OUT[@]}" icon/favicon.png
cp icon/favicon.png drawable-hdpi/dealer.png

cat > shapes.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="350" height="140" viewBox="0 0 350 140">
  <circle cx="70" cy="70" r="60" fill="#f2d115"/>
  <rect x="145" y="10" width="120" height="120" rx="12" fill="#e8457c"/>
  <polygon points="300,10 345,130 255,130" fill="#3880ff"/>
</svg>
SVG
