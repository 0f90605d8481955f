#!/bin/sh
# Draws Morvanta's icon, the Klein bottle of example 43, with morvanta-cli
# into desktop/icons/: a PNG at each size of the hicolor theme, each drawn at
# its own size (the small ones without grid lines, which would swallow the
# surface), and an SVG that holds the 256-pixel drawing. ImageMagick clears
# the white background. The icons are committed; run this again after a
# change to the drawing:  sh tools/make_icons.sh [path/to/morvanta-cli]
set -e
cd "$(dirname "$0")/.."
cli=${1:-build/bin/morvanta-cli}
icons=desktop/icons
mkdir -p "$icons"
for size in 16 32 48 64 128 256; do
  grid=""
  [ "$size" -lt 128 ] && grid=--grid-off
  "$cli" render --example 43 $grid --fit --size "${size}x$size" --out "$icons/$size.png"
  convert "$icons/$size.png" -transparent white -strip "PNG32:$icons/$size.png"
done
{
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
  printf '<image width="256" height="256" href="data:image/png;base64,'
  base64 -w0 "$icons/256.png"
  printf '"/>\n</svg>\n'
} > "$icons/morvanta.svg"
